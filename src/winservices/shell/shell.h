#pragma once

#include "platform/rtl/string_list.h"
#include "platform/rtl/win32.h"

namespace WIN {

/// Replaces the list's lines by the dropped files, and releases the handle.
BTL_API void DragQueryFiles(HDROP drop, TStrings* files);

/// The program that opens the file. Raises XWinError.
BTL_API UnicodeString FindExecutableW(const UnicodeString& file);

// These return the shell's result, which is above 32, or raise XWinError with the file behind the error's text.
BTL_API int ShellExecuteW(const UnicodeString& operation, const UnicodeString& file, const UnicodeString& parameters,
                          const UnicodeString& directory, int showCommand);
BTL_API int ShellOpen(const UnicodeString& file);
BTL_API int ShellPrint(const UnicodeString& file);
BTL_API int ShellExplore(const UnicodeString& folder);
BTL_API int ShellExplore(const UnicodeString& folder, const UnicodeString& parameters);

/// What to tell the user about a result of the shell; empty for a success.
BTL_API UnicodeString ShellErrorMessage(HINSTANCE result, UnicodeString file);

} // namespace WIN

// Links. A failure is not reported.
namespace BTL {

/// Leaves nothing that could end the field, add another one, or break out of the mail program's command line.
BTL_API UnicodeString PercentEncoded(const UnicodeString& text);

/// Always puts "http://" in front of the address.
BTL_API void ExecHttp(const UnicodeString& address);
BTL_API void ExecEMailTo(const UnicodeString& address);
/// Subject and body are plain texts, and may be empty.
BTL_API void ExecEMailTo(const UnicodeString& address, const UnicodeString& subject, const UnicodeString& body);

} // namespace BTL
