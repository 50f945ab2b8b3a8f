#pragma once

#include "platform/rtl/api.h"

#include <cstddef>

namespace System {

/// The allocator behind the strings of all modules. An allocating entry returns null when it fails, `FreeMem` returns 0
/// when it succeeds. The two entries for expected leaks may be null.
struct TMemoryManagerEx {
    void* (*GetMem)(std::size_t size);
    int (*FreeMem)(void* block);
    void* (*ReallocMem)(void* block, std::size_t size);
    void* (*AllocMem)(std::size_t size); ///< The block is filled with zeros.
    bool (*RegisterExpectedMemoryLeak)(void* block);
    bool (*UnregisterExpectedMemoryLeak)(void* block);
};

FRAMEWORK_API void GetMemoryManager(TMemoryManagerEx& manager);

/// The new manager is also handed the blocks of the old one. No other thread may allocate during the call.
FRAMEWORK_API void SetMemoryManager(const TMemoryManagerEx& manager);

/// Allocates through the current manager; raises std::bad_alloc when that fails.
FRAMEWORK_API void* GetMemory(std::size_t size);

/// Frees through the current manager; null is ignored.
FRAMEWORK_API void FreeMemory(void* block) noexcept;

} // namespace System
