#include "platform/rtl/text_utils.h"

#include "platform/rtl/win32.h"

namespace System {
namespace {

UnicodeString MapCharacters(UnicodeString text, wchar_t (*map)(wchar_t))
{
    if (std::ranges::any_of(text, [map](wchar_t c) { return map(c) != c; })) {
        wchar_t* characters = text.data();
        std::transform(characters, characters + text.Length(), characters, map);
    }
    return text;
}

int CompareByLanguage(std::wstring_view left, std::wstring_view right, DWORD flags)
{
    // Windows refuses the null pointer that an empty view may hold.
    const auto characters = [](std::wstring_view text) { return text.empty() ? L"" : text.data(); };
    return CompareStringW(LOCALE_USER_DEFAULT, flags, characters(left), static_cast<int>(left.size()),
                          characters(right), static_cast<int>(right.size())) -
           CSTR_EQUAL;
}

} // namespace

UnicodeString UpperCase(const UnicodeString& text)
{
    return MapCharacters(text, AsciiUpper);
}

UnicodeString LowerCase(const UnicodeString& text)
{
    return MapCharacters(text, AsciiLower);
}

int CompareText(std::wstring_view left, std::wstring_view right)
{
    for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i)
        if (const int difference = AsciiUpper(left[i]) - AsciiUpper(right[i]))
            return difference;
    return static_cast<int>(left.size()) - static_cast<int>(right.size());
}

bool SameText(std::wstring_view left, std::wstring_view right)
{
    return left.size() == right.size() && CompareText(left, right) == 0;
}

int AnsiCompareStr(std::wstring_view left, std::wstring_view right)
{
    return CompareByLanguage(left, right, 0);
}

int AnsiCompareText(std::wstring_view left, std::wstring_view right)
{
    return CompareByLanguage(left, right, NORM_IGNORECASE);
}

bool AnsiSameText(std::wstring_view left, std::wstring_view right)
{
    return left == right || AnsiCompareText(left, right) == 0;
}

UnicodeString StringReplace(const UnicodeString& text, std::wstring_view pattern, std::wstring_view replacement,
                            TReplaceFlags flags)
{
    const bool ignoreCase = flags.Contains(rfIgnoreCase);
    const UnicodeString searched = ignoreCase ? AnsiUpperCase(text) : text;
    const UnicodeString upperPattern = ignoreCase ? AnsiUpperCase(pattern) : UnicodeString();
    if (ignoreCase)
        pattern = upperPattern;

    int found = searched.Pos(pattern);
    if (found == 0)
        return text;

    UnicodeString result;
    result.Reserve(text.Length());
    int done = 0;
    while (found != 0) {
        result.Append(text.view().substr(done, found - 1 - done)).Append(replacement);
        done = found - 1 + static_cast<int>(pattern.size());
        found = flags.Contains(rfReplaceAll) ? searched.Pos(pattern, done + 1) : 0;
    }
    result.Append(text.view().substr(done));
    return result;
}

UnicodeString AnsiQuotedStr(const UnicodeString& text, wchar_t quote)
{
    UnicodeString result;
    result.Reserve(text.Length() + 2);
    result += quote;
    for (const wchar_t character : text) {
        if (character == quote)
            result += quote;
        result += character;
    }
    result += quote;
    return result;
}

UnicodeString AnsiExtractQuotedStr(const wchar_t*& source, wchar_t quote)
{
    UnicodeString result;
    if (!source || !*source || *source != quote)
        return result;
    for (++source; *source; ++source) {
        if (*source == quote && *++source != quote)
            break;
        result += *source;
    }
    return result;
}

} // namespace System
