#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

#include <memory>

namespace WIN {

/// The text of a Windows function `fill(buffer, size)` that cuts it to the buffer and returns its length.
template <typename Text = UnicodeString, typename Fill>
Text ReadBoundedText(unsigned size, Fill fill)
{
    const auto buffer = std::make_unique_for_overwrite<typename Text::value_type[]>(size);
    const auto length = fill(buffer.get(), size);
    return Text(buffer.get(), static_cast<int>(length));
}

/// The text of a Windows function `fill(buffer, size)` that returns its length, 0 for a failure, or the size that it
/// needs when the buffer is too small.
template <typename Fill>
UnicodeString ReadWholeText(Fill fill)
{
    UnicodeString text;
    for (DWORD size = MAX_PATH;;) {
        const DWORD length = fill(text.SetLength(size).data(), size);
        if (length < size)
            return text.SetLength(length);
        size = length + 1;
    }
}

/// Empty when the variable is not set.
inline UnicodeString ReadEnvironmentVariable(const wchar_t* name)
{
    return ReadWholeText([name](wchar_t* buffer, DWORD size) { return ::GetEnvironmentVariableW(name, buffer, size); });
}

} // namespace WIN
