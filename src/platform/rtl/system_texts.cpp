#include "platform/rtl/system_texts.h"

#include "platform/rtl/format.h"

namespace System {

UnicodeString SysErrorMessage(DWORD code)
{
    wchar_t buffer[1024];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        buffer, std::size(buffer), nullptr);
    return length ? UnicodeString(buffer, static_cast<int>(length)).TrimRight() : FormatText(L"Error %lu", code);
}

} // namespace System
