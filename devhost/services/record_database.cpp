/*
 * Serves the add-in's calls on a record database and on cursors over its records. Most database
 * calls go straight to RecordDatabase, with keys first turned into a Condition by ConditionOf. A
 * cursor needs Init and then Open: Open collects the matching ids, and GetRecord loads the record
 * at the current place and hands it out through the database. ServeRecordDatabase also registers
 * the cursors.
 */
#include "devhost/database/values.h"
#include "devhost/services/record_peers.h"
#include "devhost/services/services.h"

namespace DevHost {
namespace {

/// Walks the records that were there when it was opened.
class Cursor : public Peer {
public:
    explicit Cursor(PeerTable& peers) : fPeers(peers) {}

    void Init(HostHandle database, int classNo)
    {
        // The handle is kept rather than a pointer, and GetDatabase looks it up at each use.
        fDatabase = database;
        fClassNo = classNo;
    }

    void Open(const Condition& condition, std::span<const int> order)
    {
        // The ids are all read here and records are loaded later one by one, so records added
        // during the walk do not appear in it. Opening again replaces the ids and starts from the
        // first.
        fIds = GetDatabase().GetStore().FindIds(GetRecordClass(fClassNo), condition, order);
        fPosition = 0;
    }

    void Close() { fIds.clear(); }
    void Next() { ++fPosition; }
    // Also true before Open and after Close: with no ids left, a position of 3 is still past the
    // end.
    bool IsEof() const { return fPosition >= fIds.size(); }

    AW::ARoObject* GetRecord() const
    {
        if (IsEof())
            throw HostError(L"The cursor is at its end.");
        RecordDatabase& database = GetDatabase();
        // HandOut gives a record that already has an object that same object, so a walk does not
        // make a second one for it.
        return database.HandOut(database.GetStore().Load(GetRecordClass(fClassNo), fIds[fPosition]));
    }

private:
    RecordDatabase& GetDatabase() const { return fPeers.Get<RecordDatabase>(fDatabase); }

    PeerTable& fPeers;
    HostHandle fDatabase = 0;
    int fClassNo = -1;
    std::vector<std::int64_t> fIds;
    std::size_t fPosition = 0;
};

void ServeCursors(Host& host)
{
    using RoCursor = Protocol::RoCursor;
    ServeLinks<RoCursor, Cursor>(host, std::ref(host.GetPeers()));

    PeerService<Cursor> service(host);
    service.Serve<RoCursor::Init>(&Cursor::Init);
    service.Serve<RoCursor::Open1>([](Cursor& cursor, int, bool) { cursor.Open({}, {}); });
    service.Serve<RoCursor::Open4>(
        [](Cursor& cursor, int count, const UTL::CVariant* key, const int* fields, int orderCount, const int* order) {
            // The count covers both the key values and their fields, which pair up by index. The
            // order has a count of its own.
            cursor.Open(ConditionOf(count, key, fields), std::span(order, orderCount));
            return true;
        },
        Fails::AlsoByResult);
    service.Serve<RoCursor::Close>(&Cursor::Close);
    service.Serve<RoCursor::Next>(&Cursor::Next);
    service.Serve<RoCursor::IsEof>(&Cursor::IsEof);
    service.Serve<RoCursor::GetCurRecord>(&Cursor::GetRecord);
}

} // namespace

void ServeRecordDatabase(Host& host)
{
    using RoDatabase = Protocol::RoDatabase;
    ServeLinks<RoDatabase, RecordDatabase>(host, std::ref(host));

    PeerService<RecordDatabase> service(host);
    service.Serve<RoDatabase::StartTransaction>(&RecordDatabase::StartTransaction);
    service.Serve<RoDatabase::Commit>(&RecordDatabase::Commit);
    service.Serve<RoDatabase::Rollback>(&RecordDatabase::Rollback);
    service.Serve<RoDatabase::ClearCaches>([](RecordDatabase& database) { database.GetStore().ClearCache(); });
    service.Serve<RoDatabase::CreateRecord>(
        [](RecordDatabase& database, int classNo) {
            // For an unknown class Create gives null and leaves the reason as the last error text,
            // so null goes on to the add-in.
            const RecordObject* object = database.Create(classNo);
            return object ? object->GetProxy() : nullptr;
        },
        Fails::AlsoByResult);
    service.Serve<RoDatabase::LoadRecord>(
        [](RecordDatabase& database, int classNo, int count, const UTL::CVariant* key, const int* fields) {
            return database.Load(classNo, ConditionOf(count, key, fields));
        });
    // The device's id and the report's place among that device's reports: "17-003".
    service.Serve<RoDatabase::GenTestReportNo>([&host](RecordDatabase&, std::int64_t deviceId) {
        // With two reports stored for device 17 the count is 2 and the text is 17-003. Three
        // digits are the least width, so the thousandth gives 17-1000.
        return ToText(host.GetDatabase().SelectValue(
            "SELECT printf('%d-%03d', ?1, count(*) + 1) FROM TestReport WHERE DEV_ID = ?1", {deviceId}));
    });
    // Every list is read when it is shown, so there is nothing to refresh.
    service.Serve<RoDatabase::RefreshLookupDS>([](RecordDatabase&, int) {});
    service.Serve<RoDatabase::RefreshKWTable>([](RecordDatabase&, int) {});

    ServeCursors(host);
}

} // namespace DevHost
