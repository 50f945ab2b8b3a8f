#include "platform/rtl/numbers.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text_utils.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace System {
namespace {

template <typename Integer>
UnicodeString DecimalText(Integer value)
{
    char digits[24];
    return Widen({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

/// 16 for a character that is no digit in any base that we read.
unsigned DigitValue(wchar_t character)
{
    if (IsAsciiDigit(character))
        return character - L'0';
    const wchar_t letter = AsciiUpper(character);
    return letter >= L'A' && letter <= L'F' ? letter - L'A' + 10 : 16;
}

/// True for a minus sign.
bool SkipSign(std::wstring_view& text)
{
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+'))
        text.remove_prefix(1);
    return negative;
}

bool SkipHexPrefix(std::wstring_view& text)
{
    for (const std::wstring_view prefix : {L"$", L"0x", L"0X", L"x", L"X"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return true;
        }
    }
    return false;
}

/// Returns 0, or the position of the error.
template <typename Integer>
int ParseInteger(std::wstring_view text, Integer& value)
{
    using Unsigned = std::make_unsigned_t<Integer>;
    std::wstring_view rest = text.substr(std::min(text.find_first_not_of(L' '), text.size()));
    const bool negative = SkipSign(rest);
    const unsigned base = SkipHexPrefix(rest) ? 16 : 10;
    const Unsigned limit = base == 16 ? std::numeric_limits<Unsigned>::max()
                                      : static_cast<Unsigned>(std::numeric_limits<Integer>::max()) + negative;

    Unsigned magnitude = 0;
    do {
        const unsigned digit = rest.empty() ? base : DigitValue(rest.front());
        if (digit >= base || magnitude > (limit - digit) / base)
            return static_cast<int>(text.size() - rest.size()) + 1;
        magnitude = magnitude * base + digit;
        rest.remove_prefix(1);
    } while (!rest.empty());

    value = static_cast<Integer>(negative ? 0 - magnitude : magnitude);
    return 0;
}

template <typename Integer>
Integer ParseIntegerOrRaise(std::wstring_view text)
{
    Integer value = 0;
    if (ParseInteger(text, value) != 0)
        throw EConvertError(L"'" + UnicodeString(text) + L"' is not a valid integer value");
    return value;
}

bool ReadWhole(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

/// Not with from_chars, which gives no more than a double's precision on this platform.
bool ReadWhole(const std::string& text, long double& value)
{
    char* stop = nullptr;
    errno = 0;
    value = std::strtold(text.c_str(), &stop);
    return errno == 0 && !text.empty() && *stop == 0;
}

template <typename Float>
bool ParseFloat(std::wstring_view text, Float& value, wchar_t decimalSeparator)
{
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == text.npos)
        return false;
    text = text.substr(first, text.find_last_not_of(L' ') + 1 - first);
    const bool negative = SkipSign(text);
    if (text.starts_with(L'-') || text.starts_with(L'+'))
        return false;

    std::string ascii;
    for (const wchar_t character : text) {
        if (character == decimalSeparator)
            ascii += '.';
        else if (IsAsciiDigit(character) || std::wstring_view(L"eE+-").find(character) != text.npos)
            ascii += static_cast<char>(character);
        else
            return false;
    }

    Float magnitude = 0;
    if (!ReadWhole(ascii, magnitude))
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

UnicodeString Detail::SignedToStr(std::int64_t value)
{
    return DecimalText(value);
}

UnicodeString Detail::UnsignedToStr(std::uint64_t value)
{
    return DecimalText(value);
}

bool TryStrToInt64(std::wstring_view text, std::int64_t& value)
{
    return ParseInteger(text, value) == 0;
}

int StrToInt(std::wstring_view text)
{
    return ParseIntegerOrRaise<int>(text);
}

std::int64_t StrToInt64(std::wstring_view text)
{
    return ParseIntegerOrRaise<std::int64_t>(text);
}

int StrToIntDef(std::wstring_view text, int defaultValue)
{
    ParseInteger(text, defaultValue);
    return defaultValue;
}

std::int64_t StrToInt64Def(std::wstring_view text, std::int64_t defaultValue)
{
    ParseInteger(text, defaultValue);
    return defaultValue;
}

int ValLong(std::wstring_view text, int& errorPosition)
{
    int value = 0;
    errorPosition = ParseInteger(text, value);
    return value;
}

bool TryStrToFloat(std::wstring_view text, double& value, const TFormatSettings& settings)
{
    return ParseFloat(text, value, settings.DecimalSeparator);
}

bool TryStrToFloat(std::wstring_view text, long double& value, const TFormatSettings& settings)
{
    return ParseFloat(text, value, settings.DecimalSeparator);
}

double StrToFloat(std::wstring_view text, const TFormatSettings& settings)
{
    double value = 0;
    if (!TryStrToFloat(text, value, settings))
        throw EConvertError(L"'" + UnicodeString(text) + L"' is not a valid floating point value");
    return value;
}

double StrToFloatDef(std::wstring_view text, double defaultValue, const TFormatSettings& settings)
{
    TryStrToFloat(text, defaultValue, settings);
    return defaultValue;
}

} // namespace System
