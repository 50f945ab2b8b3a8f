#include "end_to_end/faults/fault_fixture.h"

using DevHost::Failure;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

enum Scenario {
    kNewRecords,
    kRefresh, ///< The host knows the device. The import refreshes it, and keeps the due date of a task kind.
};

/// For any other function a refusal is the same as an exception.
bool CanRefuse(std::string_view function)
{
    return std::ranges::any_of(std::array{".Save", ".CreateRecord", ".Open4", ".NewLink"},
                               [&](const char* method) { return function.ends_with(method); });
}

class HostFailure : public FaultTest, public testing::WithParamInterface<Scenario> {
protected:
    struct Outcome {
        std::vector<UnicodeString> notices;
        std::vector<UnicodeString> complaints;
    };

    HostFailure()
    {
        Tester("DELETE FROM tblResultsHeader WHERE IDNumber = 'B'");
        if (GetParam() == kNewRecords)
            return;
        for (const wchar_t* option : {L"Referesh import device data", L"Referesh import customer data",
                                      L"department as location", L"Use task kinds"})
            SetOption(option, true);
        Execute("INSERT INTO Customer (CUST_ID, F_ACRONYM) VALUES (1, 'Acme');"
                "INSERT INTO DevKind VALUES (1, 'Drill'); INSERT INTO Manufacturer VALUES (1, 'Tornex');"
                "INSERT INTO DevType (TYPE_ID, DEV_KIND_ID, MANUFACTURER_ID, TYPE_NAME) VALUES (1, 1, 1, 'BM 1');"
                "INSERT INTO Device (DEV_NO, CUST_ID) VALUES ('A', 1);"
                "INSERT INTO DeviceTask (K_ID, K_TASK_KIND_ID, F_AUTO_UPDATE, F_DSGN) VALUES (8, 2, 1, 'Repeat');"
                "INSERT INTO DeviceTaskListItem (TYPE_ID, K_TASK_ID) VALUES (1, 8)");
    }

    /// Presses the grid's import button.
    Outcome ImportIn(TCustomForm& grid)
    {
        Outcome outcome;
        const DialogHook outer = SetDialogHook([&](Dialog& dialog) { Answer(dialog, outcome); });
        try {
            Named<TButton>(grid, L"fB_StartImport")->Click();
        } catch (const Exception& error) {
            outcome.complaints.push_back(error.Message); // The window procedure would show it.
        }
        SetDialogHook(outer);
        return outcome;
    }

    static void Answer(Dialog& dialog, Outcome& outcome)
    {
        constexpr int kRepeatTestEntry = 2;
        if (dialog.kind == Dialog::Kind::Message) {
            const bool isNotice = (dialog.flags & MB_ICONMASK) == MB_ICONINFORMATION;
            (isNotice ? outcome.notices : outcome.complaints).push_back(dialog.text);
            dialog.result = mrOk;
        } else if (auto* kinds = Named<TComboBox>(*dialog.form, L"fCB_TaskKind");
                   kinds->GetItems()->GetCount() > kRepeatTestEntry) {
            kinds->SetItemIndex(kRepeatTestEntry);
            Named<TButton>(*dialog.form, L"fcxBtn_OK")->Click();
        } else {
            outcome.complaints.push_back(L"The user misses the task kind.");
            dialog.result = mrCancel;
        }
    }

    /// The country is left out: a customer is stored without it when its look-up fails.
    std::string RecordsWithoutCountry()
    {
        Execute("UPDATE Customer SET K_COUNTRY_ID = NULL");
        return Records();
    }

    /// Runs the import with one failing call. Where that has left records, it runs it once more.
    void ExpectNothingLostUnnoticed(TCustomForm& grid, std::size_t call, Failure failure)
    {
        SCOPED_TRACE(calls[call] + " in call " + std::to_string(call + 1));
        RestoreRecords();
        host.GetFunctions().FailCall(call + 1, failure);
        const Outcome outcome = ImportIn(grid);
        ASSERT_EQ(host.GetFunctions().GetFailedFunction(), calls[call]);
        ASSERT_FALSE(host.GetDatabase().InTransaction());

        const std::string records = RecordsWithoutCountry();
        if (outcome.complaints.empty()) {
            EXPECT_EQ(records, complete) << "Something is missing, and nobody was told.";
        }
        if (records == before) {
            EXPECT_THAT(outcome.notices, Not(Contains(Says(L"imported"))));
            std::vector<UnicodeString> said = outcome.notices;
            said.insert(said.end(), outcome.complaints.begin(), outcome.complaints.end());
            EXPECT_THAT(said, Contains(AnyOf(Says(L"Nothing was imported."), Says(L"Nothing was stored."))));
            return;
        }
        const std::string wholeReports =
            Select("SELECT count(*) FROM TestReport JOIN TestReportItem USING (REPORT_ID)"
                   " JOIN TestRslt USING (ITEM_ID) WHERE TEST_DATE NOTNULL AND RSLT_VALUE");
        EXPECT_EQ(Select("SELECT count(*) FROM TestReport"), wholeReports);
        EXPECT_THAT(outcome.notices, ElementsAre(Says(L"imported: " + UnicodeString(wholeReports))));

        EXPECT_THAT(ImportIn(grid).complaints, IsEmpty());
        EXPECT_EQ(Select("SELECT count(*) FROM TestReport JOIN Device USING (DEV_ID) WHERE CUST_ID = 1"), "2");
    }

