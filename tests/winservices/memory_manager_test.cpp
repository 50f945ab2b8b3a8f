/*
 * Checks that the memory manager's hooks track live blocks and report them with size, file and
 * line. LogLeaks returns the number of tracked blocks, and the test works with differences from a
 * first count because other blocks are already alive.
 */
#include "winservices/system/memory_manager.h"

#include "platform/rtl/memory.h"
#include "support/environment.h"

#include <gmock/gmock.h>

#include <thread>

using BTL::CMemoryManager;
using testing::HasSubstr;

TEST(MemoryManager, ReportsTheBlocksThatAreAlive)
{
    const TempFolder folder;
    const UnicodeString report = folder / L"leaks.log";
    const UnicodeString nowhere = folder / L"missing\\leaks.log";
    // Taken from the default manager's pool before the hooks, and freed through them.
    void* early = GetMemory(40);
    UnicodeString earlyText = UnicodeString::StringOfChar(L'e', 20);
    CMemoryManager::Init();
    // A second Init must change nothing; hooking twice would make the hooks call themselves or
    // count double.
    CMemoryManager::Init();
    // The folder is missing, so no report can be written, but the count is still returned.
    const int before = CMemoryManager::LogLeaks(nowhere);
    TMemoryManagerEx hooks;
    GetMemoryManager(hooks);
    EXPECT_EQ(CMemoryManager::Delete(early), 0);
    EXPECT_NE(CMemoryManager::Delete(early), 0) << "The pool refuses a block freed twice, and the hook says so.";
    earlyText = L"";
    // Blocks from before the hooks were never counted, so freeing them must not lower the count.
    EXPECT_EQ(CMemoryManager::LogLeaks(nowhere), before);

    auto* marked = static_cast<char*>(CMemoryManager::New(16, "a.cpp", 12));
    auto* zeroed = static_cast<char*>(hooks.AllocMem(24));
    // New fills fresh memory with 0x55, which exposes code that relies on zeros. AllocMem must
    // still give zeros.
    EXPECT_EQ(std::string(marked, 16), std::string(16, 0x55));
    EXPECT_EQ(std::string(zeroed, 24), std::string(24, 0));
    EXPECT_FALSE(hooks.RegisterExpectedMemoryLeak(marked));
    // Moving the block to a new size must keep its record: the report below shows the new size
    // with the old file and line.
    void* moved = hooks.ReallocMem(marked, 5'000'000);

    EXPECT_EQ(CMemoryManager::LogLeaks(report), before + 2);
    EXPECT_THAT(ReadFileBytes(report),
                testing::AllOf(testing::StartsWith(std::to_string(before + 2) + " Leaks\n" + std::string(32, '-')),
                               HasSubstr("\nSize    5000000\nFile    a.cpp\nLine    12\n"),
                               HasSubstr("\nSize    24\nFile    Unknown File\nLine    -1\n")));

    EXPECT_EQ(CMemoryManager::Delete(moved), 0);
    FreeMemory(zeroed);
    {
        const UnicodeString text = UnicodeString::StringOfChar(L'x', 100);
        EXPECT_EQ(CMemoryManager::LogLeaks(nowhere), before + 1) << "Strings are allocated through the hooks.";
    }
    std::thread other(CMemoryManager::StressMemoryManager);
    CMemoryManager::StressMemoryManager();
    // Both runs must be over before counting, or blocks still in use would look like leaks.
    other.join();
    EXPECT_EQ(CMemoryManager::LogLeaks(nowhere), before);
}
