#include "platform/rtl/variant.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"

#include <cmath>
#include <memory>
#include <vector>

namespace System {
namespace {

/// Which member of the union a type uses, and how.
enum class Storage { Nothing, Integer, Float, Scaled, Wide, Ansi, Array };

Storage StorageOf(TVarType type)
{
    switch (type) {
    case varEmpty:
    case varNull: return Storage::Nothing;
    case varSingle:
    case varDouble:
    case varDate: return Storage::Float;
    case varCurrency: return Storage::Scaled;
    case varOleStr:
    case varUString: return Storage::Wide;
    case varString: return Storage::Ansi;
    default: return type & varArray ? Storage::Array : Storage::Integer;
    }
}

[[noreturn]] void ThrowCastError(const Variant& value, const wchar_t* target)
{
    const UnicodeString source = value.IsNull() ? L"Null" : value.IsArray() ? L"array" : QuotedStr(VarToStr(value));
    throw EVariantError(FormatText(L"Could not convert variant %s into %s", source, target));
}

/// The number that a text stands for: an integer where it is one, so that no digit is lost.
Variant NumberOfText(const Variant& value, const wchar_t* target)
{
    const UnicodeString text = VarToStr(value).Trim();
    if (std::int64_t integer = 0; TryStrToInt64(text, integer))
        return std::in_range<int>(integer) ? Variant(static_cast<int>(integer)) : integer;
    if (double number = 0; TryStrToFloat(text, number))
        return number;
    if (SameText(text, L"True") || SameText(text, L"False"))
        return SameText(text, L"True");
    ThrowCastError(value, target);
}

template <typename Integer>
Integer CastToInteger(const Variant& value)
{
    const auto wide = static_cast<std::int64_t>(value);
    if (!std::in_range<Integer>(wide) || (wide < 0 && value.Type() == varUInt64))
        ThrowCastError(value, L"an integer of this size");
    return static_cast<Integer>(wide);
}

bool IsOfType(const Variant& left, const Variant& right, TVarType type)
{
    return left.Type() == type || right.Type() == type;
}

bool AreTexts(const Variant& left, const Variant& right)
{
    return (VarIsStr(left) || left.IsEmpty()) && (VarIsStr(right) || right.IsEmpty());
}

/// The value as one operand of a comparison or a sum: a text is read as what the other operand is.
Variant Operand(const Variant& value, const Variant& other)
{
    if (!VarIsStr(value))
        return value;
    return other.Type() == varDate ? Variant(VarToDateTime(value)) : NumberOfText(value, L"a number");
}

bool IsInteger(const Variant& value)
{
    return StorageOf(value.Type()) == Storage::Integer && VarDecimalScale(value) == 0;
}

UnicodeString DecimalToStr(std::int64_t digits, int scale)
{
    UnicodeString text = FormatText(L"%.*lld", scale + 1, digits);
    return scale == 0 ? text : text.Insert(FormatSettings.DecimalSeparator, text.Length() - scale + 1);
}

/// Holds every 64-bit integer and every double exactly.
long double ExactNumber(const Variant& value)
{
    if (value.Type() == varUInt64)
        return static_cast<std::uint64_t>(value);
    if (IsInteger(value))
        return static_cast<std::int64_t>(value);
    return static_cast<double>(value);
}

Variant AddNumbers(const Variant& left, const Variant& right)
{
    const long double sum = ExactNumber(left) + ExactNumber(right);
    if (IsOfType(left, right, varDate))
        return TDateTime(static_cast<double>(sum));
    if (std::int64_t scaled = 0;
        IsOfType(left, right, varCurrency) &&
        !__builtin_add_overflow(left.operator Currency().Val, right.operator Currency().Val, &scaled))
        return Currency::FromScaled(scaled);
    if (!IsInteger(left) || !IsInteger(right) || sum < -0x1p63L || sum >= 0x1p63L)
        return sum;
    const auto integer = static_cast<std::int64_t>(sum);
    return std::in_range<int>(integer) && !IsOfType(left, right, varInt64) ? Variant(static_cast<int>(integer))
                                                                           : integer;
}

struct Bounds {
    int low;
    int high;
};

} // namespace

struct Variant::Array {
    std::vector<Bounds> dimensions;
    std::vector<Byte> bytes;       ///< The elements of a varByte array.
    std::vector<Variant> elements; ///< Those of any other.

