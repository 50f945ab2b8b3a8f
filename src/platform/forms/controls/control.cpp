/*
 * Keeps what every control has in common: its bounds, its place in the parent, and the font and
 * colour it may take from there. SetBounds() is the one way to a new position or size; it applies
 * the constraints, notes the anchor origin, repaints and, for an aligned control, has the parent
 * lay out again. Messages enter through Dispatch(), which turns mouse buttons into presses,
 * releases and clicks and leaves the rest to DefaultHandler(). Painting, capture and layout all
 * lean on the parent, so most methods do little or nothing without one.
 */
#include "platform/forms/controls/control.h"

#include "platform/forms/form.h"
#include "platform/forms/menus.h"
#include "platform/rtl/scope_exit.h"

#include <windowsx.h>

namespace System {
namespace {

struct Span {
    int start;
    int length;
};

/// Where a control lies along one axis after its parent has changed from `oldRoom` to `newRoom`.
Span Anchor(Span span, bool toStart, bool toEnd, int oldRoom, int newRoom)
{
    // With only the end anchored the span moves, with both it stretches, and with neither its
    // centre keeps its share of the room. For example, start 50 and length 20 in a room of 200
    // have their centre at 60; in a room of 300 that becomes 90, so the start is 80. An old room
    // of 0 has no shares, and the start then stays.
    const int growth = newRoom - oldRoom;
    if (toStart && toEnd)
        span.length += growth;
    else if (toEnd)
        span.start += growth;
    else if (!toStart && oldRoom > 0)
        span.start = MulDiv(span.start + span.length / 2, newRoom, oldRoom) - span.length / 2;
    return span;
}

TShiftState MouseShiftState(WPARAM keys)
{
    static constexpr std::pair<WPARAM, TShiftStateItem> kKeys[] = {
        {MK_SHIFT, ssShift}, {MK_CONTROL, ssCtrl}, {MK_LBUTTON, ssLeft}, {MK_RBUTTON, ssRight}, {MK_MBUTTON, ssMiddle}};
    // A mouse message carries no flag for Alt, so that key alone is read from the keyboard; the
    // others come from the message itself.
    TShiftState shift = KeyboardShiftState() * TShiftState{ssAlt};
    for (const auto& [flag, item] : kKeys)
        if (keys & flag)
            shift.Include(item);
    return shift;
}

} // namespace

DEFINE_CLASS(TSizeConstraints)
{
    PUBLISH_LENGTH(MinWidth);
    PUBLISH_LENGTH(MaxWidth);
    PUBLISH_LENGTH(MinHeight);
    PUBLISH_LENGTH(MaxHeight);
}

SIZE TSizeConstraints::Constrain(int width, int height) const
{
    // The minimum is applied last and so wins over a smaller maximum: with limits 100 and 80, a
    // value of 200 is first cut to 80 and then raised to 100. The final 0 keeps a size from
    // becoming negative.
    const auto limit = [](int value, int least, int most) {
        return std::max({most > 0 ? std::min(value, most) : value, least, 0});
    };
    return {limit(width, fMinWidth, fMaxWidth), limit(height, fMinHeight, fMaxHeight)};
}

void TSizeConstraints::Change(int& limit, int value)
{
    limit = value;
    OnChange(this);
}

DEFINE_CLASS(TControl)
{
    PUBLISH_LENGTH(Left);
    PUBLISH_LENGTH(Top);
    PUBLISH_LENGTH(Width);
    PUBLISH_LENGTH(Height);
    PUBLISH_PROPERTY(Align);
    PUBLISH_PROPERTY(Anchors);
    PUBLISH_PART(Constraints);
    PUBLISH_PROPERTY(Visible);
    PUBLISH_PROPERTY(Enabled);
    PUBLISH_PROPERTY(Color);
    PUBLISH_PROPERTY(ParentColor);
    // GetFont() has a const and a non-const overload, so the cast has to pick one.
    published.Property<static_cast<TFont* (TControl::*)()>(&TControl::GetFont), &TControl::SetFont>(L"Font");
    PUBLISH_PROPERTY(ParentFont);
    PUBLISH_PROPERTY(Cursor);
    PUBLISH_PROPERTY(Hint);
    PUBLISH_PROPERTY(ShowHint);
    PUBLISH_PROPERTY(HelpContext);
    PUBLISH_PROPERTY(PopupMenu);
    PUBLISH_EVENT(OnClick);
    PUBLISH_EVENT(OnDblClick);
    PUBLISH_EVENT(OnMouseDown);
    PUBLISH_EVENT(OnMouseUp);
    PUBLISH_EVENT(OnResize);
}

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    // Set on the brush directly, because SetColor() would end the following of the parent's
    // colour.
    fBrush.SetColor(clBtnFace);
    fFont.OnChange = Bind<&TControl::HandleFontChange>(this);
    fConstraints.OnChange = Bind<&TControl::HandleConstraintsChange>(this);
}

