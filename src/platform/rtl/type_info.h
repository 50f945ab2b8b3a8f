#pragma once

#include "platform/rtl/event.h"
#include "platform/rtl/set.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/variant.h"

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

/// Lets properties have an enumeration as their type. Lists all of its values, which count from 0, in order; stands
/// in the enumeration's namespace.
#define NAME_ENUM(Type, ...)                                                                                           \
    constexpr ::System::TTypeInfo DescribeType(Type)                                                                   \
    {                                                                                                                  \
        return {.Kind = ::System::tkEnumeration, .Name = L"" #Type, .ValueNames = L"" #__VA_ARGS__};                   \
    }

/// Declares an enumeration and names its values.
#define PUBLISHED_ENUM(Type, ...)                                                                                      \
    enum Type : unsigned char { __VA_ARGS__ };                                                                         \
    NAME_ENUM(Type, __VA_ARGS__)

/// The same for a scoped enumeration.
#define PUBLISHED_ENUM_CLASS(Type, ...)                                                                                \
    enum class Type : unsigned char { __VA_ARGS__ };                                                                   \
    NAME_ENUM(Type, __VA_ARGS__)

namespace System {

enum TTypeKind : unsigned char {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkVariant,
    tkInt64,
    tkUString
};
using TTypeKinds = Set<TTypeKind>;

enum TFloatType : unsigned char { ftSingle, ftDouble, ftExtended };

/// A name for one value of an integer type, such as a colour.
struct TIdentifier {
    const wchar_t* Name;
    int Value;
};

/// What is known of a property's type at run time.
struct FRAMEWORK_API TTypeInfo {
    TTypeKind Kind = tkUnknown;
    const wchar_t* Name = L"";
    /// Of an enumeration, or of a set's elements: separated by commas.
    const wchar_t* ValueNames = L"";
    std::span<const TIdentifier> Identifiers = {};
    TFloatType FloatType = ftDouble;
    /// Of the class kind: the declared class.
    TMetaClass* (*Class)() = nullptr;

    UnicodeString GetName() const;
    /// The name of an enumeration's value, of a set's element or of an integer; empty when it has none.
    UnicodeString NameOf(int value) const;
    /// The reverse, without regard to letter case.
    std::optional<int> ValueOf(const UnicodeString& name) const;
};

/// A property's value. Integers, characters, enumerations and sets (one bit for each element) are ordinals.
using TPropValue = std::variant<std::int64_t, double, UnicodeString, TObject*, TMethod, Variant>;

/// One published property. The object passed must be of the class that lists the property.
struct TPropInfo {
    const wchar_t* Name;
    const TTypeInfo* PropType;
    TPropValue (*Read)(TObject* object);
    /// Null for a part that the object owns, such as its font.
    void (*Write)(TObject* object, const TPropValue& value);
    /// In pixels, which a design gives for 96 dots per inch.
    bool IsLength;

    template <typename T>
    T Get(TObject* object) const
    {
        return std::get<T>(Read(object));
    }
};

namespace Detail {

template <typename T>
constexpr bool kIsClosure = false;
template <typename Signature>
constexpr bool kIsClosure<Closure<Signature>> = true;

template <typename T>
struct SetElement {};
template <typename Element>
struct SetElement<Set<Element>> {
    using Type = Element;
};
template <typename T>
concept IsSet = requires
{
    typename SetElement<T>::Type;
};

template <typename T>
constexpr TTypeInfo Describe()
{
    if constexpr (std::is_enum_v<T>)
        return DescribeType(T{});
    else if constexpr (IsSet<T>)
        return {.Kind = tkSet, .Name = L"Set", .ValueNames = Describe<typename SetElement<T>::Type>().ValueNames};
    else if constexpr (std::is_same_v<T, bool>)
        return {.Kind = tkEnumeration, .Name = L"Boolean", .ValueNames = L"False, True"};
    else if constexpr (std::is_same_v<T, char>)
        return {.Kind = tkChar, .Name = L"AnsiChar"};
    else if constexpr (std::is_same_v<T, wchar_t>)
        return {.Kind = tkWChar, .Name = L"Char"};
    else if constexpr (std::is_integral_v<T>)
        return {.Kind = sizeof(T) > 4 ? tkInt64 : tkInteger, .Name = sizeof(T) > 4 ? L"Int64" : L"Integer"};
    else if constexpr (std::is_same_v<T, float>)
        return {.Kind = tkFloat, .Name = L"Single", .FloatType = ftSingle};
    else if constexpr (std::is_same_v<T, double>)
        return {.Kind = tkFloat, .Name = L"Double"};
    else if constexpr (std::is_same_v<T, long double>)
        return {.Kind = tkFloat, .Name = L"Extended", .FloatType = ftExtended};
    else if constexpr (std::is_same_v<T, UnicodeString>)
        return {.Kind = tkUString, .Name = L"UnicodeString"};
    else if constexpr (std::is_same_v<T, AnsiString>)
        return {.Kind = tkLString, .Name = L"AnsiString"};
    else if constexpr (std::is_same_v<T, Variant>)
        return {.Kind = tkVariant, .Name = L"Variant"};
    else if constexpr (kIsClosure<T>)
        return {.Kind = tkMethod, .Name = L"Event"};
    else
        return {.Kind = tkClass, .Class = &std::remove_pointer_t<T>::Class};
}

template <typename T>
const TTypeInfo* TypeInfoOf()
{
    static const TTypeInfo info = Describe<T>();
    return &info;
}

[[noreturn]] FRAMEWORK_API void ThrowClassMismatch(const TObject* object, const TMetaClass* expected);

template <typename T>
TPropValue ToPropValue(const T& value)
{
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return TPropValue(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(value));
    else if constexpr (IsSet<T>)
        return TPropValue(std::in_place_type<std::int64_t>, value.ToInt());
    else if constexpr (std::is_floating_point_v<T>)
        return TPropValue(std::in_place_type<double>, static_cast<double>(value));
    else if constexpr (kIsClosure<T>)
        return TPropValue(std::in_place_type<TMethod>, value.GetMethod());
    else if constexpr (std::is_pointer_v<T>)
        return TPropValue(std::in_place_type<TObject*>, value);
    else if constexpr (std::is_same_v<T, Variant>)
        return TPropValue(std::in_place_type<Variant>, value);
    else
        return TPropValue(std::in_place_type<UnicodeString>, value);
}

template <typename T>
T FromPropValue(const TPropValue& value)
{
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return static_cast<T>(std::get<std::int64_t>(value));
    } else if constexpr (IsSet<T>) {
        return T::FromInt(std::get<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(std::get<double>(value));
    } else if constexpr (kIsClosure<T>) {
        return T(std::get<TMethod>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        TObject* object = std::get<TObject*>(value);
        const T typed = dynamic_cast<T>(object);
        if (object && !typed)
            ThrowClassMismatch(object, std::remove_pointer_t<T>::Class());
        return typed;
    } else if constexpr (std::is_same_v<T, Variant>) {
        return std::get<Variant>(value);
    } else {
        return T(std::get<UnicodeString>(value));
    }
}

} // namespace Detail
} // namespace System
