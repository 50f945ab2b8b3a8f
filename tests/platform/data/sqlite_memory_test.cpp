/*
 * Checks that the SQLite DLL draws its blocks from the framework's memory manager, returns them
 * all, and survives a refusal. Connect loads the DLL by opening a database through the framework;
 * after that a test either runs SQL or calls the DLL's exported allocator through SqliteAllocator.
 * HeldBlocks tells how many bytes have been taken since it was made, so it must come after the
 * load and outlive what it measures. LargeBlocksRefused swaps the process-wide manager for as long
 * as it lives.
 */
#include "platform/data/database.h"
#include "platform/rtl/win32.h"

#include "support/environment.h"
#include "support/memory_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

UnicodeString SqliteLibrary()
{
    return StageFolder() + L"AddIns\\Quillon\\sqlite3.dll";
}

/// Through the framework, which loads SQLite as the add-in does.
void Connect(TUniConnection& connection, const TempFolder& folder)
{
    // Provider and library are settled before Connect, so the staged DLL is the one that gets
    // loaded. SqliteAllocator looks the module up by the same path.
    connection.SetProviderName(L"SQLite");
    connection.SetSpecificOption(L"ClientLibrary", SqliteLibrary());
    connection.SetDatabase(folder.Write(L"memory.sqlite3", ""));
    connection.Connect();
}

/// SQLite's own entries to its allocator, in the DLL that a connection of its own has loaded.
struct SqliteAllocator {
    // Connecting comes first because GetModuleHandleW finds a module only once it is loaded. It
    // adds no reference, so the connection member is what keeps the function pointers valid.
    SqliteAllocator()
    {
        Connect(connection, folder);
        HMODULE sqlite = GetModuleHandleW(SqliteLibrary().c_str());
        // ASSERT_NE returns from the function around it, which a constructor does not allow; a
        // lambda without a result does. The field passed in supplies the type of the cast, so its
        // declaration has to match SQLite's function.
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                reinterpret_cast<void*>(GetProcAddress(sqlite, name)));
            ASSERT_NE(function, nullptr) << name;
        };
        resolve(take, "sqlite3_malloc64");
        resolve(resize, "sqlite3_realloc64");
        resolve(size, "sqlite3_msize");
        resolve(free, "sqlite3_free");
    }

    // Declared before the connection, so it is destroyed after it: the database is closed before
    // its folder goes.
    TempFolder folder;
    TUniConnection connection;
    void* (*take)(std::uint64_t) = nullptr;
    void* (*resize)(void*, std::uint64_t) = nullptr;
    std::uint64_t (*size)(void*) = nullptr;
    void (*free)(void*) = nullptr;
};

/// While it lives, the memory manager refuses every block of more than a megabyte, as where the address space is full.
class LargeBlocksRefused {
public:
    // One instance at a time: a second would save the refusing manager as sOuter, and its
    // functions would then call themselves without end. The entries not replaced stay those of the
    // outer manager.
    LargeBlocksRefused()
    {
        GetMemoryManager(sOuter);
        TMemoryManagerEx refusing = sOuter;
        // The limit itself still passes: 1,048,576 bytes are served, 1,048,577 give null.
        refusing.GetMem = [](std::size_t size) { return size > kLimit ? nullptr : sOuter.GetMem(size); };
        refusing.AllocMem = [](std::size_t size) { return size > kLimit ? nullptr : sOuter.AllocMem(size); };
        // A refusal leaves the old block untouched, so it still belongs to the caller.
        refusing.ReallocMem = [](void* block, std::size_t size) {
            return size > kLimit ? nullptr : sOuter.ReallocMem(block, size);
        };
        SetMemoryManager(refusing);
    }
    ~LargeBlocksRefused() { SetMemoryManager(sOuter); }
    LargeBlocksRefused(const LargeBlocksRefused&) = delete;
    LargeBlocksRefused& operator=(const LargeBlocksRefused&) = delete;

    static constexpr std::size_t kLimit = 1 << 20;

private:
    // Static because the replacements are lambdas without captures and have no object to reach it
    // through.
    static inline TMemoryManagerEx sOuter{};
};

