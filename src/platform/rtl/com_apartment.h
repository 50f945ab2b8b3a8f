#pragma once

#include "platform/rtl/api.h"
#include "platform/rtl/win32.h"

namespace System {

/// Makes COM usable on this thread for its lifetime. An apartment that the host has chosen stays as it is.
class ComApartment {
public:
    ComApartment() = default;
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment()
    {
        if (SUCCEEDED(fResult))
            CoUninitialize();
    }

private:
    HRESULT fResult = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
};

} // namespace System
