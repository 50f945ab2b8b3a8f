#pragma once

#include "platform/forms/components/component.h"
#include "platform/forms/graphics/canvas.h"
#include "platform/forms/input.h"

namespace System {

class TCustomForm;
class TPopupMenu;
class TWinControl;

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

/// The framework's own messages, which reach Dispatch() after the change.
enum : UINT { CM_VISIBLECHANGED = 0xB000, CM_ENABLEDCHANGED, CM_MOUSEENTER, CM_MOUSELEAVE, CM_RELEASE };

PUBLISHED_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
PUBLISHED_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom)
using TAnchors = Set<TAnchorKind>;
/// Controls other than forms know the first two.
PUBLISHED_ENUM(TBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)

using TMouseEvent = Closure<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;

/// Limits for a control's size; 0 is no limit.
class FRAMEWORK_API TSizeConstraints : public TPersistent {
    DECLARE_CLASS(TSizeConstraints, TPersistent)

    int GetMinWidth() const { return fMinWidth; }
    void SetMinWidth(int width) { Change(fMinWidth, width); }
    int GetMaxWidth() const { return fMaxWidth; }
    void SetMaxWidth(int width) { Change(fMaxWidth, width); }
    int GetMinHeight() const { return fMinHeight; }
    void SetMinHeight(int height) { Change(fMinHeight, height); }
    int GetMaxHeight() const { return fMaxHeight; }
    void SetMaxHeight(int height) { Change(fMaxHeight, height); }
    SIZE Constrain(int width, int height) const;

    TNotifyEvent OnChange;

private:
    void Change(int& limit, int value);

    int fMinWidth = 0;
    int fMaxWidth = 0;
    int fMinHeight = 0;
    int fMaxHeight = 0;
};

/// Something that is seen inside a parent. A parent frees its children, whoever owns them.
class FRAMEWORK_API TControl : public TComponent {
    DECLARE_CLASS(TControl, TComponent)

    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* GetParent() const { return fParent; }
    void SetParent(TWinControl* parent);
    /// The form that the control is, or lies on; else null.
    TCustomForm* GetParentForm() const;

    int GetLeft() const { return fBounds.left; }
    int GetTop() const { return fBounds.top; }
    int GetWidth() const { return fBounds.Width(); }
    int GetHeight() const { return fBounds.Height(); }
    TRect GetBoundsRect() const { return fBounds; }
    void SetLeft(int left) { SetBounds(left, GetTop(), GetWidth(), GetHeight()); }
    void SetTop(int top) { SetBounds(GetLeft(), top, GetWidth(), GetHeight()); }
    void SetWidth(int width) { SetBounds(GetLeft(), GetTop(), width, GetHeight()); }
    void SetHeight(int height) { SetBounds(GetLeft(), GetTop(), GetWidth(), height); }
    void SetBoundsRect(const TRect& rect) { SetBounds(rect.left, rect.top, rect.Width(), rect.Height()); }
    /// Every change of position or size comes through here, also those of the layout.
    virtual void SetBounds(int left, int top, int width, int height);

    virtual TRect GetClientRect() const { return {0, 0, GetWidth(), GetHeight()}; }
    int GetClientWidth() const { return GetClientRect().Width(); }
    int GetClientHeight() const { return GetClientRect().Height(); }
    void SetClientWidth(int width) { SetWidth(GetWidth() - GetClientWidth() + width); }
    void SetClientHeight(int height) { SetHeight(GetHeight() - GetClientHeight() + height); }
    virtual TPoint ClientToScreen(TPoint point);

    /// Controls aligned to the same side are stacked by their present position, then in the order they were added.
    TAlign GetAlign() const { return fAlign; }
    void SetAlign(TAlign align);
    /// The parent's edges to which the control keeps its distance; with neither of a pair it keeps its relative place.
    TAnchors GetAnchors() const { return fAnchors; }
    void SetAnchors(TAnchors anchors);
    TSizeConstraints* GetConstraints() { return &fConstraints; }

    bool GetVisible() const { return fVisible; }
    virtual void SetVisible(bool visible);
    void Show();
    void Hide() { SetVisible(false); }
    /// Visible, and so are all its parents up to a form.
    bool IsShowing() const;
    virtual bool GetEnabled() const { return fEnabled; }
    virtual void SetEnabled(bool enabled);
    virtual void BringToFront();
    virtual void SendToBack();

    /// Text and caption are two names for one thing.
    virtual UnicodeString GetText() const { return fText; }
    void SetText(const UnicodeString& text);
    UnicodeString GetCaption() const { return GetText(); }
    void SetCaption(const UnicodeString& caption) { SetText(caption); }

