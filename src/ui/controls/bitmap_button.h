#pragma once

#include "platform/forms/controls/buttons.h"
#include "ui/icons/icons.h"

/// Whether a button shows a glyph of its own or one of the library's icons.
PUBLISHED_ENUM_CLASS(EBitBtnKind, Custom, Icon)

/// A button with one of the library's icons, which follows the master style whenever the window is made.
class BTL_API TCTL_BitBtn : public TBitBtn {
    DECLARE_CLASS(TCTL_BitBtn, TBitBtn)

    using TBitBtn::TBitBtn;

    EBitBtnKind getKind2() const { return fKind2; }
    void setKind2(EBitBtnKind value);
    BTL::EIcon getIcon() const { return fButtonIcon; }
    /// An icon also sets Kind2. None leaves the last glyph in place.
    void setIcon(BTL::EIcon value);

    void LoadButtonGlyph();
    /// Loads only when the master style has changed since the last time.
    void UpdateButtonGlyph();

protected:
    void CreateWnd() override;

private:
    EBitBtnKind fKind2 = EBitBtnKind::Custom;
    BTL::EIcon fButtonIcon = BTL::EIcon::None;
    int fStyleId = 0;
};
