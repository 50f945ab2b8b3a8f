#include "host/records/record.h"

#include "host/records/object_def.h"
#include "settings/streams/character_streams.h"

namespace AW {
namespace {

// How the host is to read a date-time field
constexpr int kReadDate = 0;
constexpr int kReadDateAndTime = 2;

bool IsPrintable(const CRoFieldDef& field)
{
    return field.TypeCode < field.kFirstUnprintableType || field.TypeCode > field.kLastUnprintableType;
}

void PrintNameAndKey(const ARoObject& object, const char* keyLabel, BTL::COutStream& stream)
{
    object.GetObjectDef()->PrintName(stream);
    stream << " : {" << keyLabel << " : ";
    CRoRecord::GetPrimaryKey(object).Print(stream);
}

} // namespace

void ARoObject::PrintKey(BTL::COutStream& stream) const
{
    PrintNameAndKey(*this, "Key", stream);
    stream << "}";
}

void ARoObject::Print(BTL::COutStream& stream) const
{
    CRoObjectDef& definition = *GetObjectDef();
    definition.PrintName(stream);
    stream << " : {";
    for (int index = 0; index < definition.GetFieldCount(); ++index) {
        if (index > 0)
            stream << ",";
        const CRoFieldDef& field = definition.GetFieldDef(index);
        if (IsPrintable(field)) {
            stream << UnicodeString(field.Name) << ":";
            UTL::CVariant(GetVariant(index)).WriteTo(stream);
        }
    }
    stream << "}\r\n";
}

TDateTime ARoObject::GetDateTime(int field) const
{
    return TDateTime(IsNull(field) ? 0.0 : Call<Host::RoObject::GetDateTime>(field, kReadDateAndTime));
}

TDateTime ARoObject::GetDate(int field) const
{
    static HostFunctionSlot<Host::RoObject::GetDateTime> getDate;
    return TDateTime(IsNull(field) ? 0.0 : getDate(GetHandle(), field, kReadDate));
}

void ARoObject::SetDateTime(int field, TDateTime value)
{
    const double days = static_cast<double>(value);
    if (days == 0.0)
        Clear(field);
    else
        Call<Host::RoObject::SetDateTime>(field, days);
}

CRoObjectDef* ARoObject::GetObjectDef() const
{
    CRoObjectDef* definition = Call<Host::RoObject::GetObjectDef>();
    if (!definition)
        throw EHostError(L"The host has no definition for a record object.");
    return definition;
}

int ARoObject::GetFieldNo(const UnicodeString& column) const
{
    return GetObjectDef()->GetFieldNo(column);
}

void ARoObject::GetKey(CRoKey& key) const
{
    key = CRoRecord::GetPrimaryKey(*this);
}

CRoRecord::CRoRecord(HostHandle handle, bool create) : ARoObject(0, true)
{
    LinkToHost<Host::RoRecord>(create, handle, this);
}

void CRoRecord::PrintKey(BTL::COutStream& stream) const
{
    PrintNameAndKey(*this, "PK", stream);
    if (const CRoKey secondary = GetSecondaryKey(*this); secondary.GetCount() > 0) {
        stream << ", SK : ";
        secondary.Print(stream);
    }
    stream << "}";
}

CRoRecord* CRoRecord::GetReferencedRecord(int reference) const
{
    return RoCast<CRoRecord>(GetObject(reference));
}

CRoContainer* CRoRecord::GetReferencedContainer(int reference) const
{
    return RoCast<CRoContainer>(GetObject(reference));
}

CRoKey CRoRecord::GetPrimaryKey(const ARoObject& object)
{
    return CRoKey::Fill(object, object.GetObjectDef()->GetPrimaryKeyFieldNos());
}

CRoKey CRoRecord::GetSecondaryKey(const ARoObject& object)
{
    return CRoKey::Fill(object, object.GetObjectDef()->GetSecondaryKeyFieldNos());
}

CRoContainer::CRoContainer(HostHandle handle, bool create) : ARoObject(0, true)
{
    LinkToHost<Host::RoContainer>(create, handle, this);
}

void CRoContainer::Print(BTL::COutStream& stream) const
{
    PrintNameAndKey(*this, "Key", stream);
    stream << ",Items : [";
    for (int index = 0, count = GetCount(); index < count; ++index) {
        if (index > 0)
            stream << ",";
        if (const ARoObject* item = GetItem(index))
            CRoRecord::GetPrimaryKey(*item).Print(stream);
        else
            stream << "NULL";
    }
    stream << "]}\r\n";
}

} // namespace AW
