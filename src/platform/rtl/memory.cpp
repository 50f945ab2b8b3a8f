#include "platform/rtl/memory.h"

#include <cstdlib>
#include <new>

namespace System {
namespace {

constinit TMemoryManagerEx gManager{
    .GetMem = [](std::size_t size) { return std::malloc(size); },
    .FreeMem =
        [](void* block) {
            std::free(block);
            return 0;
        },
    .ReallocMem = [](void* block, std::size_t size) { return std::realloc(block, size); },
    .AllocMem = [](std::size_t size) { return std::calloc(1, size); },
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
