#include "foundation/text/measured_values.h"

#include "foundation/text/characters.h"
#include "foundation/text/number_conversion.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"
#include "platform/rtl/win32.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace BTL {
namespace {

struct UnitPrefix {
    std::wstring_view prefix;
    double factor;
};

/// "da" must come before "d".
constexpr UnitPrefix kUnitPrefixes[] = {
    {L"E", 1e18},      {L"P", 1e15}, {L"T", 1e12},  {L"G", 1e9},   {L"M", 1e6},   {L"K", 1e3},
    {L"k", 1e3},       {L"h", 100},  {L"da", 10},   {L"d", 0.1},   {L"c", 0.01},  {L"m", 0.001},
    {L"\u00B5", 1e-6}, {L"n", 1e-9}, {L"p", 1e-12}, {L"f", 1e-15}, {L"a", 1e-18},
};

UnicodeString IntegerPartText(long double value)
{
    if (!std::isfinite(value))
        return FloatToStr(value);
    char digits[std::numeric_limits<long double>::max_exponent10 + 3];
    const auto written =
        std::to_chars(std::begin(digits), std::end(digits), std::trunc(value), std::chars_format::fixed, 0);
    return std::string_view(digits, written.ptr);
}

/// Leaves no trailing zeros, but at least one decimal.
UnicodeString WithShortestFraction(const UnicodeString& number)
{
    const wchar_t separator = FormatSettings.DecimalSeparator;
    if (number.Pos(L'E') > 0)
        return number;
    const int separatorPos = number.Pos(separator);
    if (separatorPos == 0)
        return number + UnicodeString(separator) + L"0";
    const int lastNonZero = static_cast<int>(number.view().find_last_not_of(L'0')) + 1;
    return number.SubString(1, std::max(lastNonZero, separatorPos + 1));
}

UnicodeString LimitText(double maximum, double minimum, const UnicodeString* unit, UnicodeString (*write)(double))
{
    if (maximum == 0 && minimum == 0)
        return {};
    UnicodeString text;
    if (maximum == minimum)
        text = L" = " + write(maximum);
    else if (minimum == 0)
        text = L" <= " + write(maximum);
    else if (maximum == 0)
        text = L" >= " + write(minimum);
    else
        text = write(std::min(minimum, maximum)) + L" ... " + write(std::max(minimum, maximum));
    return unit ? text + L" " + *unit : text;
}

bool IsDecimalSeparator(wchar_t character)
{
    return character == FormatSettings.DecimalSeparator || character == L'.' || character == L',';
}

// These step through a zero-terminated text, and stay where they are when it has no such part.

const wchar_t* SkipDigits(const wchar_t* text)
{
    while (IsAsciiDigit(*text))
        ++text;
    return text;
}

const wchar_t* SkipFraction(const wchar_t* text)
{
    return IsDecimalSeparator(*text) && IsAsciiDigit(text[1]) ? SkipDigits(text + 1) : text;
}

const wchar_t* SkipExponent(const wchar_t* text)
{
    if (AsciiUpper(*text) != L'E')
        return text;
    const wchar_t* const end = SkipFraction(SkipDigits(text + (IsSign(text[1]) ? 2 : 1)));
    return end > text + 1 ? end : text;
}

/// Where the number found at `pos` begins if it is a bare fraction, such as "-.5". The point in "max.5" or "...5" is
/// punctuation.
int BareFractionStart(const UnicodeString& text, int pos)
{
    if (pos < 2 || !IsDecimalSeparator(text[pos - 1]))
        return pos;
    const wchar_t before = pos > 2 ? text[pos - 2] : L' ';
    if (IsCharAlphaW(before) || IsDecimalSeparator(before))
        return pos;
    return IsSign(before) ? pos - 2 : pos - 1;
}

} // namespace

UnicodeString MeasureFloatToStrW(long double value, int precision, int digits)
{
    if (!(std::abs(value) <= 999999))
        return IntegerPartText(value);
    if (precision == -1)
        precision = 6;
    const UnicodeString text =
        digits == -1 ? FloatToStrF(value, ffGeneral, precision, 0) : FloatToStrF(value, ffFixed, precision, digits);
    return digits == 0 ? text : WithShortestFraction(text);
}

