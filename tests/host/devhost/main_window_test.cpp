/*
 * Drives the main window as a user would, by a menu command, a key and a selected row, and checks
 * after each step how many devices, reports and values it lists.
 */
#include "../host_fixture.h"
#include "devhost/window/main_window.h"
#include "host/proxies/menu_item.h"

namespace {

using MainWindow = HostTest;

TEST_F(MainWindow, FollowsTheSelectionAndShowsWhatACommandStored)
{
    struct Importer : AW::ACommandReceiver {
        void ExecuteCommand(int) override { run(); }
        std::function<void()> run;
    } importer;
    importer.run = [this] {
        // Both reports belong to device 2; the first has one value and the second has two.
        Execute("INSERT INTO Device (DEV_NO) VALUES ('A'), ('B');"
                "INSERT INTO TestReport (DEV_ID, TEST_DATE) VALUES (2, '2024-01-01'), (2, '2025-01-01');"
                "INSERT INTO TestReportItem (REPORT_ID) VALUES (1), (2), (2);"
                "INSERT INTO TestRslt (ITEM_ID) VALUES (1), (2), (3)");
    };
    const auto entry = AW::CMenuItem::Create(&importer, 204, L"Import", 5, 3);
    const auto window = MakeComponent<DevHost::MainWindow>(nullptr);
    window->Attach(host);
    window->Show();
    const auto rowCounts = [&] {
        return std::array{window->GetDevices().GetRowCount(), window->GetReports().GetRowCount(),
                          window->GetValues().GetRowCount()};
    };
    EXPECT_THAT(rowCounts(), testing::ElementsAre(0, 0, 0));

    host.RunCommand(204);
    // Device A comes up first and has no reports, so only the devices show.
    EXPECT_THAT(rowCounts(), testing::ElementsAre(2, 0, 0));
    // Moving down to B lists the later report first, with its two values; row 1 is then the older
    // one, with one.
    SendMessageW(window->GetDevices().GetHandle(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_THAT(rowCounts(), testing::ElementsAre(2, 2, 2));
    window->GetReports().Select(1);
    EXPECT_THAT(rowCounts(), testing::ElementsAre(2, 2, 1));
}

} // namespace
