#pragma once

#include "platform/forms/controls/win_control.h"
#include "platform/forms/graphics/bitmap.h"

namespace System {

PUBLISHED_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)

class FRAMEWORK_API TCustomLabel : public TGraphicControl {
    DECLARE_CLASS(TCustomLabel, TGraphicControl)

    explicit TCustomLabel(TComponent* owner);

    TAlignment GetAlignment() const { return fAlignment; }
    void SetAlignment(TAlignment alignment) { SetAndRepaint(fAlignment, alignment); }
    TTextLayout GetLayout() const { return fLayout; }
    void SetLayout(TTextLayout layout) { SetAndRepaint(fLayout, layout); }
    /// On at first: the size follows the text; with word wrap only the height does.
    bool GetAutoSize() const { return fAutoSize; }
    void SetAutoSize(bool autoSize);
    bool GetWordWrap() const { return fWordWrap; }
    void SetWordWrap(bool wrap);
    /// Until it is set, a label is transparent as long as it has no colour of its own.
    bool GetTransparent() const { return fTransparent.value_or(GetParentColor()); }
    void SetTransparent(bool transparent);
    /// On at first: "&" marks a mnemonic, which focuses the focus control.
    bool GetShowAccelChar() const { return fShowAccelChar; }
    void SetShowAccelChar(bool show);
    TWinControl* GetFocusControl() const { return fFocusControl; }
    void SetFocusControl(TWinControl* control) { SetReference(fFocusControl, control); }

protected:
    void Paint() override;
    void Loaded() override;
    void ComponentFreed(TComponent* component) override;
    void TextChanged(const UnicodeString&) override { FitText(); }
    void FontChanged() override { FitText(); }
    void BoundsChanged(const TRect& old) override;
    bool DialogChar(wchar_t character) override;

private:
    UINT TextFlags() const;
    void FitText();

    TWinControl* fFocusControl = nullptr;
    std::optional<bool> fTransparent;
    TAlignment fAlignment = taLeftJustify;
    TTextLayout fLayout = tlTop;
    bool fAutoSize = true;
    bool fWordWrap = false;
    bool fShowAccelChar = true;
};

class FRAMEWORK_API TLabel : public TCustomLabel {
    DECLARE_CLASS(TLabel, TCustomLabel)
    using TCustomLabel::TCustomLabel;
};

PUBLISHED_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine)

/// A sunken line or frame.
class FRAMEWORK_API TBevel : public TGraphicControl {
    DECLARE_CLASS(TBevel, TGraphicControl)

    explicit TBevel(TComponent* owner);
    TBevelShape GetShape() const { return fShape; }
    void SetShape(TBevelShape shape) { SetAndRepaint(fShape, shape); }

protected:
    void Paint() override;

private:
    TBevelShape fShape = bsBox;
};

/// Shows a picture. Without one it is invisible, but still receives the mouse.
class FRAMEWORK_API TImage : public TGraphicControl {
    DECLARE_CLASS(TImage, TGraphicControl)

    explicit TImage(TComponent* owner);
    TPicture* GetPicture() { return &fPicture; }
    bool GetAutoSize() const { return fAutoSize; }
    void SetAutoSize(bool autoSize);
    bool GetCenter() const { return fCenter; }
    void SetCenter(bool center) { SetAndRepaint(fCenter, center); }
    bool GetStretch() const { return fStretch; }
    void SetStretch(bool stretch) { SetAndRepaint(fStretch, stretch); }
    /// Keeps the picture's proportions when it is stretched, and shrinks one that does not fit.
    bool GetProportional() const { return fProportional; }
    void SetProportional(bool proportional) { SetAndRepaint(fProportional, proportional); }
    bool GetTransparent() const { return fTransparent; }
    void SetTransparent(bool transparent);

protected:
    void Paint() override;

private:
    void PictureChanged(TObject* sender);
    TRect PictureRect() const;

    TPicture fPicture;
    bool fAutoSize = false;
    bool fCenter = false;
    bool fStretch = false;
    bool fProportional = false;
    bool fTransparent = false;
};

} // namespace System
