#include "platform/forms/controls/graphic_controls.h"

#include "platform/forms/form.h"

namespace System {

DEFINE_CLASS(TCustomLabel)
{
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(Alignment);
    PUBLISH_PROPERTY(Layout);
    PUBLISH_PROPERTY(AutoSize);
    PUBLISH_PROPERTY(WordWrap);
    PUBLISH_PROPERTY(Transparent);
    PUBLISH_PROPERTY(ShowAccelChar);
    PUBLISH_PROPERTY(FocusControl);
}

DEFINE_CLASS(TLabel) {}

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner)
{
    InitSize(65, 13);
}

void TCustomLabel::SetAutoSize(bool autoSize)
{
    fAutoSize = autoSize;
    FitText();
}

void TCustomLabel::SetWordWrap(bool wrap)
{
    fWordWrap = wrap;
    FitText();
}

void TCustomLabel::SetTransparent(bool transparent)
{
    fTransparent = transparent;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool show)
{
    fShowAccelChar = show;
    FitText();
}

UINT TCustomLabel::TextFlags() const
{
    return DT_EXPANDTABS | AlignmentFlag(fAlignment) | (fWordWrap ? DT_WORDBREAK : 0) |
           (fShowAccelChar ? 0 : DT_NOPREFIX);
}

void TCustomLabel::FitText()
{
    Invalidate();
    if (!fAutoSize || IsLoading() || GetAlign() == alClient)
        return;
    GetCanvas()->SetFont(GetFont());
    const SIZE size = GetCanvas()->MeasureText(GetText(), GetWidth(), TextFlags());
    const int width = fWordWrap ? GetWidth() : size.cx;
    const bool growsLeft =
        fAlignment == taRightJustify || GetAnchors() * TAnchors{akLeft, akRight} == TAnchors{akRight};
    SetBounds(GetLeft() + (growsLeft ? GetWidth() - width : 0), GetTop(), width, size.cy);
}

void TCustomLabel::Loaded()
{
    TGraphicControl::Loaded();
    FitText();
}

// The layout decides the width of an aligned or anchored label, and with it the number of lines.
void TCustomLabel::BoundsChanged(const TRect& old)
{
    TGraphicControl::BoundsChanged(old);
    if (fWordWrap && old.Width() != GetWidth())
        FitText();
}

void TCustomLabel::Paint()
{
    TCanvas* canvas = GetCanvas();
    TRect rect = GetClientRect();
    if (!GetTransparent())
        canvas->FillRect(rect);
    if (!GetEnabled())
        canvas->GetFont()->SetColor(clGrayText);
    if (fLayout != tlTop) {
        const int spare = rect.Height() - canvas->MeasureText(GetText(), rect.Width(), TextFlags()).cy;
        rect.top += fLayout == tlCenter ? spare / 2 : spare;
    }
    canvas->DrawText(GetText(), rect, TextFlags());
}

void TCustomLabel::ComponentFreed(TComponent* component)
{
    TGraphicControl::ComponentFreed(component);
    if (component == fFocusControl)
        fFocusControl = nullptr;
}

bool TCustomLabel::DialogChar(wchar_t character)
{
    if (!fShowAccelChar || !fFocusControl || !fFocusControl->CanFocus() || !IsAccel(character, GetText()))
        return false;
    GetParentForm()->EnterByKeyboard(fFocusControl);
    return true;
}

DEFINE_CLASS(TBevel)
{
    PUBLISH_PROPERTY(Shape);
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner)
{
    InitSize(50, 50);
}

void TBevel::Paint()
{
    const auto sink = [this](const TRect& rect) { GetCanvas()->Frame3D(rect, clBtnShadow, clBtnHighlight); };
    const int width = GetWidth();
    const int height = GetHeight();
    switch (fShape) {
    case bsBox: return sink(GetClientRect());
    case bsFrame:
        sink(GetClientRect());
        return GetCanvas()->Frame3D(GetClientRect().Shrunk(1), clBtnHighlight, clBtnShadow);
    case bsTopLine: return sink(Bounds(0, 0, width, 2));
    case bsBottomLine: return sink(Bounds(0, height - 2, width, 2));
    case bsLeftLine: return sink(Bounds(0, 0, 2, height));
    case bsRightLine: return sink(Bounds(width - 2, 0, 2, height));
    }
}

DEFINE_CLASS(TImage)
{
    PUBLISH_PART(Picture);
    PUBLISH_PROPERTY(AutoSize);
    PUBLISH_PROPERTY(Center);
    PUBLISH_PROPERTY(Stretch);
    PUBLISH_PROPERTY(Proportional);
    PUBLISH_PROPERTY(Transparent);
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner)
{
    InitSize(105, 105);
    fPicture.OnChange = Bind<&TImage::PictureChanged>(this);
}

void TImage::SetAutoSize(bool autoSize)
{
    fAutoSize = autoSize;
    PictureChanged(this);
}

void TImage::SetTransparent(bool transparent)
{
    fTransparent = transparent;
    PictureChanged(this);
}

void TImage::PictureChanged(TObject*)
{
    if (TGraphic* graphic = fPicture.GetGraphic()) {
        graphic->SetTransparent(fTransparent);
        if (fAutoSize && !graphic->IsEmpty())
            SetBounds(GetLeft(), GetTop(), graphic->GetWidth(), graphic->GetHeight());
    }
    Invalidate();
}

TRect TImage::PictureRect() const
{
    int width = fPicture.GetWidth();
    int height = fPicture.GetHeight();
    if (fProportional && (fStretch || width > GetWidth() || height > GetHeight())) {
        const int fittedHeight = MulDiv(height, GetWidth(), width);
        width = fittedHeight <= GetHeight() ? GetWidth() : MulDiv(width, GetHeight(), height);
        height = std::min(fittedHeight, GetHeight());
    } else if (fStretch) {
        return GetClientRect();
    }
    const TRect rect(0, 0, width, height);
    return fCenter ? rect.Moved((GetWidth() - width) / 2, (GetHeight() - height) / 2) : rect;
}

void TImage::Paint()
{
    GetCanvas()->StretchDraw(PictureRect(), fPicture.GetGraphic());
}

} // namespace System
