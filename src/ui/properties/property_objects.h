#pragma once

#include "foundation/containers/component_collections.h"
#include "foundation/core/auto_object.h"
#include "ui/properties/properties.h"

namespace PROP {

/// The properties of one component, under the name that GetComponentName() gives it.
class BTL_API CObject : public UTL::AAutoObj {
public:
    explicit CObject(const UnicodeString& name);
    CObject(const UnicodeString& name, const CProperties& properties);
    CObject(const UnicodeString& name, const UnicodeString& text);
    CObject(TObject* object, const CFilter* filter);
    ~CObject() override;

    /// Replaces name and properties by the object's.
    virtual void SetProperties(TObject* object, const CFilter* filter);
    virtual void AddProperty(const UnicodeString& name, const UnicodeString& value);
    /// One item in each line. Derived classes remove the lines that they take for themselves.
    virtual void AddProperties(TStrings* list);
    virtual void ApplyProperties(TObject* object) const;
    /// All items in one text, quoted where SetProperties() needs that to read them back.
    virtual UnicodeString GetPropString() const;
    virtual void GetProperties(CProperties& out) const;

    /// Replaces the properties. A text with a double quote in it is a comma text of items; any other is one item.
    void SetProperties(const UnicodeString& text);
    void SetProperty(const UnicodeString& name, const UnicodeString& value);
    void DeleteProperty(const UnicodeString& name);
    /// Does not see the caption and shortcut of the derived classes.
    bool GetValue(const UnicodeString& name, UnicodeString& value) const;
    /// The other's properties that this object has with another value.
    void GetDifferenceOf(const CObject& other, CProperties& out) const;

    const UnicodeString& getName() const { return fName; }

protected:
    /// The comma text of the properties' items.
    UnicodeString GetItemsText() const;

    UnicodeString fName;
    CProperties fProperties;
};

/// An object whose text starts with a caption in double quotes.
class BTL_API ACaptionProp : public CObject {
public:
    explicit ACaptionProp(const UnicodeString& name);
    ACaptionProp(const UnicodeString& name, const UnicodeString& text);

    void AddProperty(const UnicodeString& name, const UnicodeString& value) override;
    void AddProperties(TStrings* list) override;
    UnicodeString GetPropString() const override;
    void GetProperties(CProperties& out) const override;

protected:
    UnicodeString fCaption;
};

/// A menu item, whose text ends with its shortcut in double quotes, if it has one.
class BTL_API CMenuItem : public ACaptionProp {
public:
    explicit CMenuItem(const UnicodeString& name);
    CMenuItem(const UnicodeString& name, const UnicodeString& text);
    explicit CMenuItem(TMenuItem* item);
    ~CMenuItem() override;

    /// Takes caption and shortcut.
    void SetMenuItemProperties(TMenuItem* item);
    using CObject::SetProperties;
    /// Keeps the name, and adds to the properties.
    void SetProperties(TObject* object, const CFilter* filter) override;
    void AddProperty(const UnicodeString& name, const UnicodeString& value) override;
    void AddProperties(TStrings* list) override;
    /// An empty shortcut removes the item's; "-", or a text that names no key, leaves it.
    void ApplyProperties(TObject* object) const override;
    UnicodeString GetPropString() const override;
    void GetProperties(CProperties& out) const override;

private:
    UnicodeString fShortCut;
};

/// Objects with different names, in which case counts. A null filter takes everything.
class BTL_API CObjects {
public:
    /// Shares the object, unless its name is taken.
    void AddObject(CObject* object);
    void AddObject(TObject* object, const CFilter* filter);
    /// The root, and the named components below it.
    void AddObjects(TComponent* root, const CFilter* filter);
    /// The components that have a name.
    void AddObjects(const BTL::CComponents& components, const CFilter* filter);
    /// Components without an object are passed over.
    void ApplyProperties(const BTL::CComponents& components) const;

    CObject* Find(const UnicodeString& name) const;
    CObject* Find(TObject* component) const;
    /// What has changed from this capture to the other, for the objects that both have.
    void GetDifferenceOf(const CObjects& other, CObjects& out) const;

    /// In the order added.
    auto begin() const { return fList.begin(); }
    auto end() const { return fList.end(); }
    /// Pairs of name and object, by name.
    auto sbegin() const { return fIndex.begin(); }
    auto send() const { return fIndex.end(); }
    std::size_t size() const { return fList.size(); }
    bool empty() const { return fList.empty(); }
    void clear();

private:
    std::map<UnicodeString, UTL::GAutoPtr<CObject>> fIndex;
    std::vector<UTL::GAutoPtr<CObject>> fList;
};

} // namespace PROP
