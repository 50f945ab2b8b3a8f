#pragma once

#include "platform/rtl/strings.h"

class TProgressDLG;

// Deleting, copying and moving whole folders. Failure shows in the result alone.
namespace BTL {

/// Tries every matching file of this one folder. True when none is left, also for a missing folder.
BTL_API bool DeleteAllFiles(const UnicodeString& folder, const UnicodeString& mask);
/// True when the tree is gone. Read-only files and hidden and system folders stay. Of a junction only the link is
/// removed, and an empty path deletes nothing.
BTL_API bool DeleteFolder(const UnicodeString& folder);
BTL_API bool RemovePath(UnicodeString folder);

// Both folders end with a backslash. Files of the same name are overwritten. The copy goes on after a failure, and is
// true only without one. A destination within the source is refused: nothing is copied.

/// The dialog may be null.
BTL_API bool CopyPathExt(const UnicodeString& source, const UnicodeString& destination, TProgressDLG* dialog);
BTL_API bool CopyPath(const UnicodeString& source, const UnicodeString& destination);
/// In a progress dialog of its own. An empty message means the standard one.
BTL_API bool CopyPathProgressed(const UnicodeString& source, const UnicodeString& destination,
                                const UnicodeString& message);

/// Moves the files that SearchDirForFiles finds directly into the destination, and returns their number; -1 without a
/// source or a destination. The first failure ends it, with WIN::XLastError or -2.
BTL_API int MoveFiles(const UnicodeString& source, const UnicodeString& destination, bool throwOnError);
/// For names without a final backslash. Creates the folders above the destination.
BTL_API bool MoveDir(const UnicodeString& source, const UnicodeString& destination);
/// The same for names with one.
BTL_API bool MovePath(const UnicodeString& source, const UnicodeString& destination);

/// Sets or clears attributes on every file of the tree, handling the program's messages meanwhile. `folder` has no
/// final backslash. Goes on after a failure, and returns 0 or the first Windows error code.
BTL_API int DirSetAttr(const UnicodeString& folder, int attributes, bool on);
BTL_API int DirSetAttrOn(const UnicodeString& folder, int attributes);
BTL_API int DirSetAttrOff(const UnicodeString& folder, int attributes);

} // namespace BTL
