/*
 * Settles a test's person and instrument, opening the dialog only when memory does not serve. A
 * type seen earlier with the same serial number is filled in first, then the last answer to the
 * same kind of gap is tried. What the user enters is kept for later tests.
 */
#include "exchange/import/tester_memory.h"

#include "addin/dialogs/tester_info_dialog.h"
#include "addin/rights.h"
#include "host/add_in.h"
#include "ui/forms/form_creator.h"

namespace CVAPP {

namespace {

/// Whether an earlier answer completes the equipment without contradicting it.
bool Completes(const CTestDev& answer, const CTestDev& known)
{
    // With serial number 4711 known and no type, an answer for 4711 fits whatever its type, and
    // one for 4712 does not. A slot never filled is incomplete and so never fits.
    return answer.IsComplete() && (known.type.IsEmpty() || known.type == answer.type) &&
           (known.serialNumber.IsEmpty() || known.serialNumber == answer.serialNumber);
}

} // namespace

UnicodeString TesterModelName(const UnicodeString& identification, const UnicodeString& addInName)
{
    const bool isTarinEdition = addInName == L"Morvel_Systems::Tarin_7Q";
    // The comparison is exact: a text that differs only in case comes back unchanged.
    if (identification == L"CORVANTA 5K,D")
        return isTarinEdition ? L"Tarin 7Q" : L"CORVANTA 5K";
    if (identification == L"Corvanta 5GX LP")
        return isTarinEdition ? L"Tarin 7Q XT" : L"CORVANTA 5VT";
    return identification;
}

std::optional<Tester> TesterMemory::Settle(const CResultHeader& test)
{
    Tester tester{test.TestingPerson.IsEmpty() ? fLastTestingPerson : test.TestingPerson,
                  {TesterModelName(test.DravimorIDString, AW::AAddIn::GetModuleAddIn()->GetAddInName()),
                   test.TesterSerialNumber}};
    CTestDev& equipment = tester.equipment;
    if (const auto known = fTesterTypeBySerial.find(equipment.serialNumber);
        known != fTesterTypeBySerial.end() && equipment.type.IsEmpty())
        equipment.type = known->second;

    const bool lacksPerson = tester.person.IsEmpty();
    // Chosen after the lookup above, which may have completed the equipment, and before the dialog
    // fills the gaps that decide the slot. Null means that the equipment needs no answer.
    CTestDev* answer = equipment.IsComplete() ? nullptr : &AnswerFor(equipment);
    if (!answer && !lacksPerson) {
        fTesterTypeBySerial[equipment.serialNumber] = equipment.type;
        return tester;
    }
    if (answer && Completes(*answer, equipment)) {
        equipment = *answer;
        return tester;
    }

    const auto mode = !answer       ? TDLG_TesterInfo::kPerson
                      : lacksPerson ? TDLG_TesterInfo::kBoth
                                    : TDLG_TesterInfo::kEquipment;
    BTL::GAuto_FormPtr<TDLG_TesterInfo> dialog;
    if (!dialog->Execute(tester.person, equipment.type, equipment.serialNumber, UserHasRight(ERight::Import), mode))
        return std::nullopt;
    if (lacksPerson)
        fLastTestingPerson = tester.person;
    if (answer)
        *answer = equipment;
    return tester;
}

CTestDev& TesterMemory::AnswerFor(const CTestDev& incomplete)
{
    if (!incomplete.serialNumber.IsEmpty())
        return fTesterForSerial;
    return incomplete.type.IsEmpty() ? fTesterForNone : fTesterForType;
}

} // namespace CVAPP
