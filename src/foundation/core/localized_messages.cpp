#include "foundation/core/localized_texts.h"

#include "platform/rtl/format.h"
#include "platform/texts/text_service.h"
#include "ui/messages/message_boxes.h"

#include <source_location>

namespace {

constexpr wchar_t kNoServiceCaption[] = L"ERROR::g_IDS not initialized";

UnicodeString NoServiceFor(const UnicodeString& key)
{
    return L"ERROR:: g_IDS not initialized ::" + key + L"\n";
}

UnicodeString NoServiceAt(std::source_location place = std::source_location::current())
{
    return FormatText("ERROR:: g_IDS not initialized :: %u::%s", place.line(), __FILE_NAME__);
}

UnicodeString FormattedText(const UnicodeString& key, va_list arguments,
                            std::source_location place = std::source_location::current())
{
    constexpr int kMaxLength = 1023;
    return g_IDS ? FormatTextV(g_IDS->ValueS(key).c_str(), arguments, kMaxLength) : NoServiceAt(place);
}

} // namespace

int Ci18nRep::MessageBox1(const UnicodeString& key, int flags)
{
    return CMsgBoxExRep::MessageBox1(g_IDS ? g_IDS->ValueS(key) : NoServiceFor(key), flags);
}

int Ci18nRep::MessageBox1(const UnicodeString& section, const UnicodeString& key, int flags)
{
    return CMsgBoxExRep::MessageBox1(g_IDS ? g_IDS->ValueS(section, key) : NoServiceFor(key), flags);
}

int Ci18nRep::MessageBox2(const UnicodeString& textKey, const UnicodeString& captionKey, int flags)
{
    if (!g_IDS)
        return CMsgBoxExRep::MessageBox2(captionKey + L"::" + textKey + L"\n", kNoServiceCaption, flags);
    return CMsgBoxExRep::MessageBox2(g_IDS->ValueS(textKey), g_IDS->ValueS(captionKey), flags);
}

int Ci18nRep::MessageBox3(const UnicodeString& key, const UnicodeString& caption, int flags)
{
    if (!g_IDS)
        return CMsgBoxExRep::MessageBox3(key + L"::" + caption + L"\n", kNoServiceCaption, flags);
    return CMsgBoxExRep::MessageBox3(g_IDS->ValueS(key), caption, flags);
}

int Ci18nRep::MessageBox1_VA(const UnicodeString& key, int flags, ...)
{
    VA_ARGUMENTS(arguments, flags);
    return CMsgBoxExRep::MessageBox1(FormattedText(key, arguments), flags);
}

int Ci18nRep::MessageBox1_VASect(const UnicodeString& section, const UnicodeString& key, int flags, ...)
{
    VA_ARGUMENTS(arguments, flags);
    I18N_SetSect(section);
    return CMsgBoxExRep::MessageBox1(FormattedText(key, arguments), flags);
}

int Ci18nRep::MessageBox2_VA(const UnicodeString& textKey, const UnicodeString& captionKey, int flags, ...)
{
    VA_ARGUMENTS(arguments, flags);
    return CMsgBoxExRep::MessageBox2(FormattedText(textKey, arguments), I18N_Value(captionKey), flags);
}

int Ci18nRep::MessageBox3_VA(const UnicodeString& key, const UnicodeString& caption, int flags, ...)
{
    VA_ARGUMENTS(arguments, flags);
    return CMsgBoxExRep::MessageBox3(FormattedText(key, arguments), caption, flags);
}

int Ci18nRep::MessageBox3_VASect(const UnicodeString& section, const UnicodeString& key, const UnicodeString& caption,
                                 int flags, ...)
{
    VA_ARGUMENTS(arguments, flags);
    I18N_SetSect(section);
    return CMsgBoxExRep::MessageBox3(FormattedText(key, arguments), caption, flags);
}

int Ci18nRep::MessageDlg(const UnicodeString& key, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    return CMsgBoxExRep::MessageDlg(g_IDS ? g_IDS->ValueS(key) : NoServiceAt(), type, buttons, helpContext);
}

int Ci18nRep::MessageDlg_VA(const UnicodeString& key, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, ...)
{
    VA_ARGUMENTS(arguments, helpContext);
    return CMsgBoxExRep::MessageDlg(FormattedText(key, arguments), type, buttons, helpContext);
}
