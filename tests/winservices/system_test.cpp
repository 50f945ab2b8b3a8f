#include "platform/rtl/numbers.h"
#include "support/environment.h"
#include "support/printers.h"
#include "winservices/errors.h"
#include "winservices/system/main_thread.h"
#include "winservices/system/shared_memory.h"
#include "winservices/system/system_info.h"
#include "winservices/system/timing.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

TEST(SharedMemory, IsSharedByNameWhileSomebodyHoldsIt)
{
    const UnicodeString name = L"SharedMemoryTest" + IntToStr(GetCurrentProcessId());
    WIN::CSharedMemory first(name, 16), second(name, 16), reader(name, 16);
    EXPECT_FALSE(reader.Open());

    first.CreateOrOpen();
    second.CreateOrOpen();
    EXPECT_FALSE(first.GetExisted());
    EXPECT_TRUE(second.GetExisted());
    *static_cast<int*>(second.GetView()) = 42;
    ASSERT_TRUE(reader.Open(WIN::kSharedMemoryRead));
    EXPECT_EQ(*static_cast<int*>(reader.GetView()), 42);

    WIN::CSharedMemory tooLarge(name, 1 << 20);
    EXPECT_THROW(tooLarge.CreateOrOpen(), WIN::XLastError);
    EXPECT_EQ(tooLarge.GetView(), nullptr);
    EXPECT_FALSE(WIN::CSharedMemory(name, 0).Open());

    for (WIN::CSharedMemory* memory : {&first, &second, &reader, &reader})
        memory->Close();
    EXPECT_FALSE(reader.Open());
}

TEST(MainThread, RunsTheWorkOfAnother)
{
    std::atomic<bool> finished = false;
    bool workerIsMain = true;
    bool workRanOnMain = false;
    std::thread worker([&] {
        workerIsMain = BTL::IsTheCurrentThreadTheMainThread();
        BTL::SynchronizeWithMainThread({});
        BTL::SynchronizeWithMainThread([&] { workRanOnMain = BTL::IsTheCurrentThreadTheMainThread(); });
        finished = true;
    });
    for (MSG message; !finished; Sleep(1)) {
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    worker.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(workRanOnMain);
}

TEST(Timing, DurationsAreReadable)
{
    const std::pair<unsigned long, const wchar_t*> cases[] = {
        {5, L"0:0:0.005"}, {250, L"0:0:0.250"}, {1000, L"0:0:1"}, {3723000, L"1:2:3"}, {90061000, L"25:1:1"}};
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(WIN::GetDuration(milliseconds), text);
}

TEST(Timing, CountdownAndStopwatchFollowTheClock)
{
    EXPECT_FALSE(BTL::CTimer(0));
    BTL::CTimer timer(3600000);
    EXPECT_TRUE(static_cast<bool>(timer));

    WIN::CTickCount watch;
    timer.Start(50);
    timer.SleepEx(5);
    EXPECT_FALSE(timer);
    const unsigned stopped = watch.Stop();
    EXPECT_GE(stopped, 50u);
    EXPECT_EQ(watch.getLastDuration(), WIN::GetDuration(stopped));

    const LibraryTexts texts;
    EXPECT_EQ(watch.GetDuartionInfo(0, 10), L"");
    EXPECT_EQ(watch.GetDuartionInfo(5, 4), L"");
    EXPECT_THAT(Narrow(watch.GetDuartionInfo(1, 1001)).c_str(),
                testing::MatchesRegex("Finished in \\d+:\\d+:\\d+, \xF8 \\d+ msec"));
}

TEST(SystemInfo, AgreesWithTheEnvironment)
{
    EXPECT_EQ(WIN::GetUserNameWTLE(), _wgetenv(L"USERNAME"));
    EXPECT_EQ(UnicodeString(WIN::GetComputerNameA()), _wgetenv(L"COMPUTERNAME"));
    EXPECT_EQ(WIN::GetComputerNameW().Length(), static_cast<int>(wcslen(WIN::GetComputerNameW().c_str())));
    EXPECT_TRUE(WIN::IsVista());

    UnicodeString domain;
    SetEnvironmentVariableW(L"USERDNSDOMAIN", L"corp.test");
    EXPECT_TRUE(WIN::GetDomainName(domain));
    EXPECT_EQ(domain, L"corp.test");
    SetEnvironmentVariableW(L"USERDNSDOMAIN", nullptr);
    EXPECT_FALSE(WIN::GetDomainName(domain));

    MEMORYSTATUSEX memory{};
    WIN::GlobalMemoryStatus(memory);
    EXPECT_GT(memory.ullTotalPhys, 0u);
}
