#pragma once

#include "addin/settings/import_settings.h"
#include "addin/texts.h"
#include "exchange/host_lookup.h"
#include "exchange/host_text.h"
#include "host/generated/record_classes.h"
#include "platform/rtl/exceptions.h"

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace CVAPP {

/// Runs the work. A framework exception leaves it with the explanation in front of its message. The explanation is a
/// text, or a function that makes it: the work of every test is explained, and its texts are only needed when it fails.
template <typename Text, typename Work>
auto Explaining(const Text& explanation, Work work)
{
    try {
        return work();
    } catch (const Exception& error) {
        if constexpr (std::is_invocable_v<const Text&>)
            throw Exception(explanation() + error.Message);
        else
            throw Exception(UnicodeString(explanation) + error.Message);
    }
}

/// The explanation of that key among the texts of the user interface.
inline auto Explanation(const wchar_t* key)
{
    return [key] { return UiText(key); };
}

/// The same for the errors that the maker's support is asked about: they name the add-in's version.
UnicodeString WithVersion(const UnicodeString& explanation);
inline auto ExplanationWithVersion(const wchar_t* key)
{
    return [key] { return WithVersion(UiText(key)); };
}

/// What the steps of one import run share.
class ImportRun {
public:
    explicit ImportRun(AW::CRoDatabase& database);

    AW::CRoDatabase& Database() const { return fDatabase; }

    /// As they were when the present test began: a user who changes the options during a run is heard from the next
    /// test on.
    const CIniFile& Settings() const { return *fSettings; }
    /// Reads the settings again when their file has changed.
    void BeginTest();

    /// Looks a record up by a name, in the spelling in which it would have been stored, and by the ids that follow.
    /// What the host holds as null is found as an empty value, which is what the export wrote for it: an empty name
    /// finds a null one, and an id of kNoRecord an empty reference (null, or the kNoRecord that an earlier import
    /// stored). Of several, the oldest.
    template <typename Record>
    Record* Find(const UnicodeString& name, const AW::CRoFieldNos& fields, std::initializer_list<RecordId> ids = {})
    {
        return AW::RoCast<Record>(Find(Record::kClass, StorableText(name), fields, ids));
    }
    /// The same, of the records that `accept` takes. Each of them is read, so it serves where several may match.
    template <typename Record>
    Record* FindWhere(const UnicodeString& name, const AW::CRoFieldNos& fields, std::initializer_list<RecordId> ids,
                      const std::function<bool(const Record&)>& accept)
    {
        return AW::RoCast<Record>(
            FindOldest(fDatabase, Record::kClass, StorableText(name), fields, ids,
                       [&](AW::ARoObject& record) { return accept(*AW::RoCast<Record>(&record)); }));
    }
    /// The same by an ID number or a customer number, in the spelling of numbers.
    template <typename Record>
    Record* FindByNumber(const UnicodeString& number, const AW::CRoFieldNos& fields,
                         std::initializer_list<RecordId> ids = {})
    {
        return AW::RoCast<Record>(Find(Record::kClass, StorableNumber(number), fields, ids));
    }

    /// For a record that the run cannot do without: raises when the host refuses it.
    template <typename Record>
    Record& CreateOrRaise()
    {
        return Required(fDatabase.Create<Record>());
    }
    template <typename Object>
    static Object& Required(Object* object)
    {
        if (!object)
            throw Exception(LastHostError());
        return *object;
    }
    static void SaveOrRaise(AW::ARoObject& record);

    // What fails in these does not end the run, but is noted for a warning at its end.

    template <typename Record>
    Record* CreateOrNote()
    {
        Record* record = fDatabase.Create<Record>();
        if (!record)
            NoteNotStored(LastHostError());
        return record;
    }
    bool SaveOrNote(AW::ARoObject& record);
    void Attempt(const std::function<void()>& update);
    void NoteNotStored(const UnicodeString& reason);

    int GetNotStoredCount() const { return fNotStoredCount; }
    const UnicodeString& GetFirstReason() const { return fFirstReason; }

private:
    AW::ARoObject* Find(HKRO::EClass classNo, const UnicodeString& storedText, const AW::CRoFieldNos& fields,
                        std::initializer_list<RecordId> ids);

    /// A look-up by class, fields, text and ids.
    using LookUp = std::tuple<HKRO::EClass, std::vector<int>, UnicodeString, std::vector<RecordId>>;

    AW::CRoDatabase& fDatabase;
    const UnicodeString fSettingsPath;
    std::optional<CIniFile> fSettings;
    /// The ids that walks have found in this run. A run changes none of the fields that it searches by, so a record
    /// found stays the one to find; one found by none may be created, and so is searched for again.
    std::map<LookUp, RecordId> fWalked;
    int fNotStoredCount = 0;
    UnicodeString fFirstReason;
};

/// The id of a record that was just saved.
inline RecordId CreatedId(RecordId id)
{
    return id == kNotFound ? kNoRecord : id;
}

} // namespace CVAPP
