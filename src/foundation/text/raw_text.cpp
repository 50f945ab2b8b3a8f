#include "foundation/text/raw_text.h"

#include "foundation/text/characters.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"
#include "platform/texts/text_service.h"
#include "ui/messages/message_boxes.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <sstream>

namespace UTL {
namespace {

using WordTable = std::array<unsigned char, 256>;

constexpr WordTable MakeWordTable(bool withDigits)
{
    WordTable table{};
    for (unsigned code = 0; code < table.size(); ++code) {
        const bool accented = code == 0x8E || code == 0x9E || code == 0x9F || (code >= 0xC0 && code != 0xF7);
        table[code] = BTL::IsAsciiLetter(code) || code == '_' || accented || (withDigits && IsAsciiDigit(code));
    }
    return table;
}

constexpr WordTable kWordStarts = MakeWordTable(false);
constexpr WordTable kWordCharacters = MakeWordTable(true);

template <typename Char>
std::basic_string_view<Char> ViewOf(const Char* text)
{
    return Detail::ViewOf<Char>(text);
}

/// At most the first `count` characters.
template <typename Char>
std::basic_string_view<Char> Head(const Char* text, int count)
{
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(count) && text[length] != 0)
        ++length;
    return {text, length};
}

template <typename Char, typename Number, typename Converter>
bool ReadWholeText(const Char* text, Number& value, Converter convert)
{
    if (!text || *text == 0)
        return false;
    Char* end = nullptr;
    value = convert(text, &end);
    return *end == 0;
}

template <typename Number, typename Char>
Number ReadLeading(const Char* text)
{
    std::basic_istringstream<Char> stream{std::basic_string<Char>(ViewOf(text))};
    stream.imbue(std::locale::classic());
    Number value{};
    return stream >> value ? value : Number{};
}

template <typename Char, typename Predicate>
const Char* Skip(const Char* text, Predicate belongs)
{
    while (*text != 0 && belongs(*text))
        ++text;
    return text;
}

template <typename Char, typename Predicate>
int FindFrom(const Char* text, int start, Predicate wanted)
{
    start = std::max(start, 0);
    if (!text || std::ssize(Head(text, start)) < start)
        return -1;
    const Char* const found = Skip(text + start, std::not_fn(wanted));
    return *found == 0 ? -1 : static_cast<int>(found - text);
}

template <typename Char, typename Starts, typename Continues>
bool FindWord(const Char* text, unsigned& pos, unsigned& length, Starts starts, Continues continues)
{
    pos = length = 0;
    if (!text)
        return false;
    const Char* const first = Skip(text, std::not_fn(starts));
    pos = static_cast<unsigned>(first - text);
    if (*first != 0)
        length = static_cast<unsigned>(Skip(first + 1, continues) - first);
    return length > 0;
}

} // namespace

template <typename Char>
bool GetLong(const Char* text, long& value)
{
    return ReadWholeText(text, value, [](const Char* start, Char** end) {
        if constexpr (std::same_as<Char, char>)
            return std::strtol(start, end, 10);
        else
            return std::wcstol(start, end, 10);
    });
}

template <typename Char>
bool GetDouble(const Char* text, double& value)
{
    if constexpr (std::same_as<Char, char>)
        return ReadWholeText(text, value, std::strtod);
    else
        return ReadWholeText(text, value, std::wcstod);
}

template <typename Char>
int ToInt(const Char* text)
{
    return ReadLeading<int>(text);
}

template <typename Char>
float ToFloat(const Char* text)
{
    return ReadLeading<float>(text);
}

template <typename Char>
bool IsDigitString(const Char* text, bool allowSign, bool allowSpaces)
{
    if (!text || *text == 0)
        return false;
    const auto isAllowedSpace = [allowSpaces](Char c) { return allowSpaces && BTL::IsAsciiSpace(c); };
    text = Skip(text, isAllowedSpace);
    if (allowSign && BTL::IsSign(*text))
        ++text;
    return *Skip(Skip(text, IsAsciiDigit<Char>), isAllowedSpace) == 0;
}

bool IsDoubleString(const UnicodeString& text, bool showMessage)
{
    if (double value = 0; text.IsEmpty() || TryStrToFloat(text, value))
        return true;
    if (showMessage)
        CMsgBoxExRep::MessageBox1(I18N_Value(L"ids_HK", L"IDS_ERR_FORMAT_NUMBERS_ONLY"), MB_ICONEXCLAMATION);
    return false;
}

template <typename Char>
bool IsEqual(const Char* a, const Char* b)
{
    return IsEqual(a, b, INT_MAX);
}

template <typename Char>
bool IsEqual(const Char* a, const Char* b, int count)
{
    return a && b ? Head(a, count) == Head(b, count) : a == b;
}

