#include "platform/data/sqlite_memory.h"

#include "platform/rtl/memory.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>

// SQLite takes and frees several small blocks for each row: the memory manager serves them from its size classes,
// without the searches of the C library's free lists, which a host's own blocks leave full of holes.

namespace System {
namespace {

// SQLite asks for a block's size, which the memory manager does not tell: each block carries it in front. SQLite needs
// eight bytes of alignment. The manager's blocks have at least that, sixteen from its pool and eight from the C
// library, which serves those over 4 KB and gives 32-bit programs no more; a header of a multiple of eight keeps it.
constexpr std::size_t kHeader = 8;
static_assert(kHeader % 8 == 0 && kHeader >= sizeof(std::uint64_t));

TMemoryManagerEx Manager()
{
    TMemoryManagerEx manager;
    GetMemoryManager(manager);
    return manager;
}

void* Use(void* block, int size)
{
    if (!block)
        return nullptr;
    const auto stored = static_cast<std::uint64_t>(size);
    std::memcpy(block, &stored, sizeof stored);
    return static_cast<std::byte*>(block) + kHeader;
}

void* BlockOf(void* memory)
{
    return static_cast<std::byte*>(memory) - kHeader;
}

void* Take(int size)
{
    return size > 0 ? Use(Manager().GetMem(kHeader + static_cast<std::size_t>(size)), size) : nullptr;
}

void Give(void* memory)
{
    if (memory)
        Manager().FreeMem(BlockOf(memory));
}

// SQLite calls it for a block and a size that are not null; a failure leaves the block as it was.
void* Resize(void* memory, int size)
{
    if (size <= 0)
        return nullptr;
    return Use(Manager().ReallocMem(BlockOf(memory), kHeader + static_cast<std::size_t>(size)), size);
}

int SizeOf(void* memory)
{
    if (!memory)
        return 0;
    std::uint64_t stored;
    std::memcpy(&stored, BlockOf(memory), sizeof stored);
    return static_cast<int>(stored);
}

int RoundUp(int size)
{
    return (size + 7) & ~7;
}

int Start(void*)
{
    return SQLITE_OK;
}

void Stop(void*) {}

constexpr sqlite3_mem_methods kMethods{Take, Give, Resize, SizeOf, RoundUp, Start, Stop, nullptr};

} // namespace

void UseManagedMemory(HMODULE sqlite)
{
    const auto configure =
        reinterpret_cast<decltype(&sqlite3_config)>(reinterpret_cast<void*>(GetProcAddress(sqlite, "sqlite3_config")));
    HMODULE self = nullptr;
    if (!configure || !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                          reinterpret_cast<const wchar_t*>(&Take), &self))
        return;
    // Refused once the DLL has started, for another user of it, say: it then keeps the C library's heap.
    configure(SQLITE_CONFIG_MALLOC, &kMethods);
}

} // namespace System
