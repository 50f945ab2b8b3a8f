#include "platform/texts/text_service.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "platform/rtl/ini_files.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/text_utils.h"

std::unique_ptr<TVN_IDS> g_IDS;
std::unique_ptr<TVN_IDS>& _g_IDS = g_IDS;
int gBottomBuf = 0;

namespace {

/// A backslash that begins no escape stands for itself.
UnicodeString Unescape(std::wstring_view text)
{
    constexpr std::wstring_view kLetters = L"nts\\";
    constexpr std::wstring_view kMeanings = L"\n\t \\";
    UnicodeString result;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t escape = text[i] == L'\\' && i + 1 < text.size() ? kLetters.find(text[i + 1]) : text.npos;
        if (escape == text.npos) {
            result += text[i];
        } else {
            result += kMeanings[escape];
            ++i;
        }
    }
    return result;
}

UnicodeString JoinPath(const UnicodeString& folder, const UnicodeString& fileName)
{
    return folder.IsEmpty() ? fileName : IncludeTrailingPathDelimiter(folder) + ExtractFileName(fileName);
}

} // namespace

INIException::INIException(const UnicodeString& message) : std::runtime_error(UTF8String(message).c_str()) {}

TVN_IDS::TVN_IDS(const UnicodeString& path) : fPath(path)
{
    TStringList lines;
    try {
        lines.LoadFromFile(path, TEncoding::UTF8());
    } catch (const Exception& error) {
        throw INIException(error.Message);
    }
    ParseIniLines(lines, [this](const UnicodeString& section, const UnicodeString& key, const UnicodeString& text) {
        fSections[section][key] = Unescape(text);
    });
}

UnicodeString TVN_IDS::ValueS(const UnicodeString& section, const UnicodeString& key) const
{
    if (const auto texts = fSections.find(section); texts != fSections.end())
        if (const auto text = texts->second.find(key); text != texts->second.end())
            return text->second;
    LogMissing(section, key);
    return key;
}

UnicodeString TVN_IDS::ValueEval_VA(const UnicodeString& key, va_list arguments) const
{
    return FormatTextV(ValueS(key).c_str(), arguments);
}

UnicodeString TVN_IDS::ValueEvalSect(const UnicodeString& section, UnicodeString key, ...) const
{
    VA_ARGUMENTS(arguments, key);
    return FormatTextV(ValueS(section, key).c_str(), arguments);
}

UnicodeString TVN_IDS::ValueEval(UnicodeString section, ...) const
{
    VA_ARGUMENTS(arguments, section);
    const UnicodeString key = va_arg(arguments, const char*);
    return FormatTextV(ValueS(section, key).c_str(), arguments);
}

void TVN_IDS::LogMissing(const UnicodeString& section, const UnicodeString& key) const
{
    const UnicodeString entry = L"[" + section + L"] " + key;
    if (fLogFolder.IsEmpty() || !fLogged.insert(entry).second)
        return;
    // A log that cannot be written is no reason to fail the look-up.
    const UniqueHandle log{CreateFileW(JoinPath(fLogFolder, fLogName).c_str(), FILE_APPEND_DATA,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr)};
    const UTF8String line(L"Missing in " + ExtractFileName(fPath) + L": " + entry + sLineBreak);
    DWORD written;
    if (log)
        WriteFile(log.get(), line.c_str(), line.Length(), &written, nullptr);
}

std::unique_ptr<TVN_IDS> CreateIDSUP(const UnicodeString& folder, const UnicodeString& fileName)
{
    return std::make_unique<TVN_IDS>(JoinPath(folder, fileName));
}

UnicodeString KL_getAddInIdsName(const UnicodeString& name, const UnicodeString& language)
{
    const bool german = SameText(language, L"de") || SameText(language, L"German");
    return name + (german ? L"_de.ids" : L"_en.ids");
}

void I18N_SetSect(const UnicodeString& section)
{
    if (g_IDS)
        g_IDS->SetSect(section);
}

UnicodeString I18N_Value(const UnicodeString& key)
{
    return g_IDS ? g_IDS->ValueS(key) : key;
}

UnicodeString I18N_Value(const UnicodeString& section, const UnicodeString& key)
{
    return g_IDS ? g_IDS->ValueS(section, key) : key;
}

UnicodeString I18N_ValueEvalSect(const UnicodeString& section, UnicodeString key, ...)
{
    VA_ARGUMENTS(arguments, key);
    return FormatTextV(I18N_Value(section, key).c_str(), arguments);
}
