#pragma once

#include "platform/forms/controls/page_control.h"

/// A page control that keeps its active page when it is given a tab index outside its pages.
class BTL_API TCTL_PageControl : public TPageControl {
    DECLARE_CLASS(TCTL_PageControl, TPageControl)

    using TPageControl::TPageControl;
    void SetTabIndex(int index) override;
};
