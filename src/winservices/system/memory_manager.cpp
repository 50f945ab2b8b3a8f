#include "winservices/system/memory_manager.h"

#include "platform/rtl/memory.h"
#include "platform/rtl/win32.h"
#include "settings/environment/paths.h"

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

namespace BTL {
namespace {

constexpr int kMarker = 0x55;
constexpr const char* kUnknownFile = "Unknown File";

struct CMemLeak {
    int size;
    const char* file = kUnknownFile;
    int line = -1;
};

/// Its nodes come from the C++ heap, which the hooks do not see.
using CMemLeaks = std::map<void*, CMemLeak>;

struct Tracker {
    Tracker() { GetMemoryManager(saved); }

    TMemoryManagerEx saved;
    bool installed = false;
    /// Held across a release, so that no other thread records the same address before its old entry is gone.
    std::mutex mutex;
    CMemLeaks blocks;
};

/// Never destroyed: other modules free strings after this one's statics have gone.
Tracker& GetTracker()
{
    static Tracker& tracker = *new Tracker;
    return tracker;
}

void* Record(void* block, const CMemLeak& leak)
{
    if (block) {
        const std::scoped_lock lock(GetTracker().mutex);
        GetTracker().blocks.insert_or_assign(block, leak);
    }
    return block;
}

void* GetMarked(std::size_t size, const char* file, int line)
{
    void* block = GetTracker().saved.GetMem(size);
    if (block)
        std::memset(block, kMarker, size);
    return Record(block, {static_cast<int>(size), file, line});
}

void* Get(std::size_t size)
{
    return GetMarked(size, kUnknownFile, -1);
}

void* GetZeroed(std::size_t size)
{
    return Record(GetTracker().saved.AllocMem(size), {static_cast<int>(size)});
}

void* Reallocate(void* block, std::size_t size)
{
    Tracker& tracker = GetTracker();
    const std::scoped_lock lock(tracker.mutex);
    void* moved = tracker.saved.ReallocMem(block, size);
    if (!moved && size != 0)
        return nullptr;
    // The entry goes with its block.
    if (auto entry = tracker.blocks.extract(block); entry && moved) {
        entry.key() = moved;
        entry.mapped().size = static_cast<int>(size);
        tracker.blocks.insert(std::move(entry));
    }
    return moved;
}

template <auto Entry>
bool ForwardExpectedLeak(void* block)
{
    const auto saved = GetTracker().saved.*Entry;
    return saved && saved(block);
}

CMemLeaks CopyBlocks()
{
    const std::scoped_lock lock(GetTracker().mutex);
    return GetTracker().blocks;
}

} // namespace

void CMemoryManager::Init()
{
    Tracker& tracker = GetTracker();
    if (std::exchange(tracker.installed, true))
        return;
    HMODULE self = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                         reinterpret_cast<const wchar_t*>(&Get), &self);
    GetMemoryManager(tracker.saved);
    SetMemoryManager({Get, Delete, Reallocate, GetZeroed,
                      ForwardExpectedLeak<&TMemoryManagerEx::RegisterExpectedMemoryLeak>,
                      ForwardExpectedLeak<&TMemoryManagerEx::UnregisterExpectedMemoryLeak>});
}

void* CMemoryManager::New(unsigned size, const char* file, int line)
{
    return GetMarked(size, file ? file : kUnknownFile, line);
}

int CMemoryManager::Delete(void* block)
{
    Tracker& tracker = GetTracker();
    const std::scoped_lock lock(tracker.mutex);
    const int result = tracker.saved.FreeMem(block);
    if (result == 0)
        tracker.blocks.erase(block);
    return result;
}

void CMemoryManager::StressMemoryManager()
{
    UnicodeString text;
    for (int round = 0; round < 5000; ++round) {
        text += L"x";
        text += L" ";
        text = text.Trim();
    }
}

int CMemoryManager::LogLeaks(const UnicodeString& fileName)
{
    const CMemLeaks blocks = CopyBlocks();
    std::ofstream report(fileName.c_str(), std::ios_base::binary);
    report << blocks.size() << " Leaks\n";
    for (const auto& [address, leak] : blocks) {
        report << "--------------------------------\n"
               << "Addr    " << address << '\n'
               << "Size    " << leak.size << '\n'
               << "File    " << leak.file << '\n'
               << "Line    " << leak.line << '\n';
    }
    return static_cast<int>(blocks.size());
}

int CMemoryManager::LogLeaks()
{
    return LogLeaks(GetBinPath() + L"MemLeaks.log");
}

} // namespace BTL
