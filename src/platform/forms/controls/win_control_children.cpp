// A windowed control as a container: its children, their layout, and the focus.

#include "platform/forms/components/list_access.h"
#include "platform/forms/form.h"
#include "platform/rtl/scope_exit.h"

namespace System {
namespace {

/// How far from its side a control lies, which decides its place in the stack.
int DistanceFromSide(const TControl* control)
{
    const TRect bounds = control->GetBoundsRect();
    switch (control->GetAlign()) {
    case alTop: return bounds.top;
    case alBottom: return -bounds.bottom;
    case alLeft: return bounds.left;
    case alRight: return -bounds.right;
    default: return 0;
    }
}

/// Cuts the control's share off the free room.
TRect TakeRoom(TRect& room, const TControl* control)
{
    TRect share = room;
    switch (control->GetAlign()) {
    case alTop: room.top = share.bottom = room.top + control->GetHeight(); break;
    case alBottom: room.bottom = share.top = room.bottom - control->GetHeight(); break;
    case alLeft: room.left = share.right = room.left + control->GetWidth(); break;
    case alRight: room.right = share.left = room.right - control->GetWidth(); break;
    default: break;
    }
    return share;
}

} // namespace

TControl* TWinControl::GetControl(int index) const
{
    return fControls[CheckedIndex(index, fControls.size())];
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    return control && (control == this || ContainsControl(control->fParent));
}

TGraphicControl* TWinControl::GraphicControlAt(TPoint point) const
{
    for (auto child = fControls.rbegin(); child != fControls.rend(); ++child)
        if ((*child)->GetVisible() && (*child)->fBounds.Contains(point))
            if (auto* graphic = dynamic_cast<TGraphicControl*>(*child))
                return graphic;
    return nullptr;
}

void TWinControl::InsertChild(TControl* control)
{
    fControls.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        fTabList.push_back(windowed);
    control->fParent = this;
    control->RememberAnchorOrigin();
    control->FollowParent();
    control->Invalidate();
    ControlAdded(control);
    Realign();
}

void TWinControl::RemoveChild(TControl* control)
{
    if (fCaptureControl == control)
        ReleaseCapture();
    if (fHotControl == control)
        fHotControl = nullptr;
    control->Invalidate();
    std::erase(fControls, control);
    std::erase(fTabList, control);
    control->fParent = nullptr;
    if (IsDestroying())
        return;
    ControlRemoved(control);
    Realign();
}

void TWinControl::ParentChanging()
{
    GiveUpFocus();
    DestroyHandle();
}

void TWinControl::ParentChanged()
{
    UpdateShowing();
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    AlignTree();
    UpdateShowing();
}

void TWinControl::EnableAlign()
{
    --fAlignLocks;
    AlignTree();
}

bool TWinControl::IsAlignSuspended() const
{
    return fAlignLocks > 0 || IsLoading() || IsDestroying() || (fParent && fParent->IsAlignSuspended());
}

void TWinControl::AlignTree()
{
    if (IsAlignSuspended())
        return;
    Realign();
    for (TWinControl* child : std::vector(fTabList))
        child->AlignTree();
}

void TWinControl::AlignControls(TControl* moved)
{
    if (fAligning || IsAlignSuspended())
        return;
    const ScopedValue aligning(fAligning, true);
    ArrangeControls(moved);
}

void TWinControl::ArrangeControls(TControl* moved)
{
    // A control that was moved to the very place of another goes first.
    std::vector<TControl*> controls = fControls;
    std::ranges::stable_sort(controls, {}, [moved](const TControl* control) {
        return std::tuple(control->GetAlign(), DistanceFromSide(control), control != moved);
    });

    const TRect client = GetClientRect();
    TRect room = GetLayoutRect();
    for (TControl* control : controls) {
        if (control->GetAlign() == alNone) {
            PlaceControl(control, control->AnchoredBounds({client.Width(), client.Height()}));
        } else {
            // A hidden control takes no room, but keeps up with the size, so that anchors inside it work.
            TRect unused = room;
            PlaceControl(control, TakeRoom(control->GetVisible() ? room : unused, control));
        }
    }
}

void TWinControl::PlaceControl(TControl* control, const TRect& bounds)
{
    if (bounds == control->fBounds)
        return;
    const ScopedValue byLayout(control->fBeingLaidOut, true);
    control->SetBoundsRect(bounds);
}

int TWinControl::GetTabOrder() const
{
    return fParent ? IndexIn(fParent->fTabList, this) : -1;
}

void TWinControl::SetTabOrder(int order)
{
    if (!fParent)
        return;
    std::vector<TWinControl*>& list = fParent->fTabList;
    std::erase(list, this);
    list.insert(list.begin() + std::clamp(order, 0, static_cast<int>(list.size())), this);
}

void TWinControl::CollectTabOrder(std::vector<TWinControl*>& controls) const
{
    for (TWinControl* child : fTabList) {
        controls.push_back(child);
        child->CollectTabOrder(controls);
    }
}

bool TWinControl::CanFocus() const
{
    if (!fParent)
        return GetParentForm() != nullptr;
    return GetVisible() && GetEnabled() && fParent->CanFocus();
}

bool TWinControl::Focused() const
{
    return fHandle && FindContainingControl(GetFocus()) == this;
}

void TWinControl::SetFocus()
{
    TCustomForm* form = GetParentForm();
    if (!form)
        throw EInvalidOperation(L"A control that lies on no form cannot have the focus");
    if (form != this)
        form->SetActiveControl(this);
    if (form->GetVisible() && form->fHandle && IsWindowEnabled(form->fHandle) && GetActiveWindow() != form->fHandle)
        SetActiveWindow(form->fHandle);
}

void TWinControl::FocusReceived()
{
    if (TCustomForm* form = GetParentForm(); form && !form->IsDestroying())
        form->FocusMovedTo(form == this ? nullptr : this);
}

void TWinControl::GiveUpFocus()
{
    if (TCustomForm* form = GetParentForm(); form && form != this)
        form->ControlLost(this);
}

bool TWinControl::WantsKey(WORD key) const
{
    const LRESULT wanted = Send(WM_GETDLGCODE);
    return (key == VK_TAB && (wanted & DLGC_WANTTAB)) ||
           (key >= VK_LEFT && key <= VK_DOWN && (wanted & DLGC_WANTARROWS));
}

bool TWinControl::DialogKey(WORD key, TShiftState shift)
{
    return std::ranges::any_of(std::vector(fControls), [&](TControl* child) {
        return child->GetVisible() && child->GetEnabled() && child->DialogKey(key, shift);
    });
}

bool TWinControl::DialogChar(wchar_t character)
{
    return std::ranges::any_of(std::vector(fControls), [&](TControl* child) {
        return child->GetVisible() && child->GetEnabled() && child->DialogChar(character);
    });
}

} // namespace System
