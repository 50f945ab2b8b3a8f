#include "winservices/system/main_thread.h"

#include "platform/rtl/thread.h"

namespace BTL {

bool IsTheCurrentThreadTheMainThread()
{
    return ::GetCurrentThreadId() == MainThreadID;
}

void SynchronizeWithMainThread(const std::function<void()>& work)
{
    if (!work)
        return;
    if (IsTheCurrentThreadTheMainThread())
        work();
    else
        TThread::Synchronize(work);
}

} // namespace BTL
