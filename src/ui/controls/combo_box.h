#pragma once

#include "foundation/containers/variant_maps.h"
#include "platform/forms/controls/combo_box.h"

namespace BTL {
class CI64StrMap;
class TStringIdPairList;
} // namespace BTL

/// A combo box whose items each carry a value, usually a record's id. It uses the items' object slots for that.
/// An index outside the items raises the list's error, and so does setting the value of no selection.
class BTL_API TCTL_ComboBox : public TComboBox {
    DECLARE_CLASS(TCTL_ComboBox, TComboBox)

    using TComboBox::TComboBox;
    void Clear() override;
    void DeleteSelected() override;

    /// Unassigned for an item without a value, whose id is 0.
    Variant getValue(int index) const;
    void setValue(int index, const Variant& value);
    std::uint64_t getId(int index) const;
    void setId(int index, std::uint64_t id);

    // The same for the selected item.

    Variant getItemValue() const;
    void setItemValue(const Variant& value) { setValue(GetItemIndex(), value); }
    std::uint64_t getItemId() const;
    void setItemId(std::uint64_t id) { setId(GetItemIndex(), id); }

    // These replace the items; null leaves none.

    void SetStringIdPairs(const BTL::TStringIdPairList* list);
    void SetStringIdPairs(const BTL::CI64StrMap* map);

private:
    /// 0 for an item without a value.
    int KeyAt(int index) const;

    BTL::CNativeIntVariantMap fValues;
};
