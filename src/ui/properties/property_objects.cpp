#include "ui/properties/property_objects.h"

#include "platform/forms/menus.h"
#include "platform/rtl/text_utils.h"

namespace PROP {
namespace {

constexpr wchar_t kCaption[] = L"Caption";
constexpr wchar_t kShortCut[] = L"ShortCut";

UnicodeString Quoted(const UnicodeString& text)
{
    return AnsiQuotedStr(text, L'"');
}

UnicodeString NameOf(TObject* object)
{
    return GetComponentName(dynamic_cast<TComponent*>(object));
}

/// A shortcut such as "Ctrl+=" parses as an item too, but not with a name that a property could have.
bool IsPropertyItem(const UnicodeString& text)
{
    const UnicodeString name = CProperty(text).Name;
    return !name.IsEmpty() &&
           std::ranges::all_of(name, [](wchar_t c) { return IsCharAlphaNumericW(c) || c == L'_' || c == L'.'; });
}

} // namespace

CObject::CObject(const UnicodeString& name) : fName(name) {}

CObject::CObject(const UnicodeString& name, const CProperties& properties) : fName(name), fProperties(properties) {}

CObject::CObject(const UnicodeString& name, const UnicodeString& text) : fName(name)
{
    SetProperties(text);
}

CObject::CObject(TObject* object, const CFilter* filter)
{
    CObject::SetProperties(object, filter);
}

CObject::~CObject() = default;

void CObject::SetProperties(TObject* object, const CFilter* filter)
{
    fName = NameOf(object);
    fProperties.SetProperties(object, filter);
}

void CObject::SetProperties(const UnicodeString& text)
{
    TStringList items;
    if (text.Pos(L"\""))
        items.SetCommaText(text);
    else
        items.Add(text);
    fProperties.clear();
    AddProperties(&items);
}

void CObject::AddProperty(const UnicodeString& name, const UnicodeString& value)
{
    fProperties.AddProperty(name, value);
}

void CObject::AddProperties(TStrings* list)
{
    fProperties.AddProperties(list);
}

void CObject::SetProperty(const UnicodeString& name, const UnicodeString& value)
{
    fProperties.SetProperty(name, value);
}

void CObject::DeleteProperty(const UnicodeString& name)
{
    fProperties.DeleteProperty(name);
}

void CObject::ApplyProperties(TObject* object) const
{
    fProperties.ApplyProperties(object);
}

UnicodeString CObject::GetItemsText() const
{
    TStringList items;
    for (const CProperty& property : fProperties)
        items.Add(property.GetPropString());
    return items.GetCommaText();
}

UnicodeString CObject::GetPropString() const
{
    const UnicodeString text = GetItemsText();
    const int comma = text.Pos(L",");
    if (comma == 0 || text.Pos(L"\""))
        return text;
    // Without any quote, the whole text would be read as one item.
    return Quoted(text.SubString(1, comma - 1)) + text.SubString(comma);
}

void CObject::GetProperties(CProperties& out) const
{
    out = fProperties;
}

bool CObject::GetValue(const UnicodeString& name, UnicodeString& value) const
{
    const CProperty* property = fProperties.FindProperty(name);
    if (property)
        value = property->Value;
    return property != nullptr;
}

void CObject::GetDifferenceOf(const CObject& other, CProperties& out) const
{
    CProperties own;
    CProperties others;
    GetProperties(own);
    other.GetProperties(others);
    own.GetDifferenceOf(others, out);
}

ACaptionProp::ACaptionProp(const UnicodeString& name) : CObject(name) {}

ACaptionProp::ACaptionProp(const UnicodeString& name, const UnicodeString& text) : CObject(name)
{
    SetProperties(text);
}

void ACaptionProp::AddProperty(const UnicodeString& name, const UnicodeString& value)
{
    if (name == kCaption)
        fCaption = value;
    else
        CObject::AddProperty(name, value);
}

void ACaptionProp::AddProperties(TStrings* list)
{
    if (list->GetCount() > 0) {
        fCaption = list->GetString(0);
        list->Delete(0);
    }
    CObject::AddProperties(list);
}

UnicodeString ACaptionProp::GetPropString() const
{
    return fProperties.empty() ? Quoted(fCaption) : Quoted(fCaption) + L"," + GetItemsText();
}

void ACaptionProp::GetProperties(CProperties& out) const
{
    CObject::GetProperties(out);
    out.AddProperty(kCaption, fCaption);
}

CMenuItem::CMenuItem(const UnicodeString& name) : ACaptionProp(name) {}

CMenuItem::CMenuItem(const UnicodeString& name, const UnicodeString& text) : ACaptionProp(name)
{
    SetProperties(text);
}

CMenuItem::CMenuItem(TMenuItem* item) : ACaptionProp(item->GetName())
{
    SetMenuItemProperties(item);
}

CMenuItem::~CMenuItem() = default;

void CMenuItem::SetMenuItemProperties(TMenuItem* item)
{
    fCaption = item->GetCaption();
    fShortCut = ShortCutToText(item->GetShortCut());
}

void CMenuItem::SetProperties(TObject* object, const CFilter* filter)
{
    if (auto* item = dynamic_cast<TMenuItem*>(object))
        SetMenuItemProperties(item);
    fProperties.AddProperties(object, filter);
}

void CMenuItem::AddProperty(const UnicodeString& name, const UnicodeString& value)
{
    if (name == kShortCut)
        fShortCut = value;
    else
        ACaptionProp::AddProperty(name, value);
}

void CMenuItem::AddProperties(TStrings* list)
{
    const int last = list->GetCount() - 1;
    if (last > 0 && !IsPropertyItem(list->GetString(last))) {
        fShortCut = list->GetString(last);
        list->Delete(last);
    } else if (last >= 0) {
        fShortCut = {};
    }
    ACaptionProp::AddProperties(list);
}

void CMenuItem::ApplyProperties(TObject* object) const
{
    if (auto* item = dynamic_cast<TMenuItem*>(object)) {
        item->SetCaption(fCaption);
        const TShortCut shortCut = fShortCut == L"-" ? scNone : TextToShortCut(fShortCut);
        if (shortCut != scNone || fShortCut.IsEmpty())
            item->SetShortCut(shortCut);
    }
    CObject::ApplyProperties(object);
}

UnicodeString CMenuItem::GetPropString() const
{
    const UnicodeString text = ACaptionProp::GetPropString();
    return fShortCut.IsEmpty() ? text : text + L"," + Quoted(fShortCut);
}

void CMenuItem::GetProperties(CProperties& out) const
{
    ACaptionProp::GetProperties(out);
    out.AddProperty(kShortCut, fShortCut);
}

void CObjects::AddObject(CObject* object)
{
    if (fIndex.try_emplace(object->getName(), object).second)
        fList.emplace_back(object);
}

void CObjects::AddObject(TObject* object, const CFilter* filter)
{
    const UTL::GAutoPtr<CObject> captured(new CObject(object, filter));
    AddObject(captured.get());
}

void CObjects::AddObjects(TComponent* root, const CFilter* filter)
{
    if (!filter || filter->IsObjectValid(root))
        AddObject(root, filter);
    AddObjects(BTL::CComponents(root), filter);
}

void CObjects::AddObjects(const BTL::CComponents& components, const CFilter* filter)
{
    for (TComponent* component : components)
        if (!component->GetName().IsEmpty() && (!filter || filter->IsObjectValid(component)))
            AddObject(component, filter);
}

void CObjects::ApplyProperties(const BTL::CComponents& components) const
{
    for (TComponent* component : components) {
        // The object without a name is that of an unnamed root, and not meant for every unnamed component.
        const CObject* object = component->GetName().IsEmpty() ? nullptr : Find(component);
        if (object)
            object->ApplyProperties(component);
    }
}

CObject* CObjects::Find(const UnicodeString& name) const
{
    const auto found = fIndex.find(name);
    return found == fIndex.end() ? nullptr : found->second.get();
}

CObject* CObjects::Find(TObject* component) const
{
    return Find(NameOf(component));
}

void CObjects::GetDifferenceOf(const CObjects& other, CObjects& out) const
{
    CObjects difference;
    for (const UTL::GAutoPtr<CObject>& own : fList) {
        CProperties changes;
        if (const CObject* counterpart = other.Find(own->getName()))
            own->GetDifferenceOf(*counterpart, changes);
        if (!changes.empty())
            difference.AddObject(new CObject(own->getName(), changes));
    }
    out = std::move(difference);
}

void CObjects::clear()
{
    fIndex.clear();
    fList.clear();
}

} // namespace PROP
