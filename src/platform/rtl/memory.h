#pragma once

#include "platform/rtl/api.h"

#include <cstddef>
#include <limits>
#include <new>

namespace System {

/// The allocator behind the strings of all modules. An allocating entry returns null when it fails, `FreeMem` returns 0
/// when it succeeds. `ReallocMem` keeps the contents up to the smaller of the two sizes, allocates for a null block,
/// frees the block and returns null for size 0, and leaves the block as it was when it fails. The two entries for
/// expected leaks may be null.
struct TMemoryManagerEx {
    void* (*GetMem)(std::size_t size);
    int (*FreeMem)(void* block);
    void* (*ReallocMem)(void* block, std::size_t size);
    void* (*AllocMem)(std::size_t size); ///< The block is filled with zeros.
    bool (*RegisterExpectedMemoryLeak)(void* block);
    bool (*UnregisterExpectedMemoryLeak)(void* block);
};

/// The default one keeps blocks of up to 4 KB in a pool of its own, at multiples of 16 bytes, and hands a block that
/// it did not give out to the C library's `free` or `realloc`.
FRAMEWORK_API void GetMemoryManager(TMemoryManagerEx& manager);

/// The new manager is also handed the blocks of the old one. No other thread may allocate during the call.
FRAMEWORK_API void SetMemoryManager(const TMemoryManagerEx& manager);

/// Allocates through the current manager; raises std::bad_alloc when that fails.
FRAMEWORK_API void* GetMemory(std::size_t size);

/// Frees through the current manager; null is ignored.
FRAMEWORK_API void FreeMemory(void* block) noexcept;

/// A standard allocator on the current manager, for containers whose nodes or blocks would otherwise be taken one by
/// one from the C library's heap.
template <typename T>
class ManagedAllocator {
public:
    using value_type = T;

    ManagedAllocator() = default;
    template <typename Other>
    ManagedAllocator(const ManagedAllocator<Other>&) noexcept
    {}

    T* allocate(std::size_t count)
    {
        // Larger blocks come from the C library, which aligns them at 8 bytes on 32 bits.
        static_assert(alignof(T) <= 8);
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(GetMemory(count * sizeof(T)));
    }

    void deallocate(T* block, std::size_t) noexcept { FreeMemory(block); }

    template <typename Other>
    bool operator==(const ManagedAllocator<Other>&) const noexcept
    {
        return true;
    }
};

} // namespace System
