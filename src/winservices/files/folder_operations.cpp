/*
 * Deletes, copies and moves folder trees and changes the attributes of their files. The recursive
 * functions walk a folder with ForEachEntry and descend where IsSubFolder agrees, while MoveFiles
 * works from a list that SearchDirForFiles has gathered. Deleting empties a folder before removing
 * it, and copying creates a folder before filling it. Copying joins names straight onto its
 * arguments, so these need their final backslash, whereas MoveDir and DirSetAttr take names
 * without one.
 */
#include "winservices/files/folder_operations.h"

#include "platform/rtl/text_utils.h"
#include "winservices/errors.h"
#include "winservices/files/file_utilities.h"
#include "winservices/files/folder_walk.h"

namespace BTL {
namespace {

bool IsLink(const UnicodeString& folder)
{
    const int attributes = FileGetAttr(DelPathDelimiter(folder));
    // Ruling out faInvalid first keeps a missing folder from passing for a link.
    return attributes != faInvalid && (attributes & faSymLink);
}

/// By the names alone. A folder lies within itself, and an empty name is the current folder.
bool LiesWithin(const UnicodeString& folder, const UnicodeString& tree)
{
    const auto inFull = [](const UnicodeString& path) {
        return AddPathDelimiter(ExpandFileName(AddPathDelimiter(path) + L"."));
    };
    const UnicodeString root = inFull(tree);
    // The final backslash of `root` keeps siblings apart: the first 8 characters of "C:\Database\"
    // are "C:\Datab", which differs from "C:\Data\". Case is ignored.
    return AnsiSameText(inFull(folder).SubString(1, root.Length()), root);
}

} // namespace

bool DeleteAllFiles(const UnicodeString& folder, const UnicodeString& mask)
{
    const UnicodeString path = AddPathDelimiter(folder);
    if (!DirectoryExists(path))
        return true;
    TStringList names;
    // The search is over before the first deletion changes the folder. It yields bare names, hence
    // the path in front of each below.
    GetFiles(path, mask, &names);
    bool deletedAll = true;
    for (const UnicodeString& name : names)
        deletedAll &= System::DeleteFile(path + name);
    return deletedAll;
}

bool DeleteFolder(const UnicodeString& folder)
{
    if (folder.IsEmpty())
        return false;
    const UnicodeString path = AddPathDelimiter(folder);
    // Going into a link would delete the files of the folder it points to.
    if (!IsLink(path)) {
        DeleteAllFiles(path, L"*");
        ForEachEntry(path + L"*.*", faDirectory, [&path](const TSearchRec& entry) {
            if (IsSubFolder(entry))
                DeleteFolder(path + entry.Name);
        });
    }
    // The results above can be ignored, since RemoveDir fails on a folder that is not empty:
    // anything left at any depth makes this false.
    return RemoveDir(path);
}

bool RemovePath(UnicodeString folder)
{
    return DeleteFolder(folder);
}

bool CopyPathExt(const UnicodeString& source, const UnicodeString& destination, TProgressDLG* dialog)
{
    // The walk would meet its own copies, and copy them again until the path is too long.
    if (LiesWithin(destination, source))
        return false;
    if (dialog)
        dialog->SetText2(destination);
    bool copiedAll = CreatePath(destination);
    const int error = ForEachEntry(source + L"*.*", faAnyFile, [&](const TSearchRec& entry) {
        const UnicodeString from = source + entry.Name;
        const UnicodeString to = destination + entry.Name;
        if (IsSubFolder(entry)) {
            // `&=` makes the call even when copiedAll is already false, so one failure does not
            // skip the rest.
            copiedAll &= CopyPathExt(from + L"\\", to + L"\\", dialog);
        } else if (!(entry.Attr & (faDirectory | faVolumeID))) {
            copiedAll &= ::CopyFileW(from.c_str(), to.c_str(), FALSE) != FALSE;
            if (dialog)
                dialog->IncPosition();
        }
    });
    return copiedAll && error == ERROR_SUCCESS;
}

bool CopyPath(const UnicodeString& source, const UnicodeString& destination)
{
    return CopyPathExt(source, destination, nullptr);
}

bool CopyPathProgressed(const UnicodeString& source, const UnicodeString& destination, const UnicodeString& message)
{
    return WalkInProgressDialog(source, message.IsEmpty() ? LibraryText(L"kIDS_CopyFolderMsg") : message,
                                LibraryText(L"kIDS_CopyFolderDone"),
                                [&](TProgressDLG* dialog) { return CopyPathExt(source, destination, dialog); });
}

int MoveFiles(const UnicodeString& source, const UnicodeString& destination, bool throwOnError)
{
    constexpr int kBadFolder = -1;
    constexpr int kMoveFailed = -2;
    const UnicodeString from = DelPathDelimiter(source);
    const UnicodeString to = DelPathDelimiter(destination);
    if (!PathExists(from) || to.IsEmpty())
        return kBadFolder;
    CreatePath(to);

    // The list is complete before anything moves, so files that arrive in a destination within the
    // source are not found again.
    TStringList files;
    SearchDirForFiles(from, L"*", &files);
    for (const UnicodeString& file : files) {
        // Subfolders are flattened: "C:\A\x\f.txt" arrives as "f.txt". MoveFileW replaces no
        // existing file, so a second "f.txt" from another subfolder ends the run. Files moved
        // before it stay moved.
        const UnicodeString target = to + L"\\" + System::ExtractFileName(file);
        if (!::MoveFileW(file.c_str(), target.c_str())) {
            if (throwOnError)
                WIN::ThrowLastError();
            return kMoveFailed;
        }
    }
    return files.GetCount();
}

bool MoveDir(const UnicodeString& source, const UnicodeString& destination)
{
    // For "D:\New\Sub" this creates "D:\New\". A final backslash would make it create the
    // destination itself, on which MoveFileW then fails; MovePath strips it for that reason.
    CreatePath(System::ExtractFilePath(destination));
    return ::MoveFileW(source.c_str(), destination.c_str());
}

bool MovePath(const UnicodeString& source, const UnicodeString& destination)
{
    return MoveDir(DelPathDelimiter(source), DelPathDelimiter(destination));
}

int DirSetAttr(const UnicodeString& folder, int attributes, bool on)
{
    // With its backslash, an empty name would be the root of the current drive.
    if (folder.IsEmpty())
        return ERROR_PATH_NOT_FOUND;
    int firstError = ERROR_SUCCESS;
    const auto note = [&firstError](int error) { firstError = firstError ? firstError : error; };
    // Errors of single files are noted during the walk and the walk's own error after it, so the
    // latter is returned only when nothing failed earlier. Other attributes are kept: clearing
    // 0x01 from 0x21 sets 0x20.
    note(ForEachEntry(folder + L"\\*.*", faAnyFile, [&](const TSearchRec& entry) {
        if (Application)
            Application->ProcessMessages();
        const UnicodeString path = folder + L"\\" + entry.Name;
        if (IsSubFolder(entry))
            note(DirSetAttr(path, attributes, on));
        else if (!(entry.Attr & faDirectory))
            note(FileSetAttr(path, on ? entry.Attr | attributes : entry.Attr & ~attributes));
    }));
    return firstError;
}

int DirSetAttrOn(const UnicodeString& folder, int attributes)
{
    return DirSetAttr(folder, attributes, true);
}

int DirSetAttrOff(const UnicodeString& folder, int attributes)
{
    return DirSetAttr(folder, attributes, false);
}

} // namespace BTL
