/*
 * Checks that repeated imports and exports leave the process with the handles, drawing objects,
 * windows and menus it had, and with nearly the same heap. CountResources probes handle values and
 * walks the heaps. The test counts after three warm-up rounds and again after twenty more, and
 * compares the two. Each round restores the remembered records first, so that every round does the
 * same work.
 */
#include "end_to_end/faults/fault_fixture.h"

namespace {

/// Counted one by one: Wine answers GetProcessHandleCount and GetGuiResources with 0.
struct Resources {
    int kernelHandles = 0;
    int drawingObjects = 0;
    int windowsAndMenus = 0;
    std::int64_t heapBytes = 0;
};

Resources CountResources()
{
    Resources resources;
    for (std::uintptr_t number = 1; number <= 0xFFFF; ++number)
        resources.drawingObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(number)) != 0;
    // Handles are given out from the bottom, and each question about one of these is slow.
    for (std::uintptr_t number = 1; number <= 1000; ++number) {
        DWORD flags;
        // Kernel handle values are multiples of four, so a thousand numbers reach up to 4000.
        resources.kernelHandles += GetHandleInformation(reinterpret_cast<HANDLE>(4 * number), &flags) != FALSE;
        resources.windowsAndMenus +=
            IsMenu(reinterpret_cast<HMENU>(2 * number)) ||
            GetWindowThreadProcessId(reinterpret_cast<HWND>(2 * number), nullptr) == GetCurrentThreadId();
    }

    std::array<HANDLE, 64> heaps;
    for (const HANDLE heap : std::span(heaps).first(GetProcessHeaps(DWORD{heaps.size()}, heaps.data()))) {
        // The lock keeps other threads from changing the heap between two steps of the walk.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                resources.heapBytes += entry.cbData;
        HeapUnlock(heap);
    }
    return resources;
}

using Repetition = FaultTest;

TEST_F(Repetition, TwentyImportsAndExportsLeaveHandlesAndMemoryLevel)
{
    SetOption(L"Use task kinds", true);
    RememberRecords();
    auto user = MakeUser();
    const auto exchange = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            RestoreRecords();
            EXPECT_TRUE(user.Import(StageFolder() + L"Samples\\sample.sqlite3"));
            EXPECT_TRUE(user.Export(folder / L"stick"));
            EXPECT_THAT(TakeMessages(), testing::ElementsAre(Says(L"imported: 48"), Says(L"36 device(s)")));
            ExpectNothingLeftOpen();
        }
        return CountResources();
    };
    const Resources warm = exchange(3); // Caches fill in the first rounds.
    const Resources later = exchange(20);

    EXPECT_EQ(later.kernelHandles, warm.kernelHandles);
    EXPECT_EQ(later.drawingObjects, warm.drawingObjects);
    EXPECT_EQ(later.windowsAndMenus, warm.windowsAndMenus);
    // Allows the heap about 200 bytes of growth a round.
    EXPECT_LT(later.heapBytes - warm.heapBytes, 4096);
}

} // namespace
