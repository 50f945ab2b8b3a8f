/*
 * Converts amounts between floating point, text and the scaled 64-bit integer of Currency. Both
 * ways in scale first, check with Fits and only then call llrint, so an amount out of range raises
 * EConvertError. CurrToStr works on the digits of the integer, without floating point.
 */
#include "platform/rtl/currency.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"

#include <cmath>

namespace System {
namespace {

bool Fits(long double scaled)
{
    const long double rounded = std::rint(scaled);
    // The upper bound is exclusive, as 2^63 is one too many for the integer; NaN fails both
    // comparisons.
    return rounded >= -0x1p63L && rounded < 0x1p63L;
}

[[noreturn]] void ThrowInvalid(const UnicodeString& text)
{
    throw EConvertError(L"'" + text + L"' is not a valid currency value");
}

} // namespace

Currency FloatToCurr(long double value)
{
    const long double scaled = value * Currency::kScale;
    if (!Fits(scaled))
        ThrowInvalid(FloatToStr(value));
    return Currency::FromScaled(std::llrint(scaled));
}

UnicodeString CurrToStr(Currency value, const TFormatSettings& settings)
{
    // Five digits at least leave one before the separator: 5 becomes 00005, then 0.0005.
    UnicodeString text = FormatText(L"%.5lld", value.Val);
    text.Insert(settings.DecimalSeparator, text.Length() - 3);
    const std::size_t last = text.view().find_last_not_of(L'0');
    return text.view().substr(0, text.view()[last] == settings.DecimalSeparator ? last : last + 1);
}

Currency StrToCurr(std::wstring_view text, const TFormatSettings& settings)
{
    long double number = 0;
    // This read decides validity. "1E2" fails the second one as "1E2E4", so its 100 is multiplied
    // instead.
    if (!TryStrToFloat(text, number, settings))
        ThrowInvalid(text);
    // Scaled while it is read, a text without exponent keeps all 19 digits.
    if (!TryStrToFloat(UnicodeString(text).Trim() + L"E4", number, settings))
        number *= Currency::kScale;
    if (!Fits(number))
        ThrowInvalid(text);
    return Currency::FromScaled(std::llrint(number));
}

} // namespace System
