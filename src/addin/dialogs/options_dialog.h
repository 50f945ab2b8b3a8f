/*
 * Declares the import options dialog, whose check boxes mirror the values of one settings object
 * while Execute runs.
 */
#pragma once

#include "addin/dialogs/add_in_form.h"
#include "addin/settings/import_settings.h"
#include "ui/controls/page_control.h"

namespace CVAPP {

/// The import options.
class TDLG_PREFS : public TAddInForm {
    DECLARE_CLASS(TDLG_PREFS, TAddInForm)

    using TAddInForm::TAddInForm;
    void AfterConstruction() override;

    /// True when the user confirmed, which saves the options.
    bool Execute();

private:
    void fB_HazardClassClick(TObject* sender);

    TCTL_PageControl* CTL = nullptr;
    TTabSheet* TabSheet_Import = nullptr;
    TCheckBox* fCB_RefreshDeviceData = nullptr;
    TCheckBox* fCB_RefreshCustData = nullptr;
    TCheckBox* fCheckBox_DepartemAsLoc = nullptr;
    TCheckBox* fCheckBox_UseTask = nullptr;
    TCheckBox* fChkBox_AllMeasureValues = nullptr;
    TButton* fB_HazardClass = nullptr;
    TButton* Fbtn_Ok = nullptr;
    TButton* FBtn_Cancel = nullptr;

    // LoadControls and StoreControls have to cover the same check boxes, or an option would be
    // shown wrongly or its change lost.
    void LoadControls();
    void StoreControls();

    // Has to be loaded again whenever another dialog saves settings, as fB_HazardClassClick does.
    CIniFile fSettings;
};

} // namespace CVAPP
