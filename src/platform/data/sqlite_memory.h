#pragma once

#include "platform/rtl/win32.h"

namespace System {

/// Has a SQLite DLL take its memory from the framework's memory manager, unless it has started already (then it keeps
/// its own). Call it before the DLL's first use. The framework then stays loaded, since the DLL keeps its functions.
void UseManagedMemory(HMODULE sqlite);

} // namespace System
