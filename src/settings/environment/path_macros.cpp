#include "settings/environment/path_macros.h"

#include "platform/rtl/files.h"
#include "settings/environment/paths.h"

namespace BTL {

void AddDefaultPathMacrosTo(CStringPairs& macros)
{
    macros.Add(L"%Root", GetRootPath());
    macros.Add(L"%Bin", GetBinPath());
    macros.Add(L"%AddIns", GetAddInsPath());
    macros.Add(L"%ProgramData", GetProgramDataPath());
    macros.Add(L"%TestData", GetTestDataPath());
    macros.Add(L"%UserData", GetUserDataPath());
    macros.Add(L"%Temp", GetTempPathW());
}

void AddDefaultPathMacrosTo2(CStringPairs& macros)
{
    AddDefaultPathMacrosTo(macros);
    macros.Add(L"%DATA", GetUserDataPath());
    macros.Add(L"%PDATA", GetProgramDataPath());
    macros.Add(L"%TDATA", GetTestDataPath());
}

UnicodeString ReplaceMacroToPath(const UnicodeString& text)
{
    CStringPairs macros;
    AddDefaultPathMacrosTo2(macros);
    return macros.ReplaceMacroToPath(text);
}

UnicodeString ReplacePathToMacro(const UnicodeString& path)
{
    CStringPairs macros;
    AddDefaultPathMacrosTo(macros);
    return macros.ReplacePathToMacro(path);
}

UnicodeString GetEndSubPath(const UnicodeString& path, int count)
{
    UnicodeString result;
    UnicodeString rest = DelPathDelimiter(GetFullPath(path));
    for (; count > 0 && !rest.IsEmpty(); --count) {
        const UnicodeString element = System::ExtractFileName(rest);
        if (element.IsEmpty()) // Only the drive is left.
            return rest + L"\\" + result;
        result = element + L"\\" + result;
        rest = DelPathDelimiter(System::ExtractFilePath(rest));
    }
    return result;
}

} // namespace BTL