TEST(SqliteMemory, ComesFromTheMemoryManagerAndAllGoesBackWhenTheFileIsClosed)
{
    const TempFolder folder;
    {
        // SQLite and the framework set up what they keep for the process.
        TUniConnection first;
        Connect(first, folder);
        first.ExecSQL(L"SELECT 1");
    }
    const HeldBlocks held;
    {
        TUniConnection connection;
        Connect(connection, folder);
        connection.ExecSQL(L"CREATE TABLE t (n, text)");
        // Each text is padded to 100 digits, so 20,000 rows make about 2,000,000 bytes, well above
        // the 1,000,000 expected below.
        connection.ExecSQL(L"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
                           " INSERT INTO t SELECT i, printf('%0100d', i) FROM n");
        connection.ExecSQL(L"CREATE TEMP TABLE sorted AS SELECT * FROM t ORDER BY text DESC");
        // Its caches of the pages.
        EXPECT_GT(held.Bytes(), 1'000'000u);
    }
    EXPECT_EQ(held.Bytes(), 0u);
}

// Each side of the pool's largest class once SQLite's own bytes are added, and a block that only the C library serves.
constexpr std::uint64_t kSizes[] = {1, 8, 100, 4080, 4088, 4089, 4096, 70'000};

TEST(SqliteMemory, ABlockIsSizedMovedAndFreedWithTheMemoryManager)
{
    const SqliteAllocator sqlite;
    const HeldBlocks held;
    for (const std::uint64_t size : kSizes) {
        // Every size is resized to every size, 8 x 8 = 64 pairs, so blocks grow, shrink and keep
        // their size.
        for (const std::uint64_t target : kSizes) {
            SCOPED_TRACE(testing::Message() << size << " to " << target);
            // Three blocks, each filled as far as SQLite may write: none overlaps another.
            std::vector<void*> blocks;
            for (unsigned seed = 0; seed < 3; ++seed) {
                void* block = sqlite.take(size);
                ASSERT_NE(block, nullptr);
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u);
                // SQLite may use all that sqlite3_msize reports, not just what it asked for, so
                // the whole of that is filled and checked.
                ASSERT_GE(sqlite.size(block), size);
                Fill(block, sqlite.size(block), seed);
                blocks.push_back(block);
            }
            EXPECT_GE(held.Bytes(), 3 * size);
            for (unsigned seed = 0; seed < 3; ++seed)
                EXPECT_TRUE(Holds(blocks[seed], sqlite.size(blocks[seed]), seed));

            void* moved = sqlite.resize(blocks[0], target);
            ASSERT_NE(moved, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(moved) % 8, 0u);
            // What must survive is the smaller of the two sizes: from 4096 to 100 the first 100
            // bytes are compared.
            EXPECT_TRUE(Holds(moved, std::min(size, target), 0));
            ASSERT_GE(sqlite.size(moved), target);
            // Filling the moved block to its end with a new pattern would spoil a neighbour that
            // it overlapped; the two others are checked for that next.
            Fill(moved, sqlite.size(moved), 3);
            EXPECT_TRUE(Holds(blocks[1], sqlite.size(blocks[1]), 1));
            EXPECT_TRUE(Holds(blocks[2], sqlite.size(blocks[2]), 2));
            // The resize has given up the old pointer, so the new one takes its place for the
            // freeing.
            blocks[0] = moved;
            for (void* block : blocks)
                sqlite.free(block);
            EXPECT_EQ(held.Bytes(), 0u);
        }
    }
}

TEST(SqliteMemory, ABlockThatTheManagerRefusesIsOutOfMemoryToSqliteAndAFailedResizeKeepsTheBlock)
{
    SqliteAllocator sqlite;
    const HeldBlocks held;
    // 2,097,152 bytes, twice what still passes.
    const std::uint64_t tooLarge = 2 * LargeBlocksRefused::kLimit;
    // From the pool and from the C library.
    for (const std::uint64_t size : {100, 70'000}) {
        SCOPED_TRACE(size);
        void* block = sqlite.take(size);
        ASSERT_NE(block, nullptr);
        const std::uint64_t usable = sqlite.size(block);
        Fill(block, usable, 5);
        {
            const LargeBlocksRefused refused;
            EXPECT_EQ(sqlite.take(tooLarge), nullptr);
            EXPECT_EQ(sqlite.resize(block, tooLarge), nullptr);
            EXPECT_EQ(sqlite.size(block), usable);
            EXPECT_TRUE(Holds(block, usable, 5));
            // The blob's 2,000,000 bytes exceed the limit too, so the refusal surfaces as a
            // database error. The same statement succeeds at the end, which shows that the
            // connection is still usable.
            EXPECT_THAT([&] { sqlite.connection.ExecSQL(L"SELECT length(randomblob(2000000))"); },
                        testing::ThrowsMessage<EDatabaseError>(testing::HasSubstr("out of memory")));
        }
        sqlite.free(block);
    }
    EXPECT_EQ(held.Bytes(), 0u);
    EXPECT_NO_THROW(sqlite.connection.ExecSQL(L"SELECT length(randomblob(2000000))"));
}

} // namespace
