#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/unique_handle.h"

#include <cstdint>
#include <vector>

namespace System {

// Paths as texts. Backslash, slash and a drive's colon all end the folder part.

/// The folder part with its final delimiter.
FRAMEWORK_API UnicodeString ExtractFilePath(const UnicodeString& path);
/// The folder part without its final delimiter, unless it is a root.
FRAMEWORK_API UnicodeString ExtractFileDir(const UnicodeString& path);
FRAMEWORK_API UnicodeString ExtractFileName(const UnicodeString& path);
/// "C:", or server and share of a network path; empty for a relative one.
FRAMEWORK_API UnicodeString ExtractFileDrive(const UnicodeString& path);
/// The name's last extension with its dot, or nothing.
FRAMEWORK_API UnicodeString ExtractFileExt(const UnicodeString& path);
/// `extension` includes its dot; an empty one removes the extension.
FRAMEWORK_API UnicodeString ChangeFileExt(const UnicodeString& path, const UnicodeString& extension);
FRAMEWORK_API UnicodeString IncludeTrailingPathDelimiter(const UnicodeString& path);
FRAMEWORK_API UnicodeString ExcludeTrailingPathDelimiter(const UnicodeString& path);
/// The absolute form, without "." and ".." elements.
FRAMEWORK_API UnicodeString ExpandFileName(const UnicodeString& path);

struct FRAMEWORK_API TPath {
    /// Whether the path begins with the prefix of extended-length paths.
    static bool IsExtendedPrefixed(const UnicodeString& path);
};

// Files and folders. These report failure by their result and leave the reason in the thread's last error.

inline constexpr int faInvalid = -1;
inline constexpr int faReadOnly = 0x01;
inline constexpr int faHidden = 0x02;
inline constexpr int faSysFile = 0x04;
inline constexpr int faVolumeID = 0x08;
inline constexpr int faDirectory = 0x10;
inline constexpr int faArchive = 0x20;
inline constexpr int faAnyFile = 0x1FF;
inline constexpr int faSymLink = 0x400;

/// False for a folder, and for a link that leads nowhere.
FRAMEWORK_API bool FileExists(const UnicodeString& path);
FRAMEWORK_API bool DirectoryExists(const UnicodeString& path);
/// Makes the folder and its missing parents. True when it exists afterwards.
FRAMEWORK_API bool ForceDirectories(const UnicodeString& path);
FRAMEWORK_API bool RemoveDir(const UnicodeString& path);
FRAMEWORK_API bool DeleteFile(const UnicodeString& path);
/// The attributes, or faInvalid.
FRAMEWORK_API int FileGetAttr(const UnicodeString& path);
/// 0, or the Windows error code.
FRAMEWORK_API int FileSetAttr(const UnicodeString& path, int attributes);

/// One entry of a folder search. The search ends with FindClose or with the record.
struct TSearchRec {
    UnicodeString Name;
    int Attr = 0;
    int64_t Size = 0;

    UniqueFindHandle search;
    int excludedAttributes = 0;
};

/// Hidden, system and folder entries match only when `attributes` has their bit. 0, or the Windows error code.
FRAMEWORK_API int FindFirst(const UnicodeString& pattern, int attributes, TSearchRec& entry);
FRAMEWORK_API int FindNext(TSearchRec& entry);
FRAMEWORK_API void FindClose(TSearchRec& entry);

/// The paths of the folder's files that match the mask, without hidden and system files. None for a missing folder.
FRAMEWORK_API std::vector<UnicodeString> ListFiles(const UnicodeString& folder, const UnicodeString& mask);

/// The full path of a loaded module; of the program for null.
FRAMEWORK_API UnicodeString GetModuleName(HMODULE module);

} // namespace System
