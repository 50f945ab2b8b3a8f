/*
 * Collects a testing person, test equipment or both in one form, whose layout depends on the mode.
 * Execute arranges the controls, fills the edits from its arguments and copies them back after OK;
 * on cancel the arguments stay untouched. While the form is open, the pick buttons fill the same
 * edits from the host's lists, and the change handlers enable OK according to the text.
 */
#include "addin/dialogs/tester_info_dialog.h"

#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "host/generated/record_classes.h"
#include "host/proxies/lists.h"

namespace CVAPP {

namespace {

/// Hands over the record that the user picks from one of the host's lists, if any.
template <typename Record>
void PickRecord(int list, const std::function<void(const Record&)>& use)
{
    // An id of 0 is taken as nothing picked. As with an id whose record does not load, `use` is
    // then not called and the edits keep their text.
    const std::int64_t id = AW::CLST(list).ExecuteSelectLST();
    if (id == 0)
        return;
    AW::CRoDatabase database(0, true);
    if (const Record* record = database.LoadById<Record>(id))
        use(*record);
}

} // namespace

DEFINE_CLASS(TDLG_TesterInfo)
{
    PUBLISH_FIELD(Label3);
    PUBLISH_FIELD(Image1);
    PUBLISH_FIELD(B_Tester);
    PUBLISH_FIELD(E_Pruefer);
    PUBLISH_FIELD(Bevel1);
    PUBLISH_FIELD(Label1);
    PUBLISH_FIELD(B_Test_Dev);
    PUBLISH_FIELD(L_Type);
    PUBLISH_FIELD(E_Type);
    PUBLISH_FIELD(L_SerialNo);
    PUBLISH_FIELD(E_SerialNo);
    PUBLISH_FIELD(fB_OK);
    PUBLISH_FIELD(fB_Cancel);
    PUBLISH_METHOD(B_TesterClick);
    PUBLISH_METHOD(B_Test_DevClick);
    PUBLISH_METHOD(E_PrueferChange);
    PUBLISH_METHOD(E_SerialNoChange);
}

void TDLG_TesterInfo::AfterConstruction()
{
    Inherited::AfterConstruction();
    SetCaptions({{Label3, L"IDS_EnterTesterPersonHint"},
                 {B_Tester, L"IDS_EnterTesterPersonBtn"},
                 {Label1, L"IDS_EnterTesterPersonHint"},
                 {B_Test_Dev, L"IDS_TestEquipment"},
                 {L_Type, L"IDS_TestEquipmentType"},
                 {L_SerialNo, L"IDS_SerialNo"},
                 {fB_OK, L"IDS_ftb_Ok"},
                 {fB_Cancel, L"IDS_ftb_Cancel"}});
    // release() gives the icon handle away, so the temporary from GetAddInIcon() no longer owns it
    // when the statement ends.
    GetIcon()->SetHandle(AWU::AAddIn::GetAddInIcon().release());
    AWU::AAddIn::LoadModuleBitmap(*Image1->GetPicture()->GetBitmap(), L"BMP_PERSON");
}

bool TDLG_TesterInfo::Execute(UnicodeString& person, UnicodeString& type, UnicodeString& serialNumber,
                              bool personEditable, EMode mode)
{
    ArrangeForMode(mode);
    if (!person.IsEmpty())
        E_Pruefer->SetText(person);
    E_SerialNo->SetText(serialNumber);
    E_Type->SetText(type);
    // The edits that a mode hides must not decide about the OK button.
    if (mode == kPerson)
        E_PrueferChange(this);
    else if (mode == kEquipment)
        E_SerialNoChange(this);
    // The lock looks at the edit, not at the argument. Without `personEditable`, a missing person
    // can still be entered, but one already there can be neither typed over nor picked anew.
    const bool personLocked = !personEditable && !E_Pruefer->GetText().IsEmpty();
    B_Tester->SetEnabled(!personLocked);
    E_Pruefer->SetEnabled(!personLocked);

    if (ShowModal() != mrOk)
        return false;
    // kPerson leaves type and serial number untouched, kEquipment leaves the person, and kBoth
    // writes all three.
    if (mode != kEquipment)
        person = E_Pruefer->GetText();
    if (mode != kPerson) {
        type = E_Type->GetText();
        serialNumber = E_SerialNo->GetText();
    }
    return true;
}

void TDLG_TesterInfo::ArrangeForMode(EMode mode)
{
    // The columns of the table, the heights and the captions follow the order of EMode: equipment,
    // person, both. The marker is -1 because 0 is a real position, as for Label1 in the first
    // column.
    constexpr int kHidden = -1;
    // The top of each control, by mode.
    const std::pair<TControl*, std::array<int, 3>> places[] = {
        {Label3, {kHidden, 8, 8}},        {Image1, {kHidden, 43, 43}},       {B_Tester, {kHidden, 40, 40}},
        {E_Pruefer, {kHidden, 69, 69}},   {Bevel1, {kHidden, kHidden, 96}},  {Label1, {0, kHidden, 100}},
        {B_Test_Dev, {29, kHidden, 139}}, {L_Type, {53, kHidden, 162}},      {E_Type, {69, kHidden, 178}},
        {L_SerialNo, {93, kHidden, 201}}, {E_SerialNo, {109, kHidden, 217}}, {fB_OK, {140, 104, 244}},
        {fB_Cancel, {140, 104, 244}},
    };
    constexpr int kClientHeights[] = {210, 171, 313};
    constexpr const wchar_t* kCaptions[] = {L"IDS_TestDev", L"IDS_Tester", L"IDS_TesterPerson"};

    // E_SerialNo, for example, sits at 109 for equipment, is hidden for a person and sits at 217
    // for both, each before scaling.
    for (const auto& [control, tops] : places) {
        control->SetVisible(tops[mode] != kHidden);
        control->SetTop(Scaled(tops[mode]));
    }
    SetClientHeight(Scaled(kClientHeights[mode]));
    SetCaption(UiText(kCaptions[mode]));
}

void TDLG_TesterInfo::B_TesterClick(TObject*)
{
    PickRecord<HKRO::AwCEmployee>(AW::CLST::kTestingPersons, [this](const auto& employee) {
        const UnicodeString firstName = employee.GetFirstName();
        const UnicodeString lastName = employee.GetLastName();
        // Without a first name the last name stands alone, with no leading space.
        E_Pruefer->SetText(firstName.IsEmpty() ? lastName : firstName + L" " + lastName);
    });
}

void TDLG_TesterInfo::B_Test_DevClick(TObject*)
{
    PickRecord<HKRO::AwCTestEquipment>(AW::CLST::kTestDevices, [this](const auto& equipment) {
        const auto* type = equipment.GetTestEquipmentType();
        // Equipment without a type empties the edit, so that the type of an earlier pick does not
        // stay beside the new serial number.
        E_Type->SetText(type ? type->GetType() : AnsiString());
        E_SerialNo->SetText(equipment.GetSerialNo());
    });
}

void TDLG_TesterInfo::E_PrueferChange(TObject*)
{
    // Spaces alone count as empty.
    fB_OK->SetEnabled(!E_Pruefer->GetText().Trim().IsEmpty());
}

void TDLG_TesterInfo::E_SerialNoChange(TObject*)
{
    // The type plays no part here, so a serial number is enough to enable OK.
    fB_OK->SetEnabled(!E_SerialNo->GetText().Trim().IsEmpty());
}

} // namespace CVAPP
