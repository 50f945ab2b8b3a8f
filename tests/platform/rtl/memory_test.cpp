#include "platform/rtl/memory.h"

#include "platform/rtl/scope_exit.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"
#include "support/memory_checks.h"

#include <gtest/gtest.h>

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>
#include <ranges>
#include <thread>
#include <vector>

namespace {

// Each side of the pool's limits and of its classes' steps, and a block that only the C library serves.
constexpr std::size_t kSizes[] = {0, 1, 15, 16, 17, 48, 100, 255, 256, 257, 1000, 2160, 4095, 4096, 4097, 70'000};

TMemoryManagerEx DefaultManager()
{
    TMemoryManagerEx manager;
    GetMemoryManager(manager);
    return manager;
}

/// The pool's blocks at 16 bytes, larger ones as the C library aligns them: on 32 bits at 8.
testing::AssertionResult IsAligned(const void* block, std::size_t size)
{
    const std::size_t alignment = size <= 4096 ? 16 : MEMORY_ALLOCATION_ALIGNMENT;
    if (reinterpret_cast<std::uintptr_t>(block) % alignment == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << block << " is not at a multiple of " << alignment;
}

/// A block of `size` filled from `seed` and moved to `target`, checked to keep its alignment and what it held; null
/// where the target is 0 or the move failed.
void* MovedBlock(const TMemoryManagerEx& manager, std::size_t size, std::size_t target, unsigned seed)
{
    void* block = manager.GetMem(size);
    EXPECT_NE(block, nullptr);
    if (!block)
        return nullptr;
    Fill(block, size, seed);
    void* moved = manager.ReallocMem(block, target);
    if (target == 0) {
        EXPECT_EQ(moved, nullptr);
        return nullptr;
    }
    EXPECT_NE(moved, nullptr);
    if (moved) {
        EXPECT_TRUE(IsAligned(moved, target));
        EXPECT_TRUE(Holds(moved, std::min(size, target), seed));
    }
    return moved;
}

TEST(DefaultMemoryManager, EveryEntryServesEverySizeAndKeepsTheContents)
{
    const TMemoryManagerEx manager = DefaultManager();
    for (const std::size_t size : kSizes) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        void* block = manager.GetMem(size);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(IsAligned(block, size));
        Fill(block, size, 1);
        EXPECT_EQ(manager.FreeMem(block), 0);

        // The block just freed is the one handed out next, with what it held.
        auto* zeroed = static_cast<std::uint8_t*>(manager.AllocMem(size));
        ASSERT_NE(zeroed, nullptr);
        EXPECT_TRUE(IsAligned(zeroed, size));
        EXPECT_EQ(std::count(zeroed, zeroed + size, 0), static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(manager.FreeMem(zeroed), 0);

        for (const std::size_t target : kSizes) {
            SCOPED_TRACE(testing::Message() << "to " << target);
            void* moved = MovedBlock(manager, size, target, 2);
            if (!moved)
                continue;
            Fill(moved, target, 3);
            EXPECT_EQ(manager.FreeMem(moved), 0);
        }
        void* fresh = manager.ReallocMem(nullptr, size);
        ASSERT_NE(fresh, nullptr);
        Fill(fresh, size, 4);
        EXPECT_EQ(manager.FreeMem(fresh), 0);
    }
    // Within its class a block stays where it is.
    void* block = manager.GetMem(40);
    EXPECT_EQ(manager.ReallocMem(block, 48), block);
    EXPECT_EQ(manager.FreeMem(block), 0);
}

TEST(DefaultMemoryManager, HandsNoBlockOutTwice)
{
    const TMemoryManagerEx manager = DefaultManager();
    static constexpr std::size_t kSize = 48;
    // Enough for several chunks of the class.
    std::vector<std::pair<void*, unsigned>> live;
    unsigned seed = 0;
    const auto take = [&](int count) {
        for (int i = 0; i < count; ++i) {
            void* block = manager.GetMem(kSize);
            Fill(block, kSize, ++seed);
            live.emplace_back(block, seed);
        }
    };
    const auto expectSound = [&] {
        std::vector<std::uintptr_t> addresses;
        for (const auto& [block, blockSeed] : live) {
            EXPECT_TRUE(Holds(block, kSize, blockSeed));
            addresses.push_back(reinterpret_cast<std::uintptr_t>(block));
        }
        std::ranges::sort(addresses);
        EXPECT_EQ(std::ranges::adjacent_find(addresses, [](auto a, auto b) { return b - a < kSize; }), addresses.end());
    };
    take(5000);
    for (std::size_t i = 0; i < live.size(); i += 2)
        EXPECT_EQ(manager.FreeMem(std::exchange(live[i].first, nullptr)), 0);
    std::erase_if(live, [](const auto& entry) { return !entry.first; });
    take(5000);
    expectSound();

    // A block freed twice, or an address inside one, is refused and does not enter the free list.
    void* twice = manager.GetMem(kSize);
    EXPECT_EQ(manager.FreeMem(twice), 0);
    EXPECT_NE(manager.FreeMem(twice), 0);
    take(1);
    EXPECT_NE(manager.FreeMem(static_cast<char*>(live.back().first) + 16), 0);
    take(2);
    expectSound();
    for (const auto& entry : live)
        EXPECT_EQ(manager.FreeMem(entry.first), 0);
}

TEST(DefaultMemoryManager, PassesTheCLibrarysBlocksToIt)
{
    const TMemoryManagerEx manager = DefaultManager();
    void* small = std::malloc(24);
    EXPECT_EQ(manager.FreeMem(small), 0);

    void* block = std::malloc(100);
    Fill(block, 100, 5);
    void* moved = manager.ReallocMem(block, 60);
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(Holds(moved, 60, 5));
    EXPECT_EQ(manager.FreeMem(moved), 0);

    // Strings that a manager of the C library's blocks made are released through the default one.
    const TMemoryManagerEx plain{
        .GetMem = [](std::size_t size) { return std::malloc(size); },
        .FreeMem = [](void* b) { return std::free(b), 0; },
        .ReallocMem = [](void* b, std::size_t size) { return std::realloc(b, size); },
        .AllocMem = [](std::size_t size) { return std::calloc(1, size); },
        .RegisterExpectedMemoryLeak = nullptr,
        .UnregisterExpectedMemoryLeak = nullptr,
    };
    std::vector<UnicodeString> texts;
    {
        SetMemoryManager(plain);
        const ScopeExit restore([&] { SetMemoryManager(manager); });
        for (int i = 0; i < 100; ++i)
            texts.push_back(UnicodeString::StringOfChar(L'a', i));
    }
    texts.clear();
    const UnicodeString pooled = UnicodeString::StringOfChar(L'b', 10);
    EXPECT_EQ(pooled, L"bbbbbbbbbb");
}

// Every class's largest size and the size after it, from the smallest to the C library's first.
constexpr std::size_t kClassEdges[] = {
    0,    1,    16,   17,   32,   33,   48,   49,   64,   65,   80,   81,   96,   97,   112,  113,  128,
    129,  144,  145,  160,  161,  176,  177,  192,  193,  208,  209,  224,  225,  240,  241,  256,  257,
    320,  321,  384,  385,  448,  449,  512,  513,  640,  641,  768,  769,  896,  897,  1024, 1025, 1280,
    1281, 1536, 1537, 1792, 1793, 2048, 2049, 2560, 2561, 3072, 3073, 3584, 3585, 4096, 4097, 9000};

TEST(DefaultMemoryManager, MovesBetweenEveryPairOfClasses)
{
    const TMemoryManagerEx manager = DefaultManager();
    for (const std::size_t size : kClassEdges) {
        for (const std::size_t target : kClassEdges) {
            SCOPED_TRACE(testing::Message() << size << " to " << target);
            void* moved = MovedBlock(manager, size, target, static_cast<unsigned>(size));
            if (!moved)
                continue;
            // The whole of the new size is the caller's: the next block does not overlap it.
            void* next = manager.GetMem(target);
            ASSERT_NE(next, nullptr);
            Fill(moved, target, 7);
            Fill(next, target, 8);
            EXPECT_TRUE(Holds(moved, target, 7));
            EXPECT_EQ(manager.FreeMem(next), 0);
            EXPECT_EQ(manager.FreeMem(moved), 0);
        }
    }
}

/// Takes blocks of one size until one of the pool's chunks holds nothing else, and returns their addresses there.
std::vector<std::uintptr_t> FillOneChunk(const TMemoryManagerEx& manager, std::size_t size, std::vector<void*>& taken)
{
    constexpr std::uintptr_t kChunk = 64 * 1024;
    const std::size_t perChunk = kChunk / size;
    for (std::size_t i = 0; i < 3 * perChunk + 2; ++i) {
        taken.push_back(manager.GetMem(size));
        Fill(taken.back(), size, static_cast<unsigned>(i));
    }
    // The middle one: those before it were full when it was taken, and it was full before the next.
    const std::uintptr_t chunk = reinterpret_cast<std::uintptr_t>(taken[taken.size() / 2]) & ~(kChunk - 1);
    std::vector<std::uintptr_t> blocks;
    for (void* block : taken)
        if ((reinterpret_cast<std::uintptr_t>(block) & ~(kChunk - 1)) == chunk)
            blocks.push_back(reinterpret_cast<std::uintptr_t>(block));
    std::ranges::sort(blocks);
    return blocks;
}

TEST(DefaultMemoryManager, RefusesEveryAddressInsideAChunkThatIsNoBlock)
{
    const TMemoryManagerEx manager = DefaultManager();
    for (std::size_t size = 16; size <= 4096; size += 16) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        std::vector<void*> taken;
        const std::vector<std::uintptr_t> blocks = FillOneChunk(manager, size, taken);
        ASSERT_GE(blocks.size(), 2u);
        const auto stride = static_cast<std::intptr_t>(blocks[1] - blocks[0]);
        ASSERT_GE(stride, static_cast<std::intptr_t>(size));
        // No other block lies among them, so that every other start of a block here is one of them.
        ASSERT_EQ(blocks.back() - blocks.front(), (blocks.size() - 1) * static_cast<std::uintptr_t>(stride));
        const std::uintptr_t chunk = blocks.front() & ~std::uintptr_t{0xFFFF};
        // Every byte of the chunk but the start of a block, its header and the room after its last block among them.
        int accepted = 0;
        for (std::uintptr_t address = chunk; address < chunk + 0x10000; ++address) {
            const auto offset = static_cast<std::intptr_t>(address - blocks.front());
            if ((offset % stride + stride) % stride != 0 && manager.FreeMem(reinterpret_cast<void*>(address)) == 0)
                ++accepted;
        }
        EXPECT_EQ(accepted, 0);
        for (std::size_t i = 0; i < taken.size(); ++i)
            ASSERT_TRUE(Holds(taken[i], size, static_cast<unsigned>(i))) << "block " << i;
        // Each block finds its own bit, whatever its number in the chunk: freed once, then refused, while the last one
        // keeps the chunk.
        for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
            EXPECT_EQ(manager.FreeMem(reinterpret_cast<void*>(blocks[i])), 0);
            EXPECT_NE(manager.FreeMem(reinterpret_cast<void*>(blocks[i])), 0);
        }
        for (void* block : taken) {
            if (!std::ranges::binary_search(blocks, reinterpret_cast<std::uintptr_t>(block)) ||
                block == reinterpret_cast<void*>(blocks.back())) {
                EXPECT_EQ(manager.FreeMem(block), 0);
            }
        }
    }
}

TEST(DefaultMemoryManager, LeavesTheBlockAsItWasWhenNothingIsLeft)
{
    if (sizeof(void*) != 4)
        GTEST_SKIP() << "Only 32 bits of address space can be used up.";
    const TMemoryManagerEx manager = DefaultManager();
    void* kept = manager.GetMem(40);
    Fill(kept, 40, 9);
    // The whole address space reserved, so that the pool can take no chunk, then the C library's heap used up.
    // Room for every 64 KB of 4 GB, so that neither list needs memory once there is none.
    std::vector<void*> reserved;
    reserved.reserve(70'000);
    std::vector<void*> blocks;
    blocks.reserve(1'000'000);
    for (std::size_t size = std::size_t{1} << 30; size >= 64 * 1024;)
        if (void* region = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS))
            reserved.push_back(region);
        else
            size /= 2;
    // Every class, since each may have a chunk with room.
    for (const std::size_t size : kClassEdges | std::views::reverse)
        while (blocks.size() < 999'000)
            if (void* block = manager.GetMem(size))
                blocks.push_back(block);
            else
                break;
    // Nothing here allocates, so that the test itself has memory again before it says what it found.
    void* moved = manager.ReallocMem(kept, 4000);
    void* zeroed = manager.AllocMem(3000);
    const bool heldOn = Holds(kept, 40, 9);
    for (void* region : reserved)
        VirtualFree(region, 0, MEM_RELEASE);
    for (void* block : blocks)
        manager.FreeMem(block);
    EXPECT_EQ(moved, nullptr);
    EXPECT_EQ(zeroed, nullptr);
    EXPECT_TRUE(heldOn);
    EXPECT_EQ(manager.FreeMem(moved ? moved : kept), 0);
    void* again = manager.GetMem(4000);
    EXPECT_NE(again, nullptr);
    manager.FreeMem(again);
}

/// Wine tells no private bytes, but its working set is the pages in use.
std::size_t BytesInUse()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize;
}

TEST(DefaultMemoryManager, GivesEmptiedChunksBack)
{
    const TMemoryManagerEx manager = DefaultManager();
    constexpr std::size_t kBlocks = 1'000'000;
    std::vector<void*> blocks(kBlocks);
    const std::size_t before = BytesInUse();
    for (std::size_t i = 0; i < kBlocks; ++i)
        Fill(blocks[i] = manager.GetMem(32 + i % 4 * 16), 32, 0);
    const std::size_t during = BytesInUse();
    for (void* block : blocks)
        manager.FreeMem(block);
    const std::size_t after = BytesInUse();
    EXPECT_GT(during, before + 50'000'000);
    EXPECT_LT(after, before + 2'000'000) << "before " << before << ", during " << during;
}

/// A block that a test took and filled from its seed.
struct FilledBlock {
    void* address;
    std::size_t size;
    unsigned seed;
};

/// Frees the block; true where it was freed and its first `checked` bytes held what it was filled with.
bool IsWholeWhenFreed(const TMemoryManagerEx& manager, const FilledBlock& block, std::size_t checked)
{
    const bool whole = Holds(block.address, std::min(block.size, checked), block.seed);
    return manager.FreeMem(block.address) == 0 && whole;
}

TEST(DefaultMemoryManager, ServesManyThreadsAtOnce)
{
    const TMemoryManagerEx manager = DefaultManager();
    // Blocks that one thread took and another frees.
    std::mutex handedOverMutex;
    std::deque<FilledBlock> handedOver;
    std::atomic<int> damaged = 0;
    const auto check = [&](const FilledBlock& block) { damaged += !IsWholeWhenFreed(manager, block, block.size); };
    const auto work = [&](unsigned thread) {
        std::mt19937 random(thread);
        std::vector<FilledBlock> own;
        for (unsigned round = 0; round < 40'000; ++round) {
            const std::size_t size = random() % 8 == 0 ? random() % 6000 : random() % 200;
            FilledBlock block{manager.GetMem(size), size, thread * 1'000'000 + round};
            if (!block.address) {
                ++damaged;
                continue;
            }
            Fill(block.address, block.size, block.seed);
            if (round % 16 == 0) {
                // Moved, by the thread that holds it.
                const std::size_t size = random() % 300;
                void* moved = manager.ReallocMem(block.address, size);
                if (size != 0 && (!moved || !Holds(moved, std::min(size, block.size), block.seed)))
                    ++damaged;
                if (!moved)
                    continue;
                block = {moved, size, block.seed + 500'000};
                Fill(block.address, block.size, block.seed);
            }
            own.push_back(block);
            if (own.size() < 64)
                continue;
            std::swap(own[random() % own.size()], own.back());
            if (random() % 2) {
                const std::scoped_lock lock(handedOverMutex);
                handedOver.push_back(own.back());
            } else {
                check(own.back());
            }
            own.pop_back();
            FilledBlock taken{};
            {
                const std::scoped_lock lock(handedOverMutex);
                if (handedOver.empty())
                    continue;
                taken = handedOver.front();
                handedOver.pop_front();
            }
            check(taken);
        }
        for (const FilledBlock& block : own)
            check(block);
    };
    {
        std::vector<std::jthread> threads;
        for (unsigned thread = 1; thread <= 8; ++thread)
            threads.emplace_back(work, thread);
    }
    for (const FilledBlock& block : handedOver)
        check(block);
    EXPECT_EQ(damaged, 0);
}

TEST(DefaultMemoryManager, GivesChunksBackAndTakesThemAgainWhileOtherThreadsFree)
{
    const TMemoryManagerEx manager = DefaultManager();
    // Each thread takes bursts of blocks of one size, enough for several chunks, all threads in the same few classes;
    // another thread frees half of each burst while its own thread frees the rest, so that the chunks empty, go back
    // and are taken again by the class or another one while blocks of theirs are still being freed.
    constexpr std::size_t kSizes[] = {16, 17, 48, 49, 256, 257, 1024, 4096};
    constexpr unsigned kThreads = 8;
    std::mutex handedOverMutex;
    std::vector<FilledBlock> handedOver;
    std::atomic<int> damaged = 0;
    const auto release = [&](const FilledBlock& block) { damaged += !IsWholeWhenFreed(manager, block, 64); };
    const auto work = [&](unsigned thread) {
        std::mt19937 random(thread);
        std::vector<FilledBlock> burst;
        for (unsigned round = 0; round < 60; ++round) {
            const std::size_t size = kSizes[(thread + round) % std::size(kSizes)];
            const std::size_t count = 3 * 64 * 1024 / size + random() % 64;
            for (std::size_t i = 0; i < count; ++i) {
                const unsigned seed = thread << 24 | round << 16 | static_cast<unsigned>(i);
                FilledBlock block{manager.GetMem(size), size, seed};
                if (!block.address) {
                    ++damaged;
                    continue;
                }
                Fill(block.address, std::min<std::size_t>(size, 64), seed);
                burst.push_back(block);
            }
            std::shuffle(burst.begin(), burst.end(), random);
            std::vector<FilledBlock> theirs;
            {
                const std::scoped_lock lock(handedOverMutex);
                theirs.swap(handedOver);
                handedOver.assign(burst.begin() + static_cast<std::ptrdiff_t>(burst.size() / 2), burst.end());
            }
            burst.resize(burst.size() / 2);
            // Some move to a neighbouring class first.
            for (std::size_t i = 0; i < burst.size(); i += 7) {
                FilledBlock& block = burst[i];
                const std::size_t size = block.size % 16 == 0 ? block.size + 1 : block.size - 1;
                void* moved = manager.ReallocMem(block.address, size);
                if (!moved) {
                    ++damaged;
                    continue;
                }
                if (!Holds(moved, std::min<std::size_t>({block.size, size, 64}), block.seed))
                    ++damaged;
                block = {moved, size, block.seed};
                Fill(block.address, std::min<std::size_t>(size, 64), block.seed);
            }
            for (std::size_t i = 0; i < std::max(burst.size(), theirs.size()); ++i) {
                if (i < burst.size())
                    release(burst[i]);
                if (i < theirs.size())
                    release(theirs[i]);
            }
            burst.clear();
        }
    };
    {
        std::vector<std::jthread> threads;
        for (unsigned thread = 1; thread <= kThreads; ++thread)
            threads.emplace_back(work, thread);
    }
    for (const FilledBlock& block : handedOver)
        release(block);
    EXPECT_EQ(damaged, 0);
}

TEST(ManagedAllocator, KeepsAContainersBlocksWithTheMemoryManagerAndGivesThemAllBack)
{
    struct Row {
        unsigned number;
        char text[100];
    };
    const HeldBlocks held;
    {
        // Blocks of the pool and, for the deque's index of its blocks, of the C library.
        std::deque<Row, ManagedAllocator<Row>> rows;
        for (unsigned i = 0; i < 100'000; ++i) {
            rows.push_back({i, {}});
            Fill(rows.back().text, sizeof(Row::text), i);
        }
        EXPECT_GE(held.Bytes(), rows.size() * sizeof(Row));
        rows.erase(rows.begin(), rows.begin() + 50'000);
        unsigned damaged = 0;
        for (unsigned i = 0; i < rows.size(); ++i)
            damaged += rows[i].number != i + 50'000 || !Holds(rows[i].text, sizeof(Row::text), i + 50'000);
        EXPECT_EQ(damaged, 0u);
    }
    EXPECT_EQ(held.Bytes(), 0u);
    EXPECT_THROW(ManagedAllocator<std::uint64_t>().allocate(SIZE_MAX / 4), std::bad_array_new_length);
}

} // namespace
