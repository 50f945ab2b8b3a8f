/*
 * Checks the helpers for file names, paths, attributes, searches and system folders against real
 * temporary files, registry keys and environment variables. Pure name checks come first, then work
 * on disk, then lookups of folders. State that outlives a test, such as TEMP or a registry key, is
 * put back or deleted in the test that changed it.
 */
#include "winservices/files/file_utilities.h"

#include "platform/rtl/files.h"
#include "platform/rtl/scope_exit.h"
#include "settings/environment/log.h"
#include "support/dialogs.h"
#include "support/environment.h"
#include "support/printers.h"
#include "winservices/files/folder_search.h"
#include "winservices/files/system_folders.h"

#include <gmock/gmock.h>

TEST(FileUtilities, NamesOfDevicesAndInvalidCharactersAreRefused)
{
    // A device name is refused in either case and whatever follows its first dot, even with a
    // space before the dot.
    for (const wchar_t* name : {L"a:b", L"x/y", L"PRN", L"con.txt", L"CON.tar.gz", L"Com9.log", L"nul .txt"})
        EXPECT_FALSE(BTL::IsFileNameValid(name)) << name;
    // The match is on the whole part before the first dot: COM10 has two digits, console merely
    // begins with con, and in a.con the device name is the extension. An empty name passes, so
    // callers must check for that themselves.
    for (const wchar_t* name : {L"", L"COM10", L"console.txt", L"a.con", L"ABC1"})
        EXPECT_TRUE(BTL::IsFileNameValid(name)) << name;
    // Replacement is one for one, so the length stays: the colon, the asterisk, the carriage
    // return and the line feed give four underscores.
    EXPECT_EQ(BTL::GetValidFileName(L"a:b*c\r\n", '_'), L"a_b_c__");
}

TEST(FileUtilities, PathsAreJudgedByTheirForm)
{
    // A colon after several letters counts as a server name, whereas one letter before it is a
    // drive and none before it is no net path at all.
    for (const wchar_t* path : {L"\\\\server\\share", L"//server/share", L"\\\\?\\UNC\\server\\share", L"server:share"})
        EXPECT_TRUE(BTL::IsNetPath(path)) << path;
    for (const wchar_t* path : {L"C:\\x", L"\\\\?\\C:\\x", L"relative\\path", L":x"})
        EXPECT_FALSE(BTL::IsNetPath(path)) << path;

    // With true the last extension is dropped and no more: c.d.txt gives c.d. The dot in the
    // folder name must not be mistaken for one.
    EXPECT_EQ(BTL::ExtractFileName(L"C:\\a.b\\c.d.txt", true), L"c.d");
    EXPECT_THAT(Narrow(BTL::FileNameAddDate(L"C:\\a.b\\r.txt")).c_str(),
                testing::MatchesRegex(R"(C:\\a\.b\\r_20\d\d-\d\d-\d\d_\d\d-\d\d-\d\d\.txt)"));
}

TEST(FileUtilities, CreatePathMakesEveryLevelOrFails)
{
    const TempFolder folder;
    EXPECT_TRUE(BTL::CreatePath(folder / L"a\\b\\c\\"));
    EXPECT_TRUE(BTL::CreatePath(folder / L"d\\", L"e\\f"));
    for (const UnicodeString& path : {folder / L"a\\b\\c", folder / L"d\\e\\f\\", UnicodeString(L"C:\\")})
        EXPECT_TRUE(BTL::PathExists(path)) << path.c_str();
    EXPECT_FALSE(BTL::PathExists({}));
    EXPECT_FALSE(BTL::CreatePath(folder / L"x\\y\\", L"z"));
    // A file already has this name, so no folder can take its place.
    EXPECT_FALSE(BTL::CreatePath(folder.Write(L"file", "")));
}

