#include "host/records/key.h"

#include "host/records/record.h"
#include "settings/streams/character_streams.h"

namespace AW {

CRoFieldNos::CRoFieldNos(std::initializer_list<int> fieldNos)
    : CRoFieldNos(fieldNos.begin(), static_cast<int>(fieldNos.size()))
{}

CRoFieldNos::CRoFieldNos(const int* fieldNos, int count)
{
    for (int index = 0; fieldNos && index < count; ++index)
        Add(fieldNos[index]);
}

CRoFieldNos& CRoFieldNos::Add(int fieldNo)
{
    push_back(fieldNo);
    return *this;
}

int CRoFieldNos::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? getItem(index) : -1;
}

CRoKey CRoKey::Fill(const ARoObject& object, const CRoFieldNos& fieldNos)
{
    CRoKey key;
    for (const int fieldNo : fieldNos)
        key.Add(object.GetString(fieldNo));
    return key;
}

CRoKey& CRoKey::Add(std::int64_t value)
{
    if (fCount < kMaxCount)
        fValues[fCount++] = value;
    return *this;
}

CRoKey& CRoKey::Add(const UnicodeString& value)
{
    if (fCount < kMaxCount)
        fValues[fCount++] = value;
    return *this;
}

void CRoKey::Print(BTL::COutStream& stream) const
{
    for (int index = 0; index < fCount; ++index) {
        stream << (index == 0 ? "[" : ",");
        fValues[index].WriteTo(stream);
    }
    if (fCount > 0)
        stream << "]";
}

} // namespace AW
