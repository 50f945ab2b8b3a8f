/*
 * Gathers components by owner, class, name or parent, and applies one operation to the controls or
 * menu items gathered. Components come in through ItemsOf, which turns a null owner or list into
 * an empty range, and IsOfClass filters them. The depth of a fill differs: CComponentList with a
 * class and CComponentMap descend through components that do not match, CComponents descends just
 * into matching ones, and CComponentSet stays on the given level. DeleteComponents and
 * DeleteControls share DeleteAll, which copes with items that destroy each other.
 */
#include "foundation/containers/component_collections.h"

#include "platform/forms/components/reader.h"
#include "platform/forms/controls/win_control.h"
#include "platform/forms/menus.h"

#include <span>

namespace BTL {
namespace {

using Components = std::span<TComponent* const>;

// The span views the owner's own storage, so a loop over it must not add or free components of
// that owner.
Components ItemsOf(const TComponent* owner)
{
    return owner ? owner->GetComponents() : Components();
}

Components ItemsOf(const TComponentList* list)
{
    return list ? list->GetItems() : Components();
}

// Null never matches, so callers may pass empty entries and failed casts without a check of their
// own.
bool IsOfClass(const TComponent* component, const TMetaClass* cls)
{
    return component && component->InheritsFrom(cls);
}

void Append(CComponentList& list, Components components)
{
    list.insert(list.end(), components.data(), components.data() + components.size());
}

// Appends matches in pre-order, a component before what it owns. `candidates` must not view `list`
// itself, as growing the list may move the storage being read.
void AppendAtAnyDepth(CComponentList& list, Components candidates, TMetaClass* cls)
{
    list.reserve(list.size() + candidates.size());
    for (TComponent* candidate : candidates) {
        if (IsOfClass(candidate, cls))
            list.push_back(candidate);
        // Descends whether or not the candidate matched: when looking for buttons, a panel is
        // passed over but the button it owns is found.
        AppendAtAnyDepth(list, ItemsOf(candidate), cls);
    }
}

template <typename Range>
void InsertOfClass(CComponentSet& set, const Range& candidates, TMetaClass* cls)
{
    for (TComponent* candidate : candidates) {
        if (IsOfClass(candidate, cls))
            set.insert(candidate);
    }
}

// Relies on a component leaving `alive` when it is destroyed, be it deleted here or by its owner.
// That ends the loop and keeps a pointer from being deleted twice.
template <typename Item>
void DeleteAll(UTL::GSimpleVector<Item*>& items)
{
    // An item may be listed twice, or go with an earlier one that is its owner or parent.
    TComponentList alive;
    for (Item* item : items)
        alive.Add(item);
    // Emptied before the first delete, so that code run by a destructor finds no dangling pointers
    // in the collection.
    items.clear();
    while (!alive.GetItems().empty())
        delete alive.GetItems().front();
}

template <typename Method, typename... Arguments>
void CallForAll(const CControls& controls, Method method, Arguments... arguments)
{
    for (TControl* control : controls) {
        // Null entries do occur: AddParentsOf stores one for a control without a parent.
        if (control)
            (control->*method)(arguments...);
    }
}

void HideAndDisable(TMenuItem* item)
{
    if (!item)
        return;
    item->SetVisible(false);
    item->SetEnabled(false);
}

} // namespace

CComponentList::CComponentList() = default;

// clang-format off
CComponentList::CComponentList(TComponent* component) { AddComponents(component); }
CComponentList::CComponentList(TComponentList* list) { AddComponents(list); }
CComponentList::CComponentList(const CComponentList& other, TMetaClass* cls) { AddComponents(other, cls); }
CComponentList::CComponentList(TComponent* component, TMetaClass* cls) { AddComponents(component, cls); }
CComponentList::CComponentList(TComponentList* list, TMetaClass* cls) { AddComponents(list, cls); }
void CComponentList::AddComponents(const CComponentList& other) { append(other); }
// Without a class, one level is copied unfiltered; the overloads with a class search at any depth.
void CComponentList::AddComponents(TComponent* component) { Append(*this, ItemsOf(component)); }
void CComponentList::AddComponents(TComponentList* list) { Append(*this, ItemsOf(list)); }
int CComponentList::getComponentCount() const { return static_cast<int>(size()); }
TComponent* CComponentList::getComponent(int index) const { return getItem(index); }
void CComponentList::DeleteComponents() { DeleteAll(*this); }
// clang-format on

void CComponentList::AddComponents(const CComponentList& other, TMetaClass* cls)
{
    // Appending to the list could move the storage that the span views, hence the copy. Given
    // itself, a list {A, B} of matches that own nothing becomes {A, B, A, B}.
    const std::vector<TComponent*> candidates(other.begin(), other.end()); // `other` may be this list.
    AppendAtAnyDepth(*this, candidates, cls);
}

void CComponentList::AddComponents(TComponent* component, TMetaClass* cls)
{
    AppendAtAnyDepth(*this, ItemsOf(component), cls);
}

void CComponentList::AddComponents(TComponentList* list, TMetaClass* cls)
{
    AppendAtAnyDepth(*this, ItemsOf(list), cls);
}

CComponents::CComponents() = default;

// Takes the whole tree below the owner, depth first, with the owner itself in front on request. A
// null owner gives an empty collection.
CComponents::CComponents(TComponent* owner, bool includeOwner) : fOwner(owner)
{
    if (owner && includeOwner)
        push_back(owner);
    AddComponents(owner);
}

CComponents::CComponents(TComponent* owner, TMetaClass* cls) : fOwner(owner)
{
    DoAddComponents(owner, cls);
}

// Filters the entries of `other` without descending, and keeps its owner for SynchronizeWithOwner.
CComponents::CComponents(const CComponents& other, TMetaClass* cls) : fOwner(other.fOwner)
{
    other.AddComponentsTo(*this, cls);
}

void CComponents::SynchronizeWithOwner()
{
    clear();
    AddComponents(fOwner);
}

void CComponents::AddComponents(TComponent* component)
{
    AddComponents(component, TComponent::Class());
}

// The class is tested on `component` too: if it does not match, nothing is added. The component
// itself is not added in either case.
void CComponents::AddComponents(TComponent* component, TMetaClass* cls)
{
    if (!IsOfClass(component, cls))
        return;
    reserve(size() + component->GetComponentCount());
    DoAddComponents(component, cls);
}

void CComponents::DoAddComponents(TComponent* component)
{
    DoAddComponents(component, TComponent::Class());
}

// The class decides where to descend, not what is added. With a panel class, a form owning panel P
// with button B, and group G with label L, gives P, B, G; L is not reached.
void CComponents::DoAddComponents(TComponent* component, TMetaClass* cls)
{
    for (TComponent* owned : ItemsOf(component)) {
        push_back(owned);
        if (IsOfClass(owned, cls))
            DoAddComponents(owned, cls);
    }
}

void CComponents::AddComponentsTo(CComponents& target, TMetaClass* cls) const
{
    for (TComponent* component : CComponents(*this)) { // The target may be this list.
        if (IsOfClass(component, cls))
            target.push_back(component);
    }
}

void CComponents::GetComponents(CComponents& target, TMetaClass* cls) const
{
    // Built in full before the target is touched, so the target may be this collection.
    const CComponents selected(*this, cls);
    target.Assign(&selected);
}

int CComponents::getComponentCount() const
{
    return static_cast<int>(size());
}

TComponent* CComponents::getComponent(int index) const
{
    return getItem(index);
}

CComponentMap::CComponentMap(bool useNamePath) : fUseNamePath(useNamePath) {}

CComponentMap::CComponentMap(TComponent* root, bool useNamePath) : fUseNamePath(useNamePath)
{
    AddComponents(root);
}

void CComponentMap::AddComponents(TComponent* component)
{
    AddComponents(component, TComponent::Class());
}

// Unlike the lists, this takes in the root too. A later component with the same key replaces an
// earlier one: by plain name, Edit1 in a second frame displaces Edit1 of the first, and nameless
// components share the empty key.
void CComponentMap::AddComponents(TComponent* component, TMetaClass* cls)
{
    if (IsOfClass(component, cls))
        insert_or_assign(GetNameOf(component), component);
    for (TComponent* owned : ItemsOf(component))
        AddComponents(owned, cls);
}

UnicodeString CComponentMap::GetNameOf(TComponent* component) const
{
    return fUseNamePath ? GetNamePath(component) : component->GetName();
}

TComponent* CComponentMap::Find(const UnicodeString& key) const
{
    const auto found = find(key);
    return found == end() ? nullptr : found->second;
}

// Matches by name, not identity, so a component of one form can find its counterpart in a map made
// from another.
TComponent* CComponentMap::Find(TComponent* component) const
{
    return component ? Find(GetNameOf(component)) : nullptr;
}

CComponentSet::CComponentSet() = default;

// clang-format off
CComponentSet::CComponentSet(TComponent* component) { AddComponents(component); }
CComponentSet::CComponentSet(TComponentList* list) { AddComponents(list); }
CComponentSet::CComponentSet(const CComponentSet& other, TMetaClass* cls) { AddComponents(other, cls); }
CComponentSet::CComponentSet(TComponent* component, TMetaClass* cls) { AddComponents(component, cls); }
CComponentSet::CComponentSet(TComponentList* list, TMetaClass* cls) { AddComponents(list, cls); }
void CComponentSet::AddComponents(const CComponentSet& other) { insert(other.begin(), other.end()); }
void CComponentSet::AddComponents(TComponent* component) { AddComponents(component, TComponent::Class()); }
void CComponentSet::AddComponents(TComponentList* list) { AddComponents(list, TComponent::Class()); }
// Where `other` is this set, the inserts find their elements present and change nothing, so no
// copy is needed.
void CComponentSet::AddComponents(const CComponentSet& other, TMetaClass* cls) { InsertOfClass(*this, other, cls); }
void CComponentSet::AddComponents(TComponent* owner, TMetaClass* cls) { InsertOfClass(*this, ItemsOf(owner), cls); }
void CComponentSet::AddComponents(TComponentList* list, TMetaClass* cls) { InsertOfClass(*this, ItemsOf(list), cls); }
bool CComponentSet::Contains(TComponent* component) const { return contains(component); }
// clang-format on

CControls::CControls() = default;

// Looks among the components that share the parent's owner; a child control owned by something
// else is not found. The order is the owner's, not that of the parent's controls.
void CControls::AddChildrenOf(TWinControl* parent, TMetaClass* cls)
{
    for (TComponent* component : ItemsOf(parent ? parent->GetOwner() : nullptr)) {
        auto* control = dynamic_cast<TControl*>(component);
        if (IsOfClass(control, cls) && control->GetParent() == parent)
            push_back(control);
    }
}

// Appends one entry per control, so positions correspond: two buttons on one panel give the panel
// twice.
void CControls::AddParentsOf(const CControls& other)
{
    for (TControl* control : CControls(other)) // `other` may be this list.
        push_back(control ? control->GetParent() : nullptr);
}

int CControls::FirstIndexOfByName(const UnicodeString& name) const
{
    const auto found =
        std::find_if(begin(), end(), [&name](TControl* control) { return control && control->GetName() == name; });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

TControl* CControls::FindFirstByName(const UnicodeString& name) const
{
    const int index = FirstIndexOfByName(name);
    return index < 0 ? nullptr : getItem(index);
}

// Null entries keep their index: {A, null, B} tags A with 0 and B with 2, so a tag leads back to
// its entry while the collection is unchanged.
void CControls::AssignIndexToControlTags() const
{
    for (unsigned index = 0; index < size(); ++index) {
        if (TControl* control = at(index))
            control->SetTag(index);
    }
}

// clang-format off
void CControls::SetParents(TWinControl* parent) { CallForAll(*this, &TControl::SetParent, parent); }
void CControls::Hide() { CallForAll(*this, &TControl::Hide); }
void CControls::Show() { CallForAll(*this, &TControl::Show); }
// Works in list order, so among overlapping siblings the last control ends up on top; with
// SendToBack the last ends up at the bottom.
void CControls::BringToFront() { CallForAll(*this, &TControl::BringToFront); }
void CControls::SendToBack() { CallForAll(*this, &TControl::SendToBack); }
void CControls::setEnabled(bool enabled) { CallForAll(*this, &TControl::SetEnabled, enabled); }
void CControls::setVisible(bool visible) { CallForAll(*this, &TControl::SetVisible, visible); }
void CControls::DeleteControls() { DeleteAll(*this); }
// clang-format on

void CMenuItems::SetOnClickForAll(TNotifyEvent handler) const
{
    // Entries are dereferenced unchecked, so the collection must hold no nulls.
    for (TMenuItem* item : *this)
        item->OnClick = handler;
}

void CMenuItems::ClearShortCutForAll() const
{
    for (TMenuItem* item : *this)
        item->SetShortCut(scNone);
}

void CMenuItems::HideAndDisableForAll() const
{
    for (TMenuItem* item : *this)
        HideAndDisable(item);
}

void CMenuItems::HideAndDisableParentForAll() const
{
    // Items at the top may have no parent, which HideAndDisable skips; siblings just repeat the
    // same settings.
    for (TMenuItem* item : *this)
        HideAndDisable(item->GetParent());
}

UnicodeString GetNamePath(TComponent* component)
{
    UnicodeString path = component->GetName();
    if (path.IsEmpty())
        return path;
    // Stops before the topmost owner, whose name is left out: Edit1 in Frame1 in an ownerless
    // Form1 gives "Frame1.Edit1". If Form1 has an ownerless owner, the path is
    // "Form1.Frame1.Edit1".
    for (TComponent* owner = component->GetOwner(); owner && owner->GetOwner(); owner = owner->GetOwner())
        path = owner->GetName() + L"." + path;
    return path;
}

} // namespace BTL

TMetaClass* FindFieldClass(TMetaClass* cls, const UnicodeString& className)
{
    // Without a class to search from, the name is looked up among the globally registered classes.
    return cls ? FindDesignClass(cls, className) : GetClass(className);
}
