#pragma once

#include "platform/forms/controls/win_control.h"
#include "platform/rtl/string_list.h"

namespace System {

PUBLISHED_ENUM(TComboBoxStyle, csDropDown, csDropDownList)

/// Its height follows its font. Only the user's changes raise events: OnClick and OnChange for a choice from the
/// list, OnChange for typing. A list that closes without a choice shows again the item from before, so that the box
/// always holds what it shows.
class FRAMEWORK_API TComboBox : public TWinControl {
    DECLARE_CLASS(TComboBox, TWinControl)

    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;

    TStrings* GetItems() const { return fItems.get(); }
    void SetItems(const TStrings* items) { fItems->Assign(items); }
    /// -1 for none, which is also what an index outside the items selects. SetText() selects the item of that text.
    int GetItemIndex() const { return fItemIndex; }
    void SetItemIndex(int index);
    /// The first item that is exactly this text, letter case included; or -1.
    int FindItem(const UnicodeString& text) const;
    TComboBoxStyle GetStyle() const { return fStyle; }
    void SetStyle(TComboBoxStyle style);
    int GetDropDownCount() const { return fDropDownCount; }
    void SetDropDownCount(int count);

    /// Removes the items and the text.
    virtual void Clear();
    virtual void DeleteSelected();

    TNotifyEvent OnChange;

protected:
    virtual void Change() { OnChange(this); }
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void TextChanged(const UnicodeString& text) override;
    void FontChanged() override;
    void BoundsChanged(const TRect& old) override;
    void Command(WORD code) override;
    bool WantsKey(WORD key) const override;

private:
    class Items;
    void ShowSelection();
    void ChooseSelectedItem();
    void AdoptWindowHeight();

    std::unique_ptr<TStrings> fItems;
    int fItemIndex = -1;
    int fDropDownCount = 8;
    TComboBoxStyle fStyle = csDropDown;
};

} // namespace System
