#pragma once

#include "addin/dialogs/add_in_form.h"
#include "platform/data/controls/filter_control.h"
#include "platform/forms/dialogs.h"

namespace CVAPP {
class TDLG_ReadDBGrid;
}

/// Restricts the tests that the import dialog shows, and so those that it imports and corrects.
class TDLG_Filter : public CVAPP::TAddInForm {
    DECLARE_CLASS(TDLG_Filter, CVAPP::TAddInForm)

    using TAddInForm::TAddInForm;
    void AfterConstruction() override;

    void Execute(CVAPP::TDLG_ReadDBGrid* gridDialog);

    /// Holds the filter that was applied last, with which the dialog opens.
    static UnicodeString GetTemporaryFileName();

private:
    void fButton_LoadFromFileClick(TObject* sender);
    void fButton_SaveToFileClick(TObject* sender);
    void fButton_ApplyFilterClick(TObject* sender);
    void FormCloseQuery(TObject* sender, bool& canClose);

    TcxDBFilterControl* cxDBFilterControl = nullptr;
    TButton* fButton_LoadFromFile = nullptr;
    TButton* fButton_SaveToFile = nullptr;
    TButton* fButton_Cancel = nullptr;
    TButton* fButton_ApplyFilter = nullptr;
    TOpenDialog* OpenDialog = nullptr;
    TSaveDialog* SaveDialog = nullptr;

    CVAPP::TDLG_ReadDBGrid* fGridDialog = nullptr;
};
