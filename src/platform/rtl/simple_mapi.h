#pragma once

#include "platform/rtl/api.h"
#include "platform/rtl/win32.h"

#include <mapi.h>

namespace System {

/// Loads the system's Simple MAPI library on first use. Without one the result is MAPI_E_FAILURE.
FRAMEWORK_API ULONG MapiSendMail(LHANDLE logon, HWND parent, MapiMessage& message, FLAGS flags, ULONG reserved);

} // namespace System
