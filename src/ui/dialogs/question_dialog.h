#pragma once

#include "platform/forms/controls.h"
#include "ui/forms/form_creator.h"
#include "ui/forms/form_extension.h"

/// Asks for yes, no or cancel. Esc answers no; closing the window cancels.
class BTL_API TDLG_QuestionMsg : public TForm {
    DECLARE_CLASS(TDLG_QuestionMsg, TForm)

    using TForm::TForm;
    void AfterConstruction() override;
    /// The keys are those of the text service; `detailKey` may be empty. Gives the modal result.
    int Execute(const UnicodeString& section, const UnicodeString& questionKey, const UnicodeString& detailKey);

    TPanel* fPanel1 = nullptr;
    TButton* fBtn_No = nullptr;
    TButton* fBtn_Yes = nullptr;
    TButton* fBtn_Cancel = nullptr;
    TPanel* Panel1 = nullptr;
    TMemo* fMemo = nullptr;
    TPanel* fPanel_Question = nullptr;
    TLabel* fLabel = nullptr;

private:
    std::unique_ptr<BTL::CFormExtension> fExtension;
};

extern BTL_API TDLG_QuestionMsg* DLG_QuestionMsg;
extern BTL_API BTL::GAuto_FormCreator<TDLG_QuestionMsg> gDLG_QuestionMsg;
