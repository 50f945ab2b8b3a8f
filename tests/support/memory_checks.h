/*
 * Swaps the framework's memory manager for one that notes the size of each block, and offers a
 * byte pattern that shows whether a block kept its contents. The callbacks capture nothing and
 * reach the previous manager, the map of blocks and the total through static members, so just one
 * counter may live at a time.
 */
#pragma once

#include "platform/rtl/memory.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

/// Counts the bytes of the framework's blocks that were taken while it lives and are not freed yet.
class HeldBlocks {
public:
    HeldBlocks()
    {
        GetMemoryManager(sOuter);
        TMemoryManagerEx counting = sOuter;
        counting.GetMem = [](std::size_t size) { return Noted(sOuter.GetMem(size), size); };
        counting.AllocMem = [](std::size_t size) { return Noted(sOuter.AllocMem(size), size); };
        counting.FreeMem = [](void* block) {
            // Forgetting comes first: once the block is freed, another thread may be given the
            // same address, and its new entry would be erased.
            Forget(block);
            return sOuter.FreeMem(block);
        };
        counting.ReallocMem = [](void* block, std::size_t size) {
            void* moved = sOuter.ReallocMem(block, size);
            // A null result for a size above 0 is a failure: the old block stays valid and stays
            // counted.
            if (moved || size == 0)
                Forget(block); // Otherwise it is left as it was.
            return Noted(moved, size);
        };
        SetMemoryManager(counting);
    }
    ~HeldBlocks() { SetMemoryManager(sOuter); }
    HeldBlocks(const HeldBlocks&) = delete;
    HeldBlocks& operator=(const HeldBlocks&) = delete;

    std::size_t Bytes() const
    {
        const std::scoped_lock lock(sMutex);
        return sBytes;
    }

private:
    static void* Noted(void* block, std::size_t size)
    {
        if (block) {
            const std::scoped_lock lock(sMutex);
            sBytes += sLive[block] = size;
        }
        return block;
    }

    static void Forget(void* block)
    {
        const std::scoped_lock lock(sMutex);
        // Blocks that were taken before the counter was installed are not in the map and leave the
        // total alone.
        if (const auto live = sLive.find(block); live != sLive.end()) {
            sBytes -= live->second;
            sLive.erase(live);
        }
    }

    static inline TMemoryManagerEx sOuter{};
    static inline std::mutex sMutex;
    static inline std::unordered_map<void*, std::size_t> sLive;
    static inline std::size_t sBytes = 0;
};

/// Bytes that differ from block to block and from one offset to the next.
inline std::uint8_t PatternByte(unsigned seed, std::size_t offset)
{
    // Seed 1 gives 131, 138 and 132 at the offsets 0, 1 and 256. Without the shifted term the
    // pattern would repeat every 256 bytes, and a block moved by that much would pass.
    return static_cast<std::uint8_t>(seed * 131 + offset * 7 + (offset >> 8));
}

inline void Fill(void* block, std::size_t size, unsigned seed)
{
    auto* bytes = static_cast<std::uint8_t*>(block);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = PatternByte(seed, i);
}

inline bool Holds(const void* block, std::size_t size, unsigned seed)
{
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    for (std::size_t i = 0; i < size; ++i)
        if (bytes[i] != PatternByte(seed, i))
            return false;
    return true;
}
