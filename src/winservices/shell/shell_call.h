#pragma once

#include "platform/forms/application.h"

namespace WIN {

/// The shell's results up to this one are error codes.
inline constexpr INT_PTR kLastShellError = 32;

/// The owner for the windows that the shell may show; none without an application object.
inline HWND MainWindow()
{
    return Application ? Application->GetHandle() : nullptr;
}

} // namespace WIN
