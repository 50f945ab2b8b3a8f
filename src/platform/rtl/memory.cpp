#include "platform/rtl/memory.h"

#include "platform/rtl/win32.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <mutex>
#include <new>
#include <optional>
#include <utility>

// The default manager serves small blocks from a pool of its own and hands larger ones to the C library. An import asks
// for tens of millions of blocks, nearly all strings of 16 to 128 bytes, and the C library's heap takes a lock and
// searches its free lists for each of them.
//
// Blocks of one size class are cut from chunks of 64 KB, taken from the system at an address that is a multiple of 64
// KB, so that a block's chunk is its address rounded down. Which chunks are ours, and of which class, is kept outside
// the chunks, in a map by address: a pointer that the pool did not hand out is recognised without reading the memory it
// points to, and goes to the C library, whose block it may be. A header in front of each block would double the
// memory of the smallest strings, and would have to be read through a pointer that may be anyone's.
//
// Each chunk keeps a bit for each of its blocks that is handed out: a block freed twice, or a pointer into the middle
// of one, is refused instead of entering a free list, and a free list that a write after a free has damaged stops the
// process before a block is handed out twice. A chunk whose last block is freed goes back to the system, but for one
// empty chunk that each class keeps, so that the pool holds little more than the blocks that are alive.

namespace System {
namespace {

// The first block of a chunk, and every block after it, lies at a multiple of this. 16 even where the C library's
// blocks have 8, so that SSE data may lie in any block.
constexpr std::size_t kAlignment = std::max<std::size_t>(alignof(std::max_align_t), 16);

// Steps of 16 bytes up to 256, where nearly all strings lie, then four classes to each doubling up to the largest.
constexpr std::array<std::uint16_t, 32> kClassSizes{16,  32,   48,   64,   80,   96,   112,  128,  144,  160, 176,
                                                    192, 208,  224,  240,  256,  320,  384,  448,  512,  640, 768,
                                                    896, 1024, 1280, 1536, 1792, 2048, 2560, 3072, 3584, 4096};
constexpr std::size_t kLargestPooled = kClassSizes.back();
static_assert(std::ranges::all_of(kClassSizes, [](std::size_t size) { return size % kAlignment == 0; }));

/// The class of each size up to the largest pooled one, by the size in steps of 16 bytes, rounded up.
constexpr auto kClassOfSteps = [] {
    std::array<std::uint8_t, kLargestPooled / 16 + 1> classes{};
    std::uint8_t sizeClass = 0;
    for (std::size_t step = 0; step < classes.size(); ++step) {
        while (kClassSizes[sizeClass] < step * 16)
            ++sizeClass;
        classes[step] = sizeClass;
    }
    return classes;
}();

constexpr unsigned kChunkShift = 16;
constexpr std::size_t kChunkSize = std::size_t{1} << kChunkShift;
constexpr std::size_t kMostBlocks = kChunkSize / kClassSizes.front();

struct FreeBlock {
    FreeBlock* next;
};

struct Chunk {
    FreeBlock* free;   ///< blocks freed since, last freed first
    std::byte* unused; ///< blocks from here on were never handed out
    std::byte* end;    ///< the end of the chunk's last whole block
    Chunk* previous;   ///< among the chunks of its class that have room
    Chunk* next;
    void* reservation;  ///< what goes back to the system
    std::uint32_t live; ///< blocks handed out
    std::uint32_t blockSize;
    std::uint32_t reciprocal; ///< 2^32 / blockSize, rounded up: a block's number without a division
    bool hasRoom;             ///< in its class's list of chunks with room
    std::uint32_t handedOut[kMostBlocks / 32];
};

constexpr std::size_t kFirstBlock = (sizeof(Chunk) + kAlignment - 1) / kAlignment * kAlignment;

std::byte* FirstBlock(Chunk& chunk)
{
    return reinterpret_cast<std::byte*>(&chunk) + kFirstBlock;
}

/// Which chunks are ours: for each 64 KB of address space, 0, or the chunk's class + 1. Two levels, since 64-bit
/// Windows gives programs 128 TB; a leaf of 64 KB covers 4 GB, and is made when the pool first takes a chunk there.
constexpr unsigned kLeafBits = 16;
constexpr unsigned kAddressBits = sizeof(void*) == 8 ? 47 : 32;
using Leaf = std::array<std::atomic<std::uint8_t>, std::size_t{1} << kLeafBits>;
constinit std::array<std::atomic<Leaf*>, std::size_t{1} << (kAddressBits - kChunkShift - kLeafBits)> gChunkMap{};

/// Null where no chunk can be, or, unless `make`, where the pool never had one.
std::atomic<std::uint8_t>* MapEntry(const void* address, bool make)
{
    const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(address) >> kChunkShift;
    const std::uintptr_t top = key >> kLeafBits;
    if (top >= gChunkMap.size())
        return nullptr;
    Leaf* leaf = gChunkMap[top].load(std::memory_order_acquire);
    if (!leaf && make) {
        void* memory = VirtualAlloc(nullptr, sizeof(Leaf), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (!memory)
            return nullptr;
        Leaf* made = new (memory) Leaf{};
        if (gChunkMap[top].compare_exchange_strong(leaf, made, std::memory_order_acq_rel))
            leaf = made;
        else
            VirtualFree(memory, 0, MEM_RELEASE);
    }
    return leaf ? &(*leaf)[key & ((std::uintptr_t{1} << kLeafBits) - 1)] : nullptr;
}

/// 0 for a block that is not the pool's.
unsigned MarkOf(const void* block)
{
    const std::atomic<std::uint8_t>* entry = MapEntry(block, false);
    return entry ? entry->load(std::memory_order_acquire) : 0;
}

/// Taken with one interlocked operation and given back with a plain store while nobody waits for it: each
/// interlocked operation waits until the processor has written out everything before it, which made the pool's locks
/// cost half of what the C library's heap costs. A thread that finds it taken spins briefly, then sleeps on its address
/// until the holder wakes it, or for a millisecond at most: the holder may look for sleepers before one counts itself.
/// Wine's SRW lock, moreover, wakes the sleepers of its address at every release.
class PoolLock {
public:
    void lock() noexcept
    {
        if (TryLock())
            return;
        for (int spin = 0; spin < 64; ++spin) {
            YieldProcessor();
            if (fState.load(std::memory_order_relaxed) == kFree && TryLock())
                return;
        }
        fSleepers.fetch_add(1);
        while (!TryLock()) {
            std::uint32_t taken = kTaken;
            WaitOnAddress(&fState, &taken, sizeof taken, 1);
        }
        fSleepers.fetch_sub(1);
    }

    void unlock() noexcept
    {
        fState.store(kFree, std::memory_order_release);
        if (fSleepers.load(std::memory_order_relaxed) != 0)
            WakeByAddressSingle(&fState);
    }

private:
    static constexpr std::uint32_t kFree = 0, kTaken = 1;

    bool TryLock() noexcept
    {
        std::uint32_t expected = kFree;
        return fState.compare_exchange_strong(expected, kTaken, std::memory_order_acquire, std::memory_order_relaxed);
    }

    std::atomic<std::uint32_t> fState = kFree;
    static_assert(decltype(fState)::is_always_lock_free && sizeof(decltype(fState)) == sizeof(std::uint32_t));
    std::atomic<std::uint32_t> fSleepers = 0;
};

/// Its own cache line, so that threads that use different classes do not slow one another down.
struct alignas(64) SizeClass {
    PoolLock lock;
    Chunk* withRoom = nullptr;
    Chunk* spare = nullptr; ///< empty, kept so that a class whose use goes up and down does not take and give back
};

constinit std::array<SizeClass, kClassSizes.size()> gClasses{};

/// Windows takes memory at multiples of 64 KB; where it would not, more is reserved, and the part at a multiple used.
Chunk* NewChunk(unsigned sizeClass)
{
    void* reservation = VirtualAlloc(nullptr, kChunkSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    void* base = reservation;
    if (reservation && reinterpret_cast<std::uintptr_t>(reservation) % kChunkSize != 0) {
        VirtualFree(reservation, 0, MEM_RELEASE);
        reservation = VirtualAlloc(nullptr, 2 * kChunkSize, MEM_RESERVE, PAGE_NOACCESS);
        if (!reservation)
            return nullptr;
        base = reinterpret_cast<void*>((reinterpret_cast<std::uintptr_t>(reservation) + kChunkSize - 1) &
                                       ~(kChunkSize - 1));
        if (!VirtualAlloc(base, kChunkSize, MEM_COMMIT, PAGE_READWRITE))
            base = nullptr;
    }
    std::atomic<std::uint8_t>* entry = base ? MapEntry(base, true) : nullptr;
    if (!entry) {
        if (reservation)
            VirtualFree(reservation, 0, MEM_RELEASE);
        return nullptr;
    }
    const std::size_t blockSize = kClassSizes[sizeClass];
    auto* chunk = new (base) Chunk{};
    chunk->unused = FirstBlock(*chunk);
    chunk->end = chunk->unused + (kChunkSize - kFirstBlock) / blockSize * blockSize;
    chunk->reservation = reservation;
    chunk->blockSize = static_cast<std::uint32_t>(blockSize);
    chunk->reciprocal = static_cast<std::uint32_t>(((std::uint64_t{1} << 32) + blockSize - 1) / blockSize);
    entry->store(static_cast<std::uint8_t>(sizeClass + 1), std::memory_order_release);
    return chunk;
}

void GiveBack(Chunk& chunk)
{
    MapEntry(&chunk, false)->store(0, std::memory_order_release);
    VirtualFree(chunk.reservation, 0, MEM_RELEASE);
}

void Link(SizeClass& sizeClass, Chunk& chunk)
{
    chunk.previous = nullptr;
    chunk.next = sizeClass.withRoom;
    if (chunk.next)
        chunk.next->previous = &chunk;
    sizeClass.withRoom = &chunk;
    chunk.hasRoom = true;
}

void Unlink(SizeClass& sizeClass, Chunk& chunk)
{
    (chunk.previous ? chunk.previous->next : sizeClass.withRoom) = chunk.next;
    if (chunk.next)
        chunk.next->previous = chunk.previous;
    chunk.hasRoom = false;
}

struct Slot {
    std::uint32_t& word;
    std::uint32_t bit;
};

/// Null for an address that is not the start of one of the chunk's blocks.
std::optional<Slot> SlotOf(Chunk& chunk, const std::byte* block)
{
    const std::byte* first = FirstBlock(chunk);
    if (block < first || block >= chunk.unused)
        return std::nullopt;
    // Exact for offsets below 2^32 / blockSize, and a chunk is far smaller.
    static_assert(kChunkSize < (std::uint64_t{1} << 32) / kLargestPooled);
    const auto offset = static_cast<std::uint32_t>(block - first);
    const auto index = static_cast<std::uint32_t>((std::uint64_t{offset} * chunk.reciprocal) >> 32);
    if (index * chunk.blockSize != offset)
        return std::nullopt;
    return Slot{chunk.handedOut[index / 32], std::uint32_t{1} << (index % 32)};
}

void* GetPooled(unsigned classIndex)
{
    SizeClass& sizeClass = gClasses[classIndex];
    const std::scoped_lock lock(sizeClass.lock);
    Chunk* chunk = sizeClass.withRoom;
    if (!chunk) {
        chunk = std::exchange(sizeClass.spare, nullptr);
        if (!chunk)
            chunk = NewChunk(classIndex);
        if (!chunk)
            return nullptr;
        Link(sizeClass, *chunk);
    }
    FreeBlock* freed = chunk->free;
    std::byte* block = freed ? reinterpret_cast<std::byte*>(freed) : chunk->unused;
    if (!freed)
        chunk->unused += chunk->blockSize;
    // A block of the free list that is not a free block of this chunk means that something wrote into a block after
    // freeing it: then none of the list can be trusted.
    const std::optional<Slot> slot = SlotOf(*chunk, block);
    if (!slot || (slot->word & slot->bit))
        std::abort();
    if (freed)
        chunk->free = freed->next;
    slot->word |= slot->bit;
    ++chunk->live;
    if (!chunk->free && chunk->unused == chunk->end)
        Unlink(sizeClass, *chunk);
    return block;
}

/// 0 once the block is back in its chunk; 1 for an address in a chunk that is not a block handed out.
int FreePooled(void* block, const std::atomic<std::uint8_t>& entry, unsigned mark)
{
    for (;;) {
        SizeClass& sizeClass = gClasses[mark - 1];
        const std::scoped_lock lock(sizeClass.lock);
        // Its chunk may have gone back meanwhile, and the address may now be another class's, or not the pool's.
        if (const unsigned now = entry.load(std::memory_order_acquire); now != mark) {
            if (now == 0) {
                std::free(block);
                return 0;
            }
            mark = now;
            continue;
        }
        auto& chunk = *reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkSize - 1));
        const std::optional<Slot> slot = SlotOf(chunk, static_cast<std::byte*>(block));
        if (!slot || !(slot->word & slot->bit))
            return 1;
        slot->word &= ~slot->bit;
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = chunk.free;
        chunk.free = freed;
        if (!chunk.hasRoom)
            Link(sizeClass, chunk);
        if (--chunk.live == 0) {
            Unlink(sizeClass, chunk);
            if (sizeClass.spare) {
                GiveBack(chunk);
            } else {
                chunk.free = nullptr;
                chunk.unused = FirstBlock(chunk);
                sizeClass.spare = &chunk;
            }
        }
        return 0;
    }
}

void* Get(std::size_t size)
{
    if (size <= kLargestPooled)
        if (void* block = GetPooled(kClassOfSteps[(size + 15) / 16]))
            return block;
    // Also where the pool can take no more chunks: the C library may still have room among its own.
    return std::malloc(size);
}

int Free(void* block)
{
    if (const std::atomic<std::uint8_t>* entry = MapEntry(block, false))
        if (const unsigned mark = entry->load(std::memory_order_acquire))
            return FreePooled(block, *entry, mark);
    std::free(block);
    return 0;
}

/// The C library's contract: null allocates, size 0 frees and returns null, and a failure leaves the block as it was.
void* Reallocate(void* block, std::size_t size)
{
    if (!block)
        return Get(size);
    if (size == 0) {
        Free(block);
        return nullptr;
    }
    const unsigned mark = MarkOf(block);
    std::size_t present;
    if (mark) {
        if (size <= kLargestPooled && kClassOfSteps[(size + 15) / 16] == mark - 1)
            return block;
        present = kClassSizes[mark - 1];
    } else {
        if (size > kLargestPooled)
            return std::realloc(block, size);
        present = _msize(block);
    }
    void* moved = Get(size);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, std::min(present, size));
    Free(block);
    return moved;
}

void* GetZeroed(std::size_t size)
{
    if (size > kLargestPooled)
        return std::calloc(1, size);
    void* block = Get(size);
    return block ? std::memset(block, 0, size) : nullptr;
}

constinit TMemoryManagerEx gManager{
    .GetMem = Get,
    .FreeMem = Free,
    .ReallocMem = Reallocate,
    .AllocMem = GetZeroed,
    .RegisterExpectedMemoryLeak = nullptr,
    .UnregisterExpectedMemoryLeak = nullptr,
};

} // namespace

void GetMemoryManager(TMemoryManagerEx& manager)
{
    manager = gManager;
}

void SetMemoryManager(const TMemoryManagerEx& manager)
{
    gManager = manager;
}

void* GetMemory(std::size_t size)
{
    void* block = gManager.GetMem(size);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void FreeMemory(void* block) noexcept
{
    if (block)
        gManager.FreeMem(block);
}

} // namespace System