    /// Font and colour follow the parent's until they are changed.
    TFont* GetFont() { return &fFont; }
    const TFont* GetFont() const { return &fFont; }
    void SetFont(const TFont* font) { fFont.Assign(font); }
    bool GetParentFont() const { return fParentFont; }
    void SetParentFont(bool follow);
    TColor GetColor() const { return fBrush.GetColor(); }
    void SetColor(TColor color);
    bool GetParentColor() const { return fParentColor; }
    void SetParentColor(bool follow);
    /// Solid, in the control's colour.
    const TBrush* GetBrush() const { return &fBrush; }

    TCursor GetCursor() const { return fCursor; }
    void SetCursor(TCursor cursor) { fCursor = cursor; }
    UnicodeString GetHint() const { return fHint; }
    void SetHint(const UnicodeString& hint) { fHint = hint; }
    /// Follows the parent's until it is set; off for a control without parent.
    bool GetShowHint() const;
    void SetShowHint(bool show) { fShowHint = show; }
    int GetHelpContext() const { return fHelpContext; }
    void SetHelpContext(int context) { fHelpContext = context; }
    TPopupMenu* GetPopupMenu() const { return fPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu);

    virtual void Invalidate();
    /// Paints at once what is invalid.
    virtual void Update();
    /// Invalidate() and Update().
    void Refresh();

    /// Does what a click of the user does.
    virtual void Click() { OnClick(this); }
    /// Calls Dispatch() directly, so exceptions pass to the caller.
    LRESULT Perform(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    /// Handles a message. An override passes on what it does not handle.
    virtual void Dispatch(TMessage& message);
    /// Receives what Dispatch() leaves, and gives it to Windows.
    virtual void DefaultHandler(TMessage& /*message*/) {}

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;

protected:
    void ComponentFreed(TComponent* component) override;
    void SetParentComponent(TComponent* parent) override;

    /// For constructors: the first size, given for 96 dots per inch.
    void InitSize(int width, int height) { fBounds = {0, 0, Scaled(width), Scaled(height)}; }
    /// Records the text that the user has made, without passing it on.
    void StoreText(const UnicodeString& text) { fText = text; }
    /// Sets a member, and repaints when that changed it.
    template <typename T>
    void SetAndRepaint(T& member, T value)
    {
        if (std::exchange(member, value) != value)
            Invalidate();
    }

    virtual void TextChanged(const UnicodeString& /*text*/) { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void ColorChanged() { Invalidate(); }
    /// Brings the screen in line with new bounds.
    virtual void BoundsChanged(const TRect& old);
    /// Called before the control leaves its parent and after it has joined the next.
    virtual void ParentChanging() {}
    virtual void ParentChanged() {}

    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    /// False for controls whose window reports its own clicks, or that have none.
    virtual bool ClicksByMouse() const { return true; }
    bool IsUnderMouse() const { return fUnderMouse; }
    /// Whether the left button went down on the control and is still held.
    bool IsPressed() const { return fPressed; }

    /// The form offers these to all its showing, enabled controls until one returns true: a key that the focused
    /// control has no use for, and a typed mnemonic.
    virtual bool DialogKey(WORD /*key*/, TShiftState /*shift*/) { return false; }
    virtual bool DialogChar(wchar_t /*character*/) { return false; }

private:
    friend class TWinControl;

    /// The bounds that code last gave the control, and the parent's client size at that time.
    struct AnchorOrigin {
        TRect bounds;
        SIZE parent;
    };

    void RememberAnchorOrigin();
    TRect AnchoredBounds(SIZE parent);
    void FollowParent();
    void ChangeColor(TColor color);
    void HandleFontChange(TObject* sender);
    void HandleConstraintsChange(TObject* sender);
    void HandleMouseDown(TMessage& message, TMouseButton button, bool isDouble);
    void HandleMouseUp(TMessage& message, TMouseButton button);

    TWinControl* fParent = nullptr;
    TPopupMenu* fPopupMenu = nullptr;
    TRect fBounds;
    std::optional<AnchorOrigin> fAnchorOrigin;
    TSizeConstraints fConstraints;
    TFont fFont;
    TBrush fBrush;
    UnicodeString fText;
    UnicodeString fHint;
    std::optional<bool> fShowHint;
    int fHelpContext = 0;
    TAnchors fAnchors{akLeft, akTop};
    TCursor fCursor = crDefault;
    TAlign fAlign = alNone;
    bool fVisible = true;
    bool fEnabled = true;
    bool fParentFont = true;
    bool fParentColor = true;
    bool fBeingLaidOut = false;
    bool fUnderMouse = false;
    bool fPressed = false;
};

/// A control without a window, painted by its parent.
class FRAMEWORK_API TGraphicControl : public TControl {
    DECLARE_CLASS(TGraphicControl, TControl)

    using TControl::TControl;
    /// Measures at any time, and draws during Paint().
    TCanvas* GetCanvas() { return &fCanvas; }

protected:
    /// The canvas has the control's font and colour, and the parent has painted the background.
    virtual void Paint() {}

private:
    friend class TWinControl;
    TCanvas fCanvas;
};

} // namespace System
