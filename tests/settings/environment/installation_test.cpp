/*
 * Checks where the library looks for its folders, language, settings and log. Most tests run their
 * body through RunInInstallation, which passes the root folder of an installation; paths are
 * compared with that root. Settings are given as an Application.ini below it, written before the
 * first call that depends on them. Language, replication path and log file are process-wide state,
 * so the order of calls within a body matters.
 */
#include "platform/forms/application.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numbers.h"
#include "settings/environment/application_ini.h"
#include "settings/environment/language.h"
#include "settings/environment/log.h"
#include "settings/environment/paths.h"
#include "support/child_programs.h"
#include "support/environment.h"
#include "support/printers.h"
#include "winservices/errors.h"
#include "winservices/files/system_folders.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace BTL;

namespace {

// Adds the section header itself, so callers pass only key lines, separated by line feeds. The
// root must end with a delimiter.
void WriteSettings(const UnicodeString& root, const UnicodeString& lines)
{
    WriteFileBytes(root + L"ProgramData\\Product\\Application.ini", Narrow(L"[Application]\n" + lines));
}

// Counts direct entries only, without descending into subfolders, and throws if the folder does
// not exist.
auto CountEntries(const UnicodeString& folder)
{
    return std::ranges::distance(std::filesystem::directory_iterator(folder.c_str()));
}

} // namespace

TEST(Paths, Helpers)
{
    EXPECT_EQ(AddPathDelimiter({}), L"");
    EXPECT_EQ(AddPathDelimiter(L"a/"), L"a/");
    // Only one delimiter is removed, even where two follow each other.
    EXPECT_EQ(DelPathDelimiter(L"a\\\\"), L"a\\");
    EXPECT_EQ(GetFullPath(L"a.txt"), L"a.txt");
    EXPECT_EQ(BTL::ExtractFilePath(L"a.txt"), L"");
    // A path with a folder part is resolved against the current folder, and x\.. cancels out; a
    // bare name above yields nothing.
    EXPECT_EQ(BTL::ExtractFilePath(L"x\\..\\y\\a.txt"), GetCurrentPath() + L"y\\");
}

TEST(Paths, FollowTheProgramAndOnlyTheUsersAreCreated)
{
    RunInInstallation([](const UnicodeString& root) {
        // Has to come first, since several getters below create folders. The one entry is Bin.
        ASSERT_EQ(CountEntries(root), 1) << "Loading the library must create nothing.";
        // The getter has already run when its result arrives here, so exists describes the state
        // after the call.
        const auto check = [&](const UnicodeString& folder, const UnicodeString& expected, bool exists) {
            EXPECT_EQ(folder, root + expected);
            EXPECT_EQ(DirectoryExists(folder), exists) << folder.c_str();
        };
        check(GetRootPath(), L"", true);
        check(GetBinPath(), L"Bin\\", true);
        check(GetHelpPath(), L"Bin\\Help\\", false);
        check(GetAddInsPath(), L"AddIns\\", false);
        check(GetProductPath(), L"ProgramData\\Product\\", false);
        check(GetTestDataPath(), L"TestData\\", false);
        // UserData and its DB folder are asked for before any getter that creates something below
        // them; further down they would already exist.
        check(GetUserDataPath(), L"UserData\\", false);
        check(GetUserDBPath(), L"UserData\\DB\\", false);
        check(GetLogPath(), L"UserData\\Log\\", true);
        check(GetExportPath(), L"UserData\\Temp\\Export\\", true);
        check(GetCustomDBDefPath(L"x"), L"UserData\\DB\\x\\CustDBDef\\", true);
        check(GetDBSchemaCacheDir(L"x"), L"UserData\\DB\\SchemaCache_x", true);
        check(GetProgramDBDefPath(L"x"), L"ProgramData\\DBDef\\x\\", false);
        check(GetI18NLanguageDataPath(kLanguageFrench), L"UserData\\I18N\\French\\", true);
        check(GetI18NLanguageBinPath(kLanguageFrench), L"BIN_FR\\", true);

        // A folder is created only at the first request for its exact name. After the removal,
        // Grid is still named but not made again, while grid counts as a new name and is created.
        RemoveDir(GetUserDBColumnsPath(L"Grid"));
        check(GetUserDBColumnsPath(L"Grid"), L"UserData\\Columns\\Grid\\", false);
        check(GetUserDBColumnsPath(L"grid"), L"UserData\\Columns\\grid\\", true);

        // The blanks around the path are trimmed and the missing delimiter is added. The empty
        // text further down returns to the default below UserData.
        SetReplicationPath(L" " + root + L"Other ");
        check(GetReplicationTemp2Path(), L"Other\\Temp\\", true);
        SetReplicationPath({});
        check(GetReplicationPath(), L"UserData\\Replication\\", true);
    });
}

