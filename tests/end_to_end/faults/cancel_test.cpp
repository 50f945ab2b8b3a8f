#include "end_to_end/faults/fault_fixture.h"

#include "platform/forms/application.h"
#include "support/progress_steps.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Clicks the progress dialog's Cancel button when its bar moves forward for the given time, counting from 1. The click
/// waits in the message queue, as a user's does.
class CancelAtStep {
public:
    CancelAtStep(int step, std::function<void()> onClick)
        : fHook(step, [onClick = std::move(onClick)] {
              for (TCustomForm* form : AllForms())
                  if (form->ClassName() == UnicodeString(L"TDLG_PROGBAR")) {
                      const HWND button = Named<TButton>(*form, L"fBtn_Cancel")->GetHandle();
                      PostMessageW(GetParent(button), WM_COMMAND, BN_CLICKED, reinterpret_cast<LPARAM>(button));
                  }
              onClick();
          })
    {}

private:
    AtProgressStep fHook;
};

using Cancel = FaultTest;

TEST_F(Cancel, AtAnyStepOfAnImportEndsItAtOnceAndLeavesNothing)
{
    auto user = MakeUser();
    const std::string before = Records();
    std::string reportsAtClicks;
    for (int step = 1; !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        std::optional<std::int64_t> changesAtClick;
        const auto changes = [&] {
            return DevHost::ToInteger(host.GetDatabase().SelectValue("SELECT total_changes()"));
        };
        const CancelAtStep cancel(step, [&] {
            reportsAtClicks += Select("SELECT count(*) FROM TestReport");
            changesAtClick = changes();
        });
        user.Import(testerFile);
        ExpectNothingLeftOpen();
        if (!changesAtClick)
            break;
        EXPECT_EQ(changes(), *changesAtClick) << "The import went on after the click.";
        EXPECT_EQ(Records(), before);
        EXPECT_THAT(TakeMessages(), IsEmpty());
    }
    EXPECT_THAT(reportsAtClicks, testing::MatchesRegex("0+123")); // While loading, and after each test.
    EXPECT_THAT(TakeMessages(), ElementsAre(Says(L"imported: 3")));
}

TEST_F(Cancel, AtAnyStepOfAnExportKeepsWhatWasWrittenAndClaimsNoSuccess)
{
    auto user = MakeUser();
    ASSERT_TRUE(user.Import(testerFile));
    TakeMessages();
    const std::string before = Records();

    std::vector<std::string> files;
    for (bool clicked = true; clicked && !HasFailure();) {
        const int step = static_cast<int>(files.size()) + 1;
        SCOPED_TRACE(step);
        clicked = false;
        const CancelAtStep cancel(step, [&] { clicked = true; });
        const UnicodeString target = folder / UnicodeString(std::to_string(step)) + L"\\";
        user.Export(target);
        ExpectNothingLeftOpen();
        EXPECT_EQ(TakeMessages().size(), clicked ? 0u : 1u);

        std::string& contents = files.emplace_back();
        for (const UnicodeString& name : ListFiles(target, L"*")) {
            DevHost::Connection file(target + ExtractFileName(name));
            contents += RowsOf(file, "SELECT Name FROM tblCustomer UNION ALL SELECT IDNumber FROM tblIDNumbers");
        }
    }
    EXPECT_THAT(files, ElementsAre("", "", "Acme", "Acme", "Acme;A", "Acme;A;B"));
    EXPECT_EQ(Records(), before);
}

TEST_F(Cancel, IsNoticedInALongExport)
{
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO) VALUES (1, '1');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < 10000)"
            " INSERT INTO Device (DEV_NO, CUST_ID) SELECT i, 1 FROM n");
    const CancelAtStep cancel(1, [] {});
    host.RunCommand(205); // It would ask for the folder next.
}

} // namespace
