/*
 * Shows the import options as check boxes and saves them when the user confirms. Execute copies
 * the settings into the controls, waits for the user, and copies them back only on mrOk. The
 * hazard class dialog opened from here saves through a settings object of its own, so its
 * intervals remain even when the options are cancelled.
 */
#include "addin/dialogs/options_dialog.h"

#include "addin/dialogs/hazard_class_dialog.h"
#include "host/form_creator.h"

namespace CVAPP {

DEFINE_CLASS(TDLG_PREFS)
{
    PUBLISH_FIELD(CTL);
    PUBLISH_FIELD(TabSheet_Import);
    PUBLISH_FIELD(fCB_RefreshDeviceData);
    PUBLISH_FIELD(fCB_RefreshCustData);
    PUBLISH_FIELD(fCheckBox_DepartemAsLoc);
    PUBLISH_FIELD(fCheckBox_UseTask);
    PUBLISH_FIELD(fChkBox_AllMeasureValues);
    PUBLISH_FIELD(fB_HazardClass);
    PUBLISH_FIELD(Fbtn_Ok);
    PUBLISH_FIELD(FBtn_Cancel);
    PUBLISH_METHOD(fB_HazardClassClick);
}

void TDLG_PREFS::AfterConstruction()
{
    Inherited::AfterConstruction();
    SetCaptions({{this, L"IDS_ImportOptions"},
                 {TabSheet_Import, L"IDS_Import"},
                 {fCB_RefreshDeviceData, L"IDS_UpdateData"},
                 {fCB_RefreshCustData, L"IDS_UpdateCustData"},
                 {fCheckBox_DepartemAsLoc, L"IDS_ImportDepartmentAsLocation"},
                 {fCheckBox_UseTask, L"IDS_QueryTaskKind"},
                 {fB_HazardClass, L"IDS_SettingsHazardClass"},
                 {fChkBox_AllMeasureValues, L"IDS_ImportAllMeasurement"},
                 {Fbtn_Ok, L"IDS_ftb_Ok"},
                 {FBtn_Cancel, L"IDS_ftb_Cancel"}});
}

bool TDLG_PREFS::Execute()
{
    const AWU::CSaveFailureScope oneMessage;
    // A hidden box is still loaded and stored, so the setting survives unchanged on a host without
    // task kinds.
    fCheckBox_UseTask->SetVisible(HostSupportsTaskKinds());
    // Loading at each call, not at construction, drops ticks left over from a cancelled run.
    LoadControls();
    if (ShowModal() != mrOk)
        return false;
    StoreControls();
    fSettings.SaveChanges();
    return true;
}

void TDLG_PREFS::fB_HazardClassClick(TObject*)
{
    // Only the settings object is loaded again afterwards, not the check boxes, so ticks the user
    // has changed but not yet confirmed are kept.
    AWE::GAuto_FormPtr<TDLG_HazardClass>()->Execute();
    fSettings.Load(); // Or saving the options would bring the old intervals back.
}

void TDLG_PREFS::LoadControls()
{
    fCB_RefreshDeviceData->SetChecked(fSettings.GetRefreshDeviceData());
    fCB_RefreshCustData->SetChecked(fSettings.GetRefreshCustomerData());
    fCheckBox_DepartemAsLoc->SetChecked(fSettings.GetDepartmentAsLocation());
    fCheckBox_UseTask->SetChecked(fSettings.GetUseTaskKinds());
    fChkBox_AllMeasureValues->SetChecked(fSettings.GetImportAllMeasuredValues());
}

void TDLG_PREFS::StoreControls()
{
    // These calls change only the settings object; Execute has to call SaveChanges afterwards to
    // keep the options.
    fSettings.SetRefreshDeviceData(fCB_RefreshDeviceData->GetChecked());
    fSettings.SetRefreshCustomerData(fCB_RefreshCustData->GetChecked());
    fSettings.SetDepartmentAsLocation(fCheckBox_DepartemAsLoc->GetChecked());
    fSettings.SetUseTaskKinds(fCheckBox_UseTask->GetChecked());
    fSettings.SetImportAllMeasuredValues(fChkBox_AllMeasureValues->GetChecked());
}

} // namespace CVAPP