TControl::~TControl()
{
    MarkDestroying();
    if (fParent)
        fParent->RemoveChild(this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == fParent)
        return;
    // The walk starts at the new parent itself, so a control is also refused as its own parent. It
    // comes before any change, and a throw leaves the control where it was.
    for (const TControl* ancestor = parent; ancestor; ancestor = ancestor->fParent)
        if (ancestor == this)
            throw EInvalidOperation(L"A control cannot lie inside itself");

    ParentChanging();
    if (fParent)
        fParent->RemoveChild(this);
    if (parent)
        parent->InsertChild(this);
    ParentChanged();
}

void TControl::SetParentComponent(TComponent* parent)
{
    auto* container = dynamic_cast<TWinControl*>(parent);
    if (!container)
        throw EComponentError(L"A " + UnicodeString(parent->ClassName()) + L" cannot hold controls");
    SetParent(container);
}

TCustomForm* TControl::GetParentForm() const
{
    return fParent ? fParent->GetParentForm() : dynamic_cast<TCustomForm*>(const_cast<TControl*>(this));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const SIZE size = fConstraints.Constrain(width, height);
    const TRect old = std::exchange(fBounds, Bounds(left, top, size.cx, size.cy));
    // Taken before the comparison, so that a layout which changes nothing does not leave the flag
    // set for the next call from code.
    const bool byLayout = std::exchange(fBeingLaidOut, false);
    if (old == fBounds)
        return;

    // Bounds from the layout must not become the origin, or the rounding of each resize would add
    // to the last.
    if (!byLayout)
        RememberAnchorOrigin();
    BoundsChanged(old);
    // Skipped for the layout's own calls, which would otherwise start another layout from within.
    if (fParent && !byLayout && fAlign != alNone)
        fParent->AlignControls(this);
    if ((old.Width() != GetWidth() || old.Height() != GetHeight()) && !IsLoading() && !IsDestroying())
        OnResize(this);
}

void TControl::BoundsChanged(const TRect& old)
{
    if (fParent && fParent->HandleAllocated())
        InvalidateRect(fParent->GetHandle(), &old, FALSE);
    Invalidate();
}

// While the layout is held back the parent's size means nothing yet; AnchoredBounds() then takes it later.
void TControl::RememberAnchorOrigin()
{
    fAnchorOrigin.reset();
    if (fParent && !fParent->IsAlignSuspended())
        fAnchorOrigin = {fBounds, {fParent->GetClientWidth(), fParent->GetClientHeight()}};
}

TRect TControl::AnchoredBounds(SIZE parent)
{
    // Without an origin the present bounds are taken as belonging to this parent size. Growth is
    // then 0, and they come back unchanged.
    if (!fAnchorOrigin)
        fAnchorOrigin = {fBounds, parent};
    const auto& [bounds, old] = *fAnchorOrigin;
    const Span x =
        Anchor({bounds.left, bounds.Width()}, fAnchors.Contains(akLeft), fAnchors.Contains(akRight), old.cx, parent.cx);
    const Span y =
        Anchor({bounds.top, bounds.Height()}, fAnchors.Contains(akTop), fAnchors.Contains(akBottom), old.cy, parent.cy);
    return Bounds(x.start, y.start, x.length, y.length);
}

void TControl::HandleConstraintsChange(TObject*)
{
    SetBoundsRect(fBounds);
}

TPoint TControl::ClientToScreen(TPoint point)
{
    const TPoint inParent(point.x + GetLeft(), point.y + GetTop());
    return fParent ? fParent->ClientToScreen(inParent) : inParent;
}

void TControl::SetAlign(TAlign align)
{
    if (std::exchange(fAlign, align) == align)
        return;
    // Once the control is no longer aligned, its anchors count from the place it has now.
    RememberAnchorOrigin();
    if (fParent)
        fParent->Realign();
}

void TControl::SetAnchors(TAnchors anchors)
{
    fAnchors = anchors;
    RememberAnchorOrigin();
}

void TControl::SetVisible(bool visible)
{
    if (std::exchange(fVisible, visible) == visible)
        return;
    if (fParent && fAlign != alNone)
        fParent->AlignControls(this);
    Perform(CM_VISIBLECHANGED);
}

void TControl::Show()
{
    if (fParent)
        fParent->ShowControl(this);
    SetVisible(true);
    // Has an effect only where BringToFront() is overridden, since the one here returns at once
    // without a parent.
    if (!fParent)
        BringToFront();
}

bool TControl::IsShowing() const
{
    return fVisible && (fParent ? fParent->IsShowing() : GetParentForm() != nullptr);
}

void TControl::SetEnabled(bool enabled)
{
    if (std::exchange(fEnabled, enabled) != enabled)
        Perform(CM_ENABLEDCHANGED);
}

void TControl::BringToFront()
{
    if (!fParent)
        return;
    // The list runs from back to front, so the last control is the topmost.
    std::erase(fParent->fControls, this);
    fParent->fControls.push_back(this);
    Invalidate();
}

void TControl::SendToBack()
{
    if (!fParent)
        return;
    std::erase(fParent->fControls, this);
    fParent->fControls.insert(fParent->fControls.begin(), this);
    Invalidate();
}

