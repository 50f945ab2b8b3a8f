#pragma once

#include "platform/forms/controls/win_control.h"
#include "platform/rtl/string_list.h"

namespace System {

/// The buttons of a group exclude one another. Tab stops at the checked one, and the arrow keys check its neighbours.
/// OnClick is raised when the button becomes checked, also by code.
class FRAMEWORK_API TRadioButton : public TWinControl {
    DECLARE_CLASS(TRadioButton, TWinControl)

    explicit TRadioButton(TComponent* owner);
    bool GetChecked() const { return fChecked; }
    void SetChecked(bool checked);
    /// The group is that of the parent, unless this names a container further out.
    void SetGroupParent(TWinControl* container);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Command(WORD code) override;
    void ComponentFreed(TComponent* component) override;
    bool WantsKey(WORD key) const override { return key >= VK_LEFT && key <= VK_DOWN; }
    void KeyDown(WORD& key, TShiftState shift) override;
    bool DialogChar(wchar_t character) override;

private:
    TWinControl* GroupParent() const { return fGroupParent ? fGroupParent : GetParent(); }
    void CollectGroup(const TWinControl* container, std::vector<TRadioButton*>& group) const;
    std::vector<TRadioButton*> Group();
    void ApplyToGroup();
    void Choose();

    TWinControl* fGroupParent = nullptr;
    bool fChecked = false;
};

/// A captioned frame with a radio button for each item.
class FRAMEWORK_API TRadioGroup : public TCustomControl {
    DECLARE_CLASS(TRadioGroup, TCustomControl)

    explicit TRadioGroup(TComponent* owner);
    ~TRadioGroup() override;

    TStrings* GetItems() { return &fItems; }
    void SetItems(const TStrings* items) { fItems.Assign(items); }
    /// -1 for none, which is also what an index outside the items selects.
    int GetItemIndex() const;
    void SetItemIndex(int index);
    /// The items fill one column after the other.
    int GetColumns() const { return fColumns; }
    void SetColumns(int columns);

protected:
    void Paint() override;
    void ArrangeControls(TControl* moved) override;
    bool ClicksByMouse() const override { return false; }

private:
    void ItemsChanged();
    void ButtonClick(TObject* sender);

    TStringList fItems;
    std::vector<std::unique_ptr<TRadioButton>> fButtons;
    int fColumns = 1;
};

} // namespace System
