#pragma once

#include "platform/forms/application.h"
#include "platform/rtl/files.h"
#include "settings/environment/paths.h"
#include "ui/progress/progress_dialog.h"
#include "winservices/files/folder_search.h"
#include "winservices/library_text.h"

// What the folder searches and operations share.
namespace BTL {

/// 0, or the Windows error code that ended the search early. To find nothing is no error.
template <typename Action>
int ForEachEntry(const UnicodeString& mask, int attributes, Action action)
{
    TSearchRec entry;
    int error = FindFirst(mask, attributes, entry);
    for (; error == ERROR_SUCCESS; error = FindNext(entry))
        action(entry);
    return error == ERROR_NO_MORE_FILES || error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
}

inline bool IsSubFolder(const TSearchRec& entry)
{
    return (entry.Attr & faDirectory) && entry.Name != L"." && entry.Name != L"..";
}

/// Runs `walk(dialog)` in a progress dialog that has a step for each file below the folder.
template <typename Walk>
bool WalkInProgressDialog(const UnicodeString& folder, const UnicodeString& message, const UnicodeString& doneMessage,
                          Walk walk)
{
    CProgressDialog dialog;
    dialog->Prepare(30, false, false, Application ? Application->GetTitle() : UnicodeString(), message, L" ", nullptr,
                    500);
    // A folder's name must not be taken for mark-up.
    dialog->fLabel2->SetTextHasAttributes(false);
    dialog->SetMax(CountFiles(AddPathDelimiter(folder), true));
    dialog->Start();
    const bool result = walk(dialog.get());
    dialog->SetText1(doneMessage);
    ::Sleep(500); // Time to read it.
    dialog->Stop();
    return result;
}

} // namespace BTL
