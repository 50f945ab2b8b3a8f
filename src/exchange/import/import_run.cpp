#include "exchange/import/import_run.h"

#include "addin/texts.h"
#include "addin/version.h"
#include "exchange/host_text.h"
#include "host/add_in.h"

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

AW::ARoObject* ImportRun::Find(HKRO::EClass classNo, const UnicodeString& text, const AW::CRoFieldNos& fields,
                               std::initializer_list<RecordId> ids)
{
    AW::CRoKey key(StorableText(text));
    for (const RecordId id : ids)
        key.Add(id);
    return fDatabase.LoadRecord(classNo, key, fields);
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
