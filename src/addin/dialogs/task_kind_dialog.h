#pragma once

#include "addin/dialogs/add_in_form.h"

namespace CVAPP {

/// In the place of a task kind's id: the device type's own interval applies.
inline constexpr std::int64_t kStandardTest = -2;

/// Asks to which of the host's task kinds the tests of an import run belong.
class TDLG_TaskKind : public TAddInForm {
    DECLARE_CLASS(TDLG_TaskKind, TAddInForm)

    using TAddInForm::TAddInForm;
    void AfterConstruction() override;

    /// True, and the chosen id or kStandardTest, when the user confirmed.
    bool FillTaskKinds(std::int64_t& taskKindId);

private:
    void fCheckBox_NoTaskUseClick(TObject* sender);
    void fCheckBox_NeverUseTaskClick(TObject* sender);
    void FormCloseQuery(TObject* sender, bool& canClose);

    TLabel* fLbl_Hints = nullptr;
    TComboBox* fCB_TaskKind = nullptr;
    TCheckBox* fCheckBox_NoTaskUse = nullptr;
    TCheckBox* fCheckBox_NeverUseTask = nullptr;
    TButton* fcxBtn_OK = nullptr;
    TButton* fcxBtn_Cancel = nullptr;

    void AddEntry(const UnicodeString& name, std::int64_t id);
    void AddHostTaskKinds();

    std::vector<std::int64_t> fIds; // One for each entry.
    /// The host's own kind for the standard test; of several such rows, the last.
    std::int64_t fStandardId = kStandardTest;
};

} // namespace CVAPP
