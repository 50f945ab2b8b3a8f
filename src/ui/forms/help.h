#pragma once

#include "platform/forms/controls/win_control.h"

// These open the application's help file. An ".html" file goes to its associated program as a URL; that raises
// WIN::XWinError when there is no such program or it does not start.

namespace BTL {

/// Context 0 stands for the control's, and without one for the contents. The control may be null.
BTL_API void ExecHelp(TWinControl* control, int helpContext = 0);
BTL_API void ExecHelpFinder();

} // namespace BTL
