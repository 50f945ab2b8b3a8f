#include "foundation/variants/variant_conversion.h"

#include "foundation/dates/date_text.h"
#include "foundation/text/binary_text.h"
#include "foundation/text/measured_values.h"
#include "foundation/text/number_conversion.h"
#include "foundation/text/quoting.h"
#include "foundation/text/raw_text.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"

#include <optional>

namespace BTL {
namespace {

/// An array has the code of its elements.
TVarType CodeOf(const Variant& value)
{
    return value.Type() & varTypeMask;
}

template <typename... Codes>
bool HasCode(const Variant& value, Codes... codes)
{
    return ((CodeOf(value) == codes) || ...);
}

/// The types that convert to every kind of number.
bool IsNumber(const Variant& value)
{
    return HasCode(value, varSmallint, varInteger, varSingle, varDouble, varCurrency, varBoolean, varDecimal, varByte,
                   varInt64, varUInt64);
}

UnicodeString TextOf(const Variant& value)
{
    return System::VarToStr(value);
}

/// Integers and decimals with all their digits, other numbers in the general format; all in the user's locale.
bool NumberText(const Variant& value, UnicodeString& text)
{
    if (HasCode(value, varSmallint, varInteger, varDecimal, varInt64, varUInt64))
        text = TextOf(value);
    else if (HasCode(value, varSingle, varDouble, varCurrency))
        text = FloatToStr(static_cast<double>(value));
    else
        return false;
    return true;
}

UnicodeString StoredText(const Variant& value)
{
    switch (CodeOf(value)) {
    case varEmpty:
    case varNull: return {};
    case varSmallint:
    case varInteger:
    case varBoolean:
    case varByte:
    case varInt64:
    case varUInt64: return IntToStr(static_cast<__int64>(value));
    case varSingle:
    case varDouble: return FloatToStr(static_cast<double>(value));
    case varCurrency: return CurrToStr(value.operator Currency(), TFormatSettings::Invariant());
    case varDate: return FloatToStr(static_cast<double>(value), TFormatSettings::Invariant());
    case varDecimal: return SetDecimalSeparator(TextOf(value), '.');
    default: return BinaryDataToStringW(value.operator AnsiString());
    }
}

Variant StoredDecimal(UnicodeString text)
{
    const int pointPos = text.Pos(L'.');
    const int scale = text.Length() - pointPos;
    if (pointPos == 0 || !std::in_range<std::uint8_t>(scale))
        return System::StrToInt64(text);
    return VarFromDecimal(System::StrToInt64(text.Delete(pointPos, 1)), static_cast<std::uint8_t>(scale));
}

std::optional<Variant> BestNumber(const UnicodeString& text)
{
    // Only decimal digits: the framework's reader would take "$1F" too.
    const UnicodeString trimmed = text.TrimLeft();
    if (__int64 integer = 0; UTL::IsDigitString(trimmed.c_str(), true, false) && TryStrToInt64(trimmed, integer))
        return std::in_range<int>(integer) ? Variant(static_cast<int>(integer)) : Variant(integer);
    if (double number = 0; ToDouble(text, number))
        return number;
    return std::nullopt;
}

} // namespace

int Compare(const Variant& a, const Variant& b)
{
    const std::partial_ordering order = a <=> b;
    if (order == 0)
        return 0;
    return order > 0 ? 1 : -1;
}

bool AreEqual(const Variant& a, const Variant& b)
{
    if (&a == &b)
        return true;
    if (!a.IsArray() || !b.IsArray())
        return a == b;
    if (VarArrayLowBound(a) != VarArrayLowBound(b) || VarArrayHighBound(a) != VarArrayHighBound(b))
        return false;
    for (int i = VarArrayLowBound(a); i <= VarArrayHighBound(a); ++i) {
        if (VarArrayGet(a, i) != VarArrayGet(b, i))
            return false;
    }
    return true;
}

bool IsNullOrEmpty(const Variant& value)
{
    return value.IsNull() || value.IsEmpty();
}

bool IsIntType(const Variant& value)
{
    if (IsStringType(value))
        return IsIntType(TextOf(value));
    return HasCode(value, varSmallint, varInteger, varDecimal, varInt64) && VarDecimalScale(value) == 0;
}

bool IsFloatType(const Variant& value)
{
    if (IsStringType(value))
        return IsDouble(TextOf(value));
    return HasCode(value, varSmallint, varInteger, varSingle, varDouble, varCurrency, varDecimal, varInt64);
}

bool IsStringType(const Variant& value)
{
    return HasCode(value, varOleStr, varString, varUString);
}

Variant ToVariant(__int64 value)
{
    return value;
}

bool ToInt(const Variant& value, int& result)
{
    if (IsStringType(value))
        return ToInt(TextOf(value), result);
    if (HasCode(value, varSingle, varDouble, varCurrency)) {
        result = static_cast<int>(value);
        return true;
    }
    __int64 wide = 0;
    if (!ToInt64(value, wide))
        return false;
    result = static_cast<int>(wide);
    return true;
}

int ToInt(const Variant& value)
{
    int result = 0;
    if (!ToInt(value, result))
        throw EConvertError(L"Variant-To-Int-Convert-Error, invalid type.");
    return result;
}

int ToIntDef(const Variant& value, int defaultValue)
{
    ToInt(value, defaultValue);
    return defaultValue;
}

bool ToBool(const Variant& value, bool& result)
{
    int number = 0;
    if (!ToInt(value, number))
        return false;
    result = number != 0;
    return true;
}

bool ToBoolDef(const Variant& value, bool defaultValue)
{
    ToBool(value, defaultValue);
    return defaultValue;
}

bool ToInt64(const Variant& value, __int64& result)
{
    if (IsStringType(value))
        return BTL::StrToInt64(TextOf(value), result);
    if (HasCode(value, varEmpty, varNull))
        result = 0;
    else if (IsNumber(value) || HasCode(value, varLongWord))
        result = static_cast<__int64>(value);
    else
        return false;
    return true;
}

__int64 ToInt64(const Variant& value)
{
    __int64 result = 0;
    if (!ToInt64(value, result))
        throw EConvertError(L"Variant-To-Int64-Convert-Error, invalid type.");
    return result;
}

__int64 ToInt64Def(const Variant& value, __int64 defaultValue)
{
    ToInt64(value, defaultValue);
    return defaultValue;
}

bool VarToDouble(const Variant& value, double& result)
{
    if (IsStringType(value))
        return ToDouble(TextOf(value), result);
    if (!IsNumber(value) && !HasCode(value, varDate))
        return false;
    result = static_cast<double>(value);
    return true;
}

double VarToDoubleDef(const Variant& value, double defaultValue)
{
    VarToDouble(value, defaultValue);
    return defaultValue;
}

double ToDoubleDef(const Variant& value, double defaultValue)
{
    return VarToDoubleDef(value, defaultValue);
}

bool VarWithUnitToDouble(const Variant& value, double& result)
{
    return IsStringType(value) ? ValueWithUnitToDouble(TextOf(value), result) : VarToDouble(value, result);
}

bool VarToCurrency(const Variant& value, Currency& result)
{
    if (IsNumber(value))
        result = value.operator Currency();
    else if (double number = 0; IsStringType(value) && VarToDouble(value, number))
        result = FloatToCurr(number);
    else
        return false;
    return true;
}

Currency VarToCurrencyDef(const Variant& value, Currency defaultValue)
{
    VarToCurrency(value, defaultValue);
    return defaultValue;
}

bool VarToDateTime(const Variant& value, TDateTime& result)
{
    if (VarToDouble(value, result.Val))
        return true;
    const TDateTime read = IsStringType(value) ? BTL::StrToDateTime(TextOf(value)) : TDateTime();
    if (read != 0)
        result = read;
    return read != 0;
}

TDateTime VarToDateTimeDef(const Variant& value, TDateTime defaultValue)
{
    VarToDateTime(value, defaultValue);
    return defaultValue;
}

bool VarToStr(const Variant& value, UnicodeString& result)
{
    if (HasCode(value, varDate))
        result = DateToStr(System::VarToDateTime(value));
    else if (IsStringType(value))
        result = TextOf(value);
    else
        return NumberText(value, result);
    return true;
}

UnicodeString VarToStrDef(const Variant& value, const UnicodeString& defaultValue)
{
    UnicodeString text = defaultValue;
    VarToStr(value, text);
    return text;
}

UnicodeString ToStrDef(const Variant& value, const UnicodeString& defaultValue)
{
    return VarToStrDef(value, defaultValue);
}

bool VarToSqlValue(const Variant& value, UnicodeString& result)
{
    result = VarToSqlValue(value);
    return !result.IsEmpty();
}

UnicodeString VarToSqlValue(const Variant& value)
{
    if (HasCode(value, varEmpty, varNull))
        return L"NULL";
    if (IsStringType(value))
        return L"'" + SQLValueDelim(TextOf(value)) + L"'";
    if (HasCode(value, varDate))
        return GetSQLDateString(System::VarToDateTime(value), true);
    const CSetDecimalSeparator point('.');
    UnicodeString number;
    NumberText(value, number);
    return number;
}

UnicodeString VarToVStr(const Variant& value)
{
    return IntToStr(CodeOf(value)) + L":" + StoredText(value);
}

Variant VStrToVar(const UnicodeString& text)
{
    const int colonPos = text.Pos(L':');
    if (colonPos == 0)
        return Null();
    const UnicodeString value = text.SubString(colonPos + 1);
    switch (StrToIntDef(text.SubString(1, colonPos - 1), varNull)) {
    case varEmpty: return {};
    case varNull: return Null();
    case varSmallint:
    case varInteger:
    case varBoolean:
    case varByte: return StrToInt(value);
    // A double was stored with the separator of its writer's locale.
    case varSingle:
    case varDouble: return ToDouble(value);
    case varCurrency: return StrToCurr(value, TFormatSettings::Invariant());
    case varDate: return VarFromDateTime(StrToFloat(value, TFormatSettings::Invariant()));
    case varDecimal: return StoredDecimal(value);
    case varInt64:
    case varUInt64: return System::StrToInt64(value);
    default: return StringToBinaryData(value);
    }
}

DynamicArray<unsigned char> VarToBytes(const Variant& value)
{
    if (VarArrayDimCount(value) != 1 || !HasCode(value, varByte))
        return {};
    return DynamicArray<unsigned char>(VarArrayBytes(value));
}

Variant BytesToVar(const DynamicArray<unsigned char>& bytes)
{
    if (bytes.empty())
        return Null();
    Variant array = VarArrayCreate({0, bytes.GetLength() - 1}, varByte);
    std::ranges::copy(bytes, VarArrayBytes(array).begin());
    return array;
}

Variant ForEeachVar_Sum(const Variant& value)
{
    if (VarArrayDimCount(value) != 1)
        return value;
    const int low = VarArrayLowBound(value);
    const int high = VarArrayHighBound(value);
    Variant sum = low <= high ? VarArrayGet(value, low) : Variant(0);
    for (int i = low; i < high; ++i)
        sum = sum + VarArrayGet(value, i + 1);
    return sum;
}

Variant StringToBestVariant(const UnicodeString& text)
{
    return text.IsEmpty() ? Null() : BestNumber(text).value_or(text);
}

Variant StringToBestPropertyValue(const UnicodeString& text)
{
    if (text == L"false")
        return 0;
    if (text == L"true")
        return 1;
    return text == L"null" ? Null() : StringToBestVariant(text);
}

int ToPropertyIntDef(const Variant& value, int defaultValue)
{
    return ToIntDef(IsStringType(value) ? StringToBestPropertyValue(TextOf(value)) : value, defaultValue);
}

} // namespace BTL
