#include "ui/controls/combo_box.h"

#include "foundation/containers/string_maps.h"
#include "foundation/containers/strings_update.h"
#include "foundation/variants/variant_conversion.h"

DEFINE_CLASS(TCTL_ComboBox) {}

void TCTL_ComboBox::Clear()
{
    fValues.clear();
    TComboBox::Clear();
}

void TCTL_ComboBox::DeleteSelected()
{
    if (GetItemIndex() >= 0)
        fValues.Delete(KeyAt(GetItemIndex()));
    TComboBox::DeleteSelected();
}

int TCTL_ComboBox::KeyAt(int index) const
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(GetItems()->GetObject(index)));
}

Variant TCTL_ComboBox::getValue(int index) const
{
    return fValues.Find(KeyAt(index));
}

void TCTL_ComboBox::setValue(int index, const Variant& value)
{
    if (const int key = KeyAt(index))
        fValues[key] = value;
    else
        GetItems()->SetObject(index, reinterpret_cast<TObject*>(static_cast<std::intptr_t>(fValues.Append(value))));
}

std::uint64_t TCTL_ComboBox::getId(int index) const
{
    return BTL::ToInt64Def(getValue(index), 0);
}

void TCTL_ComboBox::setId(int index, std::uint64_t id)
{
    setValue(index, static_cast<std::int64_t>(id));
}

Variant TCTL_ComboBox::getItemValue() const
{
    return GetItemIndex() < 0 ? Variant() : getValue(GetItemIndex());
}

std::uint64_t TCTL_ComboBox::getItemId() const
{
    return BTL::ToInt64Def(getItemValue(), 0);
}

void TCTL_ComboBox::SetStringIdPairs(const BTL::TStringIdPairList* list)
{
    Clear();
    if (!list)
        return;
    const BTL::CStringsUpdate update(GetItems());
    for (int i = 0; i < list->GetCount(); ++i) {
        const int index = GetItems()->Add(list->GetString(i));
        if (const std::int64_t id = list->getId(i))
            setId(index, id);
    }
}

void TCTL_ComboBox::SetStringIdPairs(const BTL::CI64StrMap* map)
{
    BTL::TStringIdPairList list;
    if (map)
        map->GetStringIdPairs(&list);
    SetStringIdPairs(&list);
}
