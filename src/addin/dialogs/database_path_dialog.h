#pragma once

#include "addin/dialogs/add_in_form.h"
#include "addin/settings/import_settings.h"
#include "ui/controls/edit.h"

namespace CVAPP {

/// Asks for the tester file to import.
class TDLG_ReadDBPath : public TAddInForm {
    DECLARE_CLASS(TDLG_ReadDBPath, TAddInForm)

    using TAddInForm::TAddInForm;
    void AfterConstruction() override;

    /// The path of the file's working copy, or the path as given when there is no such file. Empty when the user
    /// cancelled, and, after a message, when the copy could not be made.
    UnicodeString Execute();

private:
    void fBtn_OpenFileClick(TObject* sender);
    void fEdit_ImportDBChange(TObject* sender);
    void fBtn_StartImportClick(TObject* sender);

    TMemo* fMemo_Message = nullptr;
    TLabel* Label1 = nullptr;
    TCTL_Edit* fEdit_ImportDB = nullptr;
    TButton* fBtn_StartImport = nullptr;
    TButton* fBtn_Cancel = nullptr;

    CIniFile fSettings;
};

bool IsDriveReady(const UnicodeString& root);
/// Lets the user choose a tester file, starting near the current one. Empty when the user cancels.
UnicodeString SelectDatabaseFile(const UnicodeString& currentPath);

} // namespace CVAPP
