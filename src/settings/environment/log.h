#pragma once

#include "platform/rtl/strings.h"

namespace BTL {

/// At first the log is "Log.txt" beside the program. An empty name switches it off.
BTL_API void SetLogFile(const UnicodeString& path);

/// Appends one line in the system code page. Never reports a failure.
BTL_API void Log(const UnicodeString& text);

} // namespace BTL
