#pragma once

#include "foundation/text/twins.h"
#include "platform/rtl/variant.h"

// Texts to numbers and back. Every floating-point reader takes '.' or ',' as the decimal separator, whatever the user's
// locale is. A form with a bool result leaves its output alone when it fails.

namespace BTL {

// The leading integer: white space, an optional sign and digits. What follows is ignored, so "12abc" is 12.

template <Twin Text>
BTL_API bool ToInt(const Text& text, int& value);
template <Twin Text>
BTL_API bool ToInt(const Text& text, __int64& value);
template <Twin Text>
BTL_API bool StrToInt64(const Text& text, __int64& value);
/// Raises EVariantError.
template <Twin Text>
BTL_API __int64 StrToInt64(const Text& text);
template <Twin Text>
BTL_API __int64 StrToInt64Def(const Text& text, __int64 defaultValue);
template <Twin Text>
BTL_API bool IsIntType(const Text& text);

// The same without a sign.

BTL_API bool StrToUInt(const UnicodeString& text, unsigned int& value);
BTL_API bool StrToUInt64(const UnicodeString& text, unsigned __int64& value);
BTL_API unsigned __int64 StrToUInt64Def(const UnicodeString& text, unsigned __int64 defaultValue);

/// Whether the whole text, after leading blanks, is one 32-bit integer: decimal, or hexadecimal with "$" or "0x".
template <Twin Text>
BTL_API bool IsInt(const Text& text);
/// As IsInt, without leading blanks.
template <Twin Text>
BTL_API bool IsIntStrong(const Text& text);

template <Twin Text>
BTL_API bool HexToInt(const Text& text, int& value);
/// 0 when the text does not begin with a hexadecimal number.
template <Twin Text>
BTL_API int HexToInt(const Text& text);

/// Formats with a FormatFloat pattern such as "000".
template <Twin Text>
BTL_API Text FormatInt(const Text& format, int value);
template <Twin Text>
BTL_API Text FormatInt64(const Text& format, __int64 value);

/// Replaces the first '.', or without one the first ','.
template <Twin Text>
BTL_API Text SetDecimalSeparator(const Text& text, CharOf<Text> separator);
/// SetDecimalSeparator with the locale's separator.
template <Twin Text>
BTL_API Text AdaptDecimalSeparator(const Text& text);
/// Replaces the first ',' by '.'.
BTL_API UnicodeString SetSqlDecimalSeparator(const UnicodeString& text);

/// Fixes the decimal separator of the whole process until the scope is left.
class BTL_API CSetDecimalSeparator {
public:
    explicit CSetDecimalSeparator(char separator);
    CSetDecimalSeparator(const CSetDecimalSeparator&) = delete;
    CSetDecimalSeparator& operator=(const CSetDecimalSeparator&) = delete;
    ~CSetDecimalSeparator();

private:
    wchar_t fSaved;
};

// The whole text, apart from blanks around it, must be the number.

template <Twin Text>
BTL_API bool IsDouble(const Text& text);
template <Twin Text>
BTL_API bool ToDouble(const Text& text, double& value);
/// Raises EConvertError.
template <Twin Text>
BTL_API double ToDouble(const Text& text);
/// Also reads a time of day, as a fraction of the day. Raises EConvertError.
template <Twin Text>
BTL_API double ToDoubleEx(const Text& text);
template <Twin Text>
BTL_API double ToDoubleDef(const Text& text, double defaultValue);
BTL_API double ToDoubleDef(const wchar_t* text, double defaultValue);
BTL_API double ToDoubleDef(const char* text, double defaultValue);

/// A decimal fraction with the locale's separator and without needless zeros: "007.2500" is "7.25", ".5" is "0.5".
template <Twin Text>
BTL_API Text TrimFloat(const Text& text);
/// The number of characters of TrimFloat's result, not counting the separator.
template <Twin Text>
BTL_API int GetPrecision(const Text& text);
/// The number of characters behind the separator in TrimFloat's result.
template <Twin Text>
BTL_API int GetDigits(const Text& text);
template <Twin Text>
BTL_API void GetFloatFormat(const Text& text, int& precision, int& digits);

/// The first character, such as the '<' of "<5"; 0 when it is a digit or the locale's decimal separator.
template <Twin Text>
BTL_API CharOf<Text> GetPrefix(const Text& text);
/// The text from its first digit or decimal separator on. A sign counts as a prefix.
template <Twin Text>
BTL_API Text ClearPrefix(const Text& text);

BTL_API UnicodeString GetStringW(const Variant& value);
BTL_API AnsiString GetStringA(const Variant& value);
/// A double for a text that is wholly a fraction, else the leading integer as a 64-bit value, else the text itself.
template <Twin Text>
BTL_API Variant GetVariant(const Text& text);

} // namespace BTL
