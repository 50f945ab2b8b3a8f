#pragma once

#include "platform/forms/graphics/geometry.h"

namespace BTL {

/// Where control lines go, in pixels of the screen.
struct CLineLayout {
    static constexpr int kComputed = 0;
    static constexpr int kBehindControl = -1; ///< For `unitLeft`: each unit text follows its own control.

    int top = Scaled(4); ///< Of the next line.
    int lineGap = Scaled(4);
    int left = Scaled(4); ///< Of the captions.
    int controlLeft = kComputed;
    int unitLeft = kComputed;
    int minControlLeft = 0;
    int captionGap = Scaled(4);
    int unitGap = Scaled(4);
};

struct CGridLayout {
    int columns = 0;
    int rows = 0;
    int cellTop = Scaled(4); ///< Of a line inside its cell.
    CLineLayout line;
};

} // namespace BTL
