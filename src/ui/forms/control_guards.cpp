#include "ui/forms/control_guards.h"

namespace BTL {

AResetVisibleControl::AResetVisibleControl(TControl* control)
    : fControl(control), fVisible(control && control->GetVisible())
{}

AResetVisibleControl::~AResetVisibleControl()
{
    if (fControl)
        fControl->SetVisible(fVisible);
}

CShowControl::CShowControl(TControl* control) : AResetVisibleControl(control)
{
    if (control)
        control->SetVisible(true);
}

CHideControl::CHideControl(TControl* control) : AResetVisibleControl(control)
{
    if (control)
        control->SetVisible(false);
}

AResetEnableControl::AResetEnableControl(TControl* control)
    : fControl(control), fEnabled(control && control->GetEnabled())
{}

AResetEnableControl::~AResetEnableControl()
{
    if (fControl)
        fControl->SetEnabled(fEnabled);
}

CEnableControl::CEnableControl(TControl* control) : AResetEnableControl(control)
{
    if (control)
        control->SetEnabled(true);
}

CDisableControl::CDisableControl(TControl* control) : AResetEnableControl(control)
{
    if (control)
        control->SetEnabled(false);
}

CDisableMenu::CDisableMenu(TMenuItem* item) : fItem(item), fEnabled(item && item->GetEnabled())
{
    if (item)
        item->SetEnabled(false);
}

CDisableMenu::~CDisableMenu()
{
    if (fItem)
        fItem->SetEnabled(fEnabled);
}

} // namespace BTL
