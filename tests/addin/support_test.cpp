/*
 * Checks what the add-in gathers for a support request: the ZIP archive, the mail link, the
 * Windows names and the file names derived from the add-in. An archive is opened, filled file by
 * file and closed, and closing returns the final result. Most expectations are exact bytes or
 * texts, because other programs read them.
 */
#include "addin/support/support_file.h"

#include "addin/add_in_fixture.h"
#include "addin/support/system_info.h"
#include "addin/support/zip_writer.h"
#include "platform/rtl/files.h"
#include "platform/rtl/streams.h"

#include <random>

using namespace AWU;

namespace {

// Leaves the archive, and the files in it, for check_archive.py to read.
TEST(ZipWriter, WritesAnArchiveForAnIndependentReader)
{
    const UnicodeString folder = ExtractFilePath(GetModuleName(nullptr)) + L"archive\\";
    ForceDirectories(folder + L"sub");
    std::string noise(100'000, 0);
    // The fixed seed gives the same bytes in each run. Noise hardly compresses, while the 70,000
    // equal letters shrink to almost nothing, so both extremes pass through the writer.
    std::ranges::generate(noise, [chance = std::mt19937(1)]() mutable { return static_cast<char>(chance()); });
    const std::pair<const wchar_t*, std::string> files[] = {
        {L"empty", ""}, {L"sub\\text.zip.txt", std::string(70'000, 'a')}, {L"noise", noise}, {L"packed.GZ", noise}};

    CZipHandle archive = OpenZipArchive(folder + L"archive.zip");
    for (const auto& [name, bytes] : files) {
        TFileStream(folder + name, fmCreate).WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(AddFileToZip(archive, name, folder + name), kZip_Ok);
        // A missing file is tried after each good one: the error must leave the archive usable for
        // the next entry and for closing.
        EXPECT_EQ(AddFileToZip(archive, L"absent", folder + L"absent"), kZip_NoFile);
    }
    EXPECT_EQ(AddFileToZip(archive, {}, folder + L"empty"), kZip_BadArgument);
    // The name has only 130 characters, but takes 260 bytes in UTF-8.
    EXPECT_EQ(AddFileToZip(archive, UnicodeString::StringOfChar(L'ü', 130), folder + L"empty"), kZip_BadArgument);
    EXPECT_EQ(CloseZipArchive(std::move(archive)), kZip_Ok);
    // Opening returns a handle even where the folder is missing, and the failure comes out on
    // closing.
    EXPECT_EQ(CloseZipArchive(OpenZipArchive(folder + L"no\\folder.zip")), kZip_BadArgument);
}

TEST(ZipWriter, TakesTheFileSystemsTimesAsTheyAreAndClosesAnEmptyArchiveWithItsEndRecord)
{
    const SYSTEMTIME moment{2026, 1, 1, 12, 13, 45, 51, 0}; // A Monday
    FILETIME time;
    ASSERT_TRUE(SystemTimeToFileTime(&moment, &time));
    // The date half holds the years since 1980, the month and the day. The time half is 13 << 11 |
    // 45 << 5 | 25, which is 0x6DB9: seconds are stored in steps of two, so 51 becomes 25 and
    // reads back as 50.
    EXPECT_EQ(FileTimeToDosDateTime(time), (46u << 9 | 1 << 5 | 12) << 16 | 0x6DB9);
    // Unlike the DOS form this keeps the odd second. Neither conversion shifts the time by a time
    // zone.
    EXPECT_EQ(FileTimeToUnixTime(time), 1'768'225'551u);

    const TempFolder folder;
    EXPECT_EQ(CloseZipArchive(OpenZipArchive(folder / L"empty.zip")), kZip_Ok);
    EXPECT_EQ(ReadFileBytes(folder / L"empty.zip"), std::string("PK\5\6", 4) + std::string(18, '\0'));
}

TEST(SupportFile, PacksAFileThatIsBeingWrittenAndLeavesNoEmptyArchive)
{
    const TempFolder folder;
    const UnicodeString archive = folder.Write(L"a.msf", "older");
    const UnicodeString sources[] = {folder / L"absent.ini", folder / L"support_test.log"};
    // Neither source exists yet, so there is nothing to pack, and the older archive must go too
    // rather than pass for a new one.
    EXPECT_FALSE(WriteSupportArchive(archive, sources));
    EXPECT_FALSE(FileExists(archive));

    // The stream stays open for writing during the packing, so the reader has to share the file
    // with a writer. The source that is still absent must not stop the other one.
    const TFileStream log(sources[1], fmCreate | fmShareDenyNone);
    EXPECT_TRUE(WriteSupportArchive(archive, sources));
    EXPECT_THAT(ReadFileBytes(archive), testing::HasSubstr("support_test.log"));
}

TEST_F(AddInTest, NoTextCanCutTheSupportMailLinkOrAddAField)
{
    const UnicodeString link = SupportMailLink(L"C:\\R&D #1?\\100%.msf");
    EXPECT_TRUE(
        link.view().starts_with(L"mailto:Support%20<support@example.com>?subject=Support%20request%20for%20App"));
    EXPECT_TRUE(link.view().ends_with(L"&attach=C%3A%5CR%26D%20%231%3F%5C100%25.msf"));
    // The three are the separators of the link's own fields. An unescaped ampersand from the path
    // would make a fourth and end the attachment's name at "R".
    EXPECT_EQ(std::ranges::count(link, L'&'), 3);
}

TEST(SystemInfo, NamesWindowsByVersionKindAndSuite)
{
    const struct {
        DWORD major, minor;
        BYTE kind;
        WORD suite, processor;
        const wchar_t* name;
    } cases[] = {
        {6, 1, VER_NT_WORKSTATION, 0, PROCESSOR_ARCHITECTURE_INTEL, L"Windows 7|Professional"},
        {5, 2, VER_NT_WORKSTATION, 0, PROCESSOR_ARCHITECTURE_AMD64, L"Windows XP|Professional Edition"},
        {5, 2, VER_NT_SERVER, VER_SUITE_BLADE, PROCESSOR_ARCHITECTURE_INTEL, L"Windows Server 2003|Web Edition"},
        {5, 0, VER_NT_SERVER, VER_SUITE_ENTERPRISE, PROCESSOR_ARCHITECTURE_INTEL, L"Windows 2000|Advanced Server"},
        {10, 0, VER_NT_WORKSTATION, 0, PROCESSOR_ARCHITECTURE_AMD64, L"|"},
    };
    for (const auto& c : cases) {
        CSystemInfo system;
        system.Version.dwMajorVersion = c.major;
        system.Version.dwMinorVersion = c.minor;
        system.Version.wProductType = c.kind;
        system.Version.wSuiteMask = c.suite;
        system.Processor.wProcessorArchitecture = c.processor;
        // Set for every case, yet only Windows 7 takes its edition from it here. The 5.x systems
        // are told apart by kind, suite and processor: 5.2 is Windows XP on a 64-bit workstation
        // and Server 2003 on a server. An unlisted version such as 10.0 leaves both names empty.
        system.ProductType = PRODUCT_PROFESSIONAL;
        EXPECT_EQ(system.GetOSName() + L"|" + system.GetEditionName(), c.name);
    }
}

TEST_F(AddInTest, TheAddInsFilesAreNamedAfterItsFileAsTheHostReportsIt)
{
    const AAddIn& addIn = ThisAddIn();
    const struct {
        const wchar_t *file, *settings, *help;
    } cases[] = {
        {L"AddIn_X.dll", L"Ini\\AddIn_X.ini", L"Docs\\AddIn_X_English.chm"},
        {L"X.dll.old.dll", L"Ini\\X.ini", L"Docs\\X_English.chm"}, // Cut where the extension first occurs.
        {L"X", L"Ini\\ini", L"Docs\\_English.chm"},
    };
    for (const auto& c : cases) {
        // The same add-in object serves all cases, so it must ask the host for the file at each
        // call instead of keeping a name. A file without the extension leaves no base name at all,
        // as "X" shows.
        host.GetSettings().AddInFile = folder / c.file;
        EXPECT_EQ(addIn.GetIniFileName(), folder / c.settings);
        EXPECT_TRUE(addIn.GetChmHelpFileName().view().ends_with(c.help))
            << testing::PrintToString(addIn.GetChmHelpFileName());
    }
}

TEST(UtilityAddIn, TakesItsNamesFromTheProductName)
{
    struct Named : AAddIn {
        explicit Named(const UnicodeString& product) { fVersion.ProductName = product; }
    };
    // The text in brackets is trimmed and its inner blank becomes an underscore, while what
    // follows the brackets is the description.
    EXPECT_EQ(Named(L"[ Tester 5 ] A;B").GetAddInName(), L"HALVREN_GmbH::Tester_5");
    EXPECT_EQ(Named(L"[ Tester 5 ] A;B").GetProductDescription(), L"A;B");
    // The short name ends before the semicolon, but empty brackets are kept as text, and a
    // semicolon in first place cuts nothing.
    EXPECT_EQ(Named(L"[] A;B").GetShortName(), L"[] A");
    EXPECT_EQ(Named(L";B").GetShortName(), L";B");
}

} // namespace
