#pragma once

#include "foundation/containers/simple_vector.h"
#include "platform/forms/components/component_list.h"
#include "platform/rtl/event.h"

#include <map>
#include <set>

namespace System {
class TControl;
class TMenuItem;
class TWinControl;
} // namespace System

// None of these collections owns its components or learns when one is freed. A component as a source stands for those
// that it owns, and a null source for none. Indices are not checked.
namespace BTL {

class BTL_API CComponentList : public UTL::GSimpleVector<TComponent*> {
public:
    CComponentList();
    explicit CComponentList(TComponent* component);
    explicit CComponentList(TComponentList* list);
    CComponentList(const CComponentList& other, TMetaClass* cls);
    CComponentList(TComponent* component, TMetaClass* cls);
    CComponentList(TComponentList* list, TMetaClass* cls);

    // One level only.
    void AddComponents(const CComponentList& other);
    void AddComponents(TComponent* component);
    void AddComponents(TComponentList* list);
    // Those of the class, at any depth; an owner comes before what it owns.
    void AddComponents(const CComponentList& other, TMetaClass* cls);
    void AddComponents(TComponent* component, TMetaClass* cls);
    void AddComponents(TComponentList* list, TMetaClass* cls);

    int getComponentCount() const;
    TComponent* getComponent(int index) const;

    /// Frees the components in order, each once, and empties the list.
    void DeleteComponents();
};

/// Everything below an owner, each component directly before those that it owns. A class given with an owner does not
/// select what is listed, but which of the listed components are entered.
class BTL_API CComponents : public UTL::GSimpleVector<TComponent*> {
public:
    CComponents();
    explicit CComponents(TComponent* owner, bool includeOwner = false);
    CComponents(TComponent* owner, TMetaClass* cls);
    /// The other's items of the class.
    CComponents(const CComponents& other, TMetaClass* cls);

    /// Lists everything below the owner anew, whatever the constructor was given.
    void SynchronizeWithOwner();

    void AddComponents(TComponent* component);
    /// Nothing unless `component` itself is of the class.
    void AddComponents(TComponent* component, TMetaClass* cls);
    void DoAddComponents(TComponent* component);
    void DoAddComponents(TComponent* component, TMetaClass* cls);

    /// The items of the class. "Get" empties the target first.
    void AddComponentsTo(CComponents& target, TMetaClass* cls) const;
    void GetComponents(CComponents& target, TMetaClass* cls) const;

    int getComponentCount() const;
    TComponent* getComponent(int index) const;

private:
    TComponent* fOwner = nullptr;
};

/// Components by name or by GetNamePath, in which case counts. Of several with one key, the last stays.
class BTL_API CComponentMap : public std::map<UnicodeString, TComponent*> {
public:
    explicit CComponentMap(bool useNamePath);
    CComponentMap(TComponent* root, bool useNamePath);

    /// The component itself and everything below it.
    void AddComponents(TComponent* component);
    void AddComponents(TComponent* component, TMetaClass* cls);

    UnicodeString GetNameOf(TComponent* component) const;
    /// Null when there is none.
    TComponent* Find(const UnicodeString& key) const;
    /// Whichever component has the same key.
    TComponent* Find(TComponent* component) const;

private:
    bool fUseNamePath;
};

/// Takes one level of a source, with or without a class.
class BTL_API CComponentSet : public std::set<TComponent*> {
public:
    CComponentSet();
    explicit CComponentSet(TComponent* component);
    explicit CComponentSet(TComponentList* list);
    CComponentSet(const CComponentSet& other, TMetaClass* cls);
    CComponentSet(TComponent* component, TMetaClass* cls);
    CComponentSet(TComponentList* list, TMetaClass* cls);

    void AddComponents(const CComponentSet& other);
    void AddComponents(TComponent* component);
    void AddComponents(TComponentList* list);
    void AddComponents(const CComponentSet& other, TMetaClass* cls);
    void AddComponents(TComponent* component, TMetaClass* cls);
    void AddComponents(TComponentList* list, TMetaClass* cls);

    bool Contains(TComponent* component) const;
};

/// Acts on many controls at once, in the list's order. Null items are passed over.
class BTL_API CControls : public UTL::GSimpleVector<TControl*> {
public:
    CControls();

    /// The parent's children of the class that have the same owner, in that owner's order.
    void AddChildrenOf(TWinControl* parent, TMetaClass* cls);
    /// One item for each of the other's, so with nulls and repeats.
    void AddParentsOf(const CControls& other);

    /// Case counts. -1 or null when there is none.
    int FirstIndexOfByName(const UnicodeString& name) const;
    TControl* FindFirstByName(const UnicodeString& name) const;

    void AssignIndexToControlTags() const;
    void SetParents(TWinControl* parent);
    void Hide();
    void Show();
    void BringToFront();
    void SendToBack();
    void setEnabled(bool enabled);
    void setVisible(bool visible);

    /// Frees the controls in order, each once, and empties the list.
    void DeleteControls();
};

class BTL_API CMenuItems : public UTL::GSimpleVector<TMenuItem*> {
public:
    void SetOnClickForAll(TNotifyEvent handler) const;
    void ClearShortCutForAll() const;
    void HideAndDisableForAll() const;
    void HideAndDisableParentForAll() const;
};

/// "Form.Frame.Button", without the topmost owner. Empty for a component without a name.
BTL_API UnicodeString GetNamePath(TComponent* component);

} // namespace BTL

/// The class of that name, in any case, among those of the published fields of `cls`; else the registered one, or null.
BTL_API TMetaClass* FindFieldClass(TMetaClass* cls, const UnicodeString& className);
