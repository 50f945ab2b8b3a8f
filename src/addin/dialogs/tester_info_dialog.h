#pragma once

#include "addin/dialogs/add_in_form.h"

namespace CVAPP {

/// Asks for the testing person, the test equipment or both. They are typed, or picked from the host's lists.
class TDLG_TesterInfo : public TAddInForm {
    DECLARE_CLASS(TDLG_TesterInfo, TAddInForm)

    using TAddInForm::TAddInForm;
    void AfterConstruction() override;

    enum EMode { kEquipment, kPerson, kBoth };

    /// When the user confirms, writes back the values of the mode and is true. A person that is given can be changed
    /// only with `personEditable`.
    bool Execute(UnicodeString& person, UnicodeString& type, UnicodeString& serialNumber, bool personEditable,
                 EMode mode);

private:
    void B_TesterClick(TObject* sender);
    void B_Test_DevClick(TObject* sender);
    void E_PrueferChange(TObject* sender);
    void E_SerialNoChange(TObject* sender);

    TLabel* Label3 = nullptr;
    TImage* Image1 = nullptr;
    TButton* B_Tester = nullptr;
    TEdit* E_Pruefer = nullptr;
    TBevel* Bevel1 = nullptr;
    TLabel* Label1 = nullptr;
    TButton* B_Test_Dev = nullptr;
    TLabel* L_Type = nullptr;
    TEdit* E_Type = nullptr;
    TLabel* L_SerialNo = nullptr;
    TEdit* E_SerialNo = nullptr;
    TButton* fB_OK = nullptr;
    TButton* fB_Cancel = nullptr;

    void ArrangeForMode(EMode mode);
};

} // namespace CVAPP
