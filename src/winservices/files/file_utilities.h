#pragma once

#include "platform/rtl/strings.h"

#include <cstdint>

namespace BTL {

// File names

/// False for \ / : * ? " < > and |.
BTL_API bool IsFileNameCharValid(wchar_t character);
/// No invalid character, and not a device's name (CON, LPT1, ...) in any case or with any extensions.
BTL_API bool IsFileNameValid(const UnicodeString& name);
/// For an invalid name, shows `format` with the name as its argument.
BTL_API bool IsFileNameValidOrMessageBox(const UnicodeString& name, const UnicodeString& format);
/// Replaces the invalid characters and line breaks.
BTL_API UnicodeString GetValidFileName(const UnicodeString& name, char replacement);
/// Puts "_yyyy-mm-dd_hh-mm-ss" of the local time in front of the extension.
BTL_API UnicodeString FileNameAddDate(const UnicodeString& name);
BTL_API UnicodeString ExtractFileName(const UnicodeString& name, bool removeExtension);

// Files

/// False for a missing file.
BTL_API bool FileReadOnly(const UnicodeString& name);
/// Raises when the file cannot be opened.
BTL_API int64_t GetFileSize(const UnicodeString& name);
BTL_API bool FileExists(const UnicodeString& name);
BTL_API bool FileExistsEx(const UnicodeString& name, bool showMessage);
/// Raises for a missing file, provided that the text service is set up.
BTL_API void CheckFileExists(const UnicodeString& name);
/// Asks the user first. True when the file was deleted.
BTL_API bool DeleteFileW(const UnicodeString& name);
/// These give 0, or the Windows error code.
BTL_API int FileSetAttrOn(const UnicodeString& name, int attributes);
BTL_API int FileSetAttrOff(const UnicodeString& name, int attributes);

// Folders

/// Whether a folder or file of this name exists, other than a system entry.
BTL_API bool PathExists(const UnicodeString& path);
/// Judges by the path's form alone.
BTL_API bool IsNetPath(const UnicodeString& path);
BTL_API bool CreateDirectoryW(const UnicodeString& path);
/// Creates every level that is missing.
BTL_API bool CreatePath(const UnicodeString& path);
/// Creates `root`, whose parent must exist, and then every level of `rest`, which is appended as it stands.
BTL_API bool CreatePath(const UnicodeString& root, const UnicodeString& rest);

// Other applications, by the id under which their set-up program has registered them

/// With a final backslash. Empty when the application is not installed; the reason goes to the log.
BTL_API UnicodeString AppRegInstalledPath(const UnicodeString& applicationId);
BTL_API bool AppIsInstalled(const UnicodeString& applicationId);

} // namespace BTL
