#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace System {

/// A string resource of the calling module, or else of the program. Empty when neither has it.
inline UnicodeString LoadStr(int id)
{
    for (const HMODULE module : {reinterpret_cast<HMODULE>(&__ImageBase), GetModuleHandleW(nullptr)}) {
        // With a size of 0 Windows hands out a pointer to the resource itself, which is not terminated.
        const wchar_t* text = nullptr;
        if (const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0); length > 0)
            return {text, length};
    }
    return {};
}

} // namespace System
