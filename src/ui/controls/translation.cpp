#include "ui/controls/translation.h"

DEFINE_CLASS(TCTL_i18n) {}

void TCTL_i18n::Loaded()
{
    if (IsLoading() && !IsDesigning())
        InsertMenuItems();
    TComponent::Loaded();
}
