// A form's focus, and the keys that make it a dialog.

#include "platform/forms/components/list_access.h"
#include "platform/forms/form.h"
#include "platform/forms/menus.h"

namespace System {
namespace {

/// Windows shows focus rectangles and mnemonics only once the keyboard has been used.
void ShowKeyboardCues(HWND form)
{
    SendMessageW(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
}

} // namespace

void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (control == this)
        control = nullptr;
    if (control && (!ContainsControl(control) || (!IsLoading() && !control->CanFocus())))
        throw EInvalidOperation(L"Cannot focus a disabled or invisible window");
    fActiveControl = control;
    FocusActiveControl();
}

void TCustomForm::FocusActiveControl()
{
    if (fHandle && GetActiveWindow() == fHandle && !IsDestroying())
        if (TWinControl* target = fActiveControl ? fActiveControl : this; !target->Focused())
            ::SetFocus(target->GetHandle());
}

void TCustomForm::FocusMovedTo(TWinControl* control)
{
    fActiveControl = control;
    std::vector<TWinControl*> controls;
    CollectTabOrder(controls);
    for (TWinControl* each : controls)
        each->ActiveControlChanged();
    if (fEnteredControl == control)
        return;

    if (TWinControl* left = std::exchange(fEnteredControl, nullptr)) {
        try {
            left->DoExit();
        } catch (...) {
            // A control that rejects its input keeps the focus.
            if (left->CanFocus())
                SetActiveControl(fEnteredControl = left);
            throw;
        }
    }
    // The handler may have sent the focus elsewhere.
    if (control && control == fActiveControl && !fEnteredControl) {
        fEnteredControl = control;
        control->DoEnter();
    }
}

/// The control is hidden, disabled, taken off the form or freed.
void TCustomForm::ControlLost(TWinControl* control)
{
    const bool wasActive = control->ContainsControl(fActiveControl);
    if (control->ContainsControl(fEnteredControl) && (control->IsDestroying() || !fEnteredControl->Focused()))
        fEnteredControl = nullptr;
    if (wasActive)
        SetActiveControl(nullptr);
}

/// The tab stop inside `within` that follows or precedes the active control; the first when none is active.
TWinControl* TCustomForm::FindNextControl(const TWinControl* within, bool forward) const
{
    std::vector<TWinControl*> controls;
    within->CollectTabOrder(controls);
    if (!forward)
        std::ranges::reverse(controls);
    std::ranges::rotate(controls, controls.begin() + (IndexIn(controls, fActiveControl) + 1));
    const auto next =
        std::ranges::find_if(controls, [](TWinControl* each) { return each->GetTabStop() && each->CanFocus(); });
    return next == controls.end() ? nullptr : *next;
}

void TCustomForm::EnterByKeyboard(TWinControl* control)
{
    if (!control)
        return;
    SetActiveControl(control);
    if (fActiveControl == control)
        control->EnteredByKeyboard();
}

void TCustomForm::SelectNext(bool forward)
{
    EnterByKeyboard(FindNextControl(this, forward));
}

/// Raises a key event on the previewing form and then on the target. True when a handler has consumed the key, or has
/// done away with the target.
template <typename Key, typename Raise>
bool TCustomForm::OfferKey(TWinControl* target, Key& key, Raise raise)
{
    const HWND window = target->GetHandle();
    const auto consumedBy = [&](TWinControl* receiver) {
        raise(receiver);
        return key == 0 || FindControl(window) != target;
    };
    return (fKeyPreview && target != this && consumedBy(this)) || consumedBy(target);
}

bool TCustomForm::HandleKeyMessage(TWinControl* target, MSG& message)
{
    auto key = static_cast<WORD>(message.wParam);
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return HandleKeyDown(target, key);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return OfferKey(target, key, [&](TWinControl* receiver) { receiver->KeyUp(key, KeyboardShiftState()); });
    case WM_CHAR: return HandleChar(target, message);
    case WM_SYSCHAR: return key != VK_SPACE && DialogChar(key);
    default: return false;
    }
}

bool TCustomForm::HandleKeyDown(TWinControl* target, WORD key)
{
    const TShiftState shift = KeyboardShiftState();
    if (key == VK_TAB || key == VK_MENU)
        ShowKeyboardCues(fHandle);
    return HandleShortCut(target, ShortCut(key, shift)) ||
           OfferKey(target, key, [&](TWinControl* receiver) { receiver->KeyDown(key, shift); }) ||
           HandleDialogKey(target, key, shift);
}

bool TCustomForm::HandleShortCut(TWinControl* target, TShortCut shortCut)
{
    for (const TControl* control = target; control; control = control->GetParent())
        if (control->GetPopupMenu() && control->GetPopupMenu()->ExecuteShortCut(shortCut))
            return true;
    return fMenu && fMenu->ExecuteShortCut(shortCut);
}

bool TCustomForm::HandleDialogKey(TWinControl* target, WORD key, TShiftState shift)
{
    const bool isArrow = key >= VK_LEFT && key <= VK_DOWN;
    if (shift.Contains(ssAlt) || (!isArrow && key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE))
        return false;
    if (key == VK_TAB && shift.Contains(ssCtrl))
        return DialogKey(key, shift);
    if (target->WantsKey(key))
        return false;

    if (key == VK_TAB)
        SelectNext(!shift.Contains(ssShift));
    else if (isArrow)
        EnterByKeyboard(FindNextControl(target->GetParent() ? target->GetParent() : this, key >= VK_RIGHT));
    else
        return DialogKey(key, shift);
    return true;
}

bool TCustomForm::HandleChar(TWinControl* target, MSG& message)
{
    auto character = static_cast<wchar_t>(message.wParam);
    if (OfferKey(target, character, [&](TWinControl* receiver) { receiver->KeyPress(character); }))
        return true;
    message.wParam = character;
    // Where nothing can be typed, a mnemonic needs no Alt.
    const bool takesText = SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS);
    return !takesText && character > L' ' && DialogChar(character);
}

} // namespace System
