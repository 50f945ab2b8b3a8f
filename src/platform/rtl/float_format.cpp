// The writers of floating-point numbers that numbers.h declares.

#include "platform/rtl/numbers.h"

#include <charconv>
#include <cmath>

namespace System {
namespace {

constexpr int kDefaultPrecision = 15;

/// The decimal digits of a finite number's magnitude.
class Decimal {
public:
    explicit Decimal(long double value)
    {
        const long double magnitude = std::fabs(value);
        // The short form of a large double ends in zeros where a 64-bit integer has digits.
        const bool largeInteger = magnitude >= 0x1p53L && magnitude < 0x1p64L;
        const auto asDouble = static_cast<double>(magnitude);
        char text[48];
        const char* end = asDouble == magnitude && !largeInteger
                              ? std::to_chars(text, std::end(text), asDouble, std::chars_format::scientific).ptr
                              : std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific).ptr;

        const char* next = text;
        for (; *next != 'e'; ++next)
            if (*next != '.')
                fDigits[fCount++] = *next;
        std::from_chars(next + (next[1] == '+' ? 2 : 1), end, fWholeDigits);
        ++fWholeDigits;
        DropTrailingZeros();
    }

    bool IsZero() const { return fCount == 0; }

    /// The number of digits in front of the separator; below 0 it counts the zeros behind it. 0 for zero.
    int WholeDigits() const { return fWholeDigits; }
    int Decimals() const { return std::max(fCount - fWholeDigits, 0); }

    /// The digit that counts 10 to the given power.
    wchar_t DigitAt(int power) const
    {
        const int index = fWholeDigits - 1 - power;
        return index >= 0 && index < fCount ? fDigits[index] : L'0';
    }

    void RoundToSignificant(int count)
    {
        if (count >= fCount)
            return;
        const bool up = count >= 0 && fDigits[count] >= '5';
        fCount = std::max(count, 0);
        if (up)
            Increment();
        DropTrailingZeros();
    }

    /// Moves the separator behind so many digits, and returns the exponent that makes up for it.
    int Normalize(int wholeDigits) { return IsZero() ? 0 : std::exchange(fWholeDigits, wholeDigits) - wholeDigits; }

private:
    void Increment()
    {
        while (fCount > 0 && fDigits[fCount - 1] == '9')
            --fCount;
        if (fCount == 0) {
            fDigits[fCount++] = '0';
            ++fWholeDigits;
        }
        ++fDigits[fCount - 1];
    }

    void DropTrailingZeros()
    {
        while (fCount > 0 && fDigits[fCount - 1] == '0')
            --fCount;
        if (IsZero())
            fWholeDigits = 0;
    }

    char fDigits[32] = {};
    int fCount = 0;
    int fWholeDigits = 0;
};

UnicodeString FixedText(const Decimal& number, bool negative, int decimals, wchar_t separator)
{
    UnicodeString text;
    text.Reserve(std::max(number.WholeDigits(), 1) + decimals + 2);
    if (negative && !number.IsZero())
        text += L'-';
    for (int power = std::max(number.WholeDigits() - 1, 0); power >= -decimals; --power) {
        if (power == -1)
            text += separator;
        text += number.DigitAt(power);
    }
    return text;
}

UnicodeString GeneralText(Decimal number, bool negative, int precision, int exponentDigits, wchar_t separator)
{
    constexpr int kMostLeadingZeros = 4;
    number.RoundToSignificant(precision);
    if (number.WholeDigits() >= -kMostLeadingZeros && number.WholeDigits() <= precision)
        return FixedText(number, negative, number.Decimals(), separator);
    const int exponent = number.Normalize(1);
    return FixedText(number, negative, number.Decimals(), separator) + FormatText(L"E%.*d", exponentDigits, exponent);
}

/// One piece of a picture of FormatFloat.
struct Token {
    enum Kind { Literal, Digit, Point, Grouping, Exponent, SectionEnd } kind;
    std::wstring_view text;
};

Token TakeToken(std::wstring_view& picture)
{
    const auto take = [&picture](std::size_t length) {
        const std::wstring_view taken = picture.substr(0, length);
        picture.remove_prefix(taken.size());
        return taken;
    };

    switch (picture.front()) {
    case L'0':
    case L'#': return {Token::Digit, take(1)};
    case L'.': return {Token::Point, take(1)};
    case L',': return {Token::Grouping, take(1)};
    case L';': return {Token::SectionEnd, take(1)};
    case L'"':
    case L'\'': {
        const std::wstring_view quote = take(1);
        const std::wstring_view quoted = take(picture.find(quote));
        take(1);
        return {Token::Literal, quoted};
    }
    case L'E':
    case L'e':
        if (picture.size() > 1 && (picture[1] == L'+' || picture[1] == L'-'))
            return {Token::Exponent, take(picture.find_first_not_of(L'0', 2))};
        break;
    }
    return {Token::Literal, take(1)};
}

std::wstring_view TakeSection(std::wstring_view& format)
{
    const std::wstring_view start = format;
    while (!format.empty())
        if (TakeToken(format).kind == Token::SectionEnd)
            return start.substr(0, start.size() - format.size() - 1);
    return start;
}

/// A number, rounded for one section of a picture.
class PictureWriter {
public:
    PictureWriter(std::wstring_view picture, long double value, const TFormatSettings& settings)
        : fPicture(picture), fSettings(settings), fNumber(value)
    {
        Measure();
        fNumber.RoundToSignificant((fScientific ? fWholePlaces : fNumber.WholeDigits()) + fDecimalPlaces);
        if (fScientific)
            fExponent = fNumber.Normalize(fWholePlaces);
    }

