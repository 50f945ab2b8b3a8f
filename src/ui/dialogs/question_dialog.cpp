#include "ui/dialogs/question_dialog.h"

#include "ui/dialogs/common_captions.h"

TDLG_QuestionMsg* DLG_QuestionMsg = nullptr;
BTL::GAuto_FormCreator<TDLG_QuestionMsg> gDLG_QuestionMsg(DLG_QuestionMsg, false, false);

DEFINE_CLASS(TDLG_QuestionMsg)
{
    PUBLISH_FIELD(fPanel1);
    PUBLISH_FIELD(fBtn_No);
    PUBLISH_FIELD(fBtn_Yes);
    PUBLISH_FIELD(fBtn_Cancel);
    PUBLISH_FIELD(Panel1);
    PUBLISH_FIELD(fMemo);
    PUBLISH_FIELD(fPanel_Question);
    PUBLISH_FIELD(fLabel);
}

void TDLG_QuestionMsg::AfterConstruction()
{
    TForm::AfterConstruction();
    fExtension = std::make_unique<BTL::CFormExtension>(this);
    if (Application)
        SetCaption(Application->GetTitle());
    BTL::SetCommonCaptions({{fBtn_Yes, L"IDS_YES"}, {fBtn_No, L"IDS_NO"}, {fBtn_Cancel, L"IDS_CANCEL"}});
    fLabel->GetFont()->SetStyle({fsBold});
}

int TDLG_QuestionMsg::Execute(const UnicodeString& section, const UnicodeString& questionKey,
                              const UnicodeString& detailKey)
{
    fLabel->SetCaption(I18N_Value(section, questionKey));
    fMemo->SetVisible(!detailKey.IsEmpty());
    fMemo->SetText(detailKey.IsEmpty() ? UnicodeString() : I18N_Value(section, detailKey));
    return ShowModal();
}
