#pragma once

#include "addin/dialogs/add_in_form.h"
#include "addin/settings/import_settings.h"

/// The test interval, in months, from which each hazard class applies.
class TDLG_HazardClass : public CVAPP::TAddInForm {
    DECLARE_CLASS(TDLG_HazardClass, CVAPP::TAddInForm)

    using CVAPP::TAddInForm::TAddInForm;
    void AfterConstruction() override;

    /// Saves the intervals when the user confirms. An empty edit raises EConvertError, and nothing is saved.
    void Execute();

private:
    void fB_OKClick(TObject* sender);
    void fB_DefaultValueClick(TObject* sender);

    TLabel* Label1 = nullptr;
    TLabel* Label10 = nullptr;
    TButton* fB_DefaultValue = nullptr;
    TButton* fB_OK = nullptr;
    TButton* fB_Cancel = nullptr;

    TControl& Numbered(const UnicodeString& stem, int number) const;
    TControl& EditOf(int hazardClass) const { return Numbered(L"fE_kHC_", hazardClass); }
    void ResetColors();

    CVAPP::CIniFile fSettings;
};