UnicodeString GetLimitTextW(double maximum, double minimum, const UnicodeString* unit)
{
    return LimitText(maximum, minimum, unit, [](double limit) { return MeasureFloatToStrW(limit, -1, -1); });
}

UnicodeString GetDateTimeLimitTextW(double maximum, double minimum, const UnicodeString* unit)
{
    return LimitText(maximum, minimum, unit, [](double limit) { return TimeToStr(limit); });
}

UnicodeString GetLimitText(const UnicodeString& maximum, const UnicodeString& minimum)
{
    const UnicodeString upper = maximum.Trim();
    const UnicodeString lower = minimum.Trim();
    if (upper.IsEmpty() && IsDouble(lower))
        return L">= " + lower;
    if (lower.IsEmpty() && IsDouble(upper))
        return L"<= " + upper;
    if (IsDouble(lower) && IsDouble(upper) && (lower != L"0" || upper != L"0"))
        return lower + L" ... " + upper;
    return {};
}

double GetUnitPrefixFactor(const UnicodeString& unit)
{
    const UnicodeString trimmed = unit.TrimLeft();
    for (const auto& [prefix, factor] : kUnitPrefixes) {
        if (trimmed.view().starts_with(prefix))
            return factor;
    }
    return 1;
}

double GetUnitFactor(const UnicodeString& unit, const UnicodeString& referenceUnit)
{
    return GetUnitPrefixFactor(unit) / GetUnitPrefixFactor(referenceUnit);
}

bool ValueWithUnitToDouble(const UnicodeString& text, double& value)
{
    int pos = 0;
    int length = 0;
    if (!Find1stFloat(text, pos, length))
        return false;
    const int end = pos + length;
    const auto readFrom = [&](int start) { return ToDouble(text.SubString(start, end - start), value); };
    if (!readFrom(BareFractionStart(text, pos)) && !readFrom(pos))
        return false;
    value *= GetUnitPrefixFactor(text.SubString(end));
    return true;
}

bool ValueWithUnitToDoble(const UnicodeString& text, double& value)
{
    return ValueWithUnitToDouble(text, value);
}

double ValueWithUnitToDoubleDef(const UnicodeString& text, double defaultValue)
{
    ValueWithUnitToDouble(text, defaultValue);
    return defaultValue;
}

bool Find1stInt(const UnicodeString& text, int& pos, int& length)
{
    pos = length = 0;
    const wchar_t* const digits = std::ranges::find_if(text, IsAsciiDigit<wchar_t>);
    if (digits == text.end())
        return false;
    const wchar_t* const start = digits > text.begin() && IsSign(digits[-1]) ? digits - 1 : digits;
    pos = static_cast<int>(start - text.begin()) + 1;
    length = static_cast<int>(SkipDigits(digits) - start);
    return true;
}

bool Find1stFloat(const UnicodeString& text, int& pos, int& length)
{
    if (!Find1stInt(text, pos, length))
        return false;
    const wchar_t* const start = text.begin() + pos - 1;
    length = static_cast<int>(SkipExponent(SkipFraction(start + length)) - start);
    return true;
}

UnicodeString Cut1stFloat(const UnicodeString& text, int& pos)
{
    int length = 0;
    Find1stFloat(text, pos, length);
    return text.SubString(pos, length);
}

UnicodeString Cut1stFloat(const UnicodeString& text)
{
    int pos = 0;
    return Cut1stFloat(text, pos);
}

int CountChar(const wchar_t* text, wchar_t character)
{
    return CountChar(UnicodeString(text), character);
}

int CountChar(const UnicodeString& text, wchar_t character)
{
    return static_cast<int>(std::ranges::count(text, character));
}

int CountChar(const UnicodeString& text, char character)
{
    return CodeOf(character) < 128 ? CountChar(text, static_cast<wchar_t>(character)) : 0;
}

bool IsText(const UnicodeString& text)
{
    return std::ranges::any_of(text, IsAsciiLetter<wchar_t>);
}

} // namespace BTL
