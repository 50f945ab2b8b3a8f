/*
 * Fills gaps in the tester file's rows with values the user picks in a dialog or a host list. Each
 * correction passes its loop over the given tests to CorrectTogether, which first creates indexes
 * on the device keys, so that the updates need not scan the tables. Persons and equipment go into
 * the test rows, device types into the device rows.
 */
#include "exchange/tester/corrections.h"

#include "addin/dialogs/tester_info_dialog.h"
#include "addin/rights.h"
#include "host/proxies/lists.h"
#include "platform/forms/dialogs.h"
#include "ui/forms/form_creator.h"

namespace CVAPP {

namespace {

constexpr wchar_t kOnlyWithoutPerson[] =
    L"Bitte beachten Sie, dass nur für die Prüfungen ohne Prüfernamen ein neuer zugeordnet werden kann.";

/// 0 for none. The host's list gets a second chance.
std::int64_t PickDeviceType()
{
    const auto pick = [] { return AW::CLST(AW::CLST::kDeviceTypes).ExecuteSelectLST(); };
    try {
        return pick();
    } catch (...) {
        // A second failure reaches the caller, before anything is written.
        return pick();
    }
}

} // namespace

bool Corrections::AssignTestingPerson(const CHeaderList& tests)
{
    BTL::GAuto_FormPtr<TDLG_TesterInfo> dialog;
    const bool mayChangePerson = UserHasRight(ERight::Import);
    UnicodeString person, unused;
    bool warned = false;
    fFile.CorrectTogether([&] {
        for (const CResultHeader& test : tests) {
            if (test.TestingPerson.IsEmpty() || fFile.IsTestingPersonMissing()) {
                // Asked for at the first test that qualifies; the person entered then serves all
                // later ones.
                if (person.IsEmpty())
                    dialog->Execute(person, unused, unused, mayChangePerson, TDLG_TesterInfo::kPerson);
                if (!person.IsEmpty())
                    fFile.UpdateTestingPerson(person, test);
            } else if (!std::exchange(warned, true)) {
                MessageDlg(kOnlyWithoutPerson, mtWarning, {mbOK});
            }
        }
    });
    return !person.IsEmpty();
}

bool Corrections::AssignTestEquipment(const CHeaderList& tests)
{
    UnicodeString person, type, serialNumber;
    if (!BTL::GAuto_FormPtr<TDLG_TesterInfo>()->Execute(person, type, serialNumber, true, TDLG_TesterInfo::kEquipment))
        return false;
    fFile.CorrectTogether([&] {
        // A test that lacks just one of the two gets both, so its type and serial number come from
        // one entry.
        for (const CResultHeader& test : tests)
            if (test.DravimorIDString.IsEmpty() || test.TesterSerialNumber.IsEmpty())
                fFile.UpdateTestEquipment(type, serialNumber, test);
    });
    return true;
}

bool Corrections::AssignDeviceType(const CHeaderList& tests)
{
    const std::int64_t id = PickDeviceType();
    // Nothing picked and an id that loads no record both end here, with no row changed.
    const auto* type = id == 0 ? nullptr : fDatabase.LoadById<HKRO::AwCDevType>(id);
    if (!type)
        return false;
    const UnicodeString typeName = type->GetTypeName();
    const auto* kind = type->GetDevKind();
    // A type without a kind writes an empty text over the device's old description.
    const UnicodeString kindText = kind ? kind->GetDscr() : AnsiString();
    const auto* manufacturer = type->GetManufacturer();
    const UnicodeString manufacturerText = manufacturer ? manufacturer->GetAcronym() : AnsiString();
    fFile.CorrectTogether([&] {
        // Two tests of device 12 at customer 3 update the same device row twice, with equal
        // values.
        for (const CResultHeader& test : tests)
            fFile.UpdateDeviceTypeOfDevice(typeName, kindText, manufacturerText, test);
    });
    return true;
}

} // namespace CVAPP
