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

UnicodeString LastHostError()
{
    const UnicodeString reason = AW::AAddIn::GetModuleAddIn()->GetLastErrorMessage();
    return reason.IsEmpty() ? UiText(L"IDS_HostRefused") : reason;
}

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
    if (!storedText.IsEmpty() && std::ranges::find(ids, kNoRecord) == ids.end()) {
        AW::CRoKey key(storedText);
        for (const RecordId id : ids)
            key.Add(id);
        return fDatabase.LoadRecord(classNo, key, fields);
    }

    // Walking may take a while, and many tests of a file ask alike: a device without a location asks for the empty
    // department.
    std::vector<int> fieldNumbers;
    for (int index = 0; index < fields.GetCount(); ++index)
        fieldNumbers.push_back(fields.GetAt(index));
    LookUp lookUp{classNo, std::move(fieldNumbers), storedText, ids};
    if (const auto walked = fWalked.find(lookUp); walked != fWalked.end())
        return fDatabase.LoadRecord(classNo, AW::CRoKey(walked->second), IdField());
    AW::ARoObject* found = Walk(classNo, storedText, fields, ids);
    if (found)
        fWalked.emplace(std::move(lookUp), found->GetInt64(kIdField));
    return found;
}

AW::ARoObject* ImportRun::Walk(HKRO::EClass classNo, const UnicodeString& storedText, const AW::CRoFieldNos& fields,
                               std::initializer_list<RecordId> ids, const std::function<bool(AW::ARoObject&)>& accept)
{
    // The host's key compares a field with the value given, and so would never match a null. The records that match the
    // rest of the key are walked instead, oldest first, as the key would give them.
    const int textField = fields.GetAt(0);
    const bool emptyText = storedText.IsEmpty();
    AW::CRoKey key;
    AW::CRoFieldNos keyFields;
    if (!emptyText) {
        key.Add(storedText);
        keyFields.Add(textField);
    }
    std::vector<int> emptyReferences;
    int index = 1;
    for (const RecordId id : ids) {
        const int field = fields.GetAt(index++);
        if (id == kNoRecord) {
            emptyReferences.push_back(field);
        } else {
            key.Add(id);
            keyFields.Add(field);
        }
    }
    const auto matches = [&](AW::ARoObject& record) {
        if (emptyText && !record.IsNull(textField) && !record.GetAString(textField).IsEmpty())
            return false;
        // A null reads as 0, which is no record's id either.
        return std::ranges::all_of(emptyReferences, [&](int field) { return record.GetInt64(field) <= kNotFound; }) &&
               (!accept || accept(record));
    };

    AW::CRoCursor cursor(fDatabase, classNo);
    if (key.GetCount() == 0)
        cursor.Open1(0, false);
    else if (!cursor.Open4(key, keyFields, IdField()))
        throw Exception(LastHostError());
    AW::ARoObject* found = nullptr;
    for (; !cursor.isEof(); cursor.Next()) {
        if (AW::ARoObject& record = Required(cursor.getCurRecord()); matches(record)) {
            found = &record;
            break;
        }
    }
    cursor.Close();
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
