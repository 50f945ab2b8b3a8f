#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/controls/radio_buttons.h"
#include "ui/forms/form_creator.h"
#include "ui/forms/form_extension.h"

/// Asks for a search text and the options of the search.
class BTL_API TFindDLG : public TForm {
    DECLARE_CLASS(TFindDLG, TForm)

    using TForm::TForm;
    void AfterConstruction() override;
    /// True for OK.
    bool Execute();
    void UpdateControls();

    UnicodeString getFindText() const { return fEdit->GetText(); }
    void setFindText(UnicodeString text) { fEdit->SetText(text); }
    bool getEntireWord() const { return fCB_EntireWord->GetChecked(); }
    void setEntireWord(bool on) { fCB_EntireWord->SetChecked(on); }
    bool getMatchCase() const { return fCB_MatchCase->GetChecked(); }
    void setMatchCase(bool on) { fCB_MatchCase->SetChecked(on); }
    bool getForward() const { return fRG_UpDown->GetItemIndex() == kDown; }
    void setForward(bool forward) { fRG_UpDown->SetItemIndex(forward ? kDown : kUp); }

    void fEditChange(TObject* sender);

    TLabel* fL_Edit = nullptr;
    TEdit* fEdit = nullptr;
    TCheckBox* fCB_EntireWord = nullptr;
    TCheckBox* fCB_MatchCase = nullptr;
    TRadioGroup* fRG_UpDown = nullptr;
    TButton* fBtn_Ok = nullptr;
    TButton* fBtn_Cancel = nullptr;
    TButton* fBtn_Help = nullptr;

    /// Shown in brackets behind the caption.
    UnicodeString fInfoCaption;

private:
    enum { kUp, kDown };

    std::unique_ptr<BTL::CFormExtension> fExtension;
};

extern BTL_API TFindDLG* FindDLG;
extern BTL_API BTL::GAuto_FormCreator<TFindDLG> gFindDLG;
