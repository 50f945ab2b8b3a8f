#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace AWU {

/// Shows a rich-text document of the help.
class TDLG_ReadMe : public TForm {
    DECLARE_CLASS(TDLG_ReadMe, TForm)

    using TForm::TForm;
    void AfterConstruction() override;

    /// Shows the file if it is rich text, and is then true only when closed with OK. A missing one gives a message.
    bool ShowFile(const UnicodeString& path);

protected:
    bool DialogKey(WORD key, TShiftState shift) override;

private:
    TRichEdit* F_RichEdit = nullptr;

    bool LoadAndShow();

    UnicodeString fPath;
};

} // namespace AWU
