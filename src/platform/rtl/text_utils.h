#pragma once

#include "platform/rtl/set.h"
#include "platform/rtl/strings.h"

namespace System {

inline constexpr wchar_t sLineBreak[] = L"\r\n";

template <typename Char>
constexpr bool IsAsciiDigit(Char character)
{
    return character >= '0' && character <= '9';
}

template <typename Char>
constexpr Char AsciiUpper(Char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<Char>(character - 'a' + 'A') : character;
}

template <typename Char>
constexpr Char AsciiLower(Char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<Char>(character - 'A' + 'a') : character;
}

/// Trimming removes blanks and control characters (codes up to 32).
inline UnicodeString Trim(const UnicodeString& text)
{
    return text.Trim();
}
inline UnicodeString TrimLeft(const UnicodeString& text)
{
    return text.TrimLeft();
}
inline UnicodeString TrimRight(const UnicodeString& text)
{
    return text.TrimRight();
}
/// The same as Trim, as a part of the text that it is given.
inline std::wstring_view TrimmedView(std::wstring_view text)
{
    const auto isBlank = [](wchar_t character) { return character <= L' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Convert the letters of ASCII only; AnsiUpperCase and AnsiLowerCase convert all.
FRAMEWORK_API UnicodeString UpperCase(const UnicodeString& text);
FRAMEWORK_API UnicodeString LowerCase(const UnicodeString& text);

// The comparisons return a value below, equal to or above zero.

/// By character codes, with the letters of ASCII in upper case.
FRAMEWORK_API int CompareText(std::wstring_view left, std::wstring_view right);
FRAMEWORK_API bool SameText(std::wstring_view left, std::wstring_view right);

/// In the order of the user's language.
FRAMEWORK_API int AnsiCompareStr(std::wstring_view left, std::wstring_view right);

/// In the order of the user's language, without regard to case.
FRAMEWORK_API int AnsiCompareText(std::wstring_view left, std::wstring_view right);
FRAMEWORK_API bool AnsiSameText(std::wstring_view left, std::wstring_view right);

/// Orders the keys of a map or set by CompareText.
struct TextLess {
    using is_transparent = void;
    bool operator()(std::wstring_view left, std::wstring_view right) const { return CompareText(left, right) < 0; }
};

enum TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = Set<TReplaceFlag>;

/// Replaces from left to right and does not search what it has inserted. An empty pattern changes nothing.
FRAMEWORK_API UnicodeString StringReplace(const UnicodeString& text, std::wstring_view pattern,
                                          std::wstring_view replacement, TReplaceFlags flags);

/// The text between two quote characters, with those inside it doubled.
FRAMEWORK_API UnicodeString AnsiQuotedStr(const UnicodeString& text, wchar_t quote);
inline UnicodeString QuotedStr(const UnicodeString& text)
{
    return AnsiQuotedStr(text, L'\'');
}

/// Reads a quoted text and moves `source` behind its closing quote, or to the end when that is missing. Gives an empty
/// text and leaves `source` alone when it does not start with the quote character.
FRAMEWORK_API UnicodeString AnsiExtractQuotedStr(const wchar_t*& source, wchar_t quote);

} // namespace System