TEST(FileUtilities, CreatePathWorksBelowANetworkShare)
{
    // Wine serves the shares of a server from this folder.
    const wchar_t* const prefix = _wgetenv(L"WINECONFIGDIR");
    if (!prefix)
        GTEST_SKIP() << "No share to write to.";
    // SubString counts from one, so this drops the first four characters of the variable's value
    // and keeps the rest as an ordinary path.
    const UnicodeString share = UnicodeString(prefix).SubString(5) + L"\\dosdevices\\unc\\server\\share\\";
    ASSERT_TRUE(ForceDirectories(share));

    EXPECT_TRUE(BTL::CreatePath(L"\\\\server\\share\\a\\b\\"));
    // RemoveDir takes empty folders, so b has to go before a. Its success also shows that the
    // folders were made in the directory behind the share.
    EXPECT_TRUE(RemoveDir(share + L"a\\b") && RemoveDir(share + L"a"));
}

TEST(FileUtilities, SizeAndAttributes)
{
    const TempFolder folder;
    const UnicodeString file = folder.Write(L"a", "12345");
    EXPECT_EQ(BTL::GetFileSize(file), 5);
    // The setters return 0 or a Windows error code. They do not throw, unlike GetFileSize, which
    // raises EFOpenError for a missing file.
    EXPECT_EQ(BTL::FileSetAttrOn(file, faReadOnly), 0);
    EXPECT_TRUE(BTL::FileReadOnly(file));
    EXPECT_EQ(BTL::FileSetAttrOff(file, faReadOnly), 0);
    EXPECT_FALSE(BTL::FileReadOnly(file));

    EXPECT_THROW(BTL::GetFileSize(folder / L"missing"), EFOpenError);
    EXPECT_FALSE(BTL::FileReadOnly(folder / L"missing"));
    EXPECT_EQ(BTL::FileSetAttrOn(folder / L"missing", faHidden), ERROR_FILE_NOT_FOUND);
}

TEST(FileUtilities, TheUserIsAskedAndTold)
{
    const TempFolder folder;
    const UnicodeString file = folder.Write(L"a", "");
    // Before LibraryTexts exists a missing file is let pass here. The same check throws below,
    // once the texts are there.
    EXPECT_NO_THROW(BTL::CheckFileExists(folder / L"missing"));
    const LibraryTexts texts;
    MessageRecorder recorder;

    recorder.answer = IDNO;
    EXPECT_FALSE(BTL::DeleteFileW(file));
    EXPECT_TRUE(BTL::FileExistsEx(file, true));
    recorder.answer = IDYES;
    EXPECT_TRUE(BTL::DeleteFileW(file));
    EXPECT_FALSE(BTL::FileExistsEx(file, true));
    // A full path is not a valid file name because of its colon, which makes this a cheap way to
    // provoke the message.
    EXPECT_FALSE(BTL::IsFileNameValidOrMessageBox(file, L"Invalid: %s"));
    EXPECT_THROW(BTL::CheckFileExists(file), Exception);

    // The four are the two questions before deleting, the report that the deleted file is missing,
    // and the invalid name. The first FileExistsEx is silent because the file is still there, and
    // CheckFileExists throws instead of showing a box.
    EXPECT_EQ(recorder.messages.size(), 4u);
    for (const Dialog& message : recorder.messages)
        EXPECT_GT(message.text.Pos(file), 0) << message.text.c_str();
}

TEST(FileUtilities, InstalledPathIsReadOrItsAbsenceLogged)
{
    const TempFolder folder;
    BTL::SetLogFile(folder / L"Log.txt");
    // The caller passes the name without _is1, so the lookup has to append it to find this key.
    const wchar_t key[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\FileUtilitiesTest_is1";
    UniqueKey handle;
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE | KEY_WOW64_64KEY, nullptr, handle.put(),
                    nullptr);
    // The size is in bytes and includes the terminating null, which sizeof of a wide literal
    // gives. The stored path has no trailing backslash; the result below does.
    RegSetKeyValueW(handle.get(), nullptr, L"Inno Setup: App Path", REG_SZ, L"C:\\App", sizeof L"C:\\App");
    EXPECT_EQ(BTL::AppRegInstalledPath(L"FileUtilitiesTest"), L"C:\\App\\");

    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key, KEY_WOW64_64KEY, 0);
    EXPECT_FALSE(BTL::AppIsInstalled(L"FileUtilitiesTest"));
    const std::string log = folder.Read(L"Log.txt");
    EXPECT_THAT(log, testing::StartsWith("Unable to open Key SOFTWARE"));
    // One line means that the successful lookup before the deletion logged nothing.
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
}