TEST(Paths, UserDataMovesWithItsSettingAndTakesTheLanguageAlong)
{
    RunInInstallation([](const UnicodeString& root) {
        // Lies only in the moved folder, so the English names below show that the language is read
        // from there too.
        WriteFileBytes(root + L"Moved\\Ini\\Language.ini", "[MAIN]\nLanguage=en\n");
        WriteSettings(root, L"UserDataPath=" + root + L"Moved");
        EXPECT_EQ(GetUserIniPath(), root + L"Moved\\Ini\\");
        EXPECT_EQ(CApplicationIni::Get().HelpFile, L"Hilfe_en\\HTML\\Help_en.html");
        EXPECT_EQ(GetProgramDBDefPath(), root + L"ProgramData\\DBDef_Eng\\");
        EXPECT_EQ(GetProgramDBDefPath(L"x"), root + L"ProgramData\\DBDef_ENG\\x\\");
    });
}

TEST(Paths, AMissingUserDataFolderGivesWayToTheShellFolder)
{
    RunInInstallation([](const UnicodeString& root) {
        // The folder is created in the real local application data, outside the installation; the
        // process number keeps parallel runs apart, and the body has to remove it itself.
        const UnicodeString sub = L"PathsTest" + IntToStr(GetCurrentProcessId());
        const UnicodeString folder = GetShellPath(CSIDL_LOCAL_APPDATA) + sub + L"\\";
        ForceDirectories(folder);
        // The location is read as hexadecimal: 1C is 28, the value of CSIDL_LOCAL_APPDATA. It is
        // used because the folder Missing does not exist.
        WriteSettings(root, L"UserDataPath=" + root + L"Missing\nUserDataLocation=1C\nUserDataSubPath=" + sub);
        EXPECT_EQ(GetUserDataPath(), folder);
        RemoveDir(folder);
    });
}

TEST(Paths, AHostCanPlaceBothDataFoldersWithoutTouchingTheInstallation)
{
    RunInInstallation([](const UnicodeString& root) {
        const TempFolder data;
        // Set before anything asks for the program data. Together with the field assigned next it
        // leads both folders away from the root, which must still hold one entry at the end.
        SetEnvironmentVariableW(L"BTL_PROGRAM_DATA", (data / L"Shared").c_str());
        CApplicationIni::Get().UserDataPath = data.Path();
        WriteLanguage(L"fr");
        EXPECT_EQ(data.Read(L"Ini\\Language.ini"), "[MAIN]\r\nLanguage=fr\r\n");
        EXPECT_EQ(GetProgramDBDefPath(), data / L"Shared\\DBDef_FRE\\");
        EXPECT_EQ(CountEntries(root), 1);
    });
}

TEST(Language, AcronymsAndNumbers)
{
    // Case does not matter, and en_gb counts as English, but the hyphen in de-DE is not understood
    // and gives 0, like an empty text.
    const std::pair<const wchar_t*, int> cases[] = {{L"de", 1}, {L"en_gb", 2}, {L"EN", 2},
                                                    {L"xx", 9}, {L"de-DE", 0}, {L"", 0}};
    for (const auto& [acronym, number] : cases)
        EXPECT_EQ(GetLanguage(acronym), number) << acronym;
    EXPECT_EQ(GetLanguageA3Acronym(kLanguageRomanian), L"rum");
    EXPECT_EQ(GetLanguageAcronym(static_cast<ELanguage>(10)), L"");
}

TEST(Language, CurrentOneChangesOnlyWithASuccessfulWrite)
{
    const TempFolder folder;
    const UnicodeString file = folder / L"Language.ini";
    EXPECT_EQ(ReadLanguage(file), L"de");
    WriteLanguage(L"It", file);
    EXPECT_EQ(ReadLanguage(file), L"It");
    // Nothing can be created below a path that is itself a file, so this write fails and Italian
    // must remain current.
    EXPECT_THROW(WriteLanguage(L"fr", file + L"\\below.ini"), WIN::XLastError);
    EXPECT_EQ(GetCurLanguageA3Acronym(), L"ita");
    // An unknown language can be written, but the current one becomes German.
    WriteLanguage(L"unknown", file);
    EXPECT_EQ(GetCurLanguage(), kLanguageGerman);
}

