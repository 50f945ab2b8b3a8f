#pragma once

#include "platform/forms/controls/win_control.h"
#include "ui/icons/icons.h"

#include <array>

PUBLISHED_ENUM(EControlButton, kCB_Ellipsis, kCB_Clear, kCB_Open, kCB_Calculate, kCB_Options, kCB_Check, kCB_Refresh)
using TControlButtons = Set<EControlButton>;

using FPtr_ControlButtonClick = TNotifyEvent;
using FPtr_ControlButtonClickEx = Closure<void(TObject* iSender, EControlButton iButton, bool& oDoDefaultClickAction)>;

namespace BTL {

/// A row of small buttons to the right of a control, which owns them and reports its changes here.
class BTL_API AControlButtons {
public:
    static constexpr int kKindCount = kCB_Refresh + 1;

    struct CLayoutInfo {
        int gap; ///< Between the owner and the first button.
        int topOffset;
        int spacing;
        int buttonWidth;
        int buttonHeight;
    };

    explicit AControlButtons(TWinControl* owner) : fOwner(owner) {}
    AControlButtons(const AControlButtons&) = delete;
    AControlButtons& operator=(const AControlButtons&) = delete;
    virtual ~AControlButtons() = default;

    virtual void Loaded();
    /// What the clear button and the refresh button do while they have no event.
    virtual void DoClearField();
    virtual void DoRefresh() {}
    virtual TControl* CreateButton(EControlButton kind, const UnicodeString& caption, EIcon icon);
    virtual void GetLayoutInfo(CLayoutInfo& info);
    virtual bool getReadOnly();
    virtual bool getEnabled();

    TControlButtons getVisibleButtons() const { return fVisibleButtons; }
    void setVisibleButtons(TControlButtons kinds);
    /// Null while it does not exist.
    TControl* getButton(EControlButton kind) const;
    void setHint(EControlButton kind, const UnicodeString& text);
    /// Only for buttons that are made afterwards. Selects the base library's section in the text service.
    void SetDefaultDbHints();

    /// Makes and frees buttons to match the visible set.
    void CreateButtons();
    /// Takes the owner's bounds.
    void SetButtonBounds(int left, int top, int width, int height);
    void SetButtonTabOrders();
    /// Passes on whether the owner is visible and enabled.
    void UpdateButtons();

    /// F2, Delete, F4 and F5 act as the ellipsis, clear, open and options button, and are then consumed.
    void KeyDown(WORD& key, TShiftState shift);
    void DoButtonClick(TObject* sender);
    void DoEllipsisClick() { Activate(kCB_Ellipsis); }
    void DoOpenClick() { Activate(kCB_Open); }
    void DoCalculateClick() { Activate(kCB_Calculate); }
    void DoOptionsClick() { Activate(kCB_Options); }
    void DoClearClick() { Activate(kCB_Clear); }
    void DoRefreshClick() { Activate(kCB_Refresh); }

    // The sender is the owner.

    FPtr_ControlButtonClick OnEllipsisClick;
    FPtr_ControlButtonClick OnOpenClick;
    FPtr_ControlButtonClick OnCalculateClick;
    FPtr_ControlButtonClick OnOptionsClick;
    FPtr_ControlButtonClick OnClearClick;
    FPtr_ControlButtonClick OnRefreshClick;
    /// Comes first for every button, and may suppress the rest.
    FPtr_ControlButtonClickEx OnButtonClick;

private:
    std::vector<TControl*> ExistingButtons() const;
    void AddButton(EControlButton kind);
    void PlaceButtons();
    void Activate(EControlButton kind);

    TWinControl* fOwner;
    std::array<TControl*, kKindCount> fButtons{};
    TControlButtons fVisibleButtons;
    std::array<UnicodeString, kKindCount> fHints;
};

} // namespace BTL
