/*
 * Lists, counts and finds files, in one folder or in a whole tree. The list functions append to
 * the caller's list and report whether it has grown, which lets the recursive ones share this code
 * at each level. Entries come as bare names, so the tree searches put the folder in front and
 * carry it down through the recursion. The versions without a dialog pass null to the ones that
 * take it.
 */
#include "winservices/files/folder_search.h"

#include "platform/rtl/files.h"
#include "settings/environment/paths.h"
#include "ui/forms/wait_cursor.h"
#include "ui/progress/progress_dialog.h"
#include "winservices/files/file_utilities.h"
#include "winservices/files/folder_walk.h"

namespace BTL {

bool FindFiles(const UnicodeString& mask, int attributes, TStrings* names, bool clear)
{
    if (clear)
        names->Clear();
    // Without `clear` the list may hold earlier lines, so only its growth shows a match.
    const int countBefore = names->GetCount();
    ForEachEntry(mask, attributes, [names](const TSearchRec& entry) { names->Add(entry.Name); });
    return names->GetCount() != countBefore;
}

bool FindFiles(const UnicodeString& mask, TStrings* names, bool clear)
{
    return FindFiles(mask, faAnyFile, names, clear);
}

bool GetFiles(const UnicodeString& folder, const UnicodeString& mask, TStrings* names)
{
    // Taking out faDirectory drops subfolders together with "." and "..", but keeps hidden and
    // system files.
    return FindFiles(AddPathDelimiter(folder) + mask, faAnyFile & ~faDirectory, names, true);
}

int CountFiles(const UnicodeString& folder, bool recursive)
{
    const CHourGlassCursor hourglass(true);
    int count = 0;
    ForEachEntry(folder + L"*.*", faAnyFile, [&](const TSearchRec& entry) {
        // For a folder with 2 files and a subfolder of 4 files, recursion gives 2 + 4 = 6. Without
        // it the result is 5: the 2 files, the subfolder, "." and "..".
        if (!recursive || !(entry.Attr & faDirectory))
            ++count;
        else if (IsSubFolder(entry))
            count += CountFiles(folder + entry.Name + L"\\", true);
    });
    return count;
}

bool SearchDirForFileExt(const UnicodeString& folder, const UnicodeString& fileName, UnicodeString& foundFolder,
                         TProgressDLG* dialog)
{
    if (dialog)
        dialog->SetText2(folder);
    const UnicodeString here = folder; // The caller may pass one variable for both.
    bool found = false;
    TSearchRec entry;
    // A loop of its own, because ForEachEntry cannot stop at the first match.
    for (int error = FindFirst(here + L"\\*.*", faAnyFile, entry); !error && !found; error = FindNext(entry)) {
        if (IsSubFolder(entry)) {
            found = SearchDirForFileExt(here + L"\\" + entry.Name, fileName, foundFolder, dialog);
        } else {
            // "." and ".." come through here as well, so the folder is recorded even where there
            // are no files.
            foundFolder = here;
            found = entry.Name == fileName;
        }
        if (dialog)
            dialog->IncPosition();
    }
    return found;
}

bool SearchDirForFile(const UnicodeString& folder, const UnicodeString& fileName, UnicodeString& foundFolder)
{
    return SearchDirForFileExt(folder, fileName, foundFolder, nullptr);
}

bool SearchDirForFilesExt(const UnicodeString& folder, const UnicodeString& mask, TStrings* files, TProgressDLG* dialog)
{
    if (!PathExists(folder))
        return false;
    if (dialog)
        dialog->SetText2(folder);
    const int countBefore = files->GetCount();
    const UnicodeString path = folder + L"\\";
    // faSysFile admits system files besides the plain ones, but neither hidden files nor folders.
    ForEachEntry(path + mask, faSysFile, [&](const TSearchRec& entry) { files->Add(path + entry.Name); });

    TStringList below;
    // Subfolders are searched with "*.*" instead of `mask`: with "*.txt" a folder named "Docs"
    // would be passed over, and its text files with it.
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
    return WalkInProgressDialog(folder, message.IsEmpty() ? LibraryText(L"kIDS_SearchFolderMsg") : message,
                                LibraryText(L"kIDS_SearchFolderDone"), [&](TProgressDLG* dialog) {
                                    return SearchDirForFilesExt(folder, mask, files, dialog);
                                });
}

} // namespace BTL