    void ExpectCompleteImport(TCustomForm& grid)
    {
        RestoreRecords();
        EXPECT_THAT(ImportIn(grid).complaints, IsEmpty());
        EXPECT_EQ(RecordsWithoutCountry(), complete);
    }

    void SetUp() override
    {
        before = Records();
        RememberRecords();
        WithGrid([&](TCustomForm& grid) {
            ASSERT_THAT(ImportIn(grid).notices, ElementsAre(Says(L"imported: 2")));
            complete = RecordsWithoutCountry();
            // Not the first run's calls: it has also asked for the field numbers, which the add-in keeps.
            calls = host.GetFunctions().Record([&] { ExpectCompleteImport(grid); });
        });
        std::erase_if(calls, [](const std::string& function) { return function.ends_with(".DelLink"); });
    }

    std::string before;
    std::string complete;
    /// Those of a run that can fail.
    std::vector<std::string> calls;
};

// One dialog serves all runs, so each is also the new import after the failure before it.
TEST_P(HostFailure, AnExceptionInAnyCallLosesNothingUnnoticed)
{
    WithGrid([&](TCustomForm& grid) {
        ShowWindow(grid.GetHandle(), SW_HIDE); // Painting it would take longer than the runs.
        for (std::size_t call = 0; call < calls.size() && !HasFailure(); ++call)
            ExpectNothingLostUnnoticed(grid, call, Failure::Exception);
        ExpectCompleteImport(grid);
    });
    ExpectNothingLeftOpen(); // A failed run's records stay with the dialog's record database, which ends with it.
}

// A dialog for each run: a refused device kind leads to a numbered type name, which the dialog keeps.
TEST_P(HostFailure, ARefusalOfAnyCallLosesNothingUnnoticed)
{
    for (std::size_t call = 0; call < calls.size() && !HasFailure(); ++call) {
        if (CanRefuse(calls[call]))
            WithGrid([&](TCustomForm& grid) { ExpectNothingLostUnnoticed(grid, call, Failure::Refusal); });
        ExpectNothingLeftOpen();
    }
    WithGrid([&](TCustomForm& grid) { ExpectCompleteImport(grid); });
}

INSTANTIATE_TEST_SUITE_P(Import, HostFailure, testing::Values(kNewRecords, kRefresh),
                         [](const auto& info) { return info.param == kRefresh ? "Refresh" : "NewRecords"; });

using HostFailureBeforeTheRun = FaultTest;

TEST_F(HostFailureBeforeTheRun, IsShownOrPassedToTheHost)
{
    auto user = MakeUser();
    const std::string before = Records();
    RememberRecords();
    ASSERT_TRUE(user.Import(testerFile)); // The first import also asks for what the add-in keeps.
    const std::string complete = Records();
    const auto calls = host.GetFunctions().Record([&] { user.Import(testerFile); });
    const auto run = std::ranges::find(calls, "_CRoDatabase.StartTransaction");
    ASSERT_NE(run, calls.end());
    const auto count =
        std::count_if(calls.begin(), run, [](auto& function) { return !function.ends_with(".DelLink"); });

    for (int ordinal = 1; ordinal <= count; ++ordinal) {
        for (const Failure failure : {Failure::Exception, Failure::Refusal}) {
            RestoreRecords();
            host.GetFunctions().FailCall(ordinal, failure);
            try {
                EXPECT_FALSE(user.Import(testerFile)) << host.GetFunctions().GetFailedFunction();
            } catch (const Exception&) {
                // The host shows it.
            }
            ExpectNothingLeftOpen();
            EXPECT_THAT(Records(), testing::AnyOf(before, complete)) << host.GetFunctions().GetFailedFunction();
        }
    }
    EXPECT_TRUE(user.Import(testerFile));
}

using HostFailureInTheFirstImport = FaultTest;

// Only the first import of a process asks for the field numbers, which the add-in then keeps. Each run lets the number
// that failed last be asked for again, and fails the next one still unknown.
TEST_F(HostFailureInTheFirstImport, KeepsNoFieldNumberThatFailed)
{
    auto user = MakeUser();
    const std::string before = Records();
    RememberRecords();
    int run = 1;
    for (; run <= 200 && !HasFailure(); ++run) {
        SCOPED_TRACE(run);
        RestoreRecords();
        host.GetFunctions().FailFunction("_CRoObjectDef.GetFieldNo", Failure::Exception, run == 1 ? 1 : 2);
        bool imported = false;
        try {
            imported = user.Import(testerFile);
        } catch (const Exception&) {
            // The host shows it.
        }
        ExpectNothingLeftOpen();
        if (host.GetFunctions().GetFailedFunction().empty())
            break;
        // A run may also end with what it could store, and a warning of the rest.
        if (Records() == before) {
            EXPECT_FALSE(imported);
        }
    }
    EXPECT_GT(run, 10) << "The first import asks for fewer numbers than it needs.";
    EXPECT_LE(run, 200) << "A number that failed is asked for again and again.";

    TakeMessages();
    RestoreRecords();
    ASSERT_TRUE(user.Import(testerFile));
    EXPECT_THAT(TakeMessages(), ElementsAre(Says(L"imported: 3")));
    EXPECT_EQ(Select("SELECT DEV_NO FROM Device ORDER BY 1"), "A;B");
    EXPECT_EQ(Select("SELECT count(*) FROM TestReport JOIN Device USING (DEV_ID) JOIN TestReportItem USING (REPORT_ID)"
                     " JOIN TestRslt USING (ITEM_ID) WHERE TEST_DATE NOTNULL AND RSLT_VALUE NOTNULL"),
              "3");
}

} // namespace
