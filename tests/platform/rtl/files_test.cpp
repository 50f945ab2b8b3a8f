/*
 * Checks path splitting, folder creation and search, INI files and registry reading against real
 * files and keys. The INI tests let several objects work on one file, so the order in which they
 * are created, write and save is part of what is tested.
 */
#include "platform/rtl/files.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/ini_files.h"
#include "platform/rtl/registry.h"
#include "support/environment.h"

#include <gmock/gmock.h>

namespace {

TEST(Files, SplitsPaths)
{
    const struct {
        const wchar_t *path, *folder, *directory, *name, *extension;
    } cases[] = {
        {L"C:\\a.b\\c.tar.gz", L"C:\\a.b\\", L"C:\\a.b", L"c.tar.gz", L".gz"},
        {L"C:\\c", L"C:\\", L"C:\\", L"c", L""},
        {L"a.b/c", L"a.b/", L"a.b", L"c", L""},
        {L"C:x.y", L"C:", L"C:", L"x.y", L".y"},
        {L"", L"", L"", L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.path), c.folder);
        EXPECT_EQ(ExtractFileDir(c.path), c.directory);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
        EXPECT_EQ(ExtractFileExt(c.path), c.extension);
    }
}

TEST(Files, MakesFoldersAndFindsEntriesByAttribute)
{
    const TempFolder folder;
    const UnicodeString file = folder.Write(L"a\\file", "abc");
    EXPECT_TRUE(ForceDirectories(folder / L"a\\b\\c\\"));
    // The parent is a file here, so no folder can be made below it.
    EXPECT_FALSE(ForceDirectories(file + L"\\below"));
    EXPECT_FALSE(ForceDirectories(L"Q:\\nowhere"));
    EXPECT_FALSE(FileExists(folder / L"a"));
    EXPECT_FALSE(DirectoryExists(file));

    // FindFirst and FindNext return 0 as long as they find an entry. The set sorts the names, so
    // the order of the file system does not matter. With attributes 0 only the plain file is
    // found.
    const auto find = [&](int attributes) {
        std::set<UnicodeString> names;
        TSearchRec entry;
        for (int error = FindFirst(folder / L"a\\*", attributes, entry); !error; error = FindNext(entry))
            names.insert(entry.Name);
        return names;
    };
    EXPECT_THAT(find(0), testing::ElementsAre(L"file"));
    EXPECT_THAT(find(faAnyFile), testing::ElementsAre(L".", L"..", L"b", L"file"));
}

TEST(IniFiles, BothKindsReadWhatTheOtherWrote)
{
    const TempFolder folder;
    const UnicodeString path = folder.Write(L"a.ini", "; note\r\n[One]\r\nNumber = 7\r\nBad=x\r\n[Two]\r\nk=v\r\n");
    // Long enough to outgrow a small read buffer, and outside ASCII.
    const UnicodeString longText = UnicodeString::StringOfChar(L'ü', 3000);

    // This object works in memory, so UpdateFile has to write its changes before the direct one
    // adds the flag. The third object is created last; made earlier, it would miss that flag.
    TMemIniFile memory(path);
    memory.WriteString(L"one", L"Long", longText);
    memory.EraseSection(L"TWO");
    memory.UpdateFile();
    TIniFile direct(path);
    direct.WriteBool(L"One", L"Flag", true);
    TMemIniFile again(path);

    // The section and key names are looked up regardless of case. The text x is no number, so the
    // default 1 comes back.
    for (TCustomIniFile* ini : std::initializer_list<TCustomIniFile*>{&direct, &again}) {
        EXPECT_EQ(ini->ReadInteger(L"ONE", L"number", 1), 7);
        EXPECT_EQ(ini->ReadInteger(L"One", L"Bad", 1), 1);
        EXPECT_EQ(ini->ReadString(L"One", L"Long", {}), longText);
        EXPECT_TRUE(ini->ReadBool(L"One", L"Flag", false));
        EXPECT_FALSE(ini->SectionExists(L"Two"));
        // The line break would turn the rest of the value into a key of its own, so the write is
        // refused.
        EXPECT_THROW(ini->WriteString(L"One", L"k", L"v\nOther=1"), EIniFileException);
        // Deleting through the first object does not disturb the second, which still reads the
        // long text from its own memory.
        ini->DeleteKey(L"One", L"Long");
        TStringList lines;
        ini->ReadSectionValues(L"One", &lines);
        EXPECT_EQ(lines.GetCommaText(), L"Number=7,Bad=x,Flag=1");
    }
    EXPECT_THROW(TIniFile(folder / L"no\\a.ini").WriteInteger(L"s", L"k", 1), EIniFileException);
}

TEST(IniFiles, ACachedFileSeesEveryChange)
{
    const TempFolder folder;
    // Each read uses a new object, so a stale value could only come from a cache kept between
    // them.
    const auto read = [&] { return TCachedIniFile(folder / L"a.ini").ReadInteger(L"s", L"k", -1); };
    EXPECT_EQ(read(), -1);
    // The value alternates between 1 and 2, which keeps the file the same length, and pauses of 0
    // let writes follow closely. Neither size nor a coarse file time would then reveal a change.
    for (const int pause : {0, 0, 100, 100, 0}) {
        const int value = read() == 1 ? 2 : 1;
        TIniFile(folder / L"a.ini").WriteInteger(L"s", L"k", value);
        Sleep(pause);
        EXPECT_EQ(read(), value);
    }
    TCachedIniFile file(folder / L"a.ini");
    file.DeleteKey(L"s", L"k");
    EXPECT_EQ(file.ReadString(L"s", L"k", L"gone"), L"gone");
}

TEST(Registry, ReadsTextsAsTheyAreStored)
{
    const wchar_t* key = L"Software\\QuillonRegistryTest";
    // The text has 6 + 400 = 406 characters and must come back with %TEMP% unexpanded.
    const std::wstring text = L"%TEMP%" + std::wstring(400, L'x');
    const DWORD number = 1;
    // The size is in bytes and includes the final zero: (406 + 1) * 2 = 814.
    RegSetKeyValueW(HKEY_CURRENT_USER, key, L"Text", REG_EXPAND_SZ, text.c_str(), (text.size() + 1) * 2);
    RegSetKeyValueW(HKEY_CURRENT_USER, key, L"Number", REG_DWORD, &number, sizeof number);

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(key));
    TStringList names;
    registry.GetValueNames(&names);
    EXPECT_EQ(names.GetCount(), 2);
    EXPECT_EQ(registry.ReadString(L"Text"), text);
    // A missing value reads as empty, but one of another type throws.
    EXPECT_EQ(registry.ReadString(L"Absent"), L"");
    EXPECT_THROW(registry.ReadString(L"Number"), ERegistryException);

    RegDeleteKeyW(HKEY_CURRENT_USER, key);
    EXPECT_FALSE(TRegistry().OpenKey(key));
}

} // namespace
