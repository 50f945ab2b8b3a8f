#pragma once

#include "platform/rtl/api.h"
#include "platform/rtl/win32.h"

#include <functional>

namespace System {

/// The thread that loaded the framework: the host's user-interface thread.
extern FRAMEWORK_API const DWORD MainThreadID;

struct FRAMEWORK_API TThread {
    /// Runs the work on the main thread and waits for it; what it throws is thrown here. The main thread must be
    /// retrieving messages, in whatever loop.
    static void Synchronize(const std::function<void()>& work);
};

} // namespace System
