#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

#include <cstdint>

// A "Path" ends with a backslash; a "Directory" is as Windows gives it. None of these raises.

namespace BTL {

BTL_API UnicodeString GetCurrentDirectoryW();
BTL_API UnicodeString GetCurrentPath();
BTL_API UnicodeString GetWindowsDirectoryW();
BTL_API UnicodeString GetWindowsPath();
/// The variable TEMP; without it, the folder that Windows uses for temporary files.
BTL_API UnicodeString GetWindowsTempPath();

/// The full path of a module's file; of the program's for null.
BTL_API UnicodeString GetModuleFileName2(std::uintptr_t module);
BTL_API UnicodeString GetModuleFileNameW(HINSTANCE module);
BTL_API UnicodeString GetModulePath(HINSTANCE module);

/// The folder with this CSIDL number; empty when it is none of the file system.
BTL_API UnicodeString GetShellPath(int folder);
BTL_API UnicodeString GetCommonAppDataPath();

} // namespace BTL

namespace WIN {

/// One of the user's shell folders by its exact name in the registry ("Desktop"), with variables expanded and without
/// a final backslash. Empty for an unknown name.
BTL_API UnicodeString GetUserShellFolderPathW(const wchar_t* name);
BTL_API AnsiString GetUserShellFolderPathA(const AnsiString& name);

} // namespace WIN
