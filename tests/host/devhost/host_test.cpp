/*
 * Checks that the add-in is told its data folder and that this folder keeps records and language
 * for the next host.
 */
#include "../host_fixture.h"
#include "settings/environment/paths.h"

namespace {

using DevelopmentHost = HostTest;

TEST_F(DevelopmentHost, GivesTheAddInItsDataFolder)
{
    EXPECT_EQ(BTL::GetUserIniPath(), folder / L"Ini\\");
}

TEST(DataFolder, KeepsItsRecordsAndItsLanguage)
{
    const TempFolder folder;
    // This host is a temporary, gone at the semicolon, before the next one opens the same folder.
    DevHost::Host({.DataFolder = folder / L"new", .Language = L"English"})
        .GetDatabase()
        .Execute("DELETE FROM Employee");

    DevHost::Host host({.DataFolder = folder / L"new"});
    EXPECT_EQ(host.GetSettings().Language, L"English");
    EXPECT_THAT(host.GetDatabase().Select("SELECT * FROM Employee"), testing::IsEmpty());
}

} // namespace
