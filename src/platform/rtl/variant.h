#pragma once

#include "platform/rtl/currency.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/dynamic_array.h"
#include "platform/rtl/strings.h"

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace System {

using TVarType = std::uint16_t;

inline constexpr TVarType varEmpty = 0;
inline constexpr TVarType varNull = 1;
inline constexpr TVarType varSmallint = 2;
inline constexpr TVarType varInteger = 3;
inline constexpr TVarType varSingle = 4;
inline constexpr TVarType varDouble = 5;
inline constexpr TVarType varCurrency = 6;
inline constexpr TVarType varDate = 7;
inline constexpr TVarType varOleStr = 8;
inline constexpr TVarType varBoolean = 11;
inline constexpr TVarType varVariant = 12; ///< Only as the element type of an array.
inline constexpr TVarType varDecimal = 14; ///< A 64-bit integer and the number of its decimals.
inline constexpr TVarType varShortInt = 16;
inline constexpr TVarType varByte = 17;
inline constexpr TVarType varWord = 18;
inline constexpr TVarType varLongWord = 19;
inline constexpr TVarType varInt64 = 20;
inline constexpr TVarType varUInt64 = 21;
inline constexpr TVarType varString = 256;
inline constexpr TVarType varUString = 258;

inline constexpr TVarType varTypeMask = 0x0FFF;
inline constexpr TVarType varArray = 0x2000; ///< Added to the element type.

/// A value that knows its type. Copies are independent, also those of arrays.
///
/// The casts raise EVariantError for an array, a text that does not read as the target, a number that does not fit, and
/// for Null (except to a text, which is empty). Empty gives zero, true gives -1, fractions are rounded to the nearest
/// (halves to the even) integer, and texts follow FormatSettings. The two 64-bit integer types convert by their bits.
class FRAMEWORK_API Variant {
public:
    Variant() noexcept : fInteger(0) {}
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    ~Variant();
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;

    /// The type code follows the integer's size and sign; bool gives varBoolean.
    template <std::integral Integer>
    Variant(Integer value) noexcept
        : fType(TypeOf<Integer>()),
          fInteger(std::same_as<Integer, bool> ? -std::int64_t{!!value} : static_cast<std::int64_t>(value))
    {}
    template <std::floating_point Float>
    Variant(Float value) noexcept
        : fType(std::same_as<Float, float> ? varSingle : varDouble), fFloat(static_cast<double>(value))
    {}
    template <std::same_as<Currency> Amount>
    Variant(Amount value) noexcept : fType(varCurrency), fInteger(value.Val)
    {}
    template <std::same_as<TDateTime> DateTime>
    Variant(DateTime value) noexcept : fType(varDate), fFloat(value.Val)
    {}
    Variant(UnicodeString text) noexcept : fType(varUString), fWide(std::move(text)) {}
    Variant(AnsiString text) noexcept : fType(varString), fAnsi(std::move(text)) {}
    Variant(const wchar_t* text) : Variant(UnicodeString(text)) {}
    Variant(const char* text) : Variant(AnsiString(text)) {}

    TVarType Type() const noexcept { return fType; }
    bool IsEmpty() const noexcept { return fType == varEmpty; }
    bool IsNull() const noexcept { return fType == varNull; }
    bool IsArray() const noexcept { return (fType & varArray) != 0; }

    /// Makes it Empty.
    void Clear() noexcept;

    explicit operator bool() const;
    explicit operator int() const;
    explicit operator std::int64_t() const;
    explicit operator std::uint64_t() const;
    explicit operator double() const;
    explicit operator Currency() const;
    explicit operator TDateTime() const;
    explicit operator UnicodeString() const;
    explicit operator AnsiString() const;

    /// Two texts compare by their character codes, anything else as numbers, with Empty as zero or the empty text. Null
    /// equals only Null and is below everything else. What a cast refuses raises EVariantError.
    friend bool operator==(const Variant& left, const Variant& right) { return Compare(left, right) == 0; }
    friend std::partial_ordering operator<=>(const Variant& left, const Variant& right) { return Compare(left, right); }

    /// Joins two texts and adds anything else, in a wider type where the sum needs one. Null makes the result Null.
    friend Variant operator+(const Variant& left, const Variant& right) { return Add(left, right); }

private:
    struct Array;
    friend struct VariantAccess;

    template <typename Integer>
    static constexpr TVarType TypeOf()
    {
        constexpr bool isSigned = std::is_signed_v<Integer>;
        switch (std::same_as<Integer, bool> ? 0 : sizeof(Integer)) {
        case 0: return varBoolean;
        case 1: return isSigned ? varShortInt : varByte;
        case 2: return isSigned ? varSmallint : varWord;
        case 4: return isSigned ? varInteger : varLongWord;
        default: return isSigned ? varInt64 : varUInt64;
        }
    }

    static std::partial_ordering Compare(const Variant& left, const Variant& right);
    static Variant Add(const Variant& left, const Variant& right);
    void TakeFrom(Variant& other) noexcept;

    TVarType fType = varEmpty;
    std::uint8_t fScale = 0; ///< The decimals of a varDecimal.
    union {
        alignas(8) std::int64_t fInteger;
        double fFloat;
        UnicodeString fWide;
        AnsiString fAnsi;
        Array* fArray; ///< Owned.
    };
};

static_assert(sizeof(Variant) == 16, "Records that the host fills hold a Variant");

FRAMEWORK_API Variant Null();
inline Variant Unassigned()
{
    return {};
}

inline TVarType VarType(const Variant& value)
{
    return value.Type();
}
inline bool VarIsEmpty(const Variant& value)
{
    return value.IsEmpty();
}
inline bool VarIsNull(const Variant& value)
{
    return value.IsNull();
}
inline bool VarIsArray(const Variant& value)
{
    return value.IsArray();
}
FRAMEWORK_API bool VarIsStr(const Variant& value);

/// The value cast to another type.
FRAMEWORK_API Variant VarAsType(const Variant& value, TVarType type);

inline UnicodeString VarToStr(const Variant& value)
{
    return static_cast<UnicodeString>(value);
}
inline TDateTime VarToDateTime(const Variant& value)
{
    return value.operator TDateTime();
}
inline Variant VarFromDateTime(TDateTime value)
{
    return value;
}

/// The varDecimal with the value `digits` / 10 ^ `scale`.
FRAMEWORK_API Variant VarFromDecimal(std::int64_t digits, std::uint8_t scale);
/// The decimals of a varDecimal without trailing zeros, so 0 for a whole number; 0 for any other type.
FRAMEWORK_API int VarDecimalScale(const Variant& value);

// The array functions raise EVariantError for a value that is no array and for a dimension or index outside it.

/// `bounds` holds the lowest and the highest index of each dimension; {0, -1} gives an array without elements.
FRAMEWORK_API Variant VarArrayCreate(std::initializer_list<int> bounds, TVarType elementType);

/// 0 for a value that is no array.
FRAMEWORK_API int VarArrayDimCount(const Variant& value);

/// Dimensions count from 1.
FRAMEWORK_API int VarArrayLowBound(const Variant& array, int dimension = 1);
FRAMEWORK_API int VarArrayHighBound(const Variant& array, int dimension = 1);

/// For arrays of one dimension. A new element is cast to the element type.
FRAMEWORK_API Variant VarArrayGet(const Variant& array, int index);
FRAMEWORK_API void VarArrayPut(Variant& array, const Variant& element, int index);

/// The elements of a varByte array, valid as long as the Variant keeps its value.
FRAMEWORK_API std::span<Byte> VarArrayBytes(Variant& array);
FRAMEWORK_API std::span<const Byte> VarArrayBytes(const Variant& array);

} // namespace System
