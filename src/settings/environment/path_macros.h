#pragma once

#include "foundation/containers/string_pairs.h"

// The portable form of paths, in which macros stand for the folders of paths.h.
namespace BTL {

/// Appends %Root, %Bin, %AddIns, %ProgramData, %TestData, %UserData and %Temp, in this order.
BTL_API void AddDefaultPathMacrosTo(CStringPairs& macros);
/// The same, followed by the short forms %DATA, %PDATA and %TDATA.
BTL_API void AddDefaultPathMacrosTo2(CStringPairs& macros);

// Each call replaces one macro or folder: the first of the table that occurs. So whatever lies below the installation's
// root becomes %Root.
BTL_API UnicodeString ReplaceMacroToPath(const UnicodeString& text);
BTL_API UnicodeString ReplacePathToMacro(const UnicodeString& path);

/// The last `count` elements of the absolute path, each followed by a backslash, also a file's name.
BTL_API UnicodeString GetEndSubPath(const UnicodeString& path, int count);

} // namespace BTL
