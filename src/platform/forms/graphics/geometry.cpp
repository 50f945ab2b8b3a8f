/*
 * Reads the screen's vertical resolution once, on first use, and scales lengths by it, rounding to
 * nearest.
 */
#include "platform/forms/graphics/geometry.h"

#include "platform/forms/graphics/device_context.h"

namespace System {

int ScreenPixelsPerInch()
{
    static const int pixels = GetDeviceCaps(MakeMemoryContext().get(), LOGPIXELSY);
    return pixels;
}

int Scaled(int length)
{
    return MulDiv(length, ScreenPixelsPerInch(), USER_DEFAULT_SCREEN_DPI);
}

} // namespace System
