#include "exchange/host_text.h"

#include "platform/rtl/format.h"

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

UnicodeString Spelled(const UnicodeString& text, UnicodeString (*spelling)(wchar_t))
{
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