TEST(Language, IsAlwaysGermanInOneProgram)
{
    const auto body = [](const UnicodeString&) {
        WriteLanguage(L"en");
        EXPECT_EQ(ReadLanguage(), L"de");
    };
    // The program's file name decides: under this one, English is written and German is still
    // read.
    RunInInstallation(body, L"bds.exe");
}

TEST(ApplicationIni, ReadsItsKeysAndFindsTheHelpFiles)
{
    RunInInstallation([](const UnicodeString& root) {
        const UnicodeString help = root + L"Bin\\Help\\";
        CApplicationIni settings;
        // Stands for a missing key, so that 0 can mean an explicit no.
        EXPECT_EQ(settings.MainFormOnTaskBar, -1);
        EXPECT_EQ(settings.getIB_ErrorHelpFile(), help + L"IB_Error.chm");

        // Names a manual that does not exist yet, so the lookups below first give the standard
        // help file. The location zz is no hexadecimal number and is read as 0.
        WriteSettings(root, L"Title=Tester\nAppNo=7\nMainFormOnTaskBar=0\nHelpFile_de=Manual.chm\nTools_de=Manual.chm\n"
                            L"ExternalAppExe=C:\\Tools\\a.exe\nUserDataLocation=zz\nIconFile=app.ico");
        settings.Load();
        EXPECT_EQ(settings.AppNo, 7);
        EXPECT_EQ(settings.UserDataLocation, 0);
        EXPECT_EQ(settings.ExternalAppInstallPath, L"C:\\Tools\\");
        EXPECT_EQ(settings.getHelpFileEx(), help + L"Hilfe_de\\HTML\\Help_de.html");
        EXPECT_EQ(settings.GetHelpFile(L"Sub", L"Tools"), help + L"Sub\\Hilfe_de/HTML/Help_de.html");

        // Once the file exists, the manual wins, and it is found in the help folder itself rather
        // than in Sub.
        WriteFileBytes(help + L"Manual.chm", "");
        settings.Load();
        EXPECT_EQ(settings.GetHelpFile(L"Sub", L"Tools"), help + L"Manual.chm");

        TIcon icon;
        // LoadIconW returns a shared icon that must not be destroyed, so the icon object gets a
        // copy.
        icon.SetHandle(CopyIcon(LoadIconW(nullptr, IDI_WARNING)));
        icon.SaveToFile(GetProductPath() + L"app.ico");
        settings.AssignToCurrApplication();
        EXPECT_EQ(Application->GetTitle(), L"Tester");
        EXPECT_EQ(Application->GetHelpFile(), help + L"Manual.chm");
        EXPECT_FALSE(Application->GetMainFormOnTaskBar());
        EXPECT_FALSE(Application->GetIcon()->IsEmpty());
    });
}

TEST(ApplicationIni, ExternalProgramIsNotMistakenForAShorterPath)
{
    const TempFolder folder;
    // Without quotes, Windows would split the command line at the blank in "My Tools" and try
    // My.exe first. The expected command line therefore has the path in quotes.
    const Probe impostor(folder / L"My.exe");
    const Probe program(folder / L"My Tools\\a.exe");
    CApplicationIni settings;
    settings.ExternalAppExe = {};
    settings.ExternalAppParams = L"-x";
    // With no program set, the call does nothing and raises nothing.
    EXPECT_NO_THROW(settings.OpenExternalApp());

    settings.ExternalAppExe = program.Path();
    settings.OpenExternalApp();
    EXPECT_EQ(program.TakeReport().commandLine, L"\"" + program.Path() + L"\" -x");

    settings.ExternalAppExe = folder / L"missing.exe";
    EXPECT_THROW(settings.OpenExternalApp(), WIN::XLastError);
}

TEST(Log, AppendsLinesAndNeverFails)
{
    RunInInstallation([](const UnicodeString& root) {
        Log(L"one");
        Log(L"zwölf");
        // An empty name switches logging off; a file in a missing folder loses its lines silently,
        // and the folder is not created.
        SetLogFile({});
        Log(L"dropped");
        SetLogFile(root + L"Missing\\Log.txt");
        Log(L"dropped");
        // Before any SetLogFile the lines go beside the program. The ö is the single byte F6, so
        // the text is not UTF-8.
        EXPECT_EQ(ReadFileBytes(root + L"Bin\\Log.txt"), "one\r\nzw\xF6lf\r\n");
        EXPECT_FALSE(DirectoryExists(root + L"Missing"));
    });
}
