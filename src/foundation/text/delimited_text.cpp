#include "foundation/text/delimited_text.h"

#include "foundation/containers/string_lists.h"
#include "foundation/containers/strings_update.h"
#include "foundation/text/characters.h"
#include "foundation/text/number_conversion.h"
#include "foundation/text/searching.h"
#include "platform/rtl/text_utils.h"

namespace BTL {
namespace {

template <typename Writer>
UnicodeString Join(const TStrings* lines, const UnicodeString& delimiter, Writer write)
{
    UnicodeString text;
    for (int i = 0; lines && i < lines->GetCount(); ++i) {
        if (i > 0)
            text += delimiter;
        text += write(lines->GetString(i));
    }
    return text;
}

wchar_t AsWide(wchar_t character)
{
    return character;
}

wchar_t AsWide(char character)
{
    return *Widen({&character, 1}).c_str();
}

const wchar_t* SkipBlanks(const wchar_t* text)
{
    while (*text != 0 && IsBlankOrControl(*text))
        ++text;
    return text;
}

UnicodeString ReadItem(const wchar_t*& text, wchar_t delimiter, wchar_t quote)
{
    if (*text == quote)
        return AnsiExtractQuotedStr(text, quote);
    const wchar_t* const start = text;
    while (!IsBlankOrControl(*text) && *text != delimiter)
        ++text;
    return std::wstring_view(start, text);
}

void AddItems(TStrings& lines, const UnicodeString& text, wchar_t delimiter, wchar_t quote)
{
    for (const wchar_t* rest = SkipBlanks(text.c_str()); *rest != 0;) {
        lines.Add(ReadItem(rest, delimiter, quote));
        rest = SkipBlanks(rest);
        if (*rest != 0 && *rest == delimiter)
            rest = SkipBlanks(rest + 1);
    }
}

} // namespace

UnicodeString GetDelimitedText(const TStrings* lines, const UnicodeString& delimiter)
{
    return Join(lines, delimiter, std::identity());
}

AnsiString GetDelimitedText(const TStrings* lines, const AnsiString& delimiter)
{
    return AnsiString(CommaText(lines, delimiter));
}

UnicodeString CommaText(const TStrings* lines, const UnicodeString& delimiter)
{
    return GetDelimitedText(lines, delimiter);
}

UnicodeString CommaText(const TStrings* lines)
{
    return CommaText(lines, L",");
}

AnsiString CommaTextA(const TStrings* lines, const AnsiString& delimiter)
{
    return GetDelimitedText(lines, delimiter);
}

AnsiString CommaTextA(const TStrings* lines)
{
    return CommaTextA(lines, ",");
}

UnicodeString GetDelimitedTextEx(const TStrings* lines, wchar_t delimiter, wchar_t quote)
{
    return Join(lines, delimiter,
                [=](const UnicodeString& line) { return line.Pos(delimiter) > 0 ? AnsiQuotedStr(line, quote) : line; });
}

AnsiString GetDelimitedTextEx(const TStrings* lines, char delimiter, char quote)
{
    return AnsiString(GetDelimitedTextEx(lines, AsWide(delimiter), AsWide(quote)));
}

template <Twin Text>
void SetDelimitedTextEx(TStrings* lines, const Text& text, CharOf<Text> delimiter, CharOf<Text> quote)
{
    const CStringsUpdate update(lines);
    lines->Clear();
    AddItems(*lines, text, AsWide(delimiter), AsWide(quote));
}

template <Twin Text>
Text LinesToCommaText(const Text& text)
{
    const UnicodeString wide = text;
    return wide.Pos(sLineBreak) == 0 ? text : Text(CStringList(wide, true).GetCommaText());
}

bool VersionStrToVersionNos(const UnicodeString& text, unsigned int& major, unsigned int& minor, unsigned int& release,
                            unsigned int& build)
{
    major = minor = release = build = 0;
    UnicodeString rest = text.Trim();
    for (unsigned int* const number : {&major, &minor, &release, &build}) {
        const UnicodeString part = ConsumeLeftSubString(rest, L".", true);
        if (part.IsEmpty())
            return true;
        if (!StrToUInt(part, *number))
            return false;
    }
    return rest.IsEmpty();
}

bool VersionStrToVersionNos(const UnicodeString& text, unsigned int& major, unsigned int& minor, unsigned int& release)
{
    unsigned int build = 0;
    return VersionStrToVersionNos(text, major, minor, release, build);
}

#define INSTANTIATE(Text)                                                                                              \
    template void SetDelimitedTextEx(TStrings*, const Text&, CharOf<Text>, CharOf<Text>);                              \
    template Text LinesToCommaText(const Text&);

BTL_INSTANTIATE_TWINS(INSTANTIATE)

} // namespace BTL
