#include "platform/forms/controls/panel.h"

#include "platform/forms/components/reader.h"

namespace System {

DEFINE_CLASS(TPanel)
{
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(Alignment);
    PUBLISH_PROPERTY(BevelOuter);
    PUBLISH_PROPERTY(BevelInner);
    PUBLISH_PROPERTY(BevelWidth);
    PUBLISH_LENGTH(BorderWidth);
    PUBLISH_PROPERTY(BorderStyle);
}

TPanel::TPanel(TComponent* owner) : TCustomControl(owner)
{
    InitSize(185, 41);
}

void TPanel::SetBorderStyle(TBorderStyle style)
{
    if (std::exchange(fBorderStyle, style) == style)
        return;
    RecreateWnd();
    Realign();
}

void TPanel::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    if (fBorderStyle != bsNone)
        params.ExStyle |= WS_EX_CLIENTEDGE;
}

TRect TPanel::GetLayoutRect() const
{
    const int bevels = (fBevelOuter != bvNone) + (fBevelInner != bvNone);
    return GetClientRect().Shrunk(bevels * fBevelWidth + fBorderWidth);
}

/// Returns what lies inside the bevel.
TRect TPanel::PaintBevel(TRect rect, TBevelCut cut)
{
    for (int i = 0; cut != bvNone && i < fBevelWidth; ++i) {
        if (cut == bvRaised)
            GetCanvas()->Frame3D(rect, clBtnHighlight, clBtnShadow);
        else
            GetCanvas()->Frame3D(rect, clBtnShadow, clBtnHighlight);
        rect = rect.Shrunk(1);
    }
    return rect;
}

void TPanel::Paint()
{
    const TRect inside = PaintBevel(PaintBevel(GetClientRect(), fBevelOuter).Shrunk(fBorderWidth), fBevelInner);
    GetCanvas()->DrawText(GetText(), inside, DT_SINGLELINE | DT_VCENTER | AlignmentFlag(fAlignment));
}

DEFINE_CLASS(TFrame) {}

TFrame::TFrame(TComponent* owner) : TCustomControl(owner)
{
    InitSize(320, 240);
}

void TFrame::AfterConstruction()
{
    LoadDesigns(this, TFrame::Class());
}

} // namespace System
