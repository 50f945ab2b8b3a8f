#include "platform/forms/controls/buttons.h"

#include "platform/forms/form.h"

#include <uxtheme.h>
#include <vssym32.h>

namespace System {
namespace {

constexpr int kFrameWidth = 3;

void PaintButtonFrame(TCanvas& canvas, const TRect& rect, int state)
{
    // The theme knows nothing of a palette of ours.
    if (const HTHEME theme = IsCustomPaletteActive() ? nullptr : OpenThemeData(nullptr, VSCLASS_BUTTON)) {
        DrawThemeBackground(theme, canvas.GetHandle(), BP_PUSHBUTTON, state, &rect, nullptr);
        CloseThemeData(theme);
        return;
    }
    canvas.GetBrush()->SetColor(state == PBS_HOT ? cl3DLight : clBtnFace);
    canvas.FillRect(rect);
    if (state == PBS_PRESSED)
        canvas.Frame3D(rect, clBtnShadow, clBtnHighlight);
    else
        canvas.Frame3D(rect, clBtnHighlight, clBtnShadow);
}

template <typename Button>
void PublishGlyph(Publisher<Button>& published)
{
    using Self = Button;
    PUBLISH_PART(Glyph);
    PUBLISH_PROPERTY(NumGlyphs);
    PUBLISH_PROPERTY(Layout);
    PUBLISH_LENGTH(Spacing);
}

} // namespace

DEFINE_CLASS(TButton)
{
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(Default);
    PUBLISH_PROPERTY(Cancel);
    PUBLISH_PROPERTY(ModalResult);
}

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    InitSize(75, 25);
    SetTabStop(true);
}

void TButton::Click()
{
    if (TCustomForm* form = GetParentForm(); form && fModalResult != mrNone)
        form->SetModalResult(fModalResult);
    TWinControl::Click();
}

void TButton::SetDefault(bool isDefault)
{
    fDefault = isDefault;
    ActiveControlChanged();
}

void TButton::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WinClassName = WC_BUTTONW;
}

void TButton::CreateWnd()
{
    TWinControl::CreateWnd();
    ActiveControlChanged();
}

void TButton::Command(WORD code)
{
    if (code == BN_CLICKED)
        Click();
}

