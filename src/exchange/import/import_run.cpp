#include "exchange/import/import_run.h"

#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "addin/version.h"
#include "exchange/host_text.h"
#include "host/add_in.h"
#include "host/records/record_database.h"

#include <algorithm>
#include <vector>

namespace CVAPP {

UnicodeString WithVersion(const UnicodeString& explanation)
{
    return L"AddIn-Version: " QUILLON_FILE_VERSION "\n\n" + explanation;
}

namespace {

constexpr int kIdField = 0;

const AW::CRoFieldNos& IdField()
{
    static const AW::CRoFieldNos field(kIdField);
    return field;
}

} // namespace

ImportRun::ImportRun(AW::CRoDatabase& database)
    : fDatabase(database), fSettingsPath(AWU::ThisAddIn().GetIniFileName()), fSettings(std::in_place, fSettingsPath)
{}

void ImportRun::BeginTest()
{
    // Reading them is cheap from the cache of the file's values, but asks the host whether it has task kinds.
    if (!fSettings->IsCurrent())
        fSettings.emplace(fSettingsPath);
}

AW::ARoObject* ImportRun::Find(HKRO::EClass classNo, const UnicodeString& storedText, const AW::CRoFieldNos& fields,
                               std::initializer_list<RecordId> ids)
{
    if (!WalksFor(storedText, ids))
        return FindOldest(fDatabase, classNo, storedText, fields, ids);

    // Walking may take a while, and many tests of a file ask alike: a device without a location asks for the empty
    // department.
    std::vector<int> fieldNumbers;
    for (int index = 0; index < fields.GetCount(); ++index)
        fieldNumbers.push_back(fields.GetAt(index));
    LookUp lookUp{classNo, std::move(fieldNumbers), storedText, ids};
    if (const auto walked = fWalked.find(lookUp); walked != fWalked.end())
        return fDatabase.LoadRecord(classNo, AW::CRoKey(walked->second), IdField());
    AW::ARoObject* found = FindOldest(fDatabase, classNo, storedText, fields, ids);
    if (found)
        fWalked.emplace(std::move(lookUp), found->GetInt64(kIdField));
    return found;
}

void ImportRun::SaveOrRaise(AW::ARoObject& record)
{
    if (!record.Save(true))
        throw Exception(LastHostError());
}

bool ImportRun::SaveOrNote(AW::ARoObject& record)
{
    const bool saved = record.Save(true);
    if (!saved)
        NoteNotStored(LastHostError());
    return saved;
}

void ImportRun::Attempt(const std::function<void()>& update)
{
    try {
        update();
    } catch (const Exception& error) {
        NoteNotStored(error.Message);
    }
}

void ImportRun::NoteNotStored(const UnicodeString& reason)
{
    if (fNotStoredCount++ == 0)
        fFirstReason = reason;
}

} // namespace CVAPP
