#pragma once

#include "devhost/database/schema.h"

#include <array>
#include <bitset>
#include <optional>

namespace DevHost {

class RecordStore;

/// One row, in memory.
class Record : public std::enable_shared_from_this<Record> {
public:
    /// A record that was added to one of this record's containers, and is to be saved with it.
    struct Part {
        const Reference* Container;
        std::shared_ptr<Record> Item;
    };

    /// No values make a new, empty record.
    explicit Record(const RecordClass& recordClass, Row values = {});
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    /// Leaves the cache of its store.
    ~Record();

    const RecordClass& GetClass() const { return *fClass; }
    /// 0 until the record is saved.
    std::int64_t GetId() const;

    const Value& Get(int field) const;
    /// Raises for the id, which only the database gives.
    void Set(int field, Value value);

    const std::vector<Part>& GetParts() const { return fParts; }
    void AddPart(const Reference& container, std::shared_ptr<Record> item);

    /// The handle of the record object that stands for this record; 0 while there is none.
    std::uint32_t Object = 0;

private:
    friend class RecordStore;

    /// As many as a measured value has: an import makes a record for each value and each step.
    static constexpr std::size_t kValuesInPlace = 10;

    const RecordClass* fClass;
    /// The values are kept in place for a class of few fields, so that such a record is one block.
    std::array<Value, kValuesInPlace> fValuesInPlace;
    Row fValuesOnHeap;
    std::span<Value> fValues;
    std::bitset<RecordClass::kMaxFields> fChanged;
    std::vector<Part> fParts;
    /// The store whose cache leads to this record; null while none does.
    RecordStore* fCachedBy = nullptr;
};

/// Fields, and the values that they must hold.
struct Condition {
    std::span<const int> Fields;
    Row Values;
};

/// Reads and writes records. While a record is alive, every way to its row leads to that same record.
///
/// Its statements are kept for each class and shape of look-up or change, so that none is written out again.
class RecordStore {
public:
    explicit RecordStore(Connection& database) : fDatabase(database) {}
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    ~RecordStore() { ClearCache(); }

    /// Null when there is no such row.
    std::shared_ptr<Record> Load(const RecordClass& recordClass, std::int64_t id);
    /// The oldest record that meets the condition, or null.
    std::shared_ptr<Record> Find(const RecordClass& recordClass, const Condition& condition);
    /// Sorted by the `order` fields, then by id.
    std::vector<std::int64_t> FindIds(const RecordClass& recordClass, const Condition& condition,
                                      std::span<const int> order = {});

    /// Writes all or nothing. After a DatabaseError the record and its parts are still unsaved.
    void Save(const std::shared_ptr<Record>& record, bool withParts);

    /// From now on every row is read afresh. A record leaves the cache by itself when it is gone.
    void ClearCache();

private:
    friend class Record;

    struct Written {
        std::shared_ptr<Record> Item;
        bool Inserted;
    };

    /// Records by id. The ids that the database gives one after another index a vector, of at most 32 MB for a class,
    /// and any other a map: a record is cached for every step and measured value that an import stores.
    class RecordsById {
    public:
        /// Null when there is none.
        Record* Find(std::int64_t id) const;
        /// Null while there is none.
        Record*& Entry(std::int64_t id);
        void Erase(std::int64_t id);
        /// Forgets them all, and has each record know that.
        void Clear();

    private:
        static constexpr std::int64_t kIndexedIds = std::int64_t{1} << 22;

        std::vector<Record*> fIndexed;
        std::unordered_map<std::int64_t, Record*> fOthers;
    };

    /// What is kept of one class.
    struct ClassCache {
        /// The records that are alive.
        RecordsById Records;
        std::optional<Connection::Statement> Select;
        std::optional<Connection::Statement> Insert;
        /// By the fields of the condition and of the order (see SearchShape).
        std::unordered_map<std::string, Connection::Statement> Searches;
        /// By the fields that are changed.
        std::unordered_map<unsigned long long, Connection::Statement> Updates;
    };

    void Write(const std::shared_ptr<Record>& record, bool withParts, std::vector<Written>& written);
    void WriteAtomically(const std::shared_ptr<Record>& record, std::vector<Written>& written);
    void Update(const Record& record);
    void Cache(Record& record);
    void Forget(const Record& record);

    ClassCache& CacheOf(const RecordClass& recordClass);
    Connection::Statement Search(const RecordClass& recordClass, std::span<const int> fields,
                                 std::span<const int> order);

    Connection& fDatabase;
    /// By class number.
    std::vector<ClassCache> fClasses;
};

} // namespace DevHost
