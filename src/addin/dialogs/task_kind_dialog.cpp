/*
 * Fills a combo box with a fixed standard entry and the host's task kinds, shows the dialog and
 * turns the chosen position into an id. fIds runs parallel to the entries of the box, so AddEntry
 * extends both together. The check boxes steer the choice to entry 0, and the close query lets OK
 * through only with an entry selected, on which the lookup after ShowModal() relies.
 */
#include "addin/dialogs/task_kind_dialog.h"

#include "addin/settings/import_settings.h"
#include "host/generated/record_classes.h"
#include "platform/rtl/text_utils.h"

namespace CVAPP {

DEFINE_CLASS(TDLG_TaskKind)
{
    PUBLISH_FIELD(fLbl_Hints);
    PUBLISH_FIELD(fCB_TaskKind);
    PUBLISH_FIELD(fCheckBox_NoTaskUse);
    PUBLISH_FIELD(fCheckBox_NeverUseTask);
    PUBLISH_FIELD(fcxBtn_OK);
    PUBLISH_FIELD(fcxBtn_Cancel);
    PUBLISH_METHOD(fCheckBox_NoTaskUseClick);
    PUBLISH_METHOD(fCheckBox_NeverUseTaskClick);
    PUBLISH_METHOD(FormCloseQuery);
}

void TDLG_TaskKind::AfterConstruction()
{
    Inherited::AfterConstruction();
    SetCaptions({{this, L"IDS_Selection_of_the_type_of_task"},
                 {fLbl_Hints, L"IDS_Selection_of_the_type_of_task_hint"},
                 {fCheckBox_NoTaskUse, L"IDS_Do_not_use_any_tasks"},
                 {fCheckBox_NeverUseTask, L"IDS_Do_not_request_the_task_type"},
                 {fcxBtn_OK, L"IDS_ftb_Ok"},
                 {fcxBtn_Cancel, L"IDS_ftb_Cancel"}});
}

bool TDLG_TaskKind::FillTaskKinds(std::int64_t& taskKindId)
{
    fIds.clear();
    fStandardId = kStandardTest;
    fCB_TaskKind->Clear();
    AddEntry(L"*Standard*", kStandardTest);
    // Entry 0 stays chosen unless a host kind bears the remembered name.
    fCB_TaskKind->SetItemIndex(0);
    try {
        AddHostTaskKinds();
    } catch (const std::exception&) {
        // The user can still choose among those read so far.
    }
    if (ShowModal() != mrOk)
        return false;

    const int chosen = fCB_TaskKind->GetItemIndex();
    // The host's own standard row and entry 0 mean the same to the caller. With fIds {-2, 17} and
    // row 17 named "Standard", either choice gives -2.
    taskKindId = fIds.at(chosen) == fStandardId ? kStandardTest : fIds.at(chosen);
    CIniFile settings;
    settings.SetLastTaskKind(fCB_TaskKind->GetItems()->GetString(chosen).Trim());
    if (fCheckBox_NeverUseTask->GetChecked())
        settings.SetUseTaskKinds(false);
    settings.SaveChanges();
    return true;
}

void TDLG_TaskKind::AddHostTaskKinds()
{
    const UnicodeString lastChoice = CIniFile().GetLastTaskKind();
    const HKRO::AwCDatabase database(0);
    AW::CRoCursor cursor(database, HKRO::AwCDeviceTaskKind::kClass);
    for (cursor.Open1(0, false); !cursor.isEof(); cursor.Next()) {
        const auto* kind = AW::RoCast<HKRO::AwCDeviceTaskKind>(cursor.getCurRecord());
        if (!kind)
            continue;
        const UnicodeString name = kind->GetDsgn();
        AddEntry(name, kind->GetId());
        if (SameText(name.Trim(), L"STANDARD"))
            fStandardId = kind->GetId();
        // The entry just added is the last, hence size - 1. The remembered name was trimmed when
        // saved, so the host's name is trimmed here as well.
        if (name.Trim() == lastChoice)
            fCB_TaskKind->SetItemIndex(static_cast<int>(fIds.size()) - 1);
    }
    cursor.Close();
}

void TDLG_TaskKind::AddEntry(const UnicodeString& name, std::int64_t id)
{
    fCB_TaskKind->GetItems()->Add(name);
    fIds.push_back(id);
}

void TDLG_TaskKind::fCheckBox_NoTaskUseClick(TObject*)
{
    // Ticking forces entry 0. Unticking moves from entry 0 to entry 1, but keeps another entry
    // that is already selected.
    if (fCheckBox_NoTaskUse->GetChecked())
        fCB_TaskKind->SetItemIndex(0);
    else if (fCB_TaskKind->GetItemIndex() == 0)
        fCB_TaskKind->SetItemIndex(1);
}

void TDLG_TaskKind::fCheckBox_NeverUseTaskClick(TObject*)
{
    const bool never = fCheckBox_NeverUseTask->GetChecked();
    if (never) {
        fCB_TaskKind->SetItemIndex(0);
        fCheckBox_NoTaskUse->SetChecked(true);
    }
    // Clearing the box only enables the two controls again; entry 0 and the other tick stay as
    // they were set.
    fCB_TaskKind->SetEnabled(!never);
    fCheckBox_NoTaskUse->SetEnabled(!never);
}

void TDLG_TaskKind::FormCloseQuery(TObject*, bool& canClose)
{
    // The user may have typed a text that is no entry.
    canClose = GetModalResult() != mrOk || fCB_TaskKind->GetItemIndex() >= 0;
    if (!canClose && fCB_TaskKind->CanFocus())
        fCB_TaskKind->SetFocus();
}

} // namespace CVAPP
