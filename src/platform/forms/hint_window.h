#pragma once

#include "platform/forms/graphics/geometry.h"
#include "platform/rtl/strings.h"

namespace System {

/// The one tooltip. Its single tool is moved to whichever control with a hint the mouse is over.
class HintWindow {
public:
    HintWindow() = default;
    HintWindow(const HintWindow&) = delete;
    HintWindow& operator=(const HintWindow&) = delete;
    ~HintWindow();

    /// Must see every mouse message of the thread.
    void Observe(MSG& message);

private:
    struct Tool {
        HWND window = nullptr;
        TRect rect;
        UnicodeString text;
        bool operator==(const Tool&) const = default;
    };

    static Tool ToolAt(const MSG& message);
    void SendTool(UINT message);

    HWND fTooltip = nullptr;
    Tool fTool;
};

} // namespace System
