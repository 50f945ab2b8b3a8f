#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

namespace System {

/// Windows' own text for an error code, without the final line break; the number where it has none.
FRAMEWORK_API UnicodeString SysErrorMessage(DWORD code);

/// Calls a Windows function that fills a buffer, with a larger one until the text fits. `fill(buffer, size)` returns
/// the text's length, or at least `size - 2` when it was cut: the functions differ in how they count terminators.
template <typename Fill>
UnicodeString ReadGrowing(Fill fill)
{
    UnicodeString text;
    for (DWORD size = 512;; size *= 4) {
        text.SetLength(static_cast<int>(size));
        const DWORD length = fill(text.data(), size);
        if (length < size - 2)
            return text.SetLength(static_cast<int>(length));
    }
}

} // namespace System
