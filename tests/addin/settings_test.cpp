/*
 * Runs the settings classes against real files in a temporary folder, where the setters change
 * values in memory and a save followed by a load or a fresh object shows what reached the disk.
 * The last test does the same for the working copy of a database, judged by the bytes in the
 * target folder.
 */
#include "addin/settings/import_settings.h"

#include "addin/add_in_fixture.h"
#include "addin/working_copy.h"
#include "platform/rtl/files.h"
#include "platform/rtl/streams.h"

namespace {

using Settings = AddInTest;

TEST_F(Settings, ValuesOutOfRangeAndModesAreReadByTheirRules)
{
    const UnicodeString path = folder.Write(L"a.ini", "[STANDARD]\nVersion=1\nShow first use dialog= Never\n"
                                                      "[COMMUNICATION]\nUsed port=300\nMax. ports number=0\n"
                                                      "[IMPORT]\nData file mode=FROM or VIA\n");
    AWU::CIniFile settings(false, path);
    settings.Load();
    EXPECT_TRUE(settings.IsFirstUseDue());
    EXPECT_EQ(settings.GetPortName(), L"");
    EXPECT_EQ(settings.GetMaxPortNumber(), 20);
    EXPECT_EQ(settings.GetDataFileMode(), AWU::kDFM_Via);

    settings.SetUsedPort(2);
    // Loading again would bring back port 300 and an empty name if the read-only attribute stopped
    // the save. Ports count from 0, so 2 is shown as COM 3.
    FileSetAttr(path, faReadOnly);
    settings.Save();
    settings.Load();
    EXPECT_EQ(settings.GetPortName(), L"COM 3");
    EXPECT_EQ(TIniFile(path).ReadString(L"STANDARD", L"AddIn name", {}), L"Quillon_App");
}

TEST_F(Settings, TaskKindsAreStoredOnlyWithAHostThatHasThem)
{
    // The host without task kinds comes first, since a key stored in the other pass could spoil
    // the check for its absence.
    for (const bool supported : {false, true}) {
        host.GetSettings().SupportsTaskKinds = supported;
        CVAPP::CIniFile settings;
        settings.SetUseTaskKinds(false);
        settings.SaveChanges();
        EXPECT_EQ(settingsFile.ValueExists(L"SPECIFIC", L"Use task kinds"), supported);
        EXPECT_EQ(CVAPP::CIniFile().GetUseTaskKinds(), !supported);
    }
}

TEST_F(Settings, AFailedSaveIsShownAndTriedAgain)
{
    AWU::CIniFile settings(true, folder / L"later\\a.ini");
    settings.SetAddInActive(false);
    ExpectMessage(L"later\\a.ini");
    settings.Save();
    ForceDirectories(folder / L"later");
    // No setter runs in between, so the change must still be pending after the failed save.
    settings.Save();
    EXPECT_THAT(folder.Read(L"later\\a.ini"), testing::HasSubstr("AddIn is active=0"));
}

TEST(WorkingCopy, ReplacesAnOlderOneWholeOrFails)
{
    const TempFolder folder;
    const UnicodeString source = folder.Write(L"tester\\a.db", "new");
    FileSetAttr(source, faReadOnly);
    folder.Write(L"tester\\a.db-wal", "newest");
    folder.Write(L"work\\a.db", "old");
    folder.Write(L"work\\a.db-journal", "stale");

    const UnicodeString copy = CVAPP::MakeWorkingCopy(source, folder / L"work");
    EXPECT_EQ(ReadFileBytes(copy) + ReadFileBytes(copy + L"-wal"), "newnewest");
    EXPECT_FALSE(FileExists(copy + L"-journal"));
    // This path leads back to the copy itself, which must survive being its own source.
    EXPECT_EQ(CVAPP::MakeWorkingCopy(folder / L"tester\\..\\WORK\\a.db", folder / L"work").LowerCase(),
              copy.LowerCase());

    const TFileStream lock(copy, fmOpenReadWrite | fmShareExclusive);
    EXPECT_THROW(CVAPP::MakeWorkingCopy(source, folder / L"work"), EInOutError);
}

} // namespace
