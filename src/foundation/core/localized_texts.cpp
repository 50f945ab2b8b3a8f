#include "foundation/core/localized_texts.h"

#include "platform/rtl/format.h"
#include "platform/texts/text_service.h"

UnicodeString Ci18nRep::GetString(const UnicodeString& key)
{
    return g_IDS ? g_IDS->ValueS(key) : L"ERROR: g_IDS not initialized - " + key;
}

UnicodeString Ci18nRep::GetString(const UnicodeString& section, const UnicodeString& key)
{
    if (!g_IDS)
        return L"ERROR::g_IDS not initialized ::" + section + L"::" + key + L"\n";
    g_IDS->SetSect(section);
    return g_IDS->ValueS(key);
}

UnicodeString Ci18nRep::GetString_VA(UnicodeString key, ...)
{
    if (!g_IDS)
        return L"ERROR::g_IDS not initialized :: " + key + L"\n";
    VA_ARGUMENTS(arguments, key);
    return g_IDS->ValueEval_VA(key, arguments);
}

UnicodeString Ci18nRep::GetString_VA(const UnicodeString& section, UnicodeString key, ...)
{
    if (!g_IDS) {
        const UnicodeString place =
            FormatText("\nFunc:: %s\nFile:: %s\nLine :: %i\n", "Ci18nRep::GetString_VA", __FILE_NAME__, __LINE__);
        return L"ERROR:: g_IDS not initialized ::" + place + section + L"::" + key + L"\n";
    }
    g_IDS->SetSect(section);
    VA_ARGUMENTS(arguments, key);
    return g_IDS->ValueEval_VA(key, arguments);
}
