#pragma once

#include "host/records/record.h"

#include <memory>

namespace HKRO {
enum class EClass : int;
}

namespace AW {

/// The host's database as record objects. The transaction's state lives in the host.
class CRoDatabase : public GProxy<Host::RoDatabase> {
public:
    CRoDatabase(HostHandle handle, bool create);

    /// Called by the host: a new object of the generated class with that number. This class knows none and gives null.
    virtual std::unique_ptr<ARoObject> NewRoObject(HKRO::EClass classNo);
    virtual ~CRoDatabase() = default;

    void StartTransaction() { Call<Host::RoDatabase::StartTransaction>(); }
    void Commit() { Call<Host::RoDatabase::Commit>(); }
    void Rollback() { Call<Host::RoDatabase::Rollback>(); }

    /// Has every record read afresh. Does nothing with a host that cannot.
    void ClearCaches();
    void RefreshLookupDS(int number) { Call<Host::RoDatabase::RefreshLookupDS>(number); }
    void RefreshKWTable(int number) { Call<Host::RoDatabase::RefreshKWTable>(number); }

    /// The number for a new test report of that device.
    UnicodeString GenTestReportNo(std::int64_t deviceId) { return Call<Host::RoDatabase::GenTestReportNo>(deviceId); }

    /// A new, empty record; null when the host refuses.
    ARoObject* CreateRecord(HKRO::EClass classNo);

    /// The record whose fields hold the key's values. Null when there is none, or when the two counts differ.
    ARoObject* LoadRecord(HKRO::EClass classNo, const CRoKey& key, const CRoFieldNos& fieldNos);

    /// `Create<HKRO::AwCCustomer>()`
    template <typename Record>
    Record* Create()
    {
        return RoCast<Record>(CreateRecord(Record::kClass));
    }

    /// `Load<HKRO::AwCDevice>(CRoKey(number).Add(customerId), {8, 4})`
    template <typename Record>
    Record* Load(const CRoKey& key, const CRoFieldNos& fieldNos)
    {
        return RoCast<Record>(LoadRecord(Record::kClass, key, fieldNos));
    }

    /// Every class has its id in field 0.
    template <typename Record>
    Record* LoadById(std::int64_t id)
    {
        static const CRoFieldNos idField(0);
        return Load<Record>(CRoKey(id), idField);
    }
};

/// Walks the records of one class.
class CRoCursor : public GProxy<Host::RoCursor> {
public:
    CRoCursor(HostHandle handle, bool create);
    CRoCursor(const CRoDatabase& database, HKRO::EClass classNo);

    /// With (0, false): all records.
    void Open1(int number, bool flag) { Call<Host::RoCursor::Open1>(number, flag); }
    /// The records whose `keyFieldNos` hold the key's values. False when the cursor did not open.
    [[nodiscard]] bool Open4(const CRoKey& key, const CRoFieldNos& keyFieldNos, const CRoFieldNos& orderFieldNos);
    void Close() { Call<Host::RoCursor::Close>(); }

    void Next() { Call<Host::RoCursor::Next>(); }
    bool isEof() const { return Call<Host::RoCursor::IsEof>(); }
    ARoObject* getCurRecord() const { return Call<Host::RoCursor::GetCurRecord>(); }
};

} // namespace AW
