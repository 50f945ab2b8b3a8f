/*
 * Gives the host's record classes C++ counterparts whose columns are read and written through
 * typed accessors. The class list is included three times, with other meanings of its two macros:
 * for the enumeration, for forward declarations and for the classes themselves. The accessor list
 * is expanded between the last two, as the classes derive from the specializations it makes. An
 * accessor looks up its field number by column name, keeps it, and hands it to the operation of
 * AW::ARoObject that its column type picks. AwCDatabase turns the host's class numbers into such
 * objects.
 */
#pragma once

// The typed record classes, expanded from two lists: record_classes.inc names the classes, field_accessors.inc their
// accessors. A new class or column is one line there.

#include "host/records/record_database.h"

namespace HKRO {

/// The number by which the host knows a record class.
enum class EClass : int {
// A base has no number and so no enumerator, and the factory table leaves it out as well.
#define HKRO_BASE(name, base)
#define HKRO_CLASS(number, name, base) name = number,
#include "host/generated/record_classes.inc"
};

// Accessors may return pointers to classes that are defined only after them. A declaration is
// enough for that: accessors are members of templates, so their bodies are compiled on use, when
// the classes are complete.
#define HKRO_BASE(name, base) class name;
#define HKRO_CLASS(number, name, base) class name;
#include "host/generated/record_classes.inc"

/// The field number of a column. The first object is asked for it, and the answer serves all others.
class CCachedFieldNo {
public:
    // Keeps the pointer and no copy, so the text must last as long as the object. Being constexpr,
    // it lets a static object with a literal be initialized before the program runs.
    explicit constexpr CCachedFieldNo(const char* column) : fColumn(column) {}

