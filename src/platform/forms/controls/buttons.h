#pragma once

#include "platform/forms/controls/win_control.h"
#include "platform/forms/graphics/bitmap.h"
#include "platform/forms/modal_result.h"

namespace System {

class FRAMEWORK_API TButton : public TWinControl {
    DECLARE_CLASS(TButton, TWinControl)

    explicit TButton(TComponent* owner);
    /// Gives the form the button's modal result, if it has one, and then raises OnClick.
    void Click() override;

    /// Enter clicks it, unless another button has the focus.
    bool GetDefault() const { return fDefault; }
    void SetDefault(bool isDefault);
    /// Esc clicks it.
    bool GetCancel() const { return fCancel; }
    void SetCancel(bool isCancel) { fCancel = isCancel; }
    TModalResult GetModalResult() const { return fModalResult; }
    void SetModalResult(TModalResult result) { fModalResult = result; }

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Command(WORD code) override;
    LRESULT Notify(NMHDR& header) override;
    void ActiveControlChanged() override;
    bool DialogKey(WORD key, TShiftState shift) override;
    bool DialogChar(wchar_t character) override;
    bool TakesEnter() const;

private:
    TModalResult fModalResult = mrNone;
    bool fDefault = false;
    bool fCancel = false;
};

PUBLISHED_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)

/// The picture of a bitmap button or a speed button, and its place beside the caption.
class FRAMEWORK_API ButtonGlyph {
public:
    /// Up to four pictures side by side, of which the second is shown when the button is disabled. The colour of the
    /// bottom-left pixel is transparent, unless the bitmap has an alpha channel.
    TBitmap* GetGlyph() { return &fGlyph; }
    void SetGlyph(const TBitmap* glyph) { fGlyph.Assign(glyph); }
    int GetNumGlyphs() const { return fNumGlyphs; }
    void SetNumGlyphs(int count);
    TButtonLayout GetLayout() const { return fLayout; }
    void SetLayout(TButtonLayout layout);
    /// Between glyph and caption.
    int GetSpacing() const { return fSpacing; }
    void SetSpacing(int spacing);

protected:
    explicit ButtonGlyph(TControl& button);
    /// `state` is one of the theme's PBS_ values; 0 leaves out the frame.
    void PaintButton(HDC target, int state);

private:
    void GlyphChanged(TObject*) { fButton.Invalidate(); }
    void PaintGlyph(HDC target, const TRect& rect) const;

    TControl& fButton;
    TBitmap fGlyph;
    int fNumGlyphs = 1;
    int fSpacing = Scaled(4);
    TButtonLayout fLayout = blGlyphLeft;
};

PUBLISHED_ENUM(TBitBtnKind, bkCustom, bkOK, bkCancel, bkYes, bkNo)

/// A button with a picture.
class FRAMEWORK_API TBitBtn : public TButton, public ButtonGlyph {
    DECLARE_CLASS(TBitBtn, TButton)

    explicit TBitBtn(TComponent* owner) : TButton(owner), ButtonGlyph(static_cast<TControl&>(*this)) {}
    /// A kind other than bkCustom sets the modal result and makes it the default or the cancel button.
    TBitBtnKind GetKind() const { return fKind; }
    void SetKind(TBitBtnKind kind);
    void Dispatch(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void ActiveControlChanged() override { Invalidate(); }
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    TBitBtnKind fKind = bkCustom;
};

/// A button without a window, which never takes the focus.
class FRAMEWORK_API TSpeedButton : public TGraphicControl, public ButtonGlyph {
    DECLARE_CLASS(TSpeedButton, TGraphicControl)

    explicit TSpeedButton(TComponent* owner);
    /// A flat button shows its frame only under the mouse.
    bool GetFlat() const { return fFlat; }
    void SetFlat(bool flat) { SetAndRepaint(fFlat, flat); }
    void Dispatch(TMessage& message) override;

protected:
    void Paint() override;
    bool DialogChar(wchar_t character) override;

private:
    bool fFlat = false;
};

PUBLISHED_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)

/// OnClick is raised by every change of its state, also by one that code makes.
class FRAMEWORK_API TCheckBox : public TWinControl {
    DECLARE_CLASS(TCheckBox, TWinControl)

    explicit TCheckBox(TComponent* owner);
    TCheckBoxState GetState() const { return fState; }
    void SetState(TCheckBoxState state);
    bool GetChecked() const { return fState == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    bool GetAllowGrayed() const { return fAllowGrayed; }
    void SetAllowGrayed(bool allow) { fAllowGrayed = allow; }
    bool GetWordWrap() const { return fWordWrap; }
    void SetWordWrap(bool wrap);
    /// Goes to the next state, as a click does.
    void Toggle();

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Command(WORD code) override;
    bool DialogChar(wchar_t character) override;

private:
    TCheckBoxState fState = cbUnchecked;
    bool fAllowGrayed = false;
    bool fWordWrap = false;
};

} // namespace System
