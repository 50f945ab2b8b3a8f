#pragma once

#include "platform/rtl/api.h"
#include "platform/rtl/win32.h"

namespace System {

struct TPoint : POINT {
    constexpr TPoint(int atX = 0, int atY = 0) : POINT{atX, atY} {}
    constexpr TPoint(POINT point) : POINT(point) {}
    constexpr bool operator==(const TPoint& other) const { return x == other.x && y == other.y; }
};

/// `right` and `bottom` lie just outside.
struct TRect : RECT {
    constexpr TRect() : RECT{} {}
    constexpr TRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr TRect(const RECT& rect) : RECT(rect) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool Contains(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr TRect Moved(int dx, int dy) const { return TRect(left + dx, top + dy, right + dx, bottom + dy); }
    constexpr TRect Shrunk(int by) const { return TRect(left + by, top + by, right - by, bottom - by); }

    constexpr bool operator==(const TRect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

constexpr TRect Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

FRAMEWORK_API int ScreenPixelsPerInch();
/// A length given for 96 dots per inch, in the screen's pixels. Code that lays controls out passes its numbers
/// through here; designs are scaled when they are read.
FRAMEWORK_API int Scaled(int length);

} // namespace System
