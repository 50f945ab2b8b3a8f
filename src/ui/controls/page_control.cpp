#include "ui/controls/page_control.h"

DEFINE_CLASS(TCTL_PageControl) {}

void TCTL_PageControl::SetTabIndex(int index)
{
    if (!GetActivePage() || (index >= 0 && index < GetPageCount()))
        TPageControl::SetTabIndex(index);
}