TEST(FolderSearch, OwnFilesComeBeforeThoseBelow)
{
    const TempFolder folder;
    for (const wchar_t* name : {L"t\\a\\b\\deep.txt", L"t\\z.txt", L"t\\z.bin"})
        folder.Write(name, "");
    TStringList files;
    EXPECT_TRUE(BTL::SearchDirForFiles(folder / L"t", L"*.txt", &files));
    // In plain alphabetical order t\a\b\deep.txt would come first. A folder's own matches are
    // listed before the search goes down.
    EXPECT_EQ(files.GetText(), folder / L"t\\z.txt\r\n" + folder / L"t\\a\\b\\deep.txt\r\n");
    EXPECT_FALSE(BTL::SearchDirForFiles(folder / L"t", L"*.exe", &files));
    // With true the three files are counted; with false the folders a and b are added, giving
    // five.
    EXPECT_EQ(BTL::CountFiles(folder / L"t\\", true), 3);
    EXPECT_EQ(BTL::CountFiles(folder / L"t\\", false), 5);
    EXPECT_TRUE(BTL::FindFiles(folder / L"t\\*.bin", &files, true));
    // FindFiles replaces what the list held and stores bare names, while SearchDirForFiles stores
    // full paths.
    EXPECT_EQ(files.GetCommaText(), L"z.bin");
}

TEST(SystemFolders, PathsEndWithABackslashAndMayBeLong)
{
    const UnicodeString temp = BTL::GetWindowsTempPath();
    // TEMP belongs to the whole process, so it must be restored however the test ends. The helper
    // returned it with a backslash, which is taken off again.
    const ScopeExit restore([&] { SetEnvironmentVariableW(L"TEMP", ExcludeTrailingPathDelimiter(temp).c_str()); });
    // Longer than MAX_PATH, which is 260, so a result cut to a fixed buffer of that size would
    // show.
    const UnicodeString longFolder = L"C:\\" + UnicodeString::StringOfChar(L'x', 600);
    SetEnvironmentVariableW(L"TEMP", longFolder.c_str());
    EXPECT_EQ(BTL::GetWindowsTempPath(), longFolder + L"\\");
    SetEnvironmentVariableW(L"TEMP", nullptr);
    EXPECT_GT(BTL::GetWindowsTempPath().Length(), 3);

    EXPECT_EQ(BTL::GetCurrentPath() + L"a", ExpandFileName(L"a"));
    EXPECT_EQ(BTL::GetShellPath(CSIDL_WINDOWS), BTL::GetWindowsPath());
    // This is a virtual folder without a path in the file system, so the result is empty and not
    // an error.
    EXPECT_EQ(BTL::GetShellPath(CSIDL_DRIVES), L"");
    EXPECT_EQ(BTL::GetModulePath(GetModuleHandleW(L"AddIn_Quillon.dll")), StageFolder() + L"AddIns\\Quillon\\");
}

TEST(SystemFolders, UserShellFolderHasAllVariablesExpanded)
{
    const wchar_t key[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    // The names differ in case from the variables set below, as Windows ignores case in variable
    // names.
    const wchar_t value[] = L"%TestDrive%\\%testname%";
    SetEnvironmentVariableW(L"TESTDRIVE", L"Q:");
    SetEnvironmentVariableW(L"TESTNAME", L"Ω");
    RegSetKeyValueW(HKEY_CURRENT_USER, key, L"TestFolder", REG_EXPAND_SZ, value, sizeof value);
    EXPECT_EQ(WIN::GetUserShellFolderPathW(L"TestFolder"), L"Q:\\Ω");
    // The registry itself ignores case in value names, so the helper compares the name exactly. A
    // name that is not found gives an empty text.
    EXPECT_EQ(WIN::GetUserShellFolderPathW(L"testfolder"), L"");
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"TestFolder");
}