    const Bounds& Dimension(int number) const
    {
        if (number < 1 || number > std::ssize(dimensions))
            throw EVariantError(FormatText(L"Variant array has no dimension %d", number));
        return dimensions[number - 1];
    }

    std::size_t Offset(int index) const
    {
        if (dimensions.size() != 1 || index < dimensions[0].low || index > dimensions[0].high)
            throw EVariantError(FormatText(L"Variant array index %d out of bounds", index));
        return index - dimensions[0].low;
    }
};

/// What the free functions of this file need of a Variant's inside.
struct VariantAccess {
    using Array = Variant::Array;

    /// `type` must use the same storage as the value's own.
    static Variant Retyped(Variant value, TVarType type)
    {
        value.fType = type;
        return value;
    }

    static Variant FromDecimal(std::int64_t digits, std::uint8_t scale)
    {
        Variant value = Retyped(digits, varDecimal);
        for (value.fScale = scale; value.fScale > 0 && value.fInteger % 10 == 0; --value.fScale)
            value.fInteger /= 10;
        return value;
    }

    static int ScaleOf(const Variant& value) { return value.fScale; }

    static Variant FromArray(Array array, TVarType elementType)
    {
        Variant value;
        value.fArray = new Array(std::move(array));
        value.fType = varArray | elementType;
        return value;
    }

    static Array& ArrayOf(const Variant& value)
    {
        if (!value.IsArray())
            ThrowCastError(value, L"an array");
        return *value.fArray;
    }

