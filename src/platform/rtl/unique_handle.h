#pragma once

#include "platform/rtl/api.h"
#include "platform/rtl/win32.h"

#include <utility>

namespace System {

/// Owns one Windows resource and gives it to `Close` at the end. Both null and INVALID_HANDLE_VALUE mean "none".
template <typename Handle, auto Close>
class UniqueResource {
public:
    UniqueResource() = default;
    explicit UniqueResource(Handle handle) : fHandle(handle) {}
    UniqueResource(UniqueResource&& other) noexcept : fHandle(other.release()) {}
    ~UniqueResource() { reset(); }

    UniqueResource& operator=(UniqueResource&& other) noexcept
    {
        reset(other.release());
        return *this;
    }

    explicit operator bool() const { return fHandle && static_cast<void*>(fHandle) != INVALID_HANDLE_VALUE; }
    Handle get() const { return fHandle; }
    Handle release() { return std::exchange(fHandle, nullptr); }

    void reset(Handle handle = nullptr)
    {
        if (*this)
            Close(fHandle);
        fHandle = handle;
    }

    /// For functions that return the resource through a parameter. Closes the present one first.
    Handle* put()
    {
        reset();
        return &fHandle;
    }

private:
    Handle fHandle = nullptr;
};

namespace Detail {
// The address of an imported function is no constant, so it cannot be a template argument itself.
// clang-format off
inline void CloseKernelHandle(HANDLE handle) { ::CloseHandle(handle); }
inline void CloseFind(HANDLE handle) { ::FindClose(handle); }
inline void CloseKey(HKEY key) { ::RegCloseKey(key); }
inline void CloseModule(HMODULE module) { ::FreeLibrary(module); }
inline void CloseGdiObject(HGDIOBJ object) { ::DeleteObject(object); }
inline void CloseIcon(HICON icon) { ::DestroyIcon(icon); }
// clang-format on
} // namespace Detail

using UniqueHandle = UniqueResource<HANDLE, Detail::CloseKernelHandle>;
using UniqueFindHandle = UniqueResource<HANDLE, Detail::CloseFind>;
using UniqueKey = UniqueResource<HKEY, Detail::CloseKey>;
using UniqueModule = UniqueResource<HMODULE, Detail::CloseModule>;
using UniqueIcon = UniqueResource<HICON, Detail::CloseIcon>;
template <typename Handle>
using UniqueGdiObject = UniqueResource<Handle, Detail::CloseGdiObject>;

} // namespace System
