/*
 * Takes input away from the thread's usable windows for the lifetime of a scope object and gives
 * it back to the same windows afterwards, and picks the window that a new dialog should stand
 * over.
 */
#include "platform/forms/modal_scope.h"

#include "platform/forms/application.h"

namespace System {
namespace {

// Windows that are already disabled are left out, so an inner scope does not enable what an outer
// one has disabled.
BOOL CALLBACK CollectUsableWindow(HWND window, LPARAM list) noexcept
{
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

} // namespace

ModalScope::ModalScope(HWND exempt)
{
    if (const HWND capture = GetCapture())
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    EnumThreadWindows(GetCurrentThreadId(), CollectUsableWindow, reinterpret_cast<LPARAM>(&fDisabled));
    std::erase(fDisabled, exempt);
    for (const HWND window : fDisabled)
        EnableWindow(window, FALSE);
    if (Screen) {
        fCursor = Screen->GetCursor();
        Screen->SetCursor(crDefault);
    }
}

ModalScope::~ModalScope()
{
    // A control that has itself been disabled in the meantime stays so; a window without a control
    // is simply enabled.
    for (const HWND window : fDisabled)
        if (const TWinControl* control = FindControl(window); !control || control->GetEnabled())
            EnableWindow(window, TRUE);
    if (IsWindowVisible(fActive))
        SetActiveWindow(fActive);
    if (Screen)
        Screen->SetCursor(fCursor);
}

HWND DialogOwnerWindow()
{
    if (const HWND active = GetActiveWindow(); IsWindowVisible(active))
        return active;
    TForm* mainForm = Application ? Application->GetMainForm() : nullptr;
    return mainForm && mainForm->GetVisible() ? GetLastActivePopup(mainForm->GetHandle()) : nullptr;
}

} // namespace System
