#pragma once

#include "platform/forms/input.h"

#include <vector>

namespace System {

/// While a dialog is up: the thread's other windows are disabled, and the screen's wait cursor is suspended.
/// Afterwards the window that was active is so again.
class [[nodiscard]] ModalScope {
public:
    /// `exempt` is the dialog itself, or the owner that a dialog of Windows disables on its own.
    explicit ModalScope(HWND exempt);
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    ~ModalScope();

private:
    std::vector<HWND> fDisabled;
    HWND fActive = GetActiveWindow();
    TCursor fCursor = crDefault;
};

/// The window over which a new dialog should stand; possibly null.
HWND DialogOwnerWindow();

} // namespace System
