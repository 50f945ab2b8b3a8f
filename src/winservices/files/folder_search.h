#pragma once

#include "platform/rtl/string_list.h"

class TProgressDLG;

namespace BTL {

/// Adds the bare names of the entries that match; see FindFirst. True when there were any.
BTL_API bool FindFiles(const UnicodeString& mask, int attributes, TStrings* names, bool clear);
/// Every kind of entry, "." and ".." included.
BTL_API bool FindFiles(const UnicodeString& mask, TStrings* names, bool clear);

/// Replaces the list's lines by the bare names of a folder's matching files, hidden ones too. True when there are any.
BTL_API bool GetFiles(const UnicodeString& folder, const UnicodeString& mask, TStrings* names);

/// `folder` ends with a backslash. Counts the files of the whole tree or, without recursion, every entry of the folder,
/// "." and ".." included.
BTL_API int CountFiles(const UnicodeString& folder, bool recursive);

/// Searches a tree, depth first, for a file of exactly this name, and gives the folder that holds it; without a match,
/// the last one looked at. Neither folder has a final backslash. The dialog may be null.
BTL_API bool SearchDirForFileExt(const UnicodeString& folder, const UnicodeString& fileName, UnicodeString& foundFolder,
                                 TProgressDLG* dialog);
BTL_API bool SearchDirForFile(const UnicodeString& folder, const UnicodeString& fileName, UnicodeString& foundFolder);

// These append the full paths of the matching files of a tree, a folder's own before those below it, and return whether
// there were any. `folder` has no final backslash. Hidden files, and hidden and system folders, are left out.

/// The dialog may be null.
BTL_API bool SearchDirForFilesExt(const UnicodeString& folder, const UnicodeString& mask, TStrings* files,
                                  TProgressDLG* dialog);
BTL_API bool SearchDirForFiles(const UnicodeString& folder, const UnicodeString& mask, TStrings* files);
/// In a progress dialog of its own. An empty message means the standard one.
BTL_API bool SearchDirForFilesProgressed(const UnicodeString& folder, const UnicodeString& mask, TStrings* files,
                                         const UnicodeString& message);

} // namespace BTL
