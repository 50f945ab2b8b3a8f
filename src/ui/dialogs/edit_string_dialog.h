#pragma once

#include "platform/forms/controls.h"
#include "ui/controls/edit.h"
#include "ui/forms/form_creator.h"

/// Lets the user edit one line of text.
class BTL_API TDLG_EditString : public TForm {
    DECLARE_CLASS(TDLG_EditString, TForm)

    using TForm::TForm;
    void AfterConstruction() override;

    // True for OK, and only then is `text` changed. The label lasts for one call.

    bool Execute(UnicodeString& text);
    bool Execute(AnsiString& text);
    bool Execute(const UnicodeString& caption, UnicodeString& text, UnicodeString label);
    bool Execute(const UnicodeString& caption, AnsiString& text, AnsiString label);

    UnicodeString GetString() const { return fEdit->GetText(); }
    void SetString(UnicodeString text) { fEdit->SetText(text); }

    void FormShow(TObject* sender);
    void fEdit_StringChange(TObject* sender);
    void fBtn_HelpClick(TObject* sender);

    TPanel* fPanel_Bottom = nullptr;
    TButton* fBtn_Cancel = nullptr;
    TButton* fBtn_Ok = nullptr;
    TButton* fBtn_Help = nullptr;
    TPanel* fPanel_Label = nullptr;
    TLabel* fLabel = nullptr;
    TPanel* fPanel_Edit = nullptr;
    TCTL_Edit* fEdit = nullptr;

    // When OK is enabled.
    bool fAllowEmpty = false;
    bool fAllowUnchanged = true;
    bool fCaseSensitive = true; ///< Whether another letter case is a change.

private:
    bool IsUnchanged() const;

    UnicodeString fInitialText;
};

extern BTL_API TDLG_EditString* DLG_EditString;
extern BTL_API BTL::GAuto_FormCreator<TDLG_EditString> gDLG_EditString;
