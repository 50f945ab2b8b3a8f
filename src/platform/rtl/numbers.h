#pragma once

#include "platform/rtl/format.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

#include <cstdint>

// The Try forms leave their result alone when they fail, the Def forms give the default, and the others raise
// EConvertError with a message that names the text.

namespace System {

namespace Detail {
FRAMEWORK_API UnicodeString SignedToStr(std::int64_t value);
FRAMEWORK_API UnicodeString UnsignedToStr(std::uint64_t value);
} // namespace Detail

template <typename Integer>
requires std::integral<Integer> || std::is_enum_v<Integer> UnicodeString IntToStr(Integer value)
{
    if constexpr (std::is_unsigned_v<Integer>)
        return Detail::UnsignedToStr(value);
    else
        return Detail::SignedToStr(static_cast<std::int64_t>(value));
}

/// Upper-case digits, at least `digits` of them. A negative value gives the bit pattern of its type.
template <std::integral Integer>
UnicodeString IntToHex(Integer value, int digits)
{
    return FormatText(L"%.*llX", digits, std::uint64_t{static_cast<std::make_unsigned_t<Integer>>(value)});
}

/// An integer is: blanks, a sign, then decimal digits, or hexadecimal ones behind "$", "0x" or "x"; nothing may follow.
/// A decimal number must fit the type; a hexadecimal one may also set its sign bit.
FRAMEWORK_API bool TryStrToInt64(std::wstring_view text, std::int64_t& value);
FRAMEWORK_API int StrToInt(std::wstring_view text);
FRAMEWORK_API std::int64_t StrToInt64(std::wstring_view text);
FRAMEWORK_API int StrToIntDef(std::wstring_view text, int defaultValue);
FRAMEWORK_API std::int64_t StrToInt64Def(std::wstring_view text, std::int64_t defaultValue);

/// Reads an integer. `errorPosition` becomes 0, or the position (from 1) at which the text stops being one.
FRAMEWORK_API int ValLong(std::wstring_view text, int& errorPosition);

/// A floating-point number is: a sign, digits with at most one decimal separator, an exponent, and blanks around it
/// all. Thousands separators, "INF", "NAN" and numbers outside the type's range are refused.
FRAMEWORK_API bool TryStrToFloat(std::wstring_view text, double& value,
                                 const TFormatSettings& settings = FormatSettings);
FRAMEWORK_API bool TryStrToFloat(std::wstring_view text, long double& value,
                                 const TFormatSettings& settings = FormatSettings);
FRAMEWORK_API double StrToFloat(std::wstring_view text, const TFormatSettings& settings = FormatSettings);
FRAMEWORK_API double StrToFloatDef(std::wstring_view text, double defaultValue,
                                   const TFormatSettings& settings = FormatSettings);

template <std::floating_point Float>
bool TextToFloat(std::wstring_view text, Float& value, const TFormatSettings& settings = FormatSettings)
{
    return TryStrToFloat(text, value, settings);
}

// The writers round the number as a person reads it (its shortest decimal form) once, halves away from zero: 2.675 with
// two decimals is 2.68. A result of zero has no sign. What is no number gives "NAN", "INF" or "-INF".

enum TFloatFormat {
    /// No trailing zeros. Below 0.00001 and with more whole digits than the precision: "1.5E-7", "1E15", with at least
    /// `digits` digits in the exponent.
    ffGeneral,
    /// `digits` decimals; as ffGeneral when there are more whole digits than the precision.
    ffFixed,
};

/// `precision` is the number of significant digits.
FRAMEWORK_API UnicodeString FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                                        const TFormatSettings& settings = FormatSettings);

/// The general format with 15 significant digits.
FRAMEWORK_API UnicodeString FloatToStr(long double value, const TFormatSettings& settings = FormatSettings);

/// Writes a number after a picture: "0" is a digit, "#" a digit unless it is a needless zero, "." the decimal
/// separator,
/// "," asks for thousands separators, "E+00" or "E-00" for an exponent. Everything else, and what stands in quotes, is
/// copied. ";" starts a picture for negative numbers, a second one a picture for zero. No picture means FloatToStr.
FRAMEWORK_API UnicodeString FormatFloat(std::wstring_view format, long double value,
                                        const TFormatSettings& settings = FormatSettings);

} // namespace System
