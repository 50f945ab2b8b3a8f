#pragma once

#include "ui/properties/property_access.h"
#include "ui/properties/property_filter.h"

namespace PROP {

/// A property's name, which may be a path, and its value as text.
class BTL_API CProperty {
public:
    /// Takes the value from the object.
    CProperty(const UnicodeString& name, TObject* object);
    CProperty(const UnicodeString& name, const UnicodeString& value);
    explicit CProperty(const UnicodeString& text);
    bool operator==(const CProperty& other) const;

    void SetProperty(const UnicodeString& name, TObject* object);
    /// Reads an item: "Name(value)", "Name=value" or a keyword such as "invisible". Other texts change nothing.
    void SetProperty(const UnicodeString& text);
    /// The item: a keyword where there is one, else "Name(value)".
    UnicodeString GetPropString() const;
    /// "Name=value".
    UnicodeString ToString() const;

    /// A path that ends in a collection sets the property of its items.
    void ApplyProperty(TObject* object) const;

    UnicodeString Name;
    UnicodeString Value;
};

/// Properties in the order added. A name may occur several times; look-ups find the first, and case counts.
class BTL_API CProperties {
public:
    auto begin() { return fItems.begin(); }
    auto end() { return fItems.end(); }
    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }
    std::size_t size() const { return fItems.size(); }
    bool empty() const { return fItems.empty(); }
    void clear() { fItems.clear(); }

    const CProperty* FindProperty(const UnicodeString& name) const;
    void DeleteProperty(const UnicodeString& name);
    /// Appends the property when it is missing.
    void SetProperty(const UnicodeString& name, const UnicodeString& value);
    void AddProperty(const UnicodeString& name, const UnicodeString& value);
    void AddProperty(const CProperty& property);
    /// One property for each line, an empty one for a line that is no item.
    void AddProperties(TStrings* list);

    /// Captures what the filter takes, or all for null, also from the objects that properties hold. A reference back
    /// to an object on the way there is not followed.
    void AddProperties(TObject* object, const CFilter* filter);
    void SetProperties(TObject* object, const CFilter* filter);
    /// The same with names that start with the prefix and a dot.
    void DoAddProperties(TObject* object, const UnicodeString& prefix, const CFilter* filter);
    /// One list of values for each of the filter's item properties.
    void DoAddProperties(TCollection* collection, const UnicodeString& prefix, const CFilter* filter);
    void ApplyProperties(TObject* object) const;

    /// The other's properties that this list has with another value.
    void GetDifferenceOf(const CProperties& other, CProperties& out) const;
    /// Replaces the lines by one "Name=value" for each property.
    void GetProperties(TStrings* list) const;

private:
    void Capture(TObject* object, const UnicodeString& prefix, const CFilter* filter, std::vector<TObject*> way);

    std::vector<CProperty> fItems;
};

} // namespace PROP
