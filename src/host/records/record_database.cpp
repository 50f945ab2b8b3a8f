#include "host/records/record_database.h"

namespace AW {

CRoDatabase::CRoDatabase(HostHandle handle, bool create)
{
    LinkToHost<Host::RoDatabase>(create, handle, this);
}

std::unique_ptr<ARoObject> CRoDatabase::NewRoObject(HKRO::EClass)
{
    return nullptr;
}

void CRoDatabase::ClearCaches()
{
    if (CallHost<Host::RoDatabase::ClearCaches>.IsOffered())
        Call<Host::RoDatabase::ClearCaches>();
}

ARoObject* CRoDatabase::CreateRecord(HKRO::EClass classNo)
{
    return Call<Host::RoDatabase::CreateRecord>(static_cast<int>(classNo));
}

ARoObject* CRoDatabase::LoadRecord(HKRO::EClass classNo, const CRoKey& key, const CRoFieldNos& fieldNos)
{
    if (key.GetCount() != fieldNos.GetCount())
        return nullptr;
    return Call<Host::RoDatabase::LoadRecord>(static_cast<int>(classNo), key.GetCount(), key.GetValues(),
                                              fieldNos.begin());
}

CRoCursor::CRoCursor(HostHandle handle, bool create)
{
    LinkToHost<Host::RoCursor>(create, handle, this);
}

CRoCursor::CRoCursor(const CRoDatabase& database, HKRO::EClass classNo) : CRoCursor(0, true)
{
    Call<Host::RoCursor::Init>(database.GetHandle(), static_cast<int>(classNo));
}

bool CRoCursor::Open4(const CRoKey& key, const CRoFieldNos& keyFieldNos, const CRoFieldNos& orderFieldNos)
{
    // The host takes one field number for each value of the key, and would read beyond a shorter list.
    if (keyFieldNos.GetCount() < key.GetCount())
        return false;
    return Call<Host::RoCursor::Open4>(key.GetCount(), key.GetValues(), keyFieldNos.begin(), orderFieldNos.GetCount(),
                                       orderFieldNos.begin());
}

} // namespace AW
