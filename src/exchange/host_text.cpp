#include "exchange/host_text.h"

#include "platform/rtl/format.h"
#include "platform/rtl/win32.h"

namespace CVAPP {

namespace {

bool SurvivesCodePage(std::wstring_view text)
{
    return std::ranges::all_of(text, [](wchar_t character) { return character < 0x80; }) || Widen(Narrow(text)) == text;
}

UnicodeString Code(wchar_t character)
{
    return FormatText(L"#%04X", character);
}

UnicodeString Spelling(wchar_t character)
{
    static constexpr std::pair<wchar_t, std::wstring_view> kSigns[] = {
        {L'\u03A9', L"Ohm"}, {L'\u2126', L"Ohm"}, {L'\u0394', L"Delta"}, {L'\u2264', L"<="}, {L'\u2265', L">="},
        {L'\u2212', L"-"},   {L'\u221E', L"inf"}, {L'\u00B5', L"u"},     {L'\u2009', L" "},  {L'\u202F', L" "},
    };
    if (character == L'\u03BC') // The Greek letter, in the place of the micro sign.
        return StorableText(L'\u00B5');
    for (const auto& [sign, name] : kSigns)
        if (character == sign)
            return name;

    const bool isLatinLetter = character >= L'\u00C0' && character <= L'\u024F';
    const UnicodeString nearest = Widen(Narrow({&character, 1}));
    return isLatinLetter && nearest != L"?" ? nearest : Code(character);
}

/// "é" may come as one character or as "e" followed by the combining accent, which the code page lacks. Composed, both
/// are the one character, and so one text in the host.
UnicodeString Composed(const UnicodeString& text)
{
    constexpr wchar_t kFirstCombiningMark = L'\u0300';
    if (std::ranges::all_of(text, [](wchar_t character) { return character < kFirstCombiningMark; }))
        return text; // Nothing below the first combining mark has another form.
    // The length that Windows asks for is an estimate, which may need another attempt.
    int capacity = NormalizeString(NormalizationC, text.c_str(), text.Length(), nullptr, 0);
    for (int attempt = 0; capacity > 0 && attempt < 4; ++attempt) {
        UnicodeString composed;
        composed.SetLength(capacity);
        const int length = NormalizeString(NormalizationC, text.c_str(), text.Length(), composed.data(), capacity);
        if (length > 0) {
            composed.SetLength(length);
            return composed;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            break;
        capacity = -length;
    }
    // No valid UTF-16 (a lone surrogate) has no composed form. As it is, its parts are spelled by their codes: it may
    // miss a record that holds it composed, but it is never taken for another text.
    return text;
}

UnicodeString Spelled(const UnicodeString& given, UnicodeString (*spelling)(wchar_t))
{
    const UnicodeString text = Composed(given);
    if (SurvivesCodePage(text))
        return text;
    UnicodeString storable;
    for (const wchar_t& character : text)
        storable += SurvivesCodePage({&character, 1}) ? UnicodeString(character) : spelling(character);
    return storable;
}

} // namespace

UnicodeString StorableText(const UnicodeString& text)
{
    return Spelled(text, Spelling);
}

UnicodeString StorableNumber(const UnicodeString& text)
{
    return Spelled(text, Code);
}

} // namespace CVAPP
