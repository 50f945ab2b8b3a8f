#include "end_to_end/faults/fault_fixture.h"

#include "platform/forms/application.h"
#include "support/progress_steps.h"

#include <chrono>
#include <thread>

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

/// Clicks the progress dialog's Cancel button a while after the dialog first appears, from another thread, as a user's
/// click arrives whatever the program is busy with. Remembers when it clicked.
class CancelAfterShowing {
public:
    explicit CancelAfterShowing(std::chrono::milliseconds delay) : fDelay(delay) { smCurrent = this; }
    CancelAfterShowing(const CancelAfterShowing&) = delete;
    CancelAfterShowing& operator=(const CancelAfterShowing&) = delete;
    ~CancelAfterShowing() { UnhookWindowsHookEx(fHook); }

    std::optional<std::chrono::steady_clock::time_point> ClickedAt()
    {
        if (fClicker.joinable())
            fClicker.join();
        return fClickedAt;
    }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (message.message == WM_SHOWWINDOW && message.wParam && !smCurrent->fClicker.joinable())
            for (TCustomForm* form : AllForms())
                if (form->ClassName() == UnicodeString(L"TDLG_PROGBAR") && form->HandleAllocated() &&
                    form->GetHandle() == message.hwnd)
                    smCurrent->ClickLater(Named<TButton>(*form, L"fBtn_Cancel")->GetHandle());
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    void ClickLater(HWND button)
    {
        fClicker = std::jthread([this, button] {
            std::this_thread::sleep_for(fDelay);
            fClickedAt = std::chrono::steady_clock::now();
            PostMessageW(GetParent(button), WM_COMMAND, BN_CLICKED, reinterpret_cast<LPARAM>(button));
        });
    }

    static inline CancelAfterShowing* smCurrent = nullptr;

    std::chrono::milliseconds fDelay;
    std::optional<std::chrono::steady_clock::time_point> fClickedAt;
    std::jthread fClicker;
    HHOOK fHook = SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, GetCurrentThreadId());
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

// SQLite may take long over a single statement, here the check of the file's structure, which looks at each column
// that must not be NULL in each row of a table that the file adds: 2000 columns in each of 300,000 rows, which hold
// only their row ids and so take the columns' default. A Cancel during it ends the command at once.
TEST_F(Cancel, StopsAStatementThatSQLiteTakesLongOver)
{
    std::string columns;
    for (int column = 1; column < 2000; ++column)
        columns += ", Column" + std::to_string(column) + " INTEGER NOT NULL DEFAULT 0";
    // Declared once the rows are written, which would otherwise hold every column.
    Tester("CREATE TABLE Wide (Id INTEGER PRIMARY KEY);"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300000)"
           " INSERT INTO Wide SELECT i FROM n;"
           "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = 'CREATE TABLE Wide (Id INTEGER PRIMARY KEY" +
           columns + ")' WHERE name = 'Wide'");
    auto user = MakeUser();
    const std::string before = Records();
    CancelAfterShowing cancel(std::chrono::milliseconds(500));
    user.Import(testerFile); // Quietly: the user has cancelled.
    const auto ended = std::chrono::steady_clock::now();
    const auto clicked = cancel.ClickedAt();
    ASSERT_TRUE(clicked);
    EXPECT_LT(ended - *clicked, std::chrono::milliseconds(1500)) << "The statement ran on after the click.";
    ExpectNothingLeftOpen();
    EXPECT_EQ(Records(), before);
    EXPECT_THAT(TakeMessages(), IsEmpty());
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
