#include "exchange/import/import_run.h"

#include "addin/texts.h"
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

AW::ARoObject* ImportRun::Find(HKRO::EClass classNo, const UnicodeString& storedText, const AW::CRoFieldNos& fields,
                               std::initializer_list<RecordId> ids)
{
    AW::CRoKey key(storedText);
    for (const RecordId id : ids)
        key.Add(id);
    return fDatabase.LoadRecord(classNo, key, fields);
}

AW::ARoObject* ImportRun::FindByReferences(HKRO::EClass classNo, const UnicodeString& text,
                                           const AW::CRoFieldNos& fields, std::initializer_list<RecordId> ids)
{
    if (std::ranges::find(ids, kNoRecord) == ids.end())
        return Find(classNo, StorableText(text), fields, ids);

    // The host's key compares a field with the value given, and so would miss a null. The records that match the rest
    // of the key are walked instead, oldest first, as the key would give them.
    AW::CRoKey key(StorableText(text));
    AW::CRoFieldNos keyFields(fields.GetAt(0));
    std::vector<int> emptyFields;
    int index = 1;
    for (const RecordId id : ids) {
        const int field = fields.GetAt(index++);
        if (id == kNoRecord) {
            emptyFields.push_back(field);
        } else {
            key.Add(id);
            keyFields.Add(field);
        }
    }
    constexpr int kIdField = 0;
    AW::CRoCursor cursor(fDatabase, classNo);
    if (!cursor.Open4(key, keyFields, AW::CRoFieldNos(kIdField)))
        throw Exception(LastHostError());
    AW::ARoObject* found = nullptr;
    for (; !cursor.isEof(); cursor.Next()) {
        AW::ARoObject& record = Required(cursor.getCurRecord());
        // A null reads as 0, which is no record's id either.
        if (std::ranges::all_of(emptyFields, [&](int field) { return record.GetInt64(field) <= kNotFound; })) {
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