    int Of(const AW::ARoObject& object)
    {
        if (!fResolved) {
            fFieldNo = object.GetFieldNo(fColumn);
            // Set last, so that a lookup that throws leaves the number unresolved and the next
            // call asks again.
            fResolved = true;
        }
        return fFieldNo;
    }

private:
    const char* fColumn;
    int fFieldNo = 0;
    bool fResolved = false;
};

/// The types of columns: the value, and the operations of a record object that read and write it.
namespace Column {

// Binds a value type to a getter and a setter at compile time. Values convert implicitly where the
// types differ: Boolean reads through GetInteger, so 0 becomes false, and 1 or -1 becomes true.
template <typename ValueType, auto Getter, auto Setter>
struct Type {
    using Value = ValueType;
    static Value Get(const AW::ARoObject& object, int field) { return (object.*Getter)(field); }
    static void Set(AW::ARoObject& object, int field, const Value& value) { (object.*Setter)(field, value); }
};

using AString = Type<AnsiString, &AW::ARoObject::GetAString, &AW::ARoObject::SetAString>;
using AMemo = Type<AnsiString, &AW::ARoObject::GetAMemo, &AW::ARoObject::SetAMemo>;
using SmallInt = Type<std::int16_t, &AW::ARoObject::GetInteger, &AW::ARoObject::SetInteger>;
using Integer = Type<int, &AW::ARoObject::GetInteger, &AW::ARoObject::SetInteger>;
using Int64 = Type<std::int64_t, &AW::ARoObject::GetInt64, &AW::ARoObject::SetInt64>;
using Float = Type<double, &AW::ARoObject::GetFloat, &AW::ARoObject::SetFloat>;
using Boolean = Type<bool, &AW::ARoObject::GetInteger, &AW::ARoObject::SetBoolean>;
using Date = Type<TDateTime, &AW::ARoObject::GetDate, &AW::ARoObject::SetDate>;
using DateTime = Type<TDateTime, &AW::ARoObject::GetDateTime, &AW::ARoObject::SetDateTime>;

} // namespace Column

/// Stands between `Class` and its base, and holds the class's accessors. Most classes have none.
template <typename Class, typename Base>
struct GAccessors : Base {};

// Opens a partial specialization for one class and leaves Base open, since the class list supplies
// the real base; HKRO_END closes it. It must come before the classes below, because
// `GAccessors<name, base>` is instantiated there and a later specialization would be an error.
#define HKRO_ACCESSORS(Class)                                                                                          \
    template <typename Base>                                                                                           \
    struct GAccessors<Class, Base> : Base {
#define HKRO_END                                                                                                       \
    }                                                                                                                  \
    ;

// Each accessor has its own static object, so a getter and a setter of the same column each look
// up the field number once.
#define HKRO_GET(name, column, type)                                                                                   \
    Column::type::Value name() const                                                                                   \
    {                                                                                                                  \
        static CCachedFieldNo field(column);                                                                           \
        return Column::type::Get(*this, field.Of(*this));                                                              \
    }
#define HKRO_SET(name, column, type)                                                                                   \
    void name(const Column::type::Value& value)                                                                        \
    {                                                                                                                  \
        static CCachedFieldNo field(column);                                                                           \
        Column::type::Set(*this, field.Of(*this), value);                                                              \
    }

// The index, 0 to 7, is not checked.
#define HKRO_GET_INDEXED(name, column, type)                                                                           \
    Column::type::Value name(int index) const                                                                          \
    {                                                                                                                  \
        static CCachedFieldNo field(column);                                                                           \
        return Column::type::Get(*this, field.Of(*this) + index);                                                      \
    }
// Looks up one column and adds the index, so the columns must have consecutive field numbers: if
// the first is field 12, index 3 writes field 15.
#define HKRO_SET_INDEXED(name, column, type)                                                                           \
    void name(int index, const Column::type::Value& value)                                                             \
    {                                                                                                                  \
        static CCachedFieldNo field(column);                                                                           \
        Column::type::Set(*this, field.Of(*this) + index, value);                                                      \
    }

// Null stands for an empty reference and for a missing item.
#define HKRO_GET_REFERENCE(name, reference, Target)                                                                    \
    Target* name() const                                                                                               \
    {                                                                                                                  \
        return AW::RoCast<Target>(this->GetObject(reference));                                                         \
    }
// The parameter type lets the compiler reject a record of an unrelated class.
#define HKRO_SET_REFERENCE(name, reference, Target)                                                                    \
    void name(const Target* record)                                                                                    \
    {                                                                                                                  \
        this->SetObject(reference, record);                                                                            \
    }
// Narrows the item type of a container. The call names Base, since the plain name would find this
// same function and recurse without end.
#define HKRO_GET_ITEM(Item)                                                                                            \
    Item* GetItem(int index) const                                                                                     \
    {                                                                                                                  \
        return AW::RoCast<Item>(Base::GetItem(index));                                                                 \
    }

#include "host/generated/field_accessors.inc"

// Constructing any of these makes exactly one peer, in AW::CRoRecord or AW::CRoContainer.
#define HKRO_BASE(name, base)                                                                                          \
    class name : public GAccessors<name, base> {                                                                       \
    protected:                                                                                                         \
        name() = default;                                                                                              \
    };
// The implicit default constructor is public, as Make needs, while that of a base is protected. A
// base must precede its derived classes in the list, since deriving needs a complete class.
// Through kClass a template gets from the type to the host's number.
#define HKRO_CLASS(number, name, base)                                                                                 \
    class name : public GAccessors<name, base> {                                                                       \
    public:                                                                                                            \
        static constexpr EClass kClass = EClass::name;                                                                 \
    };
#include "host/generated/record_classes.inc"

/// The database for which the host wraps its records in the classes above.
class AwCDatabase : public AW::CRoDatabase {
public:
    /// Handle 0 makes a new peer.
    explicit AwCDatabase(AW::HostHandle handle) : CRoDatabase(handle, true) {}

    /// Null for a number without a class.
    std::unique_ptr<AW::ARoObject> NewRoObject(EClass classNo) override;
};

} // namespace HKRO
