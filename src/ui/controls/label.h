#pragma once

#include "platform/forms/controls/graphic_controls.h"

namespace BTL {

/// Lets a label draw its caption as attributed text.
class BTL_API CLabelExtension {
public:
    explicit CLabelExtension(TCustomLabel* target) : label(target) {}

    bool GetTextHasAttributes() const { return textHasAttributes; }
    void SetTextHasAttributes(bool value);
    /// False when the label is to paint itself.
    bool Paint();

private:
    TCustomLabel* label;
    bool textHasAttributes = false;
};

} // namespace BTL

/// A label whose caption may carry mark-up (ui/text/attributed_text.h).
class BTL_API TCTL_Label : public TLabel {
    DECLARE_CLASS(TCTL_Label, TLabel)

    using TLabel::TLabel;
    bool GetTextHasAttributes() const { return fExtension.GetTextHasAttributes(); }
    void SetTextHasAttributes(bool value) { fExtension.SetTextHasAttributes(value); }

protected:
    void Paint() override;

private:
    BTL::CLabelExtension fExtension{this};
};