    static std::span<Byte> BytesOf(const Variant& value)
    {
        if (value.fType != (varArray | varByte))
            ThrowCastError(value, L"an array of bytes");
        return value.fArray->bytes;
    }
};

Variant::Variant(const Variant& other) : fType(other.fType), fScale(other.fScale)
{
    switch (StorageOf(fType)) {
    case Storage::Wide: std::construct_at(&fWide, other.fWide); break;
    case Storage::Ansi: std::construct_at(&fAnsi, other.fAnsi); break;
    case Storage::Array: fArray = new Array(*other.fArray); break;
    case Storage::Float: fFloat = other.fFloat; break;
    default: fInteger = other.fInteger;
    }
}

Variant::Variant(Variant&& other) noexcept
{
    TakeFrom(other);
}

Variant::~Variant()
{
    Clear();
}

Variant& Variant::operator=(const Variant& other)
{
    return *this = Variant(other);
}

Variant& Variant::operator=(Variant&& other) noexcept
{
    Variant taken(std::move(other));
    Clear();
    TakeFrom(taken);
    return *this;
}

void Variant::TakeFrom(Variant& other) noexcept
{
    fType = other.fType;
    fScale = other.fScale;
    switch (StorageOf(fType)) {
    case Storage::Wide: std::construct_at(&fWide, std::move(other.fWide)); break;
    case Storage::Ansi: std::construct_at(&fAnsi, std::move(other.fAnsi)); break;
    case Storage::Array: fArray = std::exchange(other.fArray, nullptr); break;
    case Storage::Float: fFloat = other.fFloat; break;
    default: fInteger = other.fInteger;
    }
    other.Clear();
}

void Variant::Clear() noexcept
{
    switch (StorageOf(fType)) {
    case Storage::Wide: std::destroy_at(&fWide); break;
    case Storage::Ansi: std::destroy_at(&fAnsi); break;
    case Storage::Array: delete fArray; break;
    default: break;
    }
    fType = varEmpty;
    fScale = 0;
    fInteger = 0;
}

Variant::operator bool() const
{
    return static_cast<double>(*this) != 0;
}

Variant::operator int() const
{
    return CastToInteger<int>(*this);
}

Variant::operator std::int64_t() const
{
    if (IsInteger(*this))
        return fInteger;
    if (VarIsStr(*this))
        return static_cast<std::int64_t>(NumberOfText(*this, L"an integer"));
    const double rounded = std::rint(static_cast<double>(*this));
    if (!(rounded >= -0x1p63 && rounded < 0x1p63))
        ThrowCastError(*this, L"an integer");
    return static_cast<std::int64_t>(rounded);
}

Variant::operator std::uint64_t() const
{
    return static_cast<std::int64_t>(*this);
}

Variant::operator double() const
{
    switch (StorageOf(fType)) {
    case Storage::Integer:
        if (fScale > 0)
            return static_cast<double>(fInteger / std::pow(10.0L, fScale));
        return fType == varUInt64 ? static_cast<double>(static_cast<std::uint64_t>(fInteger))
                                  : static_cast<double>(fInteger);
    case Storage::Float: return fFloat;
    case Storage::Scaled: return static_cast<double>(Currency::FromScaled(fInteger));
    case Storage::Wide:
    case Storage::Ansi: return static_cast<double>(NumberOfText(*this, L"a number"));
    default:
        if (!IsEmpty())
            ThrowCastError(*this, L"a number");
        return 0;
    }
}

Variant::operator Currency() const
{
    if (fType == varCurrency)
        return Currency::FromScaled(fInteger);
    try {
        return FloatToCurr(ExactNumber(*this));
    } catch (const EConvertError&) {
        ThrowCastError(*this, L"a currency amount");
    }
}

Variant::operator TDateTime() const
{
    if (TDateTime value; VarIsStr(*this) && !TryStrToFloat(VarToStr(*this), value.Val)) {
        if (!TryStrToDateTime(VarToStr(*this), value))
            ThrowCastError(*this, L"a date");
        return value;
    }
    return static_cast<double>(*this);
}

Variant::operator UnicodeString() const
{
    constexpr int kSinglePrecision = 7;
    switch (fType) {
    case varEmpty:
    case varNull: return {};
    case varOleStr:
    case varUString: return fWide;
    case varString: return fAnsi;
    case varBoolean: return fInteger ? L"True" : L"False";
    case varSingle: return FloatToStrF(fFloat, ffGeneral, kSinglePrecision, 0);
    case varDouble: return FloatToStr(fFloat);
    case varCurrency: return CurrToStr(Currency::FromScaled(fInteger));
    case varDecimal: return DecimalToStr(fInteger, fScale);
    case varDate: return DateOrTimeToStr(fFloat);
    case varUInt64: return IntToStr(static_cast<std::uint64_t>(fInteger));
    default:
        if (IsArray())
            ThrowCastError(*this, L"a text");
        return IntToStr(fInteger);
    }
}

Variant::operator AnsiString() const
{
    return fType == varString ? fAnsi : AnsiString(VarToStr(*this));
}

std::partial_ordering Variant::Compare(const Variant& left, const Variant& right)
{
    if (IsOfType(left, right, varNull))
        return !left.IsNull() <=> !right.IsNull();
    if (AreTexts(left, right))
        return VarToStr(left) <=> VarToStr(right);
    if (left.fType == varCurrency && right.fType == varCurrency)
        return left.fInteger <=> right.fInteger;
    return ExactNumber(Operand(left, right)) <=> ExactNumber(Operand(right, left));
}

Variant Variant::Add(const Variant& left, const Variant& right)
{
    if (IsOfType(left, right, varNull))
        return Null();
    if (IsOfType(left, right, varEmpty))
        return left.IsEmpty() ? right : left;
    if (AreTexts(left, right))
        return VarToStr(left) + VarToStr(right);
    return AddNumbers(Operand(left, right), Operand(right, left));
}

Variant Null()
{
    return VariantAccess::Retyped({}, varNull);
}

bool VarIsStr(const Variant& value)
{
    const Storage storage = StorageOf(value.Type());
    return storage == Storage::Wide || storage == Storage::Ansi;
}

Variant VarAsType(const Variant& value, TVarType type)
{
    if (type == value.Type() || type == varVariant)
        return value;
    switch (type) {
    case varEmpty: return {};
    case varNull: return Null();
    case varBoolean: return static_cast<bool>(value);
    case varShortInt: return CastToInteger<std::int8_t>(value);
    case varByte: return CastToInteger<std::uint8_t>(value);
    case varSmallint: return CastToInteger<std::int16_t>(value);
    case varWord: return CastToInteger<std::uint16_t>(value);
    case varInteger: return CastToInteger<std::int32_t>(value);
    case varLongWord: return CastToInteger<std::uint32_t>(value);
    case varInt64:
    case varUInt64:
    case varDecimal: return VariantAccess::Retyped(static_cast<std::int64_t>(value), type);
    case varSingle: return static_cast<float>(static_cast<double>(value));
    case varDouble: return static_cast<double>(value);
    case varCurrency: return value.operator Currency();
    case varDate: return VarToDateTime(value);
    case varString: return value.operator AnsiString();
    case varOleStr:
    case varUString: return VariantAccess::Retyped(VarToStr(value), type);
    default: throw EVariantError(FormatText(L"Invalid variant type %d", type));
    }
}

Variant VarFromDecimal(std::int64_t digits, std::uint8_t scale)
{
    return VariantAccess::FromDecimal(digits, scale);
}

int VarDecimalScale(const Variant& value)
{
    return VariantAccess::ScaleOf(value);
}

Variant VarArrayCreate(std::initializer_list<int> bounds, TVarType elementType)
{
    if (bounds.size() == 0 || bounds.size() % 2 != 0)
        throw EVariantError(L"Variant array bounds must come in pairs");

    VariantAccess::Array array;
    std::int64_t count = 1;
    for (const int* pair = bounds.begin(); pair != bounds.end(); pair += 2) {
        const std::int64_t length = std::int64_t{pair[1]} - pair[0] + 1;
        if (length < 0 || !std::in_range<int>(count *= length))
            throw EVariantError(FormatText(L"Invalid variant array bounds %d to %d", pair[0], pair[1]));
        array.dimensions.push_back({pair[0], pair[1]});
    }

    if (elementType == varByte)
        array.bytes.resize(static_cast<std::size_t>(count));
    else
        array.elements.assign(static_cast<std::size_t>(count), VarAsType({}, elementType));
    return VariantAccess::FromArray(std::move(array), elementType);
}

int VarArrayDimCount(const Variant& value)
{
    return value.IsArray() ? static_cast<int>(VariantAccess::ArrayOf(value).dimensions.size()) : 0;
}

int VarArrayLowBound(const Variant& array, int dimension)
{
    return VariantAccess::ArrayOf(array).Dimension(dimension).low;
}

int VarArrayHighBound(const Variant& array, int dimension)
{
    return VariantAccess::ArrayOf(array).Dimension(dimension).high;
}

Variant VarArrayGet(const Variant& array, int index)
{
    const auto& content = VariantAccess::ArrayOf(array);
    const std::size_t offset = content.Offset(index);
    return content.elements.empty() ? Variant(content.bytes[offset]) : content.elements[offset];
}

void VarArrayPut(Variant& array, const Variant& element, int index)
{
    auto& content = VariantAccess::ArrayOf(array);
    const std::size_t offset = content.Offset(index);
    if (content.elements.empty())
        content.bytes[offset] = CastToInteger<Byte>(element);
    else
        content.elements[offset] = VarAsType(element, array.Type() & varTypeMask);
}

std::span<Byte> VarArrayBytes(Variant& array)
{
    return VariantAccess::BytesOf(array);
}

std::span<const Byte> VarArrayBytes(const Variant& array)
{
    return VariantAccess::BytesOf(array);
}

} // namespace System
