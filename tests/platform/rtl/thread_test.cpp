/*
 * Lets a worker hand two calls to the main thread, one that records where it ran and one that
 * throws.
 */
#include "platform/rtl/thread.h"

#include "platform/rtl/exceptions.h"

#include <gtest/gtest.h>

#include <future>

TEST(Thread, SynchronizeRunsOnTheMainThreadAndPassesExceptionsBack)
{
    DWORD ranOn = 0;
    auto worker = std::async(std::launch::async, [&] {
        TThread::Synchronize([&] { ranOn = GetCurrentThreadId(); });
        TThread::Synchronize([] { throw EAbort(); });
    });
    MSG message;
    // Synchronize needs the main thread to look at its messages; merely waiting for the worker
    // here would block both.
    while (worker.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    EXPECT_EQ(ranOn, GetCurrentThreadId());
    EXPECT_THROW(worker.get(), EAbort);
}
