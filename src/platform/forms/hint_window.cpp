/*
 * Shows the hint of the control under the mouse in a Windows tooltip, created when a hint is first
 * needed. On a mouse move Observe compares what ToolAt finds with the current tool and, if they
 * differ, swaps them; messages are relayed to the tooltip while there is a tool.
 */
#include "platform/forms/hint_window.h"

#include "platform/forms/controls/win_control.h"

#include <windowsx.h>

namespace System {

HintWindow::~HintWindow()
{
    if (fTooltip)
        DestroyWindow(fTooltip);
}

HintWindow::Tool HintWindow::ToolAt(const MSG& message)
{
    const TWinControl* container = FindContainingControl(message.hwnd);
    if (!container)
        return {};
    const TControl* control = container->GraphicControlAt({GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)});
    TRect rect;
    // A graphic control without a hint yields to its container. One with a hint but with hints
    // switched off shows none at all.
    if (control && !control->GetHint().IsEmpty()) {
        rect = control->GetBoundsRect();
    } else {
        control = container;
        GetClientRect(message.hwnd, &rect);
    }
    if (control->GetHint().IsEmpty() || !control->GetShowHint())
        return {};
    return {message.hwnd, rect, control->GetHint()};
}

void HintWindow::SendTool(UINT message)
{
    if (!fTool.window)
        return;
    if (!fTooltip) {
        fTooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0,
                                   0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        SendMessageW(fTooltip, TTM_SETMAXTIPWIDTH, 0, Scaled(480));
    }
    TOOLINFOW info{};
    // The size without the structure's last member, which older common controls accept too.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = fTool.window;
    info.rect = fTool.rect;
    info.lpszText = const_cast<wchar_t*>(fTool.text.c_str());
    SendMessageW(fTooltip, message, 0, reinterpret_cast<LPARAM>(&info));
}

void HintWindow::Observe(MSG& message)
{
    if (message.message == WM_MOUSEMOVE) {
        if (Tool tool = ToolAt(message); tool != fTool) {
            // Must precede the assignment, because SendTool identifies the tool to delete by
            // fTool.
            SendTool(TTM_DELTOOLW);
            fTool = std::move(tool);
            SendTool(TTM_ADDTOOLW);
        }
    }
    if (fTool.window)
        SendMessageW(fTooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

} // namespace System
