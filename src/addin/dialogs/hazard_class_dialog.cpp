/*
 * Edits one test interval for each hazard class and saves them when the user confirms. The labels
 * and edits are found by name and number, so the names in the form have to fit kHazardClassCount.
 * The OK handler closes the dialog only when the intervals ascend, and Execute then moves them
 * into the settings.
 */
#include "addin/dialogs/hazard_class_dialog.h"

#include "addin/texts.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/numbers.h"

using namespace CVAPP;

DEFINE_CLASS(TDLG_HazardClass)
{
    PUBLISH_FIELD(Label1);
    PUBLISH_FIELD(Label10);
    PUBLISH_FIELD(fB_DefaultValue);
    PUBLISH_FIELD(fB_OK);
    PUBLISH_FIELD(fB_Cancel);
    PUBLISH_METHOD(fB_OKClick);
    PUBLISH_METHOD(fB_DefaultValueClick);
}

void TDLG_HazardClass::AfterConstruction()
{
    constexpr const wchar_t* kClassNames[kHazardClassCount] = {
        L"IDS_HazardClasse_0", L"IDS_HazardClasse_1", L"IDS_HazardClasse_2", L"IDS_HazardClasse_3",
        L"IDS_HazardClasse_4", L"IDS_HazardClasse_5", L"IDS_HazardClasse_6", L"IDS_HazardClasse_7"};

    Inherited::AfterConstruction();
    SetCaptions({{this, L"IDS_HazardClasses"},
                 {fB_OK, L"IDS_ftb_Ok"},
                 {fB_Cancel, L"IDS_ftb_Cancel"},
                 {fB_DefaultValue, L"IDS_ResetDefaultValues"}});
    // The classes are those of the host's database, so they are named in its language.
    Label1->SetCaption(DatabaseText(L"IDS_HazardClasse"));
    Label10->SetCaption(DatabaseText(L"IDS_InspectionInterval"));
    for (int i = 0; i < kHazardClassCount; ++i) {
        // Class names start at Label2 and the "from" labels at Label11, with the heading Label10
        // between them. Class 3 thus uses Label5, Label14 and the edit fE_kHC_3.
        Numbered(L"Label", 2 + i).SetCaption(DatabaseText(kClassNames[i]));
        Numbered(L"Label", 11 + i).SetCaption(DatabaseText(L"IDS_HazardClasse_from"));
        EditOf(i).SetText(IntToStr(fSettings.GetTestInterval(i)));
    }
}

void TDLG_HazardClass::Execute()
{
    if (ShowModal() != mrOk)
        return;
    for (int i = 0; i < kHazardClassCount; ++i)
        fSettings.SetTestInterval(i, StrToInt(EditOf(i).GetText()));
    fSettings.SaveChanges();
}

void TDLG_HazardClass::fB_OKClick(TObject*)
{
    ResetColors();
    // For this comparison, text that is not a number counts as 0.
    const auto months = [this](int hazardClass) { return StrToIntDef(EditOf(hazardClass).GetText(), 0); };
    bool ascending = true;
    for (int i = 1; i < kHazardClassCount; ++i) {
        // Equal neighbours pass, so 6, 12, 12, 24 is accepted. In 6, 24, 12, 36 only the third
        // edit turns red, since each value is compared just with the one before it.
        if (months(i - 1) > months(i)) {
            EditOf(i).SetColor(clRed);
            ascending = false;
        }
    }
    // Without a modal result the dialog stays open, and the red edits can be corrected.
    if (ascending)
        SetModalResult(mrOk);
    else
        MessageDlg(UiText(L"IDS_HC_OptionNotCorrect"), mtWarning, {mbOK});
}

void TDLG_HazardClass::fB_DefaultValueClick(TObject*)
{
    // Only the edits change here; the settings keep their values until the user confirms.
    for (int i = 0; i < kHazardClassCount; ++i)
        EditOf(i).SetText(IntToStr(kDefaultTestIntervals[i]));
}

TControl& TDLG_HazardClass::Numbered(const UnicodeString& stem, int number) const
{
    // The name has to exist in the form, as the result is dereferenced at once. A component that
    // is no control makes the cast throw std::bad_cast.
    return dynamic_cast<TControl&>(*FindComponent(stem + IntToStr(number)));
}

void TDLG_HazardClass::ResetColors()
{
    for (int i = 0; i < kHazardClassCount; ++i)
        EditOf(i).SetColor(clWindow);
}
