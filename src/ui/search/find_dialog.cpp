#include "ui/search/find_dialog.h"

#include "ui/dialogs/common_captions.h"

TFindDLG* FindDLG = nullptr;
BTL::GAuto_FormCreator<TFindDLG> gFindDLG(FindDLG, false, false);

DEFINE_CLASS(TFindDLG)
{
    PUBLISH_FIELD(fL_Edit);
    PUBLISH_FIELD(fEdit);
    PUBLISH_FIELD(fCB_EntireWord);
    PUBLISH_FIELD(fCB_MatchCase);
    PUBLISH_FIELD(fRG_UpDown);
    PUBLISH_FIELD(fBtn_Ok);
    PUBLISH_FIELD(fBtn_Cancel);
    PUBLISH_FIELD(fBtn_Help);
    PUBLISH_METHOD(fEditChange);
}

void TFindDLG::AfterConstruction()
{
    TForm::AfterConstruction();
    fExtension = std::make_unique<BTL::CFormExtension>(this);
    fExtension->setHelpControl(fBtn_Help);
    BTL::SetCommonCaptions({{this, L"IDS_FIND_TITLE"},
                            {fL_Edit, L"IDS_FIND_WHAT"},
                            {fCB_EntireWord, L"IDS_FIND_ENTIRE_WORD"},
                            {fCB_MatchCase, L"IDS_FIND_MATCH_CASE"},
                            {fRG_UpDown, L"IDS_FIND_DIRECTION"},
                            {fRG_UpDown->GetControl(kUp), L"IDS_FIND_UP"},
                            {fRG_UpDown->GetControl(kDown), L"IDS_FIND_DOWN"},
                            {fBtn_Ok, L"IDS_FIND"},
                            {fBtn_Cancel, L"IDS_CANCEL"},
                            {fBtn_Help, L"IDS_HELP"}});
}

bool TFindDLG::Execute()
{
    fExtension->SetInfoCaption(fInfoCaption);
    UpdateControls();
    SetActiveControl(fEdit);
    return ShowModal() == mrOk;
}

void TFindDLG::UpdateControls()
{
    fExtension->UpdateControls();
}

void TFindDLG::fEditChange(TObject*)
{
    fBtn_Ok->SetEnabled(!getFindText().IsEmpty());
}
