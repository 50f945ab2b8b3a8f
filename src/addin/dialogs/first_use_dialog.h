#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace AWU {

/// Shows the read-me when the add-in is first used.
class TDLG_FirstUseInfo : public TForm {
    DECLARE_CLASS(TDLG_FirstUseInfo, TForm)

    using TForm::TForm;
    void AfterConstruction() override;

    /// True when the user does not want to see it again.
    bool Execute();

private:
    void FormShow(TObject* sender);

    TRichEdit* fREd_Info = nullptr;
    TCheckBox* fCB_DontShowAgain = nullptr;
    TButton* fBtn_Ok = nullptr;

    void AlignCaptionVersion();
};

} // namespace AWU
