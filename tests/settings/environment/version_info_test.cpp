#include "settings/environment/version_info.h"

#include "support/child_programs.h"
#include "support/environment.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

/// A copy of the program in whose version resource a key has another name.
UnicodeString WithoutKey(const Probe& probe, std::wstring_view key)
{
    std::string bytes = ReadFileBytes(probe.Path());
    bytes.at(bytes.find(reinterpret_cast<const char*>(key.data()), 0, key.size() * sizeof(wchar_t))) = '_';
    const UnicodeString path = probe.Path() + key + L".exe";
    WriteFileBytes(path, bytes);
    return path;
}

} // namespace

TEST(VersionInfo, TextsAreReadOrGetTheirDefaults)
{
    const TempFolder folder;
    const Probe probe(folder / L"a.exe");
    BTL::CVersionInfo info;
    ASSERT_TRUE(BTL::ReadVersionInfo(probe.Path(), info));
    EXPECT_EQ(info.CompanyName, L"A && B Ω");
    EXPECT_EQ(info.OriginalFilename, L"a&b.exe");
    EXPECT_EQ(info.Builder, L"BUILDER_UNKNOWN");
    EXPECT_THAT(Narrow(info.FileDate).c_str(), testing::MatchesRegex(R"(20\d\d_\d\d_\d\d)"));

    EXPECT_FALSE(BTL::ReadVersionInfo(folder.Write(L"plain.dll", "text"), info));
    EXPECT_EQ(info.FileName, probe.Path());
    EXPECT_TRUE(BTL::ReadVersionInfo(WithoutKey(probe, L"Translation"), info));
    EXPECT_EQ(info.FileVersion, L"FILEVERSION_UNKOWN");
}

TEST(VersionInfo, NumbersNeedAVersionText)
{
    const TempFolder folder;
    const Probe probe(folder / L"a.exe");
    unsigned n[4];
    EXPECT_TRUE(BTL::GetFileVersionNos(probe.Path(), n[0], n[1], n[2], n[3]));
    EXPECT_THAT(n, testing::ElementsAre(2, 5, 0, 117));
    EXPECT_TRUE(BTL::GetProductVersionNos(probe.Path(), n[0], n[1], n[2], n[3]));
    EXPECT_THAT(n, testing::ElementsAre(3, 1, 0, 0));
    for (const UnicodeString& file :
         {folder / L"missing.exe", folder.Write(L"plain.dll", "text"), WithoutKey(probe, L"FileVersion")}) {
        EXPECT_FALSE(BTL::GetFileVersionNos(file, n[0], n[1], n[2], n[3])) << file.c_str();
        EXPECT_THAT(n, testing::Each(0));
    }
}

TEST(VersionInfo, AFolderListsItsFilesThatHaveAResource)
{
    const TempFolder folder;
    const Probe first(folder / L"t\\a.exe"), second(folder / L"t\\sub\\b.exe");
    folder.Write(L"t\\plain.exe", "text");
    BTL::CFileList list;
    BTL::GetFileDescriptions(folder / L"t", L"*.exe", list, 7);
    BTL::GetFileDescriptionsProgressed(folder / L"t", L"b.*", list, 8, {});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].FileName, first.Path());
    EXPECT_EQ(list[1].Flag, 7);
    EXPECT_EQ(list[2].FileName, second.Path());
    EXPECT_EQ(list[2].Flag, 8);
}