LRESULT TButton::Notify(NMHDR& header)
{
    if (header.code != static_cast<UINT>(NM_CUSTOMDRAW) || !IsCustomPaletteActive())
        return CDRF_DODEFAULT;
    const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
    const UINT state = draw.uItemState;
    TCanvas canvas(draw.hdc);
    const TRect client = GetClientRect();
    PaintButtonFrame(canvas, client, state & CDIS_SELECTED ? PBS_PRESSED : state & CDIS_HOT ? PBS_HOT : PBS_NORMAL);
    if (TakesEnter())
        canvas.Frame3D(client, clHighlight, clHighlight);
    canvas.SetFont(GetFont());
    canvas.GetFont()->SetColor(GetEnabled() ? clBtnText : clGrayText);
    canvas.DrawText(GetCaption(), client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    if (state & CDIS_FOCUS) {
        const TRect focus = client.Shrunk(kFrameWidth);
        DrawFocusRect(draw.hdc, &focus);
    }
    return CDRF_SKIPDEFAULT;
}

bool TButton::TakesEnter() const
{
    const TCustomForm* form = GetParentForm();
    const auto* focusedButton = form ? dynamic_cast<const TButton*>(form->GetActiveControl()) : nullptr;
    return focusedButton ? focusedButton == this : fDefault;
}

void TButton::ActiveControlChanged()
{
    const LONG type = TakesEnter() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (HandleAllocated() && (GetWindowLongW(GetHandle(), GWL_STYLE) & BS_TYPEMASK) != type)
        Send(BM_SETSTYLE, type, TRUE);
}

bool TButton::DialogKey(WORD key, TShiftState shift)
{
    if (!shift.Empty() || !(key == VK_RETURN ? TakesEnter() : key == VK_ESCAPE && fCancel))
        return false;
    Click();
    return true;
}

bool TButton::DialogChar(wchar_t character)
{
    if (!IsAccel(character, GetText()))
        return false;
    Click();
    return true;
}

ButtonGlyph::ButtonGlyph(TControl& button) : fButton(button)
{
    fGlyph.OnChange = Bind<&ButtonGlyph::GlyphChanged>(this);
}

void ButtonGlyph::SetNumGlyphs(int count)
{
    fNumGlyphs = std::clamp(count, 1, 4);
    fButton.Invalidate();
}

void ButtonGlyph::SetLayout(TButtonLayout layout)
{
    fLayout = layout;
    fButton.Invalidate();
}

void ButtonGlyph::SetSpacing(int spacing)
{
    fSpacing = spacing;
    fButton.Invalidate();
}

void ButtonGlyph::PaintButton(HDC target, int state)
{
    TCanvas canvas(target);
    const TRect client = fButton.GetClientRect();
    if (state != 0)
        PaintButtonFrame(canvas, client, state);
    canvas.SetFont(fButton.GetFont());
    if (!fButton.GetEnabled())
        canvas.GetFont()->SetColor(clGrayText);

    const UnicodeString caption = fButton.GetText();
    const SIZE text = caption.IsEmpty() ? SIZE{} : canvas.MeasureText(caption, 0, DT_SINGLELINE);
    SIZE glyph{Scaled(fGlyph.GetWidth() / fNumGlyphs), Scaled(fGlyph.GetHeight())};
    if (const int room = std::max(client.Height() - 2, 1); glyph.cy > room)
        glyph = {MulDiv(glyph.cx, room, glyph.cy), room};
    const int gap = caption.IsEmpty() || fGlyph.IsEmpty() ? 0 : fSpacing;

    // Both start in the middle, and each moves aside by half of what the other needs.
    const int dx = fLayout == blGlyphLeft ? -1 : fLayout == blGlyphRight ? 1 : 0;
    const int dy = fLayout == blGlyphTop ? -1 : fLayout == blGlyphBottom ? 1 : 0;
    const auto place = [&](SIZE size, SIZE other, int side) {
        return Bounds((client.Width() - size.cx + side * dx * (other.cx + gap)) / 2,
                      (client.Height() - size.cy + side * dy * (other.cy + gap)) / 2, size.cx, size.cy);
    };
    PaintGlyph(target, place(glyph, text, 1));
    canvas.DrawText(caption, place(text, glyph, -1), DT_SINGLELINE | DT_NOCLIP);
}

void ButtonGlyph::PaintGlyph(HDC target, const TRect& rect) const
{
    TBitmap glyph;
    glyph.Assign(&fGlyph);
    glyph.SetTransparent(true);
    const int width = glyph.GetWidth() / fNumGlyphs;
    const bool enabled = fButton.GetEnabled();
    const bool hasDisabledGlyph = fNumGlyphs > 1;
    glyph.DrawPart(target, rect, Bounds(!enabled && hasDisabledGlyph ? width : 0, 0, width, glyph.GetHeight()),
                   enabled || hasDisabledGlyph ? kOpaque : kDisabledOpacity);
}

DEFINE_CLASS(TBitBtn)
{
    PUBLISH_PROPERTY(Kind);
    PublishGlyph(published);
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    static constexpr TModalResult kResults[] = {mrNone, mrOk, mrCancel, mrYes, mrNo};
    fKind = kind;
    if (kind == bkCustom)
        return;
    SetModalResult(kResults[kind]);
    SetDefault(kind == bkOK || kind == bkYes);
    SetCancel(!GetDefault());
}

void TBitBtn::CreateParams(TCreateParams& params)
{
    TButton::CreateParams(params);
    params.Style |= BS_OWNERDRAW;
}

void TBitBtn::Dispatch(TMessage& message)
{
    // An owner-drawn button would take two quick clicks for one double click.
    if (message.Msg == WM_LBUTTONDBLCLK)
        message.Msg = WM_LBUTTONDOWN;
    if (message.Msg == CM_MOUSEENTER || message.Msg == CM_MOUSELEAVE)
        Invalidate();
    if (message.Msg == WM_ERASEBKGND)
        message.Result = TRUE;
    else
        TButton::Dispatch(message);
}

void TBitBtn::DrawItem(const DRAWITEMSTRUCT& item)
{
    const int state = !GetEnabled()                   ? PBS_DISABLED
                      : item.itemState & ODS_SELECTED ? PBS_PRESSED
                      : IsUnderMouse()                ? PBS_HOT
                      : TakesEnter()                  ? PBS_DEFAULTED
                                                      : PBS_NORMAL;
    TBitmap buffer(GetWidth(), GetHeight());
    TCanvas* canvas = buffer.GetCanvas();
    canvas->SetBrush(GetBrush());
    canvas->FillRect(GetClientRect());
    PaintButton(canvas->GetHandle(), state);
    if ((item.itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS) {
        const TRect focus = GetClientRect().Shrunk(kFrameWidth);
        DrawFocusRect(canvas->GetHandle(), &focus);
    }
    buffer.Draw(item.hDC, GetClientRect());
}

DEFINE_CLASS(TSpeedButton)
{
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(Flat);
    PublishGlyph(published);
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), ButtonGlyph(static_cast<TControl&>(*this))
{
    InitSize(23, 22);
}

void TSpeedButton::Dispatch(TMessage& message)
{
    if (message.Msg != WM_MOUSEMOVE)
        Invalidate();
    TGraphicControl::Dispatch(message);
}

void TSpeedButton::Paint()
{
    int state = fFlat ? 0 : GetEnabled() ? PBS_NORMAL : PBS_DISABLED;
    if (GetEnabled() && IsUnderMouse())
        state = IsPressed() ? PBS_PRESSED : PBS_HOT;
    PaintButton(GetCanvas()->GetHandle(), state);
}

bool TSpeedButton::DialogChar(wchar_t character)
{
    if (!IsAccel(character, GetText()))
        return false;
    Click();
    return true;
}

DEFINE_CLASS(TCheckBox)
{
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(AllowGrayed);
    PUBLISH_PROPERTY(Checked);
    PUBLISH_PROPERTY(State);
    PUBLISH_PROPERTY(WordWrap);
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner)
{
    InitSize(97, 17);
    SetTabStop(true);
}

void TCheckBox::SetState(TCheckBoxState state)
{
    if (std::exchange(fState, state) == state)
        return;
    Send(BM_SETCHECK, state);
    if (!IsLoading())
        Click();
}

void TCheckBox::SetWordWrap(bool wrap)
{
    if (std::exchange(fWordWrap, wrap) != wrap)
        RecreateWnd();
}

void TCheckBox::Toggle()
{
    if (fState == cbUnchecked)
        SetState(fAllowGrayed ? cbGrayed : cbChecked);
    else
        SetChecked(fState == cbGrayed);
}

void TCheckBox::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WinClassName = WC_BUTTONW;
    params.Style |= BS_3STATE | (fWordWrap ? BS_MULTILINE : 0);
}

void TCheckBox::CreateWnd()
{
    TWinControl::CreateWnd();
    // A themed box ignores the colour of its text.
    if (IsCustomPaletteActive())
        SetWindowTheme(GetHandle(), L"", L"");
    Send(BM_SETCHECK, fState);
}

void TCheckBox::Command(WORD code)
{
    if (code == BN_CLICKED)
        Toggle();
}

bool TCheckBox::DialogChar(wchar_t character)
{
    if (!IsAccel(character, GetText()))
        return false;
    SetFocus();
    Toggle();
    return true;
}

} // namespace System
