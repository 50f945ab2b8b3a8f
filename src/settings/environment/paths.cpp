#include "settings/environment/paths.h"

#include "platform/rtl/files.h"
#include "platform/rtl/text_utils.h"
#include "settings/environment/application_ini.h"
#include "settings/environment/folder_creator.h"
#include "settings/environment/language.h"
#include "winservices/files/system_folders.h"
#include "winservices/system/text_buffer.h"

namespace BTL {
namespace {

constinit UnicodeString gReplicationPath;

bool EndsWithDelimiter(const UnicodeString& path)
{
    return path.view().ends_with(L'\\') || path.view().ends_with(L'/');
}

UnicodeString Created(const UnicodeString& folder)
{
    ForceDirectories(folder);
    return folder;
}

UnicodeString ExistingOr(const UnicodeString& folder, const UnicodeString& fallback)
{
    return DirectoryExists(folder) ? folder : fallback;
}

UnicodeString FindProgramData()
{
    const UnicodeString folder = GetRootPath() + L"ProgramData\\";
    const UnicodeString fallback = AddPathDelimiter(WIN::ReadEnvironmentVariable(L"BTL_PROGRAM_DATA"));
    return fallback.IsEmpty() ? folder : ExistingOr(folder, fallback);
}

UnicodeString FindUserData()
{
    const CApplicationIni& settings = CApplicationIni::Get();
    if (!settings.UserDataPath.IsEmpty() && DirectoryExists(settings.UserDataPath))
        return AddPathDelimiter(settings.UserDataPath);

    UnicodeString sub = settings.UserDataSubPath;
    if (sub.IsEmpty())
        sub = L"TORVANE\\" + System::ExtractFileName(DelPathDelimiter(GetRootPath()));
    const int location = settings.UserDataLocation != 0 ? settings.UserDataLocation : CSIDL_COMMON_DOCUMENTS;
    return ExistingOr(AddPathDelimiter(GetShellPath(location) + sub), GetRootPath() + L"UserData\\");
}

/// The two callers spell the English folder differently.
UnicodeString DefinitionFolder(const UnicodeString& acronym, bool isEnglish, const wchar_t* englishFolder)
{
    if (acronym == L"de" || acronym == L"ger" || acronym == L"German")
        return GetProgramDataPath() + L"DBDef\\";
    if (isEnglish)
        return GetProgramDataPath() + englishFolder;
    return GetProgramDataPath() + L"DBDef_" + UpperCase(GetLanguageA3Acronym(GetLanguage(acronym))) + L"\\";
}

} // namespace

UnicodeString AddPathDelimiter(const UnicodeString& path)
{
    return path.IsEmpty() || EndsWithDelimiter(path) ? path : path + L"\\";
}

UnicodeString DelPathDelimiter(const UnicodeString& path)
{
    return EndsWithDelimiter(path) ? path.SubString(1, path.Length() - 1) : path;
}

UnicodeString GetFullPath(const UnicodeString& path)
{
    return System::ExtractFilePath(path).IsEmpty() ? path : ExpandFileName(path);
}

UnicodeString ExtractFilePath(const UnicodeString& path)
{
    return AddPathDelimiter(GetFullPath(System::ExtractFilePath(path)));
}

// Defines a function that works its folder out on the first call.
#define KEPT_FOLDER(Function, folder)                                                                                  \
    UnicodeString Function()                                                                                           \
    {                                                                                                                  \
        static const UnicodeString kept = folder;                                                                      \
        return kept;                                                                                                   \
    }

// clang-format off
KEPT_FOLDER(GetApplicationPath,            BTL::ExtractFilePath(GetModuleName(nullptr)))
KEPT_FOLDER(GetBinPath,                    GetApplicationPath())
KEPT_FOLDER(GetRootPath,                   BTL::ExtractFilePath(DelPathDelimiter(GetApplicationPath())))
KEPT_FOLDER(GetHelpPath,                   GetApplicationPath() + L"Help\\")
KEPT_FOLDER(GetAddInsPath,                 GetRootPath() + L"AddIns\\")
KEPT_FOLDER(GetUserRightsManagerAddInPath, GetRootPath() + L"UserRightsManager\\")
KEPT_FOLDER(GetPrintingAddInsPath,         GetRootPath() + L"PrintingAddIns\\")
KEPT_FOLDER(GetPluginsPath,                GetRootPath() + L"Plugins\\")
KEPT_FOLDER(GetProgramDataPath,            FindProgramData())
KEPT_FOLDER(GetProductPath,                GetProgramDataPath() + L"Product\\")
KEPT_FOLDER(GetProgramIDSPath,             GetProgramDataPath() + L"IDS\\")
KEPT_FOLDER(GetProgramIniPath,             GetProgramDataPath() + L"Ini\\")
KEPT_FOLDER(GetProgramStylesPath,          GetProgramDataPath() + L"Styles\\")
KEPT_FOLDER(GetIconsPath,                  GetProgramDataPath() + L"Icons\\")
KEPT_FOLDER(GetTestDataPath,               ExistingOr(GetShellPath(CSIDL_COMMON_DOCUMENTS) + L"TORVANE\\TestData\\",
                                                      GetRootPath() + L"TestData\\"))

KEPT_FOLDER(GetUserDataPath,               FindUserData())
KEPT_FOLDER(GetUserFRPath,                 GetUserDataPath() + L"FR\\")
KEPT_FOLDER(GetUserDBPath,                 GetUserDataPath() + L"DB\\")
KEPT_FOLDER(GetUserIniPath,                GetUserDataPath(L"Ini\\"))
KEPT_FOLDER(GetUserI18NPath,               GetUserDataPath(L"I18N\\"))
KEPT_FOLDER(GetUserSisulizerPath,          GetUserDataPath(L"Sisulizer\\"))
KEPT_FOLDER(GetUserFilterPath,             GetUserDataPath(L"Filter\\"))
KEPT_FOLDER(GetUserDBColumnsPath,          GetUserDataPath(L"Columns\\"))
KEPT_FOLDER(GetUserFormIniPath,            GetUserDataPath(L"FormIni\\"))
KEPT_FOLDER(GetUserDBGridPath,             GetUserDataPath(L"Grd\\"))
KEPT_FOLDER(GetUserAddInDataPath,          GetUserDataPath(L"AddIns\\"))
KEPT_FOLDER(GetLogPath,                    GetUserDataPath(L"Log\\"))
KEPT_FOLDER(GetProfilerPath,               GetUserDataPath(L"Profiler\\"))
KEPT_FOLDER(GetTempPathW,                  GetUserDataPath(L"Temp\\"))
KEPT_FOLDER(GetExportPath,                 Created(GetTempPathW() + L"Export\\"))
KEPT_FOLDER(GetTempUnitTestPath,           Created(GetTempPathW() + L"UnitTest\\"))
KEPT_FOLDER(GetReplicationTempPath,        Created(GetTempPathW() + L"Replica\\"))
// clang-format on

UnicodeString GetProgramFilesPath()
{
    return GetShellPath(CSIDL_PROGRAM_FILES);
}

UnicodeString GetProgramDBDefPath()
{
    static const UnicodeString acronym = ReadLanguage();
    return DefinitionFolder(acronym, acronym == L"en_GB" || acronym == L"en", L"DBDef_Eng\\");
}

UnicodeString GetProgramDBDefPath(const UnicodeString& sub)
{
    static const UnicodeString acronym = ReadLanguage();
    const bool isEnglish = acronym == L"en_GB" || acronym == L"en" || acronym == L"Englisch";
    return DefinitionFolder(acronym, isEnglish, L"DBDef_ENG\\") + sub + L"\\";
}

UnicodeString GetUserDataPath(const UnicodeString& sub)
{
    return Created(GetUserDataPath() + sub);
}

UnicodeString GetUserDBColumnsPath(const UnicodeString& sub)
{
    static FolderCreator creator;
    return creator.Provide(GetUserDBColumnsPath() + sub + L"\\");
}

UnicodeString GetCustomDBDefPath(const UnicodeString& sub)
{
    static FolderCreator creator;
    return creator.Provide(GetUserDBPath() + sub + L"\\CustDBDef\\");
}

UnicodeString GetCustomFormDefPath(const UnicodeString& sub)
{
    static FolderCreator creator;
    return creator.Provide(GetUserDBPath() + sub + L"\\CustFormDef\\");
}

UnicodeString GetDBSchemaCacheDir(const UnicodeString& name)
{
    return Created(GetUserDBPath() + L"SchemaCache_" + name);
}

AnsiString GetTempPathA()
{
    return Narrow(GetTempPathW());
}

void SetReplicationPath(const UnicodeString& path)
{
    gReplicationPath = AddPathDelimiter(path.Trim());
}

UnicodeString GetReplicationPath()
{
    if (gReplicationPath.IsEmpty())
        gReplicationPath = GetUserDataPath(L"Replication\\");
    return gReplicationPath;
}

UnicodeString GetReplicationDir(const UnicodeString& sub)
{
    return Created(GetReplicationPath() + sub);
}

UnicodeString GetReplicationPath(const UnicodeString& sub)
{
    return AddPathDelimiter(GetReplicationDir(sub));
}

UnicodeString GetReplicationTemp2Path()
{
    return GetReplicationPath(L"Temp");
}

} // namespace BTL
