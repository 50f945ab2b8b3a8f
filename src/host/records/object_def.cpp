#include "host/records/object_def.h"

#include "platform/rtl/format.h"
#include "settings/streams/character_streams.h"

#include <climits>

namespace AW {
namespace {

int CheckedCount(int count, std::size_t room, const char* what)
{
    if (count < 0 || static_cast<std::size_t>(count) > room)
        throw EHostError(FormatText(L"The host defines a record class with %d %hs.", count, what));
    return count;
}

template <std::size_t Room>
CRoFieldNos KeyFields(const std::int32_t (&fieldNos)[Room], int count)
{
    return CRoFieldNos(fieldNos, CheckedCount(count, Room, "key fields"));
}

template <std::size_t Room>
std::vector<int> TableEntries(const std::int32_t (&table)[Room], int count)
{
    return std::vector<int>(table, table + CheckedCount(count, Room, "table entries"));
}

std::vector<CRoObjectDefDetails::Reference> ReferencesOf(const KW::CRoObjectDefInit& init)
{
    std::vector<CRoObjectDefDetails::Reference> references;
    const int count = CheckedCount(init.ReferenceCount, init.kMaxReferences, "references");
    for (int index = 0; index < count; ++index)
        references.push_back({init.FirstReferenceValues[index], init.SecondReferenceValues[index]});
    return references;
}

CRoObjectDefDetails DetailsOf(const KW::CRoObjectDefInit& init)
{
    return {.HasSecondTable = init.HasSecondTable != 0,
            .FirstNumber = init.FirstNumber,
            .SecondNumber = init.SecondNumber,
            .FirstOption = init.FirstOption,
            .SecondOption = init.SecondOption,
            .FirstName = init.FirstName,
            .ThirdName = init.ThirdName,
            .FourthName = init.FourthName,
            .FifthName = init.FifthName,
            .SixthName = init.SixthName,
            .SeventhName = init.SeventhName,
            .IndexCount = init.IndexCount,
            .References = ReferencesOf(init),
            .SecondTable = TableEntries(init.SecondTable, init.HasSecondTable ? init.SecondTableCount : 0),
            .ThirdTable = TableEntries(init.ThirdTable, init.ThirdTableCount)};
}

} // namespace

CRoObjectDef::CRoObjectDef(HostHandle handle, bool create)
{
    LinkToHost<Host::RoObjectDef>(create, handle, this);

    KW::CRoObjectDefInit init;
    Call<Host::RoObjectDef::Init>(&init);
    fClassNo = init.ClassNo;
    fKind = init.Kind;
    fName = init.DefinitionName;
    fFields.resize(CheckedCount(init.FieldCount, INT_MAX, "fields"));
    fPrimaryKey = KeyFields(init.PrimaryKey, init.PrimaryKeyCount);
    fSecondaryKey = KeyFields(init.SecondaryKey, init.SecondaryKeyCount);
    fDetails = DetailsOf(init);
}

const CRoFieldDef& CRoObjectDef::GetFieldDef(int index)
{
    if (index < 0 || index >= GetFieldCount())
        throw ERangeError(FormatText(L"%s has no field %d.", fName, index));
    CRoFieldDef& field = fFields[index];
    if (!field.Name)
        Call<Host::RoObjectDef::GetFieldDef>(index, &field);
    return field;
}

void CRoObjectDef::PrintName(BTL::COutStream& stream) const
{
    stream << fName;
    if (fKind == KW::CRoObjectDefInit::kKindSet)
        stream << ".S";
    else if (fKind == KW::CRoObjectDefInit::kKindList)
        stream << ".L";
}

} // namespace AW
