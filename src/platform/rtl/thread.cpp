#include "platform/rtl/thread.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/system_texts.h"

#include <atomic>
#include <future>
#include <mutex>

namespace System {

const DWORD MainThreadID = GetCurrentThreadId();

namespace {

std::mutex gTurn; // One worker at a time hands over its work.
std::atomic<std::packaged_task<void()>*> gPending;

LRESULT CALLBACK RunPending(int code, WPARAM wParam, LPARAM lParam)
{
    // The worker's task ends as soon as its result is there, so it is moved here to be run.
    if (auto* pending = gPending.exchange(nullptr))
        std::packaged_task<void()>(std::move(*pending))();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

// A message hook needs no window, and works in any loop: ours, the host's or that of a system dialog.
void TThread::Synchronize(const std::function<void()>& work)
{
    if (GetCurrentThreadId() == MainThreadID)
        return work();

    const std::scoped_lock turn(gTurn);
    const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, RunPending, nullptr, MainThreadID);
    if (!hook)
        throw EOSError(L"Cannot reach the main thread. " + SysErrorMessage(GetLastError()));
    const ScopeExit unhook([&] { UnhookWindowsHookEx(hook); });

    std::packaged_task<void()> task(work);
    auto result = task.get_future();
    gPending = &task;
    do {
        // Repeated, because posting fails while the main thread has no message queue yet.
        PostThreadMessageW(MainThreadID, WM_NULL, 0, 0);
    } while (result.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
    result.get();
}

} // namespace System
