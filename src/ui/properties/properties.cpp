/*
 * Turns an object's properties into pairs of name and text and writes them back. Capture() walks
 * the object and what its properties hold, building dotted names such as "Font.Size", and
 * ApplyProperties() resolves these names again, one property after another. The item form of a
 * single property is read by SetProperty() and written by GetPropString(), both through the
 * keyword table.
 */
#include "ui/properties/properties.h"

#include "platform/rtl/text_utils.h"
#include "winservices/files/ini_text.h"

namespace PROP {
namespace {

// Ties a property's name to the words that stand for its values in an item.
struct Keywords {
    const wchar_t* name;
    const wchar_t* whenTrue;
    /// Null where the general form is written.
    const wchar_t* whenFalse;
};

constexpr Keywords kKeywords[] = {{L"Visible", L"visible", L"invisible"},
                                  {L"ReadOnly", L"readonly", nullptr},
                                  {L"Required", L"required", nullptr},
                                  {L"Active", L"active", L"inactive"}};

} // namespace

CProperty::CProperty(const UnicodeString& name, TObject* object)
    : CProperty(name, GetPropValueAsString(object, name, false))
{}

CProperty::CProperty(const UnicodeString& name, const UnicodeString& value) : Name(name), Value(value) {}

CProperty::CProperty(const UnicodeString& text)
{
    SetProperty(text);
}

bool CProperty::operator==(const CProperty& other) const = default;

void CProperty::SetProperty(const UnicodeString& name, TObject* object)
{
    *this = CProperty(name, object);
}

void CProperty::SetProperty(const UnicodeString& text)
{
    // The bracket is tried first, so "Caption(a=b)" gives the name "Caption" and, from position 9,
    // the 12 - 8 - 1 = 3 characters "a=b". The last character is dropped as the closing bracket.
    if (const int bracket = text.Pos(L"(")) {
        *this = {text.SubString(1, bracket - 1), text.SubString(bracket + 1, text.Length() - bracket - 1)};
    } else if (const int equals = text.Pos(L"=")) {
        *this = {text.SubString(1, equals - 1), text.SubString(equals + 1)};
    } else {
        // A null whenFalse must not be compared. "inactive" matches the last entry and becomes
        // Active with "false".
        const auto keywords = std::ranges::find_if(kKeywords, [&](const Keywords& each) {
            return text == each.whenTrue || (each.whenFalse && text == each.whenFalse);
        });
        if (keywords != std::end(kKeywords))
            *this = {keywords->name, text == keywords->whenTrue ? L"true" : L"false"};
    }
}

UnicodeString CProperty::GetPropString() const
{
    for (const Keywords& keywords : kKeywords) {
        if (Name != keywords.name)
            continue;
        // A captured Boolean is "True", one that was read from a keyword "true".
        if (keywords.whenFalse)
            return SameText(Value, L"true") ? keywords.whenTrue : keywords.whenFalse;
        if (Value == L"true")
            return keywords.whenTrue;
    }
    // Also reached by a name in the table that has no false keyword: ReadOnly with "False" becomes
    // "ReadOnly(False)".
    return Name + L"(" + Value + L")";
}

UnicodeString CProperty::ToString() const
{
    return Name + L"=" + Value;
}

void CProperty::ApplyProperty(TObject* object) const
{
    const PathTarget target = ResolvePropPath(object, Name);
    auto* collection = dynamic_cast<TCollection*>(target.object);
    // For "Columns.Width" the target is the collection held by Columns, and the text is a list for
    // its items. A collection passed in itself, with a name without a dot, has its own property
    // set.
    if (collection && collection != object)
        SetItemPropValuesFromString(collection, target.name, Value);
    else
        SetPropValueFromString(target.object, target.name, Value);
}

const CProperty* CProperties::FindProperty(const UnicodeString& name) const
{
    const auto found = std::ranges::find(fItems, name, &CProperty::Name);
    // Points into the vector, so it holds only until a property is added or removed.
    return found == fItems.end() ? nullptr : &*found;
}

void CProperties::DeleteProperty(const UnicodeString& name)
{
    if (const auto found = std::ranges::find(fItems, name, &CProperty::Name); found != fItems.end())
        fItems.erase(found);
}

void CProperties::SetProperty(const UnicodeString& name, const UnicodeString& value)
{
    if (const auto found = std::ranges::find(fItems, name, &CProperty::Name); found != fItems.end())
        found->Value = value;
    else
        AddProperty(name, value);
}

void CProperties::AddProperty(const UnicodeString& name, const UnicodeString& value)
{
    fItems.emplace_back(name, value);
}

void CProperties::AddProperty(const CProperty& property)
{
    fItems.push_back(property);
}

void CProperties::AddProperties(TStrings* list)
{
    for (const UnicodeString& line : *list)
        fItems.emplace_back(line);
}

void CProperties::AddProperties(TObject* object, const CFilter* filter)
{
    DoAddProperties(object, {}, filter);
}

void CProperties::SetProperties(TObject* object, const CFilter* filter)
{
    clear();
    AddProperties(object, filter);
}

void CProperties::DoAddProperties(TObject* object, const UnicodeString& prefix, const CFilter* filter)
{
    Capture(object, prefix, filter, {});
}

// The way is passed by value and lists only the objects from the start down to this one. An object
// reachable through two properties is therefore captured under both names.
void CProperties::Capture(TObject* object, const UnicodeString& prefix, const CFilter* filter,
                          std::vector<TObject*> way)
{
    // Ends a cycle: when a child's property leads back to its parent, the parent is already in the
    // way. A null reference adds nothing.
    if (!object || std::ranges::find(way, object) != way.end())
        return;
    way.push_back(object);

    for (TPropInfo* info : CPropList(object, filter)) {
        const UnicodeString name = prefix.IsEmpty() ? UnicodeString(info->Name) : prefix + L"." + info->Name;
        if (info->PropType->Kind != tkClass) {
            AddProperty(name, GetPropValueAsString(object, info, false));
            continue;
        }
        TObject* held = info->Get<TObject*>(object);
        // The class of the held object decides, not the declared type. Lines become a single
        // value, while objects other than lists and collections are walked into.
        if (const auto* lines = dynamic_cast<TStrings*>(held))
            AddProperty(name, BTL::IniText::InBrackets(lines->GetCommaText()));
        else if (auto* collection = dynamic_cast<TCollection*>(held))
            DoAddProperties(collection, name, filter);
        else
            Capture(held, name, filter, way);
    }
}

void CProperties::DoAddProperties(TCollection* collection, const UnicodeString& prefix, const CFilter* filter)
{
    // Without a filter there are no item property names, so a collection then adds nothing.
    if (!collection || !filter)
        return;
    // Two items with Width 50 and 80 give "Columns.Width" the value "[50,80]". Names that the item
    // class lacks are skipped.
    for (const UnicodeString& name : filter->ItemPropertyNames)
        if (UnicodeString values; GetItemPropValuesAsString(collection, name, values))
            AddProperty(prefix + L"." + name, values);
}

void CProperties::ApplyProperties(TObject* object) const
{
    for (const CProperty& property : fItems)
        property.ApplyProperty(object);
}

void CProperties::GetDifferenceOf(const CProperties& other, CProperties& out) const
{
    // Collected apart, so that out may be one of the two lists being read. Own Left 10 against the
    // other's 12 gives Left 12; names found in one list only are left out.
    CProperties difference;
    for (const CProperty& own : fItems)
        if (const CProperty* changed = other.FindProperty(own.Name); changed && changed->Value != own.Value)
            difference.AddProperty(*changed);
    out = std::move(difference);
}

void CProperties::GetProperties(TStrings* list) const
{
    list->Clear();
    for (const CProperty& property : fItems)
        list->Add(property.ToString());
}

} // namespace PROP