    bool IsZero() const { return fNumber.IsZero(); }

    UnicodeString Write() const
    {
        UnicodeString text;
        int place = fWholePlaces - 1;
        // Whole digits that have no place of their own all go to the first one.
        int power = std::max(fWholePlaces, fNumber.WholeDigits()) - 1;
        for (std::wstring_view rest = fPicture; !rest.empty();) {
            const Token token = TakeToken(rest);
            if (token.kind == Token::Literal) {
                text += token.text;
            } else if (token.kind == Token::Exponent) {
                text += token.text[0];
                text += FormatText(token.text[1] == L'+' ? L"%+.*d" : L"%.*d",
                                   std::max(static_cast<int>(token.text.size()) - 2, 1), fExponent);
            } else if (token.kind == Token::Digit || token.kind == Token::Point) {
                for (const int last = token.kind == Token::Digit ? place-- : 0; power >= last; --power)
                    WriteDigit(text, power);
            }
        }
        return text;
    }

private:
    void Measure()
    {
        bool behindPoint = false;
        for (std::wstring_view rest = fPicture; !rest.empty();) {
            const Token token = TakeToken(rest);
            behindPoint |= token.kind == Token::Point;
            fGrouped |= token.kind == Token::Grouping;
            fScientific |= token.kind == Token::Exponent;
            if (token.kind != Token::Digit)
                continue;
            const bool required = token.text == L"0";
            ++(behindPoint ? fDecimalPlaces : fWholePlaces);
            if (behindPoint && required)
                fRequiredDecimals = fDecimalPlaces;
            if (!behindPoint && (required || fRequiredWhole > 0))
                ++fRequiredWhole;
        }
    }

    void WriteDigit(UnicodeString& text, int power) const
    {
        if (power >= std::max(fRequiredWhole, fNumber.WholeDigits()) && power >= 0)
            return;
        if (-power > std::max(fRequiredDecimals, fNumber.Decimals()))
            return;
        if (power == -1)
            text += fSettings.DecimalSeparator;
        text += fNumber.DigitAt(power);
        if (fGrouped && power > 0 && power % 3 == 0 && fSettings.ThousandSeparator)
            text += fSettings.ThousandSeparator;
    }

    std::wstring_view fPicture;
    const TFormatSettings& fSettings;
    Decimal fNumber;
    int fExponent = 0;
    int fWholePlaces = 0;
    int fDecimalPlaces = 0;
    int fRequiredWhole = 0;
    int fRequiredDecimals = 0;
    bool fGrouped = false;
    bool fScientific = false;
};

} // namespace

UnicodeString FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                          const TFormatSettings& settings)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? L"NAN" : value < 0 ? L"-INF" : L"INF";

    constexpr int kMostDigits = 18;
    precision = std::clamp(precision, 1, kMostDigits);
    digits = std::clamp(digits, 0, kMostDigits);
    Decimal number(value);
    if (format == ffGeneral || number.WholeDigits() > precision)
        return GeneralText(number, value < 0, precision, format == ffGeneral ? digits : 0, settings.DecimalSeparator);
    number.RoundToSignificant(std::min(precision, number.WholeDigits() + digits));
    return FixedText(number, value < 0, digits, settings.DecimalSeparator);
}

UnicodeString FloatToStr(long double value, const TFormatSettings& settings)
{
    return FloatToStrF(value, ffGeneral, kDefaultPrecision, 0, settings);
}

UnicodeString FormatFloat(std::wstring_view format, long double value, const TFormatSettings& settings)
{
    const std::wstring_view forPositive = TakeSection(format);
    const std::wstring_view forNegative = TakeSection(format);
    const std::wstring_view forZero = TakeSection(format);

    const bool ownSign = value < 0 && !forNegative.empty();
    const std::wstring_view picture = ownSign ? forNegative : value == 0 && !forZero.empty() ? forZero : forPositive;
    if (picture.empty() || !std::isfinite(value))
        return FloatToStr(value, settings);

    const PictureWriter writer(picture, value, settings);
    return value < 0 && !ownSign && !writer.IsZero() ? L"-" + writer.Write() : writer.Write();
}

} // namespace System
