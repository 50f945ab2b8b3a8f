#pragma once

#include "platform/rtl/metaclass.h"

namespace System {

/// Keeps the DLL of a class loaded until the process ends, because the framework holds on to the class or to an object
/// of it, and would otherwise call code that is gone.
inline void PinModuleOf(const TMetaClass* metaClass)
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const wchar_t*>(metaClass), &module);
}

} // namespace System
