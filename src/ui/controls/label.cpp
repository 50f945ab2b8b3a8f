#include "ui/controls/label.h"

#include "ui/text/attributed_text.h"

namespace BTL {

void CLabelExtension::SetTextHasAttributes(bool value)
{
    if (std::exchange(textHasAttributes, value) != value)
        label->Invalidate();
}

bool CLabelExtension::Paint()
{
    if (!textHasAttributes)
        return false;
    TCanvas* canvas = label->GetCanvas();
    const bool transparent = label->GetTransparent();
    const TControl* background = transparent && label->GetParent() ? label->GetParent() : static_cast<TControl*>(label);
    canvas->GetBrush()->SetColor(background->GetColor());
    canvas->GetBrush()->SetStyle(transparent ? bsClear : bsSolid);
    canvas->SetFont(label->GetFont());
    DrawTextW(canvas, label->GetClientRect(), label->GetCaption(), label->GetAlignment(), transparent);
    return true;
}

} // namespace BTL

DEFINE_CLASS(TCTL_Label)
{
    PUBLISH_PROPERTY(TextHasAttributes);
}

void TCTL_Label::Paint()
{
    if (!fExtension.Paint())
        TLabel::Paint();
}
