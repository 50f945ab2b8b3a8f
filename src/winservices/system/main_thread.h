#pragma once

#include "platform/rtl/api.h"

#include <functional>

namespace BTL {

BTL_API bool IsTheCurrentThreadTheMainThread();

/// Runs the work, if there is any, on the main thread and returns after it. The main thread must not be waiting for the
/// caller.
BTL_API void SynchronizeWithMainThread(const std::function<void()>& work);

} // namespace BTL
