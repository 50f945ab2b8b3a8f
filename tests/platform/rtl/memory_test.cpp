#include "platform/rtl/memory.h"

#include "platform/rtl/scope_exit.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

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

/// Bytes that differ from block to block and from one offset to the next.
std::uint8_t PatternByte(unsigned seed, std::size_t offset)
{
    return static_cast<std::uint8_t>(seed * 131 + offset * 7 + (offset >> 8));
}

void Fill(void* block, std::size_t size, unsigned seed)
{
    auto* bytes = static_cast<std::uint8_t*>(block);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = PatternByte(seed, i);
}

bool Holds(const void* block, std::size_t size, unsigned seed)
{
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    for (std::size_t i = 0; i < size; ++i)
        if (bytes[i] != PatternByte(seed, i))
            return false;
    return true;
}

/// The pool's blocks at 16 bytes, larger ones as the C library aligns them: on 32 bits at 8.
testing::AssertionResult IsAligned(const void* block, std::size_t size)
{
    const std::size_t alignment = size <= 4096 ? 16 : MEMORY_ALLOCATION_ALIGNMENT;
    if (reinterpret_cast<std::uintptr_t>(block) % alignment == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << block << " is not at a multiple of " << alignment;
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
            block = manager.GetMem(size);
            Fill(block, size, 2);
            void* moved = manager.ReallocMem(block, target);
            if (target == 0) {
                EXPECT_EQ(moved, nullptr);
                continue;
            }
            ASSERT_NE(moved, nullptr);
            EXPECT_TRUE(IsAligned(moved, target));
            EXPECT_TRUE(Holds(moved, std::min(size, target), 2));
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

TEST(DefaultMemoryManager, ServesManyThreadsAtOnce)
{
    const TMemoryManagerEx manager = DefaultManager();
    struct Block {
        void* address;
        std::size_t size;
        unsigned seed;
    };
    // Blocks that one thread took and another frees.
    std::mutex handedOverMutex;
    std::deque<Block> handedOver;
    std::atomic<int> damaged = 0;
    const auto check = [&](const Block& block) {
        if (!Holds(block.address, block.size, block.seed))
            ++damaged;
        if (manager.FreeMem(block.address) != 0)
            ++damaged;
    };
    const auto work = [&](unsigned thread) {
        std::mt19937 random(thread);
        std::vector<Block> own;
        for (unsigned round = 0; round < 40'000; ++round) {
            const std::size_t size = random() % 8 == 0 ? random() % 6000 : random() % 200;
            Block block{manager.GetMem(size), size, thread * 1'000'000 + round};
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
            Block taken{};
            {
                const std::scoped_lock lock(handedOverMutex);
                if (handedOver.empty())
                    continue;
                taken = handedOver.front();
                handedOver.pop_front();
            }
            check(taken);
        }
        for (const Block& block : own)
            check(block);
    };
    {
        std::vector<std::jthread> threads;
        for (unsigned thread = 1; thread <= 8; ++thread)
            threads.emplace_back(work, thread);
    }
    for (const Block& block : handedOver)
        check(block);
    EXPECT_EQ(damaged, 0);
}

} // namespace
