#pragma once

#include "platform/forms/form.h"

namespace DevHost {

/// Makes a control inside `parent`, which owns it. The bounds are in pixels of a screen with 96 DPI.
template <typename Control>
Control* AddControl(TWinControl& parent, TAnchors anchors, int left, int top, int width, int height)
{
    auto* control = NewComponent<Control>(&parent);
    control->SetParent(&parent);
    control->SetBounds(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
    control->SetAnchors(anchors);
    return control;
}

/// Gives a form its first size, which is also its smallest.
inline void SetMinimumClientSize(TCustomForm& form, int width, int height)
{
    form.SetClientWidth(Scaled(width));
    form.SetClientHeight(Scaled(height));
    form.GetConstraints()->SetMinWidth(form.GetWidth());
    form.GetConstraints()->SetMinHeight(form.GetHeight());
}

} // namespace DevHost
