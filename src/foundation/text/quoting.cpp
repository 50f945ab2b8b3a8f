#include "foundation/text/quoting.h"

#include "foundation/text/characters.h"
#include "foundation/text/editing.h"
#include "platform/rtl/text_utils.h"
#include "platform/rtl/win32.h"

#include <cwctype>
#include <span>

namespace BTL {
namespace {

struct Escape {
    char character;
    /// What stands behind the backslash.
    char letter;
};

constexpr Escape kAllEscapes[] = {{'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}, {'\'', '\''}, {'"', '"'}};
constexpr std::span<const Escape> kEscapesWithoutQuotes = std::span(kAllEscapes).first(4);

template <Twin Text>
Text InsertEscapes(const Text& text, std::span<const Escape> escapes)
{
    Text result;
    for (auto character : text) {
        if (const auto escape = std::ranges::find(escapes, character, &Escape::character); escape != escapes.end()) {
            result += CharOf<Text>{'\\'};
            character = escape->letter;
        }
        result += character;
    }
    return result;
}

template <Twin Text>
Text ApplyEscapes(const Text& text, std::span<const Escape> escapes)
{
    Text result;
    for (int pos = 1; pos <= text.Length(); ++pos) {
        auto character = text[pos];
        if (character == '\\' && pos < text.Length()) {
            if (const auto escape = std::ranges::find(escapes, text[pos + 1], &Escape::letter);
                escape != escapes.end()) {
                character = escape->character;
                ++pos;
            }
        }
        result += character;
    }
    return result;
}

bool IsOneOf(wchar_t character, std::wstring_view characters)
{
    return characters.find(character) != characters.npos;
}

bool BelongsToName(wchar_t character)
{
    return IsCharAlphaNumericW(character) || IsOneOf(character, L"$._");
}

bool BelongsToNumber(wchar_t character)
{
    return IsAsciiDigit(character) || IsOneOf(character, L"+-.Ee");
}

bool BelongsToOperator(wchar_t character)
{
    return !BelongsToName(character) && !IsOneOf(character, L"['\"");
}

// Each of the following gives the length of the token that `rest` begins with.

/// The first character counts without a test, unless it is the only one.
std::size_t RunLength(std::wstring_view rest, bool (*belongs)(wchar_t))
{
    const auto start = rest.begin() + (rest.size() > 1 ? 1 : 0);
    return std::find_if_not(start, rest.end(), belongs) - rest.begin();
}

std::size_t QuotedNameLength(std::wstring_view rest, wchar_t closer)
{
    const std::size_t offset = rest.find(closer, 1);
    return offset == rest.npos ? rest.size() - 1 : offset + 1;
}

std::size_t LiteralLength(std::wstring_view rest)
{
    std::size_t offset = rest.find(L'\'', 1);
    while (offset != rest.npos && rest.substr(offset).starts_with(L"''"))
        offset = rest.find(L'\'', offset + 2);
    return offset == rest.npos ? rest.size() : offset + 1;
}

std::size_t TokenLength(std::wstring_view rest)
{
    const wchar_t first = rest.front();
    if (std::iswspace(first))
        return 0;
    if (IsCharAlphaW(first))
        return RunLength(rest, BelongsToName);
    if (first == L'"' || first == L'[')
        return QuotedNameLength(rest, first == L'[' ? L']' : L'"');
    if (IsAsciiDigit(first) || IsSign(first) || first == L'.')
        return RunLength(rest, BelongsToNumber);
    if (first == L'\'')
        return LiteralLength(rest);
    return RunLength(rest, BelongsToOperator);
}

} // namespace

template <Twin Text>
Text InsertEscapeSequences(const Text& text)
{
    return InsertEscapes(text, kEscapesWithoutQuotes);
}

template <Twin Text>
Text ApplyEscapeSequences(const Text& text)
{
    return ApplyEscapes(text, kEscapesWithoutQuotes);
}

template <Twin Text>
Text InsertEscapeSequences2(const Text& text)
{
    return InsertEscapes(text, kAllEscapes);
}

template <Twin Text>
Text ApplyEscapeSequences2(const Text& text)
{
    return ApplyEscapes(text, kAllEscapes);
}

template <Twin Text>
Text SQLValueDelim(const Text& text)
{
    return ExchangeAll(text, '\'', "''");
}

UnicodeString GetNextSqlToken(const UnicodeString& sql, int& pos)
{
    if (pos < 1 || pos > sql.Length())
        return {};
    while (pos < sql.Length() && std::iswspace(sql[pos]))
        ++pos;
    const std::wstring_view rest = sql.view().substr(pos - 1);
    return rest.substr(0, TokenLength(rest));
}

UnicodeString& AddCSVString(UnicodeString& line, const UnicodeString& value, wchar_t separator)
{
    // Spreadsheets take a file that begins with "ID" for another format. An empty first field would leave the line
    // empty, so that the next field would take its place.
    const bool isFirst = line.IsEmpty();
    const bool needsQuotes = value.Pos(separator) > 0 || value.LastDelimiter(L"\"\r\n") > 0 ||
                             (isFirst && (value.IsEmpty() || value.view().starts_with(L"ID")));
    const UnicodeString field = needsQuotes ? AnsiQuotedStr(value, L'"') : value;
    if (!isFirst)
        line += separator;
    return line += field;
}

#define INSTANTIATE(Text)                                                                                              \
    template Text InsertEscapeSequences(const Text&);                                                                  \
    template Text ApplyEscapeSequences(const Text&);                                                                   \
    template Text InsertEscapeSequences2(const Text&);                                                                 \
    template Text ApplyEscapeSequences2(const Text&);                                                                  \
    template Text SQLValueDelim(const Text&);

BTL_INSTANTIATE_TWINS(INSTANTIATE)

} // namespace BTL
