#pragma once

#include "platform/forms/components/component.h"

namespace System {

/// Raises OnTimer from the message loop. It starts enabled, with an interval of one second.
class FRAMEWORK_API TTimer : public TComponent {
    DECLARE_CLASS(TTimer, TComponent)

    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool GetEnabled() const { return fEnabled; }
    void SetEnabled(bool enabled);
    /// In milliseconds; with 0 the timer never fires.
    unsigned GetInterval() const { return fInterval; }
    void SetInterval(unsigned interval);

    TNotifyEvent OnTimer;

private:
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD);
    void Restart();
    void Stop();

    UINT_PTR fId = 0;
    unsigned fInterval = 1000;
    bool fEnabled = true;
};

} // namespace System
