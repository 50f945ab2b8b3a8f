#include "winservices/files/folder_search.h"

#include "platform/forms/application.h"
#include "platform/rtl/files.h"
#include "settings/environment/paths.h"
#include "ui/forms/wait_cursor.h"
#include "ui/progress/progress_dialog.h"
#include "winservices/files/file_utilities.h"
#include "winservices/library_text.h"

namespace BTL {
namespace {

template <typename Action>
void ForEachEntry(const UnicodeString& mask, int attributes, Action action)
{
    TSearchRec entry;
    for (int error = FindFirst(mask, attributes, entry); error == ERROR_SUCCESS; error = FindNext(entry))
        action(entry);
}

bool IsSubFolder(const TSearchRec& entry)
{
    return (entry.Attr & faDirectory) && entry.Name != L"." && entry.Name != L"..";
}

} // namespace

bool FindFiles(const UnicodeString& mask, int attributes, TStrings* names, bool clear)
{
    if (clear)
        names->Clear();
    const int countBefore = names->GetCount();
    ForEachEntry(mask, attributes, [names](const TSearchRec& entry) { names->Add(entry.Name); });
    return names->GetCount() != countBefore;
}

bool FindFiles(const UnicodeString& mask, TStrings* names, bool clear)
{
    return FindFiles(mask, faAnyFile, names, clear);
}

int CountFiles(const UnicodeString& folder, bool recursive)
{
    const CHourGlassCursor hourglass(true);
    int count = 0;
    ForEachEntry(folder + L"*.*", faAnyFile, [&](const TSearchRec& entry) {
        if (!recursive || !(entry.Attr & faDirectory))
            ++count;
        else if (IsSubFolder(entry))
            count += CountFiles(folder + entry.Name + L"\\", true);
    });
    return count;
}

bool SearchDirForFilesExt(const UnicodeString& folder, const UnicodeString& mask, TStrings* files, TProgressDLG* dialog)
{
    if (!PathExists(folder))
        return false;
    if (dialog)
        dialog->SetText2(folder);
    const int countBefore = files->GetCount();
    const UnicodeString path = folder + L"\\";
    ForEachEntry(path + mask, faSysFile, [&](const TSearchRec& entry) { files->Add(path + entry.Name); });

    TStringList below;
    ForEachEntry(path + L"*.*", faDirectory, [&](const TSearchRec& entry) {
        if (IsSubFolder(entry))
            SearchDirForFilesExt(path + entry.Name, mask, &below, dialog);
    });
    files->AddStrings(&below);
    if (dialog && below.GetCount() > 0)
        dialog->IncPosition(below.GetCount());
    return files->GetCount() != countBefore;
}

bool SearchDirForFiles(const UnicodeString& folder, const UnicodeString& mask, TStrings* files)
{
    return SearchDirForFilesExt(folder, mask, files, nullptr);
}

bool SearchDirForFilesProgressed(const UnicodeString& folder, const UnicodeString& mask, TStrings* files,
                                 const UnicodeString& message)
{
    CProgressDialog dialog;
    dialog->Prepare(30, false, false, Application ? Application->GetTitle() : UnicodeString(),
                    message.IsEmpty() ? LibraryText(L"kIDS_SearchFolderMsg") : message, L" ", nullptr, 500);
    // A folder's name must not be taken for mark-up.
    dialog->fLabel2->SetTextHasAttributes(false);
    dialog->SetMax(CountFiles(AddPathDelimiter(folder), true));
    dialog->Start();
    const bool found = SearchDirForFilesExt(folder, mask, files, dialog.get());
    dialog->SetText1(LibraryText(L"kIDS_SearchFolderDone"));
    ::Sleep(500); // Time to read it.
    dialog->Stop();
    return found;
}

} // namespace BTL
