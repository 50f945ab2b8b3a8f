#pragma once

#include "platform/forms/components/collection.h"
#include "platform/forms/components/component.h"
#include "platform/rtl/string_list.h"

// Published properties by name, in any case. A property that does not exist is no error: it reads as empty, Null or
// null, and setting it does nothing.
namespace PROP {

BTL_API TPropInfo* GetPropInfo(TObject* object, const UnicodeString& name);
BTL_API bool HasProp(TObject* object, const UnicodeString& name);
BTL_API const TTypeInfo* GetPropType(TObject* object, const UnicodeString& name);
BTL_API TTypeKind GetPropTypeKind(TObject* object, const UnicodeString& name);

/// Colours, cursors and enumerations by their names, floats in the locale's form, string lists as "[comma text]".
/// With `describe`, another object gives its declared class and an event its own name. Everything else is empty: sets,
/// wide characters, variants and 64-bit integers.
BTL_API UnicodeString GetPropValueAsString(TObject* object, TPropInfo* info, bool describe);
BTL_API UnicodeString GetPropValueAsString(TObject* object, const UnicodeString& name, bool describe);
/// The reverse. A text that is no number raises EConvertError. An empty cursor or character, and a name that the
/// enumeration lacks, leave the property unchanged.
BTL_API void SetPropValueFromString(TObject* object, TPropInfo* info, const UnicodeString& text);
BTL_API void SetPropValueFromString(TObject* object, const UnicodeString& name, const UnicodeString& text);

/// An enumeration gives its ordinal, so a Boolean 0 or 1. Null for what is no number, text or variant.
BTL_API Variant GetPropValueAsVariant(TObject* object, TPropInfo* info);
BTL_API Variant GetPropValueAsVariant(TObject* object, const UnicodeString& name);
BTL_API TObject* GetPropObject(TObject* object, const UnicodeString& name);

// A path such as "Font.Name" leads through properties that hold objects.

struct PathTarget {
    /// Null when the path breaks off.
    TObject* object;
    UnicodeString name;
};
/// The path's last name, and the object that the names before it lead to.
BTL_API PathTarget ResolvePropPath(TObject* object, const UnicodeString& path);
BTL_API TObject* GetPropPathObject(TObject* object, const UnicodeString& path);
BTL_API UnicodeString GetPropPathValueAsString(TObject* object, const UnicodeString& path, bool describe);
BTL_API void SetPropPathValueFromString(TObject* object, const UnicodeString& path, const UnicodeString& text);

/// One property of all items, as "[comma text]". Both are false when the items have no such property.
BTL_API bool GetItemPropValuesAsString(TCollection* collection, const UnicodeString& name, UnicodeString& out);
/// Surplus values and items are left alone.
BTL_API bool SetItemPropValuesFromString(TCollection* collection, const UnicodeString& name, const UnicodeString& text);

/// Appends the names of the root's components of the class, and of those that its windowed controls own, each with
/// the component as its object.
BTL_API void GetChildNames(TComponent* root, TMetaClass* cls, TStrings* list);
/// What documents call a component: its name, or its name path when its two nearest owners have names. Empty for null.
BTL_API UnicodeString GetComponentName(TComponent* component);

} // namespace PROP
