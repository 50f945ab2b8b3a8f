/*
 * Turns window-less Windows timers into OnTimer events. Restart gets an id from SetTimer and files
 * the object under it, and the static TimerProc finds the object again by that id. Restart begins
 * with Stop, so an object has at most one entry in the map.
 */
#include "platform/forms/timer.h"

#include "platform/forms/application.h"

#include <map>

namespace System {
namespace {

std::map<UINT_PTR, TTimer*>& RunningTimers()
{
    // Never freed: static objects may still own timers when the process ends.
    static auto* timers = new std::map<UINT_PTR, TTimer*>;
    return *timers;
}

} // namespace

DEFINE_CLASS(TTimer)
{
    PUBLISH_PROPERTY(Enabled);
    PUBLISH_PROPERTY(Interval);
    PUBLISH_EVENT(OnTimer);
}

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    Restart();
}

TTimer::~TTimer()
{
    Stop();
}

void TTimer::SetEnabled(bool enabled)
{
    // The new value is stored before Restart reads it; an equal one leaves the running period
    // undisturbed.
    if (std::exchange(fEnabled, enabled) != enabled)
        Restart();
}

void TTimer::SetInterval(unsigned interval)
{
    if (std::exchange(fInterval, interval) != interval)
        Restart();
}

void TTimer::Restart()
{
    Stop();
    if (!fEnabled || fInterval == 0)
        return;
    fId = SetTimer(nullptr, 0, fInterval, TimerProc);
    if (!fId)
        throw EOSError(L"No timer is available");
    RunningTimers()[fId] = this;
}

void TTimer::Stop()
{
    if (!fId)
        return;
    KillTimer(nullptr, fId);
    RunningTimers().erase(std::exchange(fId, 0));
}

void CALLBACK TTimer::TimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    // KillTimer leaves messages that are already queued, so an id without an entry can still
    // arrive.
    const auto running = RunningTimers().find(id);
    if (running == RunningTimers().end() || running->second->IsDestroying())
        return;
    // An exception must not unwind into the Windows code that calls this.
    try {
        running->second->OnTimer(running->second);
    } catch (...) {
        HandleCurrentException(nullptr);
    }
}

} // namespace System
