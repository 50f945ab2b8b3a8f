#pragma once

#include "platform/rtl/currency.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/dynamic_array.h"
#include "platform/rtl/variant.h"

// Conversions of the framework's Variant. A form with a bool result leaves its output alone when it refuses the value,
// and the Def form returns its default exactly then. Texts are read by the rules of number_conversion.h.

namespace BTL {

/// -1, 0 or 1. Null is less than everything else.
BTL_API int Compare(const Variant& a, const Variant& b);
/// Also compares two arrays, by the bounds and elements of their first dimension.
BTL_API bool AreEqual(const Variant& a, const Variant& b);

BTL_API bool IsNullOrEmpty(const Variant& value);
BTL_API bool IsIntType(const Variant& value);
BTL_API bool IsFloatType(const Variant& value);
BTL_API bool IsStringType(const Variant& value);

BTL_API Variant ToVariant(__int64 value);

// Null and Empty are 0, a date is refused, a fraction is rounded and a 64-bit value is narrowed to its low 32 bits. The
// forms with one argument raise EConvertError.

BTL_API bool ToInt(const Variant& value, int& result);
BTL_API int ToInt(const Variant& value);
BTL_API int ToIntDef(const Variant& value, int defaultValue);
BTL_API bool ToBool(const Variant& value, bool& result);
BTL_API bool ToBoolDef(const Variant& value, bool defaultValue);
BTL_API bool ToInt64(const Variant& value, __int64& result);
BTL_API __int64 ToInt64(const Variant& value);
BTL_API __int64 ToInt64Def(const Variant& value, __int64 defaultValue);

// From here on Null and Empty are refused.

BTL_API bool VarToDouble(const Variant& value, double& result);
BTL_API double VarToDoubleDef(const Variant& value, double defaultValue);
BTL_API double ToDoubleDef(const Variant& value, double defaultValue);
/// Also reads a text with a unit, such as "5,2 mA".
BTL_API bool VarWithUnitToDouble(const Variant& value, double& result);
BTL_API bool VarToCurrency(const Variant& value, Currency& result);
BTL_API Currency VarToCurrencyDef(const Variant& value, Currency defaultValue);
BTL_API bool VarToDateTime(const Variant& value, TDateTime& result);
BTL_API TDateTime VarToDateTimeDef(const Variant& value, TDateTime defaultValue);
/// A date is written without its time. A Boolean is refused.
BTL_API bool VarToStr(const Variant& value, UnicodeString& result);
BTL_API UnicodeString VarToStrDef(const Variant& value, const UnicodeString& defaultValue);
BTL_API UnicodeString ToStrDef(const Variant& value, const UnicodeString& defaultValue);

/// An SQL literal: NULL, a number, or a quoted text or date. Any other type, Boolean too, gives false and no text.
BTL_API bool VarToSqlValue(const Variant& value, UnicodeString& result);
BTL_API UnicodeString VarToSqlValue(const Variant& value);

/// The typed one-line text "<type code>:<value>", such as "3:42".
BTL_API UnicodeString VarToVStr(const Variant& value);
/// Gives the value back, in the widest type of its family. Null for a text without a code; raises EConvertError for a
/// value that does not fit its code.
BTL_API Variant VStrToVar(const UnicodeString& text);

/// Empty for anything but a one-dimensional byte array.
BTL_API DynamicArray<unsigned char> VarToBytes(const Variant& value);
/// Null for no bytes.
BTL_API Variant BytesToVar(const DynamicArray<unsigned char>& bytes);

/// The sum of a one-dimensional array's elements. Any other value comes back as it is.
BTL_API Variant ForEeachVar_Sum(const Variant& value);

/// An integer, a double, Null for the empty text, or else the text.
BTL_API Variant StringToBestVariant(const UnicodeString& text);
/// Also knows "false", "true" and "null".
BTL_API Variant StringToBestPropertyValue(const UnicodeString& text);
BTL_API int ToPropertyIntDef(const Variant& value, int defaultValue);

} // namespace BTL
