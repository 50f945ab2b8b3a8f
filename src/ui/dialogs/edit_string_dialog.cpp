#include "ui/dialogs/edit_string_dialog.h"

#include "ui/dialogs/common_captions.h"
#include "ui/forms/help.h"

namespace {

constexpr int kFrameHeight = 39;

} // namespace

TDLG_EditString* DLG_EditString = nullptr;
BTL::GAuto_FormCreator<TDLG_EditString> gDLG_EditString(DLG_EditString, false, false);

DEFINE_CLASS(TDLG_EditString)
{
    PUBLISH_FIELD(fPanel_Bottom);
    PUBLISH_FIELD(fBtn_Cancel);
    PUBLISH_FIELD(fBtn_Ok);
    PUBLISH_FIELD(fBtn_Help);
    PUBLISH_FIELD(fPanel_Label);
    PUBLISH_FIELD(fLabel);
    PUBLISH_FIELD(fPanel_Edit);
    PUBLISH_FIELD(fEdit);
    PUBLISH_METHOD(FormShow);
    PUBLISH_METHOD(fEdit_StringChange);
    PUBLISH_METHOD(fBtn_HelpClick);
}

void TDLG_EditString::AfterConstruction()
{
    TForm::AfterConstruction();
    BTL::SetCommonCaptions({{fBtn_Ok, L"IDS_OK"}, {fBtn_Cancel, L"IDS_CANCEL"}, {fBtn_Help, L"IDS_HELP"}});
}

bool TDLG_EditString::Execute(UnicodeString& text)
{
    fInitialText = text;
    SetString(text);
    const bool confirmed = ShowModal() == mrOk;
    if (confirmed)
        text = GetString();
    fLabel->SetCaption({});
    return confirmed;
}

bool TDLG_EditString::Execute(AnsiString& text)
{
    UnicodeString wide(text);
    const bool confirmed = Execute(wide);
    if (confirmed)
        text = AnsiString(wide);
    return confirmed;
}

bool TDLG_EditString::Execute(const UnicodeString& caption, UnicodeString& text, UnicodeString label)
{
    SetCaption(caption);
    fLabel->SetCaption(label);
    return Execute(text);
}

bool TDLG_EditString::Execute(const UnicodeString& caption, AnsiString& text, AnsiString label)
{
    SetCaption(caption);
    fLabel->SetCaption(UnicodeString(label));
    return Execute(text);
}

void TDLG_EditString::FormShow(TObject*)
{
    SetActiveControl(fEdit);
    fEdit_StringChange(fEdit);

    // Measured from the help button, which stays where it is, so that showing the dialog again moves nothing further.
    const int pitch = fBtn_Cancel->GetLeft() - fBtn_Ok->GetLeft();
    fBtn_Help->SetVisible(GetHelpContext() != 0);
    fBtn_Cancel->SetLeft(fBtn_Help->GetLeft() - (fBtn_Help->GetVisible() ? pitch : 0));
    fBtn_Ok->SetLeft(fBtn_Cancel->GetLeft() - pitch);

    fPanel_Label->SetVisible(!fLabel->GetCaption().IsEmpty());
    const int height = (fPanel_Label->GetVisible() ? fPanel_Label->GetHeight() : 0) + fPanel_Edit->GetHeight() +
                       fPanel_Bottom->GetHeight() + Scaled(kFrameHeight);
    GetConstraints()->SetMinHeight(height);
    GetConstraints()->SetMaxHeight(height);
}

bool TDLG_EditString::IsUnchanged() const
{
    return fCaseSensitive ? GetString() == fInitialText : AnsiUpperCase(GetString()) == AnsiUpperCase(fInitialText);
}

void TDLG_EditString::fEdit_StringChange(TObject*)
{
    fBtn_Ok->SetEnabled((fAllowEmpty || !GetString().IsEmpty()) && (fAllowUnchanged || !IsUnchanged()));
}

void TDLG_EditString::fBtn_HelpClick(TObject*)
{
    BTL::ExecHelp(this);
}
