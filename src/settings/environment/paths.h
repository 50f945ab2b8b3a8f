#pragma once

#include "platform/rtl/strings.h"

// Where every module finds its files. The program lies in a folder directly below the installation's root.
//
// A folder ends with a backslash unless its comment says otherwise. It is worked out on first use and then kept for the
// process, so the application settings must be in place before that. No function here reports a failure. They belong
// on the user-interface thread.

namespace BTL {

/// An empty path stays empty, and a final slash counts as a delimiter.
BTL_API UnicodeString AddPathDelimiter(const UnicodeString& path);
BTL_API UnicodeString DelPathDelimiter(const UnicodeString& path);
/// The absolute form; a bare file name stays as it is.
BTL_API UnicodeString GetFullPath(const UnicodeString& path);
/// The folder part, in absolute form.
BTL_API UnicodeString ExtractFilePath(const UnicodeString& path);

// The installation. These are never created.

BTL_API UnicodeString GetApplicationPath();
BTL_API UnicodeString GetBinPath();
BTL_API UnicodeString GetRootPath();
BTL_API UnicodeString GetProgramFilesPath();
BTL_API UnicodeString GetHelpPath();
BTL_API UnicodeString GetAddInsPath();
BTL_API UnicodeString GetUserRightsManagerAddInPath();
BTL_API UnicodeString GetPrintingAddInsPath();
BTL_API UnicodeString GetPluginsPath();
/// "ProgramData" below the root. Where that is missing, the folder in the environment variable BTL_PROGRAM_DATA, if
/// set.
BTL_API UnicodeString GetProgramDataPath();
BTL_API UnicodeString GetProductPath();
BTL_API UnicodeString GetProgramIDSPath();
BTL_API UnicodeString GetProgramIniPath();
BTL_API UnicodeString GetProgramStylesPath();
BTL_API UnicodeString GetIconsPath();
/// The database definitions in the user's language.
BTL_API UnicodeString GetProgramDBDefPath();
BTL_API UnicodeString GetProgramDBDefPath(const UnicodeString& sub);
BTL_API UnicodeString GetTestDataPath();

// The user's data. These three are not created.

/// The first of these that exists: the setting "UserDataPath"; the installation's folder among the common documents,
/// or where "UserDataLocation" and "UserDataSubPath" say. Otherwise "UserData" below the root.
BTL_API UnicodeString GetUserDataPath();
BTL_API UnicodeString GetUserFRPath();
BTL_API UnicodeString GetUserDBPath();

// All others are created when they are worked out.

/// `sub` is appended as it stands, and the folder is created on every call.
BTL_API UnicodeString GetUserDataPath(const UnicodeString& sub);
BTL_API UnicodeString GetUserIniPath();
BTL_API UnicodeString GetUserI18NPath();
BTL_API UnicodeString GetUserSisulizerPath();
BTL_API UnicodeString GetUserFilterPath();
BTL_API UnicodeString GetUserDBColumnsPath();
BTL_API UnicodeString GetUserDBColumnsPath(const UnicodeString& sub);
BTL_API UnicodeString GetUserFormIniPath();
BTL_API UnicodeString GetUserDBGridPath();
BTL_API UnicodeString GetUserAddInDataPath();
BTL_API UnicodeString GetLogPath();
BTL_API UnicodeString GetProfilerPath();
BTL_API UnicodeString GetCustomDBDefPath(const UnicodeString& sub);
BTL_API UnicodeString GetCustomFormDefPath(const UnicodeString& sub);
/// Without a final backslash.
BTL_API UnicodeString GetDBSchemaCacheDir(const UnicodeString& name);
BTL_API UnicodeString GetTempPathW();
BTL_API AnsiString GetTempPathA();
BTL_API UnicodeString GetExportPath();
BTL_API UnicodeString GetTempUnitTestPath();
BTL_API UnicodeString GetReplicationTempPath();

/// An empty path goes back to "Replication" among the user's data.
BTL_API void SetReplicationPath(const UnicodeString& path);
BTL_API UnicodeString GetReplicationPath();
/// Without a final backslash.
BTL_API UnicodeString GetReplicationDir(const UnicodeString& sub);
BTL_API UnicodeString GetReplicationPath(const UnicodeString& sub);
BTL_API UnicodeString GetReplicationTemp2Path();

} // namespace BTL
