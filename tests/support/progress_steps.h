#pragma once

#include "platform/rtl/win32.h"

#include <functional>

/// Calls `action` when a progress bar of this thread moves forward for the given time, counting from 1. It runs before
/// the bar has painted that step, in the middle of whatever the bar shows the progress of.
class AtProgressStep {
public:
    AtProgressStep(int step, std::function<void()> action) : fStepsLeft(step), fAction(std::move(action))
    {
        smCurrent = this;
    }
    AtProgressStep(const AtProgressStep&) = delete;
    AtProgressStep& operator=(const AtProgressStep&) = delete;
    ~AtProgressStep() { UnhookWindowsHookEx(fHook); }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (message.message == PBM_SETPOS && message.wParam > 0 && --smCurrent->fStepsLeft == 0)
            smCurrent->fAction();
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline AtProgressStep* smCurrent = nullptr;

    int fStepsLeft;
    std::function<void()> fAction;
    HHOOK fHook = SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, GetCurrentThreadId());
};