void TControl::SetText(const UnicodeString& text)
{
    if (text == GetText())
        return;
    fText = text;
    TextChanged(text);
}

void TControl::SetParentFont(bool follow)
{
    fParentFont = follow;
    FollowParent();
}

void TControl::HandleFontChange(TObject*)
{
    // Any change to the font, also one made through GetFont(), makes it the control's own.
    fParentFont = false;
    FontChanged();
}

void TControl::SetColor(TColor color)
{
    fParentColor = false;
    ChangeColor(color);
}

void TControl::SetParentColor(bool follow)
{
    fParentColor = follow;
    FollowParent();
}

void TControl::ChangeColor(TColor color)
{
    if (color == GetColor())
        return;
    fBrush.SetColor(color);
    ColorChanged();
}

void TControl::FollowParent()
{
    if (fParent && fParentFont) {
        // Assign() calls HandleFontChange(), which clears the flag; the scope sets it again
        // afterwards. The colour needs no such guard, as ChangeColor() leaves its flag alone.
        const ScopedValue keepFollowing(fParentFont, true);
        fFont.Assign(&fParent->fFont);
    }
    if (fParent && fParentColor)
        ChangeColor(fParent->GetColor());
}

bool TControl::GetShowHint() const
{
    // A value set here wins, even false; otherwise the question climbs from parent to parent.
    return fShowHint.value_or(fParent && fParent->GetShowHint());
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    SetReference(fPopupMenu, menu);
}

void TControl::ComponentFreed(TComponent* component)
{
    // The menu is not owned, so the pointer must go when the menu does.
    if (component == fPopupMenu)
        fPopupMenu = nullptr;
}

void TControl::Invalidate()
{
    if (fParent && fParent->HandleAllocated())
        InvalidateRect(fParent->GetHandle(), &fBounds, FALSE);
}

void TControl::Update()
{
    if (fParent)
        fParent->Update();
}

void TControl::Refresh()
{
    Invalidate();
    Update();
}

LRESULT TControl::Perform(UINT id, WPARAM wParam, LPARAM lParam)
{
    TMessage message{id, wParam, lParam};
    Dispatch(message);
    return message.Result;
}

void TControl::Dispatch(TMessage& message)
{
    switch (message.Msg) {
    case WM_LBUTTONDOWN: return HandleMouseDown(message, mbLeft, false);
    case WM_RBUTTONDOWN: return HandleMouseDown(message, mbRight, false);
    case WM_MBUTTONDOWN: return HandleMouseDown(message, mbMiddle, false);
    // Windows sends this in place of the second button-down message, so it must count as a press
    // too, and its release clicks again.
    case WM_LBUTTONDBLCLK: return HandleMouseDown(message, mbLeft, true);
    case WM_RBUTTONDBLCLK: return HandleMouseDown(message, mbRight, true);
    case WM_MBUTTONDBLCLK: return HandleMouseDown(message, mbMiddle, true);
    case WM_LBUTTONUP: return HandleMouseUp(message, mbLeft);
    case WM_RBUTTONUP: return HandleMouseUp(message, mbRight);
    case WM_MBUTTONUP: return HandleMouseUp(message, mbMiddle);
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE: fUnderMouse = message.Msg == CM_MOUSEENTER; return;
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED: return Invalidate();
    default: return DefaultHandler(message);
    }
}

void TControl::HandleMouseDown(TMessage& message, TMouseButton button, bool isDouble)
{
    DefaultHandler(message);
    if (button == mbLeft && ClicksByMouse()) {
        auto* windowed = dynamic_cast<TWinControl*>(this);
        // A control without a window cannot capture the mouse, so its parent's window does, and
        // fCaptureControl records for whom. Capture lets the release arrive even when it happens
        // outside the control.
        if (TWinControl* host = windowed ? windowed : fParent) {
            SetCapture(host->GetHandle());
            host->fCaptureControl = this;
            fPressed = true;
        }
    }
    TShiftState shift = MouseShiftState(message.WParam);
    if (isDouble)
        shift.Include(ssDouble);
    MouseDown(button, shift, GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
    if (isDouble && button == mbLeft)
        OnDblClick(this);
}

// The click comes last, because its handler may free the control.
void TControl::HandleMouseUp(TMessage& message, TMouseButton button)
{
    // The coordinates are signed: under capture, a release one pixel left of the control gives x =
    // -1, which lies outside the client area and makes no click.
    const TPoint point(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
    // Cleared before ReleaseCapture(), which sends WM_CAPTURECHANGED before it returns.
    const bool wasPressed = button == mbLeft && std::exchange(fPressed, false);
    if (wasPressed)
        ReleaseCapture();
    MouseUp(button, MouseShiftState(message.WParam), point.x, point.y);
    if (wasPressed && GetClientRect().Contains(point))
        Click();
    else
        DefaultHandler(message);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseUp(this, button, shift, x, y);
}

DEFINE_CLASS(TGraphicControl) {}

} // namespace System
