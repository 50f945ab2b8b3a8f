/*
 * Lets the user edit a filter on the tests of the import grid and applies it there. Execute ties
 * the filter control to the grid's data set, restores the last conditions from a temporary file
 * and shows the dialog. On OK the conditions go to the grid dialog and into that file, which the
 * grid dialog deletes when its filter is cleared or when it is itself destroyed.
 */
#include "exchange/dialogs/filter_dialog.h"

#include "exchange/dialogs/import_grid_dialog.h"
#include "platform/rtl/files.h"
#include "settings/environment/paths.h"

DEFINE_CLASS(TDLG_Filter)
{
    PUBLISH_FIELD(cxDBFilterControl);
    PUBLISH_FIELD(fButton_LoadFromFile);
    PUBLISH_FIELD(fButton_SaveToFile);
    PUBLISH_FIELD(fButton_Cancel);
    PUBLISH_FIELD(fButton_ApplyFilter);
    PUBLISH_FIELD(OpenDialog);
    PUBLISH_FIELD(SaveDialog);
    PUBLISH_METHOD(fButton_LoadFromFileClick);
    PUBLISH_METHOD(fButton_SaveToFileClick);
    PUBLISH_METHOD(fButton_ApplyFilterClick);
    PUBLISH_METHOD(FormCloseQuery);
}

void TDLG_Filter::AfterConstruction()
{
    Inherited::AfterConstruction();
    CVAPP::SetCaptions({{fButton_LoadFromFile, L"IDS_FilterLoad"},
                        {fButton_SaveToFile, L"IDS_FilterSaveAs"},
                        {fButton_Cancel, L"IDS_ftb_Cancel"},
                        {fButton_ApplyFilter, L"IDS_FilterApply"}});
}

UnicodeString TDLG_Filter::GetTemporaryFileName()
{
    return BTL::GetTempPathW() + L"Temp_Filter_for_App.flt";
}

void TDLG_Filter::Execute(CVAPP::TDLG_ReadDBGrid* gridDialog)
{
    fGridDialog = gridDialog;
    cxDBFilterControl->SetDataSet(&gridDialog->GetTests());
    try {
        if (FileExists(GetTemporaryFileName()))
            cxDBFilterControl->LoadFromFile(GetTemporaryFileName());
    } catch (const EFilterError&) {
        // Something else left this file behind. It must not keep the dialog from opening.
    }
    if (ShowModal() == mrOk)
        fButton_ApplyFilterClick(this);
}

void TDLG_Filter::fButton_ApplyFilterClick(TObject*)
{
    // Applied before it is saved: if the grid dialog raises on these conditions, the temporary
    // file keeps the earlier ones.
    fGridDialog->SetFilter(cxDBFilterControl->GetConditions());
    cxDBFilterControl->SaveToFile(GetTemporaryFileName());
}

void TDLG_Filter::fButton_LoadFromFileClick(TObject*)
{
    if (OpenDialog->Execute())
        cxDBFilterControl->LoadFromFile(OpenDialog->GetFileName());
}

void TDLG_Filter::fButton_SaveToFileClick(TObject*)
{
    if (SaveDialog->Execute())
        cxDBFilterControl->SaveToFile(SaveDialog->GetFileName());
}

// GetFilter is called only for the exception it may raise, and its result is dropped. Any other
// way of closing skips the check, so a mistyped value does not stop the user from cancelling.
void TDLG_Filter::FormCloseQuery(TObject*, bool&)
{
    // A mistyped value raises, which is shown and keeps the dialog open.
    if (GetModalResult() == mrOk)
        cxDBFilterControl->GetFilter();
}
