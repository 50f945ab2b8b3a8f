/*
 * Reads and writes published properties by name through the class's type information.
 * GetPropValueAsString() and SetPropValueFromString() switch on the property's kind, and the other
 * text functions end in these two. Dotted paths are first walked by ResolvePropPath() down to the
 * last object and name. For functions that take an object and a name, a null object or an unknown
 * name is no error: reading gives an empty text or Null, and writing does nothing.
 */
#include "ui/properties/property_access.h"

#include "foundation/containers/component_collections.h"
#include "platform/forms/controls/win_control.h"
#include "platform/rtl/numbers.h"
#include "winservices/files/ini_text.h"

namespace PROP {
namespace {

bool IsColor(const TTypeInfo& type)
{
    return type.GetName() == L"TColor";
}

bool IsCursor(const TTypeInfo& type)
{
    return type.GetName() == L"TCursor";
}

bool IsStringList(const TTypeInfo& type)
{
    return type.GetName() == L"TStrings" || type.GetName() == L"TStringList";
}

int OrdinalOf(TObject* object, const TPropInfo& info)
{
    return static_cast<int>(info.Get<std::int64_t>(object));
}

TStrings* LinesOf(TObject* object, const TPropInfo& info)
{
    return dynamic_cast<TStrings*>(info.Get<TObject*>(object));
}

template <typename T>
void Write(TObject* object, const TPropInfo& info, const T& value)
{
    // A property without a setter is passed over without an error.
    if (info.Write)
        info.Write(object, System::Detail::ToPropValue(value));
}

UnicodeString IntegerText(const TTypeInfo& type, int value)
{
    // A cursor without a name gives the empty text and not its number, whereas a color falls back
    // to the number below.
    if (IsCursor(type))
        return type.NameOf(value);
    const UnicodeString name = IsColor(type) ? type.NameOf(value) : UnicodeString();
    return name.IsEmpty() ? IntToStr(value) : name;
}

int IntegerOf(const TTypeInfo& type, const UnicodeString& text)
{
    // Names are tried for colors and cursors only; any other text must be a number, or StrToInt()
    // raises EConvertError.
    const std::optional<int> named = IsColor(type) || IsCursor(type) ? type.ValueOf(text) : std::nullopt;
    return named ? *named : StrToInt(text);
}

int Precision(TFloatType type)
{
    // Significant digits that the type can hold. A single 0.1 widened to double is about
    // 0.10000000149, and 7 digits bring back "0.1".
    return type == ftSingle ? 7 : type == ftDouble ? 15 : 18;
}

bool HasName(const TComponent* component)
{
    return component && !component->GetName().IsEmpty();
}

} // namespace

TPropInfo* GetPropInfo(TObject* object, const UnicodeString& name)
{
    // Accepts null, so that a path broken by an empty reference simply ends in "not found".
    return object ? object->ClassType()->FindProperty(name) : nullptr;
}

bool HasProp(TObject* object, const UnicodeString& name)
{
    return GetPropInfo(object, name) != nullptr;
}

const TTypeInfo* GetPropType(TObject* object, const UnicodeString& name)
{
    const TPropInfo* info = GetPropInfo(object, name);
    return info ? info->PropType : nullptr;
}

TTypeKind GetPropTypeKind(TObject* object, const UnicodeString& name)
{
    const TTypeInfo* type = GetPropType(object, name);
    return type ? type->Kind : tkUnknown;
}

UnicodeString GetPropValueAsString(TObject* object, TPropInfo* info, bool describe)
{
    const TTypeInfo& type = *info->PropType;
    switch (type.Kind) {
    case tkInteger: return IntegerText(type, OrdinalOf(object, *info));
    // Masking undoes a sign extension: an ordinal of -28 gives character 228.
    case tkChar: return UnicodeString(static_cast<wchar_t>(OrdinalOf(object, *info) & 0xFF));
    case tkEnumeration: return type.NameOf(OrdinalOf(object, *info));
    case tkFloat: return FloatToStrF(info->Get<double>(object), ffGeneral, Precision(type.FloatType), 0);
    case tkLString:
    case tkUString: return info->Get<UnicodeString>(object);
    // With describe the property's own name stands in for the handler. Captures pass false and get
    // an empty text.
    case tkMethod: return describe ? info->Name : L"";
    case tkClass:
        if (IsStringList(type)) {
            const TStrings* lines = LinesOf(object, *info);
            return lines ? BTL::IniText::InBrackets(lines->GetCommaText()) : UnicodeString();
        }
        return describe ? type.GetName() : UnicodeString();
    default: return {};
    }
}

UnicodeString GetPropValueAsString(TObject* object, const UnicodeString& name, bool describe)
{
    TPropInfo* info = GetPropInfo(object, name);
    return info ? GetPropValueAsString(object, info, describe) : UnicodeString();
}

void SetPropValueFromString(TObject* object, TPropInfo* info, const UnicodeString& text)
{
    const TTypeInfo& type = *info->PropType;
    switch (type.Kind) {
    case tkInteger:
        // A cursor without a name reads as the empty text.
        if (!(IsCursor(type) && text.IsEmpty()))
            Write(object, *info, IntegerOf(type, text));
        break;
    case tkChar:
        // Strings count from 1, and the empty text has no first character to take.
        if (!text.IsEmpty())
            Write(object, *info, text[1]);
        break;
    case tkEnumeration:
        // An unknown name leaves the property unchanged, unlike a faulty number, which raises.
        if (const std::optional<int> value = type.ValueOf(text))
            Write(object, *info, *value);
        break;
    case tkFloat: Write(object, *info, StrToFloat(text)); break;
    case tkLString:
    case tkUString: Write(object, *info, text); break;
    case tkClass:
        // The existing list is filled in place; the property itself is not assigned, and a null
        // list is left alone.
        if (TStrings* lines = IsStringList(type) ? LinesOf(object, *info) : nullptr)
            lines->SetCommaText(BTL::IniText::WithoutBrackets(text));
        break;
    default: break;
    }
}

void SetPropValueFromString(TObject* object, const UnicodeString& name, const UnicodeString& text)
{
    if (TPropInfo* info = GetPropInfo(object, name))
        SetPropValueFromString(object, info, text);
}

Variant GetPropValueAsVariant(TObject* object, TPropInfo* info)
{
    switch (info->PropType->Kind) {
    case tkInteger:
    case tkEnumeration: return OrdinalOf(object, *info);
    // A signed byte, so ordinal 200 becomes -56.
    case tkChar: return static_cast<std::int8_t>(OrdinalOf(object, *info));
    case tkFloat: return info->Get<double>(object);
    case tkLString:
    case tkUString: return info->Get<UnicodeString>(object);
    case tkVariant: return info->Get<Variant>(object);
    default: return Null();
    }
}

Variant GetPropValueAsVariant(TObject* object, const UnicodeString& name)
{
    TPropInfo* info = GetPropInfo(object, name);
    return info ? GetPropValueAsVariant(object, info) : Null();
}

TObject* GetPropObject(TObject* object, const UnicodeString& name)
{
    const TPropInfo* info = GetPropInfo(object, name);
    // The kind is checked first, because only a class property can be read as an object pointer.
    return info && info->PropType->Kind == tkClass ? info->Get<TObject*>(object) : nullptr;
}

PathTarget ResolvePropPath(TObject* object, const UnicodeString& path)
{
    int start = 1;
    // For "Title.Font.Size" the dots are at 6 and 11: the loop moves to the Title object, then to
    // its Font, and leaves "Size" as the name. A null on the way stays null to the end. Without a
    // dot the object itself is the target.
    while (const int dot = path.Pos(L".", start)) {
        object = GetPropObject(object, path.SubString(start, dot - start));
        start = dot + 1;
    }
    return {object, path.SubString(start)};
}

TObject* GetPropPathObject(TObject* object, const UnicodeString& path)
{
    const PathTarget target = ResolvePropPath(object, path);
    return GetPropObject(target.object, target.name);
}

UnicodeString GetPropPathValueAsString(TObject* object, const UnicodeString& path, bool describe)
{
    const PathTarget target = ResolvePropPath(object, path);
    return GetPropValueAsString(target.object, target.name, describe);
}

void SetPropPathValueFromString(TObject* object, const UnicodeString& path, const UnicodeString& text)
{
    const PathTarget target = ResolvePropPath(object, path);
    SetPropValueFromString(target.object, target.name, text);
}

bool GetItemPropValuesAsString(TCollection* collection, const UnicodeString& name, UnicodeString& out)
{
    // The item class supplies the property, so the test works for an empty collection too. On
    // failure out stays as it was.
    TPropInfo* info = collection->GetItemClass()->FindProperty(name);
    if (!info)
        return false;
    TStringList values;
    for (int index = 0; index < collection->GetCount(); ++index)
        values.Add(GetPropValueAsString(collection->GetItem(index), info, false));
    out = BTL::IniText::InBrackets(values.GetCommaText());
    return true;
}

bool SetItemPropValuesFromString(TCollection* collection, const UnicodeString& name, const UnicodeString& text)
{
    TPropInfo* info = collection->GetItemClass()->FindProperty(name);
    if (!info)
        return false;
    TStringList values;
    values.SetCommaText(BTL::IniText::WithoutBrackets(text));
    // Values go to items by position, and no items are made: of three values for two items the
    // third is dropped, and two values for three items leave the last one as it is.
    for (int index = 0; index < std::min(values.GetCount(), collection->GetCount()); ++index)
        SetPropValueFromString(collection->GetItem(index), info, values.GetString(index));
    return true;
}

void GetChildNames(TComponent* root, TMetaClass* cls, TStrings* list)
{
    // Asks for window controls, which cls then narrows further. The names are appended to the
    // list, each with its component as the entry's object.
    for (TComponent* component : BTL::CComponents(root, TWinControl::Class()))
        if (component->InheritsFrom(cls))
            list->AddObject(component->GetName(), component);
}

UnicodeString GetComponentName(TComponent* component)
{
    if (!component)
        return {};
    const TComponent* owner = component->GetOwner();
    // The path is used only when the owner and the owner's owner both have names. The first test
    // also keeps GetOwner() from being called on a null owner.
    return HasName(owner) && HasName(owner->GetOwner()) ? BTL::GetNamePath(component) : component->GetName();
}

} // namespace PROP
