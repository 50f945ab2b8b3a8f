/*
 * Asks for a database file and returns the path of a working copy in a temporary folder, so that
 * the import reads the copy instead of the chosen file. Execute offers the path used last and
 * waits for the user, and the start button's handler saves the new path. The file picker opens in
 * the nearest folder that can still be reached.
 */
#include "addin/dialogs/database_path_dialog.h"

#include "addin/texts.h"
#include "addin/working_copy.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/files.h"
#include "settings/environment/paths.h"

namespace CVAPP {

namespace {

/// The path's folder, else its drive, else the current folder: the stick may have been unplugged.
UnicodeString NearestFolder(const UnicodeString& path)
{
    // For "E:\Data\a.sqlite3" on a ready drive without the folder Data, the result is "E:\". An
    // empty path has no drive and gives the current folder.
    const UnicodeString drive = ExtractFileDrive(path);
    if (!IsDriveReady(drive))
        return ExpandFileName(L".");
    return DirectoryExists(ExtractFileDir(path)) ? ExtractFileDir(path) : IncludeTrailingPathDelimiter(drive);
}

} // namespace

DEFINE_CLASS(TDLG_ReadDBPath)
{
    PUBLISH_FIELD(fMemo_Message);
    PUBLISH_FIELD(Label1);
    PUBLISH_FIELD(fEdit_ImportDB);
    PUBLISH_FIELD(fBtn_StartImport);
    PUBLISH_FIELD(fBtn_Cancel);
    PUBLISH_METHOD(fBtn_OpenFileClick);
    PUBLISH_METHOD(fEdit_ImportDBChange);
    PUBLISH_METHOD(fBtn_StartImportClick);
}

void TDLG_ReadDBPath::AfterConstruction()
{
    Inherited::AfterConstruction();
    SetCaptions({{this, L"IDS_ImportData"},
                 {fMemo_Message, L"IDS_ChoiceDB"},
                 {Label1, L"IDS_DBForImport"},
                 {fBtn_StartImport, L"IDS_StartImport"},
                 {fBtn_Cancel, L"IDS_ftb_Cancel"}});
}

UnicodeString TDLG_ReadDBPath::Execute()
{
    fEdit_ImportDB->SetText(fSettings.GetLastImportFilePath());
    if (ShowModal() != mrOk)
        return {};
    const UnicodeString path = fEdit_ImportDB->GetText();
    try {
        // A path without a file goes back unchanged, and the caller has to test for it. Only
        // EInOutError is turned into a message here; other exceptions reach the caller.
        return FileExists(path) ? MakeWorkingCopy(path, BTL::GetTempPathW() + L"Quillon\\") : path;
    } catch (const EInOutError& error) {
        MessageDlg(UiText(L"IDS_Ex_WorkingCopy") + error.Message, mtError, {mbOK});
        return {};
    }
}

void TDLG_ReadDBPath::fBtn_OpenFileClick(TObject*)
{
    if (const UnicodeString path = SelectDatabaseFile(fEdit_ImportDB->GetText()); !path.IsEmpty())
        fEdit_ImportDB->SetText(path);
}

void TDLG_ReadDBPath::fEdit_ImportDBChange(TObject*)
{
    fBtn_StartImport->SetEnabled(!fEdit_ImportDB->GetText().IsEmpty());
}

void TDLG_ReadDBPath::fBtn_StartImportClick(TObject*)
{
    // The path is remembered even when the file is missing or the copy fails later, so the next
    // run offers it again.
    fSettings.SetLastImportFilePath(fEdit_ImportDB->GetText());
    fSettings.SaveChanges();
}

bool IsDriveReady(const UnicodeString& root)
{
    // No details of the volume are requested, as success alone shows that one is present. The
    // empty root is ruled out first, because the added delimiter would turn it into a path of its
    // own.
    return !root.IsEmpty() && GetVolumeInformationW(IncludeTrailingPathDelimiter(root).c_str(), nullptr, 0, nullptr,
                                                    nullptr, nullptr, nullptr, 0);
}

UnicodeString SelectDatabaseFile(const UnicodeString& currentPath)
{
    TOpenDialog dialog(nullptr);
    dialog.SetTitle(L"Select database");
    dialog.SetFilter(L"CORVENTA-DB (*.sqlit3)|*.sqlite3");
    dialog.SetDefaultExt(L"sqlite3");
    dialog.SetFileName(L"*.sqlite3");
    dialog.SetInitialDir(NearestFolder(currentPath));
    return dialog.Execute() ? dialog.GetFileName() : UnicodeString();
}

} // namespace CVAPP
