#pragma once

#include "platform/forms/controls/control.h"

namespace System {

/// How a control's window is to be made.
struct TCreateParams {
    /// A class of Windows; null for a window that the control paints itself, which is named after the control's class.
    const wchar_t* WinClassName = nullptr;
    DWORD Style = 0;
    DWORD ExStyle = 0;
};

/// A handler consumes the key by setting it to 0.
using TKeyEvent = Closure<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = Closure<void(TObject* sender, wchar_t& key)>;

/// A control with a window, which can have the focus and children. The object holds the state; the window is made
/// when it is needed and can be made again.
class FRAMEWORK_API TWinControl : public TControl {
    DECLARE_CLASS(TWinControl, TControl)

    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    /// Makes the window, and those of the parents, when there is none yet.
    HWND GetHandle();
    bool HandleAllocated() const { return fHandle != nullptr; }
    /// For changes that Windows accepts only at creation. Does nothing without a window.
    void RecreateWnd();

    /// The children, from back to front.
    const std::vector<TControl*>& GetControls() const { return fControls; }
    int GetControlCount() const { return static_cast<int>(fControls.size()); }
    TControl* GetControl(int index) const;
    /// Whether `control` is this one or lies inside it, at any depth.
    bool ContainsControl(const TControl* control) const;
    /// The foremost visible child without a window at that point of the client area, or null.
    TGraphicControl* GraphicControlAt(TPoint point) const;
    /// Brings a child into view, where the container hides some of its children.
    virtual void ShowControl(TControl* /*control*/) {}

    /// Between these two the children are not laid out. They nest.
    void DisableAlign() { ++fAlignLocks; }
    void EnableAlign();
    void Realign() { AlignControls(nullptr); }

    bool GetTabStop() const { return fTabStop; }
    void SetTabStop(bool stop) { fTabStop = stop; }
    /// The place among the parent's windowed children, at first the order they were added in; -1 without parent.
    int GetTabOrder() const;
    void SetTabOrder(int order);
    /// Visible and enabled, as are its parents below the form.
    bool CanFocus() const;
    bool Focused() const;
    /// Makes it the active control of its form. Raises EInvalidOperation when it cannot have the focus.
    void SetFocus();

    TRect GetClientRect() const override;
    TPoint ClientToScreen(TPoint point) override;
    UnicodeString GetText() const override;
    void BringToFront() override;
    void SendToBack() override;
    void Invalidate() override;
    void Update() override;
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    void Loaded() override;
    void TextChanged(const UnicodeString& text) override;
    void FontChanged() override;
    void ColorChanged() override;
    void BoundsChanged(const TRect& old) override;
    void ParentChanging() override;
    void ParentChanged() override;
    bool DialogKey(WORD key, TShiftState shift) override;
    bool DialogChar(wchar_t character) override;
    bool ClicksByMouse() const override { return !fIsNative; }

    /// Also asked for the size of the frame while there is no window, so it must change nothing.
    virtual void CreateParams(TCreateParams& params);
    /// Makes the window. An override calls the inherited version, and then gives the window the object's state.
    virtual void CreateWnd();
    /// Called before the window goes: takes from it the state that the user can change.
    virtual void SaveWindowState() {}
    void DestroyHandle();
    /// Sends to the window; without one it does nothing and gives 0.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    /// The text in the window, which must exist.
    UnicodeString GetWindowContents() const;
    /// What border, caption and menu add to the client area.
    virtual SIZE GetFrameSize() const;
    /// Shows or hides the window, according to the control's state.
    virtual void UpdateShowing();
    /// True for controls whose text the user changes in the window.
    virtual bool WindowHoldsText() const { return false; }

    /// The control's own WM_COMMAND, WM_NOTIFY and WM_DRAWITEM, which its parent hands back.
    virtual void Command(WORD /*code*/) {}
    virtual LRESULT Notify(NMHDR& /*header*/) { return 0; }
    virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}
    /// For a window that is not of a class of Windows: paints over the background, under the children.
    virtual void PaintWindow(HDC /*target*/) {}

    /// The part of the client area that aligned children share.
    virtual TRect GetLayoutRect() const { return GetClientRect(); }
    /// Places the children. `moved`, when not null, is the child whose change is the cause.
    virtual void ArrangeControls(TControl* moved);
    /// For ArrangeControls(): sets a child's bounds without making them the origin of its anchors.
    static void PlaceControl(TControl* control, const TRect& bounds);
    /// The child is partly destroyed when it leaves by being freed.
    virtual void ControlAdded(TControl* /*control*/) {}
    virtual void ControlRemoved(TControl* /*control*/) {}

    virtual void DoEnter() { OnEnter(this); }
    virtual void DoExit() { OnExit(this); }
    virtual void KeyDown(WORD& key, TShiftState shift) { OnKeyDown(this, key, shift); }
    virtual void KeyUp(WORD& key, TShiftState shift) { OnKeyUp(this, key, shift); }
    virtual void KeyPress(wchar_t& key) { OnKeyPress(this, key); }
    /// Whether the control itself uses Tab, Enter, Esc or an arrow key, so that the form must leave it alone.
    virtual bool WantsKey(WORD key) const;
    /// Called on all windowed controls of a form when another one has become active.
    virtual void ActiveControlChanged() {}
    /// Called when Tab, a mnemonic or the opening of the form has made it the active control.
    virtual void EnteredByKeyboard() {}
    /// Tells the form that the control has received the focus.
    void FocusReceived();
    /// Appends the windowed controls inside this one, in tab order.
    void CollectTabOrder(std::vector<TWinControl*>& controls) const;

private:
    friend class TControl;
    friend class TCustomForm;

    static LRESULT CALLBACK WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    void InsertChild(TControl* control);
    void RemoveChild(TControl* control);
    bool IsAlignSuspended() const;
    void AlignControls(TControl* moved);
    void AlignTree();
    void ReleaseHandle();
    void Restack();
    void GiveUpFocus();
    bool ColorChild(TMessage& message);
    bool ReflectToChild(TMessage& message);
    bool RouteMouse(TMessage& message);
    void SetHotControl(TControl* control);
    bool SetMouseCursor(HWND window, WORD hitTest);
    bool ShowContextMenu(LPARAM position);
    void PaintBuffered();
    void PaintContents(HDC target);

    HWND fHandle = nullptr;
    std::vector<TControl*> fControls;
    std::vector<TWinControl*> fTabList;
    TControl* fHotControl = nullptr;
    TControl* fCaptureControl = nullptr;
    int fAlignLocks = 0;
    bool fAligning = false;
    bool fIsNative = false;
    bool fTabStop = false;
};

/// The control of a window, or null.
FRAMEWORK_API TWinControl* FindControl(HWND window);
/// The same for a window that may also be an inner part of a control.
FRAMEWORK_API TWinControl* FindContainingControl(HWND window);

/// A windowed control that paints itself, without flicker.
class FRAMEWORK_API TCustomControl : public TWinControl {
    DECLARE_CLASS(TCustomControl, TWinControl)

    using TWinControl::TWinControl;
    /// Has the control's font. Measures at any time, and draws during Paint().
    TCanvas* GetCanvas() { return &fCanvas; }

protected:
    /// The canvas has the control's font and colour, and the background is filled.
    virtual void Paint() {}
    void PaintWindow(HDC target) override;
    void FontChanged() override;

private:
    TCanvas fCanvas;
};

} // namespace System
