#include "ui/controls/bitmap_button.h"

#include "ui/styles/styles.h"

DEFINE_CLASS(TCTL_BitBtn)
{
    PUBLISH_PROPERTY_AS(Kind2, getKind2, setKind2);
    PUBLISH_PROPERTY_AS(Icon, getIcon, setIcon);
}

void TCTL_BitBtn::setKind2(EBitBtnKind value)
{
    if (std::exchange(fKind2, value) == value || value != EBitBtnKind::Icon)
        return;
    SetKind(bkCustom);
    LoadButtonGlyph();
}

void TCTL_BitBtn::setIcon(BTL::EIcon value)
{
    if (std::exchange(fButtonIcon, value) == value || value == BTL::EIcon::None)
        return;
    SetKind(bkCustom);
    fKind2 = EBitBtnKind::Icon;
    LoadButtonGlyph();
}

void TCTL_BitBtn::LoadButtonGlyph()
{
    if (GetKind() != bkCustom || fKind2 != EBitBtnKind::Icon || fButtonIcon == BTL::EIcon::None)
        return;
    fStyleId = VclStyles::GetMasterStyleID();
    SetNumGlyphs(BTL::LoadIconFromResource(GetGlyph(), fButtonIcon));
}

void TCTL_BitBtn::UpdateButtonGlyph()
{
    if (fStyleId != VclStyles::GetMasterStyleID())
        LoadButtonGlyph();
}

void TCTL_BitBtn::CreateWnd()
{
    TBitBtn::CreateWnd();
    UpdateButtonGlyph();
}
