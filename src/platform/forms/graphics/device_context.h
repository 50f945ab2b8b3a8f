#pragma once

#include "platform/rtl/unique_handle.h"

namespace System {

namespace Detail {
inline void CloseContext(HDC context)
{
    DeleteDC(context);
}
} // namespace Detail

using UniqueContext = UniqueResource<HDC, Detail::CloseContext>;

/// Compatible with the screen.
inline UniqueContext MakeMemoryContext()
{
    return UniqueContext(CreateCompatibleDC(nullptr));
}

/// Puts the selected objects, colours, origin and clipping of a device context back when the scope is left.
class [[nodiscard]] SavedContext {
public:
    explicit SavedContext(HDC context) : fContext(context), fState(SaveDC(context)) {}
    SavedContext(const SavedContext&) = delete;
    SavedContext& operator=(const SavedContext&) = delete;
    ~SavedContext() { RestoreDC(fContext, fState); }

private:
    HDC fContext;
    int fState;
};

} // namespace System