template <typename Char>
bool IsIEqual(const Char* a, const Char* b, int count)
{
    if (!a || !b)
        return a == b;
    if constexpr (std::same_as<Char, char>)
        return _strnicmp(a, b, count) == 0;
    else
        return _wcsnicmp(a, b, count) == 0;
}

template <typename Char>
bool IsLess(const Char* a, const Char* b)
{
    return IsLess(a, b, INT_MAX);
}

template <typename Char>
bool IsLess(const Char* a, const Char* b, int count)
{
    return a && b ? Head(a, count) < Head(b, count) : b != nullptr;
}

template <typename Char>
int find_first_of(Char character, const Char* text, int start)
{
    return find_first_of2(character, character, text, start);
}

template <typename Char>
int find_first_not_of(Char character, const Char* text, int start)
{
    return FindFrom(text, start, [character](Char c) { return c != character; });
}

template <typename Char>
int find_first_of2(Char first, Char second, const Char* text, int start)
{
    return FindFrom(text, start, [first, second](Char c) { return c == first || c == second; });
}

template <typename Char>
bool FindSQLParam(const Char* text, int& pos, int& length)
{
    pos = find_first_of(Char{':'}, text, 0);
    if (pos < 0)
        return false;
    const Char* const colon = text + pos;
    const auto inName = [](Char c) { return BTL::IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; };
    length = static_cast<int>(Skip(colon + 1, inName) - colon);
    return length > 1;
}

template <typename Char>
Char* strnewdup(const Char* text, unsigned minimumSize)
{
    const auto source = ViewOf(text);
    Char* const copy = new Char[std::max<std::size_t>(source.size() + 1, minimumSize)]();
    std::ranges::copy(source, copy);
    return copy;
}

const unsigned char* GetWordCharsA()
{
    return kWordStarts.data();
}

const unsigned char* GetWordChars2A()
{
    return kWordCharacters.data();
}

const unsigned char* GetWordCharsW()
{
    return kWordStarts.data();
}

const unsigned char* GetWordChars2W()
{
    return kWordCharacters.data();
}

bool GetWord(const char* text, unsigned& pos, unsigned& length)
{
    return GetWord(text, pos, length, GetWordCharsA(), GetWordChars2A());
}

bool GetWord(const wchar_t* text, unsigned& pos, unsigned& length)
{
    return FindWord(
        text, pos, length, [](wchar_t c) { return std::iswalpha(c) != 0; },
        [](wchar_t c) { return std::iswalnum(c) != 0; });
}

bool GetWord(const char* text, unsigned& pos, unsigned& length, const unsigned char* table)
{
    return GetWord(text, pos, length, table, table);
}

bool GetWord(const char* text, unsigned& pos, unsigned& length, const unsigned char* startTable,
             const unsigned char* wordTable)
{
    return FindWord(
        text, pos, length, [startTable](char c) { return BTL::IsMarked(startTable, c); },
        [wordTable](char c) { return BTL::IsMarked(wordTable, c); });
}

template <typename Char>
int GetWords(const Char* text, int count, unsigned& pos, unsigned& length)
{
    unsigned gap = 0;
    unsigned wordLength = 0;
    if (!GetWord(text, gap, wordLength))
        return 0;
    pos = gap;
    length = wordLength;
    int taken = 1;
    for (; taken < count && GetWord(text + pos + length, gap, wordLength); ++taken)
        length += gap + wordLength;
    return taken;
}

#define INSTANTIATE(Char)                                                                                              \
    template bool GetLong(const Char*, long&);                                                                         \
    template bool GetDouble(const Char*, double&);                                                                     \
    template int ToInt(const Char*);                                                                                   \
    template float ToFloat(const Char*);                                                                               \
    template bool IsDigitString(const Char*, bool, bool);                                                              \
    template bool IsEqual(const Char*, const Char*);                                                                   \
    template bool IsEqual(const Char*, const Char*, int);                                                              \
    template bool IsIEqual(const Char*, const Char*, int);                                                             \
    template bool IsLess(const Char*, const Char*);                                                                    \
    template bool IsLess(const Char*, const Char*, int);                                                               \
    template int find_first_of(Char, const Char*, int);                                                                \
    template int find_first_not_of(Char, const Char*, int);                                                            \
    template int find_first_of2(Char, Char, const Char*, int);                                                         \
    template bool FindSQLParam(const Char*, int&, int&);                                                               \
    template Char* strnewdup(const Char*, unsigned);                                                                   \
    template int GetWords(const Char*, int, unsigned&, unsigned&);

INSTANTIATE(char)
INSTANTIATE(wchar_t)

} // namespace UTL
