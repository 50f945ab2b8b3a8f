#include "devhost/database/record_store.h"

#include "devhost/database/values.h"

namespace DevHost {
namespace {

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

} // namespace

Record::Record(const RecordClass& recordClass, Row values) : fClass(&recordClass), fValues(std::move(values))
{
    fValues.resize(recordClass.Fields.size());
}

std::int64_t Record::GetId() const
{
    return ToInteger(fValues[0]);
}

const Value& Record::Get(int field) const
{
    fClass->GetField(field);
    return fValues[field];
}

void Record::Set(int field, Value value)
{
    const Field& definition = fClass->GetField(field);
    if (field == 0)
        throw DatabaseError(L"The id " + definition.Name + L" cannot be changed.");
    fValues[field] = std::move(value);
    fChanged.set(field);
}

void Record::AddPart(const Reference& container, std::shared_ptr<Record> item)
{
    fParts.push_back({&container, std::move(item)});
}

std::shared_ptr<Record> RecordStore::Load(const RecordClass& recordClass, std::int64_t id)
{
    std::weak_ptr<Record>& cached = CacheEntry(recordClass, id);
    if (auto record = cached.lock())
        return record;

    std::vector<Row> rows = fDatabase.Select(recordClass.SelectSql, {id});
    if (rows.empty())
        return nullptr;
    const auto record = std::make_shared<Record>(recordClass, std::move(rows.front()));
    cached = record;
    return record;
}

std::shared_ptr<Record> RecordStore::Find(const RecordClass& recordClass, const Condition& condition)
{
    const bool byId = condition.Fields.size() == 1 && condition.Fields[0] == 0 &&
                      std::holds_alternative<std::int64_t>(condition.Values[0]);
    const Value id = byId ? condition.Values[0]
                          : fDatabase.SelectValue(SelectIdsSql(recordClass, condition.Fields, {}), condition.Values);
    return IsNull(id) ? nullptr : Load(recordClass, ToInteger(id));
}

std::vector<std::int64_t> RecordStore::FindIds(const RecordClass& recordClass, const Condition& condition,
                                               std::span<const int> order)
{
    std::vector<std::int64_t> ids;
    for (const Row& row : fDatabase.Select(SelectIdsSql(recordClass, condition.Fields, order), condition.Values))
        ids.push_back(ToInteger(row[0]));
    return ids;
}

void RecordStore::Save(const std::shared_ptr<Record>& record, bool withParts)
{
    std::vector<Written> written;
    if (withParts && !record->fParts.empty())
        WriteAtomically(record, written);
    else
        Write(record, false, written);

    for (const auto& [item, inserted] : written) {
        item->fChanged.reset();
        if (withParts)
            item->fParts.clear();
        if (inserted)
            CacheEntry(item->GetClass(), item->GetId()) = item;
    }
}

void RecordStore::TrimCache()
{
    for (auto& [classNo, records] : fCache)
        std::erase_if(records, [](const auto& entry) { return entry.second.expired(); });
}

void RecordStore::WriteAtomically(const std::shared_ptr<Record>& record, std::vector<Written>& written)
{
    fDatabase.Execute("SAVEPOINT record");
    try {
        Write(record, true, written);
        fDatabase.Execute("RELEASE record");
    } catch (...) {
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

void RecordStore::Write(const std::shared_ptr<Record>& record, bool withParts, std::vector<Written>& written)
{
    const bool isNew = IsNull(record->fValues[0]);
    if (isNew) {
        fDatabase.Execute(record->GetClass().InsertSql, record->fValues);
        record->fValues[0] = fDatabase.GetLastInsertId();
    } else if (record->fChanged.any()) {
        Update(*record);
    }
    written.push_back({record, isNew});

    if (!withParts)
        return;
    for (const auto& [container, item] : record->fParts) {
        item->Set(item->GetClass().FindField(container->Column), record->fValues[0]);
        Write(item, true, written);
    }
}

void RecordStore::Update(const Record& record)
{
    const RecordClass& recordClass = record.GetClass();
    std::string sql = "UPDATE " + recordClass.Table;
    const char* joint = " SET ";
    for (std::size_t field = 1; field < recordClass.Fields.size(); ++field) {
        if (record.fChanged[field])
            sql += std::exchange(joint, ", ") + recordClass.Fields[field].Column + " = ?" + std::to_string(field + 1);
    }
    fDatabase.Execute(sql + " WHERE " + recordClass.Fields[0].Column + " = ?1", record.fValues);
}

std::weak_ptr<Record>& RecordStore::CacheEntry(const RecordClass& recordClass, std::int64_t id)
{
    return fCache[recordClass.Number][id];
}

} // namespace DevHost
