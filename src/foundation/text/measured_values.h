#pragma once

#include "platform/rtl/strings.h"

// The texts of measured values, their limits and their units.

namespace BTL {

/// A value for display, with at least one decimal unless `digits` is 0. A `precision` of -1 means 6, and `digits` of -1
/// the general format. Beyond 999999 only the integer part is shown.
BTL_API UnicodeString MeasureFloatToStrW(long double value, int precision, int digits);

/// Such as " <= 0.5 mA" or "0.1 ... 0.5 mA". A limit of 0 is none; `unit` may be null.
BTL_API UnicodeString GetLimitTextW(double maximum, double minimum, const UnicodeString* unit);
/// The same for times of day.
BTL_API UnicodeString GetDateTimeLimitTextW(double maximum, double minimum, const UnicodeString* unit);
/// Such as "<= 10" or "2 ... 10". An empty limit is none; one that is no number makes the result empty.
BTL_API UnicodeString GetLimitText(const UnicodeString& maximum, const UnicodeString& minimum);

/// The factor of the SI prefix that the unit seems to begin with (so "min" is milli, too), or 1.
BTL_API double GetUnitPrefixFactor(const UnicodeString& unit);
BTL_API double GetUnitFactor(const UnicodeString& unit, const UnicodeString& referenceUnit);

/// The text's first number, scaled by the prefix of what follows it: "< 5,2 mA" is 0.0052.
BTL_API bool ValueWithUnitToDouble(const UnicodeString& text, double& value);
/// The same under the name that other modules link to.
BTL_API bool ValueWithUnitToDoble(const UnicodeString& text, double& value);
BTL_API double ValueWithUnitToDoubleDef(const UnicodeString& text, double defaultValue);

// The first number with its sign, found by its first digit. `pos` counts from 1; without a number both outputs are 0.

BTL_API bool Find1stInt(const UnicodeString& text, int& pos, int& length);
BTL_API bool Find1stFloat(const UnicodeString& text, int& pos, int& length);
BTL_API UnicodeString Cut1stFloat(const UnicodeString& text, int& pos);
BTL_API UnicodeString Cut1stFloat(const UnicodeString& text);

BTL_API int CountChar(const wchar_t* text, wchar_t character);
BTL_API int CountChar(const UnicodeString& text, wchar_t character);
/// Counts 7-bit characters only.
BTL_API int CountChar(const UnicodeString& text, char character);
/// Whether the text holds an ASCII letter.
BTL_API bool IsText(const UnicodeString& text);

} // namespace BTL
