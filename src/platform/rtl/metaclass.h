#pragma once

#include "platform/rtl/type_info.h"
#include "platform/rtl/win32.h"

#include <functional>
#include <memory>

/// Defines the metaclass that DECLARE_CLASS announced. A block of PUBLISH_ lines follows, in the order of the tables.
#define DEFINE_CLASS(Name)                                                                                             \
    ::System::TMetaClass* Name::Class()                                                                                \
    {                                                                                                                  \
        static ::System::TMetaClass metaClass = ::System::Publisher<Name>::Build(L"" #Name, &Publish);                 \
        return &metaClass;                                                                                             \
    }                                                                                                                  \
    void Name::Publish([[maybe_unused]] ::System::Publisher<Name>& published)

/// A property with the functions GetName() and SetName().
#define PUBLISH_PROPERTY(Name) PUBLISH_PROPERTY_AS(Name, Get##Name, Set##Name)
#define PUBLISH_PROPERTY_AS(Name, Getter, Setter) published.template Property<&Self::Getter, &Self::Setter>(L"" #Name)
/// The same for a number of pixels: a design's value is scaled to the screen.
#define PUBLISH_LENGTH(Name) published.template Property<&Self::Get##Name, &Self::Set##Name>(L"" #Name, true)
/// An object that the class owns and gives through GetName(), such as a font or a list of lines.
#define PUBLISH_PART(Name) published.template Property<&Self::Get##Name, nullptr>(L"" #Name)
/// An event that is a public data member.
#define PUBLISH_EVENT(Name) published.template Property<&Self::Name, &Self::Name>(L"" #Name)
/// A pointer member that receives the owned component of the same name.
#define PUBLISH_FIELD(Name) published.Field<&Self::Name>(L"" #Name)
/// A method that a design may name as an event handler.
#define PUBLISH_METHOD(Name) published.Method<&Self::Name>(L"" #Name)

namespace System {

class TComponent;

struct TMethodInfo {
    const wchar_t* Name;
    const TMethodCode* Code;
};

struct TFieldInfo {
    const wchar_t* Name;
    TMetaClass* (*Class)();
    TObject* (*Read)(const TObject* object);
    /// Raises EInvalidCast for a value of another class.
    void (*Write)(TObject* object, TObject* value);
};

/// A class at run time. It lies in the image of the module that defines the class, and lasts as long as that module.
/// Look-ups by name ignore letter case, include the ancestors, and give null when nothing is found.
class FRAMEWORK_API TMetaClass {
public:
    using Factory = TObject* (*)(TComponent* owner);

    TMetaClass(const wchar_t* name, TMetaClass* parent, Factory factory);

    const wchar_t* ClassName() const { return fName; }
    TMetaClass* ClassParent() const { return fParent; }
    /// A class inherits from itself.
    bool InheritsFrom(const TMetaClass* ancestor) const;

    /// Runs the constructor that takes an owner, else the default one; raises when there is neither. A component
    /// still needs its AfterConstruction(): see NewComponent().
    std::unique_ptr<TObject> NewInstance(TComponent* owner = nullptr) const;

    /// The ancestors' entries first, each class's in the order published.
    std::span<TPropInfo* const> Properties() const;
    std::span<const TFieldInfo> Fields() const;

    TPropInfo* FindProperty(const UnicodeString& name) const;
    const TFieldInfo* FindField(const UnicodeString& name) const;
    const TMethodCode* MethodAddress(const UnicodeString& name) const;

private:
    template <typename>
    friend class Publisher;
    struct Tables;

    void Add(const TPropInfo& property);
    void Add(const TFieldInfo& field);
    void Add(const TMethodInfo& method);

    const wchar_t* fName;
    TMetaClass* fParent;
    Factory fFactory;
    Tables* fTables; // Never freed: objects may still ask for their class while static objects are destroyed.
};

using TClass = TMetaClass*;

/// The module that defines the class, and so holds its design.
FRAMEWORK_API HMODULE FindClassHInstance(const TMetaClass* metaClass);

/// Fills the tables of one metaclass, for the PUBLISH_ macros.
template <typename Class>
class Publisher {
public:
    static TMetaClass Build(const wchar_t* name, void (*publish)(Publisher&))
    {
        Publisher publisher(name);
        publish(publisher);
        return publisher.fClass;
    }

    template <auto Getter, auto Setter>
    void Property(const wchar_t* name, bool isLength = false)
    {
        using Type = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), Class*>>;
        const auto read = [](TObject* object) {
            return Detail::ToPropValue<Type>(std::invoke(Getter, static_cast<Class*>(object)));
        };
        TPropInfo property{name, Detail::TypeInfoOf<Type>(), read, nullptr, isLength};
        if constexpr (!std::is_null_pointer_v<decltype(Setter)>)
            property.Write = &WriteProperty<Setter, Type>;
        fClass.Add(property);
    }

    template <auto Member>
    void Field(const wchar_t* name)
    {
        using Type = std::remove_cvref_t<decltype(std::declval<Class>().*Member)>;
        const auto read = [](const TObject* object) -> TObject* { return static_cast<const Class*>(object)->*Member; };
        const auto write = [](TObject* object, TObject* value) {
            static_cast<Class*>(object)->*Member = Detail::FromPropValue<Type>(Detail::ToPropValue(value));
        };
        fClass.Add(TFieldInfo{name, &std::remove_pointer_t<Type>::Class, read, write});
    }

    template <auto Function>
    void Method(const wchar_t* name)
    {
        fClass.Add(TMethodInfo{name, &Detail::ThunkOf<Function>::kCode});
    }

private:
    explicit Publisher(const wchar_t* name) : fClass(name, Class::Inherited::Class(), &Create) {}

    static TObject* Create([[maybe_unused]] TComponent* owner)
    {
        if constexpr (std::is_constructible_v<Class, TComponent*> && !std::is_constructible_v<Class, bool>)
            return new Class(owner);
        else if constexpr (std::is_default_constructible_v<Class>)
            return new Class;
        else
            return nullptr;
    }

    template <auto Setter, typename Type>
    static void WriteProperty(TObject* object, const TPropValue& value)
    {
        if constexpr (std::is_member_object_pointer_v<decltype(Setter)>)
            static_cast<Class*>(object)->*Setter = Detail::FromPropValue<Type>(value);
        else
            (static_cast<Class*>(object)->*Setter)(Detail::FromPropValue<Type>(value));
    }

    TMetaClass fClass;
};

} // namespace System
