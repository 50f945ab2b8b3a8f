/*
 * Moves records between objects and table rows. Load and Find go through a cache for each class,
 * which holds plain pointers: the callers' shared pointers keep a record alive, and its destructor
 * takes it out of the cache. Save inserts a record whose id is null and otherwise updates the
 * changed fields; the change flags, the parts and the cache are touched only once all writes have
 * succeeded. Statements are kept for each class, by the set of fields they concern.
 */
#include "devhost/database/record_store.h"

#include "devhost/database/values.h"

namespace DevHost {
namespace {

// With columns A, B, C and D, the fields {1} and the order {2} give "SELECT A FROM T WHERE B IS ?
// ORDER BY C, A". IS also matches null with null, which "=" would not. The id at the end settles
// ties, so the order is the same on each run.
std::string SelectIdsSql(const RecordClass& recordClass, std::span<const int> fields, std::span<const int> order)
{
    const std::string& id = recordClass.Fields[0].Column;
    std::string sql = "SELECT " + id + " FROM " + recordClass.Table;
    const char* joint = " WHERE ";
    for (const int field : fields)
        sql.append(std::exchange(joint, " AND ")).append(recordClass.GetField(field).Column).append(" IS ?");
    sql += " ORDER BY ";
    for (const int field : order)
        sql.append(recordClass.GetField(field).Column).append(", ");
    return sql + id;
}

/// Names the fields of a condition and of an order, one character each: a class has fewer fields than a character has
/// values. Raises, as the statement would, for a number that the class does not have.
std::string SearchShape(const RecordClass& recordClass, std::span<const int> fields, std::span<const int> order)
{
    static_assert(RecordClass::kMaxFields < 255);
    std::string shape;
    shape.reserve(fields.size() + order.size() + 1);
    for (const int field : fields) {
        recordClass.GetField(field);
        // One is added so that field 0 cannot pass for the separator: the fields {1} and the order
        // {2} give the bytes 2, 0, 3.
        shape += static_cast<char>(field + 1);
    }
    shape += '\0'; // Between the two lists: ({1}, {2}) is not ({1, 2}, {}).
    for (const int field : order) {
        recordClass.GetField(field);
        shape += static_cast<char>(field + 1);
    }
    return shape;
}

} // namespace

// Few values lie in the object itself, which saves an allocation; more go to the heap, and fValues
// covers whichever is used. Missing values become null and surplus ones are dropped, so fValues
// has one value for each field. As it points at the record's own storage, a memberwise copy would
// still refer to the original.
Record::Record(const RecordClass& recordClass, Row values) : fClass(&recordClass)
{
    const std::size_t count = recordClass.Fields.size();
    if (count <= fValuesInPlace.size()) {
        values.resize(std::min(values.size(), count));
        std::ranges::move(values, fValuesInPlace.begin());
        fValues = std::span(fValuesInPlace).first(count);
    } else {
        fValuesOnHeap = std::move(values);
        fValuesOnHeap.resize(count);
        fValues = fValuesOnHeap;
    }
}

Record::~Record()
{
    if (fCachedBy)
        fCachedBy->Forget(*this);
}

std::int64_t Record::GetId() const
{
    return ToInteger(fValues[0]);
}

const Value& Record::Get(int field) const
{
    // Called for its check alone: it raises for a number that the class does not have.
    fClass->GetField(field);
    return fValues[field];
}

// The field counts as changed even when the value is the same. The database sees nothing before
// Save.
void Record::Set(int field, Value value)
{
    const Field& definition = fClass->GetField(field);
    if (field == 0)
        throw DatabaseError(L"The id " + definition.Name + L" cannot be changed.");
    fValues[field] = std::move(value);
    fChanged.set(field);
}

// Keeps the address of the reference, which must outlive the part. The item gets its container's
// id only in Write, as the container may not have one yet.
void Record::AddPart(const Reference& container, std::shared_ptr<Record> item)
{
    fParts.push_back({&container, std::move(item)});
}

// A cached record comes back as it is, with changes not yet saved. Null means that the table has
// no such row.
std::shared_ptr<Record> RecordStore::Load(const RecordClass& recordClass, std::int64_t id)
{
    ClassCache& cache = CacheOf(recordClass);
    if (Record* cached = cache.Records.Find(id))
        return cached->shared_from_this();

    if (!cache.Select)
        cache.Select = fDatabase.Prepare(recordClass.SelectSql);
    const Value key = id;
    std::vector<Row> rows = fDatabase.Select(*cache.Select, std::span(&key, 1));
    if (rows.empty())
        return nullptr;
    const auto record = std::make_shared<Record>(recordClass, std::move(rows.front()));
    Cache(*record);
    return record;
}

std::shared_ptr<Record> RecordStore::Find(const RecordClass& recordClass, const Condition& condition)
{
    // A search for an integer id, say field 0 with 7, goes straight to Load and needs no statement
    // if the record is cached. Any other search takes the first match, which is the one with the
    // lowest id.
    const bool byId = condition.Fields.size() == 1 && condition.Fields[0] == 0 &&
                      std::holds_alternative<std::int64_t>(condition.Values[0]);
    const Value id =
        byId ? condition.Values[0] : fDatabase.SelectValue(Search(recordClass, condition.Fields, {}), condition.Values);
    return IsNull(id) ? nullptr : Load(recordClass, ToInteger(id));
}

// Reads ids alone and creates no records. The values are bound by position, so they must stand in
// the order of the condition's fields.
std::vector<std::int64_t> RecordStore::FindIds(const RecordClass& recordClass, const Condition& condition,
                                               std::span<const int> order)
{
    std::vector<std::int64_t> ids;
    for (const Row& row : fDatabase.Select(Search(recordClass, condition.Fields, order), condition.Values))
        ids.push_back(ToInteger(row[0]));
    return ids;
}

void RecordStore::Save(const std::shared_ptr<Record>& record, bool withParts)
{
    std::vector<Written> written;
    // A record without parts takes a single statement, which SQLite undoes by itself on failure,
    // so the savepoint is saved.
    if (withParts && !record->fParts.empty())
        WriteAtomically(record, written);
    else
        Write(record, false, written);

    // Reached only when everything is written; after a failure the flags and parts are still there
    // for another try.
    for (const auto& [item, inserted] : written) {
        item->fChanged.reset();
        if (withParts)
            item->fParts.clear();
        if (inserted)
            Cache(*item);
    }
}

// The records live on with their holders, but a later Load reads the row again into a second
// object. The kept statements stay.
void RecordStore::ClearCache()
{
    for (ClassCache& cache : fClasses)
        cache.Records.Clear();
}

void RecordStore::WriteAtomically(const std::shared_ptr<Record>& record, std::vector<Written>& written)
{
    // A savepoint works inside a caller's transaction as well as without one. ROLLBACK TO undoes
    // the writes but leaves the savepoint standing, hence the RELEASE after it.
    fDatabase.Execute("SAVEPOINT record");
    try {
        Write(record, true, written);
        fDatabase.Execute("RELEASE record");
    } catch (...) {
        // The inserted rows are about to be undone. With their ids null again, the records count
        // as new, and another Save inserts them instead of updating rows that are not there.
        for (const auto& [item, inserted] : written) {
            if (inserted)
                item->fValues[0] = {};
        }
        // Some errors end the whole transaction, and the savepoint with it.
        if (fDatabase.InTransaction())
            fDatabase.ExecuteScript("ROLLBACK TO record; RELEASE record");
        throw;
    }
}

// The container goes first, because its parts store its id: if a new record gets 12, each part has
// 12 set in its reference column and is then written with its own parts.
void RecordStore::Write(const std::shared_ptr<Record>& record, bool withParts, std::vector<Written>& written)
{
    const bool isNew = IsNull(record->fValues[0]);
    if (isNew) {
        ClassCache& cache = CacheOf(record->GetClass());
        if (!cache.Insert)
            cache.Insert = fDatabase.Prepare(record->GetClass().InsertSql);
        fDatabase.Execute(*cache.Insert, record->fValues);
        record->fValues[0] = fDatabase.GetLastInsertId();
    } else if (record->fChanged.any()) {
        Update(*record);
    }
    // Listed only after its statement has succeeded. An unchanged record is listed too, so that
    // Save clears its parts.
    written.push_back({record, isNew});

    if (!withParts)
        return;
    for (const auto& [container, item] : record->fParts) {
        // Set marks the column as changed, so a part that already has a row is updated even if
        // nothing else in it differs.
        item->Set(item->GetClass().FindField(container->Column), record->fValues[0]);
        Write(item, true, written);
    }
}

// Keeps one statement for each set of changed fields, with the flags as the key. With columns A to
// D and fields 1 and 3 changed, the key is 2 + 8 = 10 and the text "UPDATE T SET B = ?2, D = ?4
// WHERE A = ?1". Numbering by field lets the whole row be passed as it is.
void RecordStore::Update(const Record& record)
{
    const RecordClass& recordClass = record.GetClass();
    auto& updates = CacheOf(recordClass).Updates;
    auto found = updates.find(record.fChanged.to_ullong());
    if (found == updates.end()) {
        std::string sql = "UPDATE " + recordClass.Table;
        const char* joint = " SET ";
        for (std::size_t field = 1; field < recordClass.Fields.size(); ++field) {
            if (record.fChanged[field])
                sql +=
                    std::exchange(joint, ", ") + recordClass.Fields[field].Column + " = ?" + std::to_string(field + 1);
        }
        const Connection::Statement statement =
            fDatabase.Prepare(sql + " WHERE " + recordClass.Fields[0].Column + " = ?1");
        found = updates.emplace(record.fChanged.to_ullong(), statement).first;
    }
    fDatabase.Execute(found->second, record.fValues);
}

void RecordStore::Cache(Record& record)
{
    Record*& entry = CacheOf(record.GetClass()).Records.Entry(record.GetId());
    // A record that the entry led to before has been replaced; it must not take its successor's entry when it goes.
    if (entry && entry != &record)
        entry->fCachedBy = nullptr;
    entry = &record;
    record.fCachedBy = this;
}

void RecordStore::Forget(const Record& record)
{
    RecordsById& records = CacheOf(record.GetClass()).Records;
    // The entry may belong to another object with the same id, so it is erased only if it leads to
    // this one.
    if (records.Find(record.GetId()) == &record)
        records.Erase(record.GetId());
}

// Ids from 1 to kIndexedIds - 1 are places in a vector; zero, negative and larger ones go to the
// map. An id past the vector's end is simply not cached.
Record* RecordStore::RecordsById::Find(std::int64_t id) const
{
    if (id > 0 && id < kIndexedIds)
        return id < std::ssize(fIndexed) ? fIndexed[id] : nullptr;
    const auto found = fOthers.find(id);
    return found == fOthers.end() ? nullptr : found->second;
}

// Makes the entry if there is none: id 5 in a vector of 3 lengthens it to 6, with null in between.
// That can move the vector, so a returned reference holds only until the next call.
Record*& RecordStore::RecordsById::Entry(std::int64_t id)
{
    if (!(id > 0 && id < kIndexedIds))
        return fOthers[id];
    if (id >= std::ssize(fIndexed))
        fIndexed.resize(id + 1);
    return fIndexed[id];
}

void RecordStore::RecordsById::Erase(std::int64_t id)
{
    if (id > 0 && id < kIndexedIds) {
        if (id < std::ssize(fIndexed))
            fIndexed[id] = nullptr;
    } else {
        fOthers.erase(id);
    }
}

void RecordStore::RecordsById::Clear()
{
    // Records still alive must lose their link to the store, or their destructors would call
    // Forget for entries that are gone.
    for (Record* record : fIndexed) {
        if (record)
            record->fCachedBy = nullptr;
    }
    for (const auto& [id, record] : fOthers)
        record->fCachedBy = nullptr;
    fIndexed.clear();
    fOthers.clear();
}

// The class number is the index, and the list grows up to it, so numbers should be small and
// without large gaps.
RecordStore::ClassCache& RecordStore::CacheOf(const RecordClass& recordClass)
{
    const auto index = static_cast<std::size_t>(recordClass.Number);
    if (index >= fClasses.size())
        fClasses.resize(index + 1);
    return fClasses[index];
}

Connection::Statement RecordStore::Search(const RecordClass& recordClass, std::span<const int> fields,
                                          std::span<const int> order)
{
    auto& searches = CacheOf(recordClass).Searches;
    // The values are not part of the shape, so searches that differ only in them share a
    // statement, and the SQL text is built only the first time.
    std::string shape = SearchShape(recordClass, fields, order);
    if (const auto found = searches.find(shape); found != searches.end())
        return found->second;
    const Connection::Statement statement = fDatabase.Prepare(SelectIdsSql(recordClass, fields, order));
    searches.emplace(std::move(shape), statement);
    return statement;
}

} // namespace DevHost
