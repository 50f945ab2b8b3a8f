/*
 * Drives the import dialog through its own controls and checks what it shows, what it stores in
 * the host's database and which messages and questions it brings up. A test fills the tester file,
 * and Open then hands it a Grid, the wrapper around the form and its list view. The answer to a
 * question, message or further dialog has to be registered before the click that brings it up.
 * Rows are positions on the screen, which sorting and filtering change, while records are
 * positions in the data set: Select takes rows, GreyRecords gives records. Results are read back
 * with Reports and Select.
 */
#include "devhost/window/pick_dialog.h"
#include "exchange_fixture.h"
#include "platform/data/controls/data_navigator.h"
#include "platform/data/controls/filter_control.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "support/scoped_locale.h"

#include <chrono>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The values are the list view's subitem indexes, so the gaps matter: kCustomer is 2, kNumber 8
// and kPerson 12, and the entries between them count on from the last number given. Columns that
// no test looks at have no name here.
enum Column {
    kProcedure,
    kCustomer = 2,
    kId,
    kKind,
    kType,
    kManufacturer,
    kNumber = 8,
    kDate,
    kResult,
    kPerson = 12,
    kEquipment,
    kSerial
};

/// The import dialog, as a user sees and works it.
class Grid {
public:
    explicit Grid(TCustomForm& dialog) : form(dialog) {}

    /// The rows from top to bottom, as "a|b;c|d".
    std::string Cells(std::initializer_list<Column> columns) const
    {
        // A cell that is not of the first column listed gets a "|" before it. A cell of the first
        // column gets a ";", except in row 0, where it gets nothing. The test goes by the column's
        // value, so the first column must not be listed a second time.
        UnicodeString text;
        for (int row = 0; row < view->GetRowCount(); ++row) {
            for (const Column column : columns) {
                // Holds 99 characters and the terminator; a longer cell text arrives cut off.
                wchar_t cell[100] = L"";
                LVITEMW item{};
                item.iSubItem = column;
                item.pszText = cell;
                item.cchTextMax = std::size(cell);
                Send(LVM_GETITEMTEXTW, row, &item);
                text += UnicodeString(column != *columns.begin() ? L"|" : row > 0 ? L";" : L"") + cell;
            }
        }
        return UTF8String(text).c_str();
    }

    // Asks the view's own style handler for each record instead of looking at the screen, and
    // takes silver text as the mark of an imported test. The numbers are records, not rows: with
    // the rows sorted to A, B, c, importing rows 0 and 2 greys the records 1 (c) and 2 (A), since
    // the file's order is B, c, A.
    std::vector<int> GreyRecords() const
    {
        std::vector<int> records;
        for (int record = 0; record < view->GetRowCount(); ++record) {
            TGridStyle* style = nullptr;
            view->OnGetContentStyle(view, record, style);
            if (style && style->GetFont()->GetColor() == clSilver)
                records.push_back(record);
        }
        return records;
    }

    // Replaces the selection. Row -1 stands for all rows of a list view, and the first message
    // goes out with the state still empty, which deselects them. Without it the rows would be
    // added to what was selected before. An empty list leaves nothing selected.
    void Select(std::initializer_list<int> rows) const
    {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED;
        Send(LVM_SETITEMSTATE, -1, &item);
        item.state = LVIS_SELECTED;
        for (const int row : rows)
            Send(LVM_SETITEMSTATE, row, &item);
    }

    // Sends the mouse messages to the header, a window of its own inside the list view, at the
    // middle of the column's head. The edges are avoided because there a header takes a press as
    // the start of a change of width.
    void ClickHead(Column column) const
    {
        const auto heads = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
        TRect head;
        SendMessageW(heads, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&head));
        for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP})
            SendMessageW(heads, message, 0, MAKELPARAM((head.left + head.right) / 2, head.bottom / 2));
    }

    /// The ID numbers of the selected tests, from top to bottom, as "a;b".
    std::string SelectedIds() const
    {
        // The records come from the view, but the ID numbers are read from the data set, so the
        // result names the tests themselves, even after a filter has moved their rows.
        UnicodeString ids;
        for (const int record : view->GetSelectedRecords())
            ids += (ids.IsEmpty() ? L"" : L";") + view->GetDataSet()->FieldByName(L"IDNumber")->GetTextAt(record);
        return UTF8String(ids).c_str();
    }

    // Goes to the menu item directly, by its component name, without opening the menu.
    void Choose(const wchar_t* item) const { Named<TMenuItem>(form, item)->Click(); }
    void Press(TNavigateBtn button) const { Named<TDataNavigator>(form, L"cxDBNavigator")->GetButton(button)->Click(); }
    void ImportAll() const { ClickControl(Named<TButton>(form, L"fB_StartImport")); }

    // The work is registered first, because the press on the filter button is what opens the
    // dialog. Each caller's work ends with a click on OK or Cancel, so that the dialog closes and
    // control comes back here.
    void Filter(const std::function<void(TCustomForm&, TcxDBFilterControl&)>& work) const
    {
        ExpectAddInForm(L"TDLG_Filter", [&](TCustomForm& dialog) {
            work(dialog, *Named<TcxDBFilterControl>(dialog, L"cxDBFilterControl"));
        });
        Press(nbFilter);
    }

    // Some list view messages take a RECT where others take an LVITEMW. Callers that need a
    // rectangle cast its address to fit this signature, and it is passed on unread.
    LRESULT Send(UINT message, int row = 0, LVITEMW* item = nullptr) const
    {
        return SendMessageW(view->GetHandle(), message, row, reinterpret_cast<LPARAM>(item));
    }

    // Has to stay above view, whose initializer looks up the list view in this form: members are
    // initialized in the order of their declaration.
    TCustomForm& form;
    TDataGrid* view = Named<TDataGrid>(form, L"fcxGrid_DBDBTableView");
};

void Click(TCustomForm& dialog, const wchar_t* button)
{
    Named<TButton>(dialog, button)->Click();
}

// Finds the progress window by its class name among the open forms. While none is open it does
// nothing, so it may be called too early without harm.
void CancelProgress()
{
    for (TCustomForm* form : AllForms())
        if (form->ClassName() == UnicodeString(L"TDLG_PROGBAR"))
            Click(*form, L"fBtn_Cancel");
}

/// The tester data dialog comes next. Without texts to enter, it is cancelled.
void ExpectTesterQuestion(std::map<UnicodeString, UnicodeString> texts)
{
    // Copies the texts, because the question comes up after this function has returned and its
    // parameter is gone.
    ExpectAddInForm(L"TDLG_TesterInfo", [=](TCustomForm& dialog) {
        for (const auto& [edit, text] : texts)
            Named<TEdit>(dialog, edit)->SetText(text);
        Click(dialog, texts.empty() ? L"fB_Cancel" : L"fB_OK");
    });
}

/// Tests 1, 10 and 2 of the devices B, c and A.
class ImportGridTest : public ExchangeTest {
protected:
    // The values are chosen so that different orders give different results. In the file the
    // devices are B, c, A, which are the records 0, 1, 2. The numbers 1, 10, 2 sort differently as
    // text and as values. Only c has failed, and only the date of A has no time of day.
    explicit ImportGridTest(const UnicodeString& language = L"English") : ExchangeTest(language)
    {
        AddCustomer("1", "Bakery");
        for (const char* id : {"B", "c", "A"})
            AddDevice(id, "1");
        AddTest("B", "1", 1, "2024-12-01 08:00:00");
        AddTest("c", "1", 10, "2024-02-03 13:04:05", "F");
        AddTest("A", "1", 2, "2025-01-02");
    }

    void Open(const std::function<void(const Grid&)>& work)
    {
        WithGrid([&](TCustomForm& dialog) { work(Grid(dialog)); });
    }

    // Ordered by REPORT_ID, so the result also shows in which order a run stored its reports. It
    // is empty when there are none.
    std::string Reports(const std::string& columns = "DEV_NO")
    {
        return Select("SELECT " + columns + " FROM TestReport JOIN Device USING (DEV_ID) ORDER BY REPORT_ID");
    }

    // Changes every test of that ID number, whichever customer or test number it has. The
    // assignments go into the SQL as they are, so an apostrophe in a text would have to be doubled
    // by the caller.
    void ChangeTest(const std::string& id, const std::string& assignments)
    {
        Tester("UPDATE tblResultsHeader SET " + assignments + " WHERE IDNumber = '" + id + "'");
    }
};

TEST_F(ImportGridTest, ShowsEachTestOnceWithTheDeviceOfItsOwnCustomer)
{
    // Customer 2 is in the file twice, and so is its device A further down. The later entry of
    // each is the one shown, Hotel and Kettle, and neither doubles the row of the test.
    AddCustomer("2", "Superseded");
    AddCustomer("2", "Hotel");
    AddTest("A", "2", 1, "2024-01-01");
    AddTest("A", "3", 1, "2024-01-01");
    Tester("INSERT INTO tblIDNumbers (IDNumber, CustomerNumber, Type) VALUES ('A', '2', 'Superseded'),"
           " ('A', '2', 'Kettle'), ('A', '', 'Ownerless');"
           "INSERT INTO tblResultsHeader (IDNumber) VALUES ('A')");
    // Of the last two rows, the first belongs to customer 3, whom the file does not know, so
    // customer and type stay empty although other customers have a device A. The second has no
    // customer number at all and gets the device whose customer number is empty.
    Open([](const Grid& grid) {
        EXPECT_EQ(grid.Cells({kCustomer, kId, kType}),
                  "Bakery|B|BM 1;Bakery|c|BM 1;Bakery|A|BM 1;Hotel|A|Kettle;|A|;|A|Ownerless");
    });
}

TEST_F(ImportGridTest, ShowsTheWholeRemarkOfTheCurrentTest)
{
    // The file separates the lines with a line feed alone, while the memo holds a carriage return
    // and a line feed. Moving down to c, which has no remark, has to empty the memo again.
    ChangeTest("B", "Remark = 'Cable cut.' || char(10) || 'Do not use.'");
    Open([](const Grid& grid) {
        const auto* remark = Named<TMemo>(grid.form, L"fMemo_Remark");
        EXPECT_EQ(remark->GetText(), L"Cable cut.\r\nDo not use.");
        PressKey(VK_DOWN);
        EXPECT_EQ(remark->GetText(), L"");
    });
}

TEST_F(ImportGridTest, ARemarkOfAPartsLengthIsOnePartAndEachRemarkIsShownFromItsTop)
{
    // Exactly as long as a part, with nine line breaks that the memo shows as two characters each.
    std::string remark;
    // What the memo should hold: ten lines of 400 characters, each counted with its line feed or
    // final z, make 4000 stored characters. The part is measured by those, not by the 4009 that
    // the memo shows.
    UnicodeString shown;
    for (int line = 0; line < 10; ++line) {
        remark += std::string(399, 'a' + line) + (line < 9 ? "\n" : "z");
        shown += UnicodeString(std::wstring(399, L'a' + line).c_str()) + (line < 9 ? L"\r\n" : L"z");
    }
    ChangeTest("B", "Remark = '" + remark + "'");
    ChangeTest("c", "Remark = '" + remark + "!'");
    // The rows become B, c, A and D. The remark of A and D has 41 lines: the hex text of 40 zero
    // bytes is "00" forty times, and each of these is replaced by a line break and "Line".
    AddDevice("D", "1");
    AddTest("D", "1", 3, "2025-02-01");
    // The same for two tests, as when a tester copies a remark.
    for (const char* id : {"A", "D"})
        ChangeTest(id, "Remark = 'Line' || replace(hex(zeroblob(40)), '00', char(10) || 'Line')");
    Open([&](const Grid& grid) {
        auto* memo = Named<TMemo>(grid.form, L"fMemo_Remark");
        auto* part = Named<TButton>(grid.form, L"fB_RemarkPart");
        EXPECT_FALSE(part->GetVisible());
        EXPECT_EQ(memo->GetText(), shown);

        // One character more is a second part.
        PressKey(VK_DOWN);
        ASSERT_TRUE(part->GetVisible());
        EXPECT_EQ(part->GetCaption(), L"&Part 1 of 2");
        ClickControl(part);
        // The second part holds the one character left over, after an ellipsis that stands for the
        // part before it.
        EXPECT_EQ(memo->GetText(), L"\u2026!");

        // Scrolled to its end, a remark makes way for the next one at its top.
        grid.view->SetFocus();
        const auto firstLine = [&] { return SendMessageW(memo->GetHandle(), EM_GETFIRSTVISIBLELINE, 0, 0); };
        // Goes from c to A. The loop then moves down to D and back up to A. Their remarks are the
        // same text, so a memo that is only reset when its text changes would stay scrolled to the
        // end.
        PressKey(VK_DOWN);
        for (const WORD key : {VK_DOWN, VK_UP}) {
            SendMessageW(memo->GetHandle(), WM_VSCROLL, SB_BOTTOM, 0);
            ASSERT_GT(firstLine(), 0);
            PressKey(key);
            EXPECT_EQ(firstLine(), 0) << grid.view->GetFocusedRow();
        }
    });
}

TEST_F(ImportGridTest, ShowsWhatTheFileLacksAsEmpty)
{
    // The devices keep a remark of their own, which must not appear in place of the missing remark
    // of the test. The missing type leaves only its own cell empty; the device kind beside it is
    // still shown.
    Tester("UPDATE tblIDNumbers SET Remark = 'Lead mended'; ALTER TABLE tblResultsHeader DROP COLUMN Remark;"
           "ALTER TABLE tblIDNumbers DROP COLUMN Type");
    Open([](const Grid& grid) {
        EXPECT_EQ(grid.Cells({kCustomer, kId, kKind, kType}), "Bakery|B|Drill|;Bakery|c|Drill|;Bakery|A|Drill|");
        EXPECT_EQ(Named<TMemo>(grid.form, L"fMemo_Remark")->GetText(), L"");
    });
}

// Uses the steady clock, which a change of the system time does not move.
double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Seconds that it takes to import all tests.
double ImportTime(const Grid& grid)
{
    // Registered before the clock starts, since the message comes up within the run and the run
    // cannot end until it is answered.
    ExpectMessage(L"imported: 3");
    return SecondsOf([&] { grid.ImportAll(); });
}

TEST_F(ImportGridTest, ALongRemarkIsShownInPartsAtOnceAndImportedWhole)
{
    ChangeTest("B", "Remark = 'Cable cut.'");
    // Measured on the same machine with the same three tests, so that the limit for the long
    // remark depends on the remark and not on the machine's speed.
    double shortImport = 0;
    Open([&](const Grid& grid) { shortImport = ImportTime(grid); });
    // Both runs then start without any report in the host.
    Execute("DELETE FROM TestReport");

    // One line of a megabyte, which the memo would take minutes to wrap at once.
    ChangeTest("B", "Remark = 'Begin ' || replace(hex(zeroblob(209715)), '00', 'word ') || ' end'");
    Open([&](const Grid& grid) {
        auto* memo = Named<TMemo>(grid.form, L"fMemo_Remark");
        auto* part = Named<TButton>(grid.form, L"fB_RemarkPart");
        EXPECT_TRUE(memo->GetText().SubString(1, 11) == L"Begin word ");
        // Half a second is allowed for each move: one leaves the long remark, the other comes back
        // to it and has to show its first part again.
        EXPECT_LT(SecondsOf([] { PressKey(VK_DOWN); }), 0.5);
        EXPECT_FALSE(part->GetVisible());
        EXPECT_LT(SecondsOf([] { PressKey(VK_UP); }), 0.5);
        ASSERT_TRUE(part->GetVisible());
        // The remark has 6 + 209715 * 5 + 4 = 1048585 characters. At 4000 to a part, that makes
        // 262 full parts and one of 585.
        EXPECT_EQ(part->GetCaption(), L"&Part 1 of 263");
        // Each part takes up where the last one ended, and after the last comes the first.
        UnicodeString shown = memo->GetText();
        // The 262 clicks lead from the first part to the last. Each time the ellipsis at the end
        // of the collected text and the one at the start of the new part are taken off, so that
        // the pieces join without a gap. A part that overlapped or left out characters would
        // change the length checked below.
        for (int click = 1; click < 263; ++click) {
            ClickControl(part);
            shown = shown.SubString(1, shown.Length() - 1) + memo->GetText().SubString(2, memo->GetText().Length());
        }
        EXPECT_EQ(part->GetCaption(), L"&Part 263 of 263");
        EXPECT_EQ(shown.Length(), 1048585);
        // Two spaces, since the last "word " brings one and " end" the other.
        EXPECT_TRUE(shown.SubString(shown.Length() - 8, 9) == L"word  end");
        ClickControl(part);
        EXPECT_EQ(part->GetCaption(), L"&Part 1 of 263");

        // Wrapping the whole remark would take minutes; a machine that runs other tests meanwhile may take a second
        // or two longer for the megabyte.
        const double longImport = ImportTime(grid);
        EXPECT_LT(longImport, shortImport + 3.0) << "a short remark took " << shortImport << " s";
    });
    // Read in SQL from the stored report: the length, the beginning and the end together show that
    // the import took the whole remark and not the part in the memo.
    EXPECT_EQ(Select("SELECT length(MEMO), substr(MEMO, 1, 11), substr(MEMO, -9) FROM TestReport"
                     " WHERE length(MEMO) > 100"),
              "1048585|Begin word |word  end");
}

TEST_F(ImportGridTest, SortsByValueAndKeepsTheSelectedTests)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    Open([&](const Grid& grid) {
        grid.Select({0});
        // Sorted as text, the numbers 1, 10, 2 would give B;c;A, and the German dates 01.12.2024,
        // 03.02.2024 and 02.01.2025 would give B;A;c. The values give B;A;c and c;B;A. A second
        // click on the same head turns the order round.
        for (const auto& [column, order] :
             {std::pair{kId, "A;B;c"}, {kId, "c;B;A"}, {kDate, "c;B;A"}, {kNumber, "B;A;c"}, {kNumber, "c;A;B"}}) {
            grid.ClickHead(column);
            EXPECT_EQ(grid.Cells({kId}), order);
            // Record 0 is B, the test selected at the start. It stays selected wherever sorting
            // puts its row.
            EXPECT_THAT(grid.view->GetSelectedRecords(), ElementsAre(0));
        }
        // After the last click the rows are c, A, B, which are the records 1, 2, 0. The buttons
        // follow these rows and not the file: first is c, prior stays there because nothing is
        // above it, next is A and last is B.
        for (const auto& [button, record] : {std::pair{nbFirst, 1}, {nbPrior, 1}, {nbNext, 2}, {nbLast, 0}}) {
            grid.Press(button);
            EXPECT_THAT(grid.view->GetSelectedRecords(), ElementsAre(record));
        }
        ExpectMessage(L"imported: 3");
        grid.ImportAll();
    });
    // The run over all tests goes by the file's order, although the grid was sorted to c;A;B when
    // it started.
    EXPECT_EQ(Reports(), "B;c;A");
}

TEST_F(ImportGridTest, ImportsTheSelectedRowsWithTheDatesThatAllRowsGet)
{
    const ScopedLocale locale(ScopedLocale::kAmerican);
    Open([&](const Grid& grid) {
        // Sorts the rows to A, B, c, so the rows 0 and 2 are A and c. Unlike a run over all tests,
        // the run of a selection stores them from top to bottom, A before c. The date without a
        // time of day is stored as midnight.
        grid.ClickHead(kId);
        grid.Select({0, 2});
        ExpectMessage(L"imported: 2");
        grid.Choose(L"DoImportSelectedData");
        EXPECT_EQ(Reports("DEV_NO, datetime(TEST_DATE)"), "A|2025-01-02 00:00:00;c|2024-02-03 13:04:05");
        EXPECT_THAT(grid.GreyRecords(), ElementsAre(1, 2));

        // Only B is left to count, because the other two were imported just before. Afterwards all
        // three are grey.
        ExpectMessage(L"imported: 1");
        grid.ImportAll();
        EXPECT_THAT(grid.GreyRecords(), ElementsAre(0, 1, 2));
    });
}

TEST_F(ImportGridTest, TheSelectedTestsStaySelectedThroughACorrectionAFilterAndARun)
{
    AddDevice("D", "1");
    AddTest("D", "1", 3, "2025-02-01");
    Tester("UPDATE tblResultsHeader SET TestingPerson = NULL");
    Open([&](const Grid& grid) {
        // Hides c, the only test that failed. What the correction and the run do below must then
        // hold for B, A and D alone.
        grid.Filter([](TCustomForm& dialog, TcxDBFilterControl& filter) {
            filter.SetConditions({{.field = L"TestResult", .value = L"OK"}});
            Click(dialog, L"fButton_OK");
        });
        ASSERT_EQ(grid.Cells({kId}), "B;A;D");
        // Row 1 is A while c is hidden. Once the filter is cleared, c stands in row 1 and A in row
        // 2, so a focus kept by row number would end up on the wrong test.
        grid.view->SetFocusedRow(1);
        grid.Select({0, 1, 2});

        // One question serves the three selected tests, none of which has a tester yet.
        ExpectTesterQuestion({{L"E_Pruefer", L"Bea"}});
        grid.Choose(L"ChosseTesPersonforselectedData");
        EXPECT_EQ(grid.Cells({kPerson}), "Bea;Bea;Bea");
        EXPECT_EQ(grid.SelectedIds(), "B;A;D");

        ClickControl(Named<TButton>(grid.form, L"fB_ClearFilter"));
        EXPECT_EQ(grid.Cells({kId}), "B;c;A;D");
        EXPECT_EQ(grid.SelectedIds(), "B;A;D");
        EXPECT_EQ(grid.view->GetFocusedRow(), 2) << "the current test is still A";

        // c still has no tester, but it is not selected, so the run asks no question and goes
        // straight to its end message.
        ExpectMessage(L"imported: 3");
        grid.Choose(L"DoImportSelectedData");
        EXPECT_EQ(grid.SelectedIds(), "B;A;D");
        // A filter keeps those that it still shows.
        grid.Filter([](TCustomForm& dialog, TcxDBFilterControl& filter) {
            filter.SetConditions({{.field = L"IDNumber", .test = FilterOperator::NotEqual, .value = L"B"}});
            Click(dialog, L"fButton_OK");
        });
        EXPECT_EQ(grid.SelectedIds(), "A;D");
    });
    EXPECT_EQ(Reports("DEV_NO, TESTER_NAME"), "B|Bea;A|Bea;D|Bea");
}

TEST_F(ImportGridTest, ImportingTheSelectionWithNothingSelectedSaysThatNothingWasImported)
{
    Open([&](const Grid& grid) {
        // Deselects every row, the current one too. The run must not fall back on the current row
        // or on all tests.
        grid.Select({});
        ExpectMessage(L"Test reports imported: 0");
        grid.Choose(L"DoImportSelectedData");

        // When the filter leaves no row to select, the message names the filter as the reason,
        // where it would otherwise be a plain count of 0.
        grid.Filter([](TCustomForm& dialog, TcxDBFilterControl& filter) {
            filter.SetConditions({{.field = L"TestResult", .value = L"none"}});
            Click(dialog, L"fButton_OK");
        });
        ExpectMessage(L"The filter hides every test. Tests in the file: 3.");
        grid.Choose(L"DoImportSelectedData");
    });
    EXPECT_EQ(Reports(), "");
}

// Which tests share their key is seen in the whole file, not only among the tests of a run.
TEST_F(ImportGridTest, ASelectedTestStaysApartFromAnotherUnderItsKeyAndTakesNoneOfItsSteps)
{
    // The same device, customer and number as the fixture's first test. Only the date and the
    // result differ, so measured values filed under this key could belong to either test.
    AddTest("B", "1", 1, "2024-12-02 08:00:00", "F");
    Open([&](const Grid& grid) {
        grid.Select({3});
        // Their dates tell them apart when the grid reads them again.
        grid.Press(nbRefresh);
        // Refreshing reads the tests anew. The selection has to find record 3 again and not record
        // 0, which has the same key.
        EXPECT_EQ(grid.view->GetSelectedRecords(), std::vector{3});
        // One test is selected, and the other one under its key stays out of the run. It still
        // counts: the selected test is refused rather than stored with values that may not be its
        // own.
        ExpectMessage(L"do not tell which measured values are theirs: 1");
        grid.Choose(L"DoImportSelectedData");
    });
    EXPECT_EQ(Reports(), "");
}

/// What the screen shows of an area of the grid, left of x = 400, column by column.
std::vector<std::vector<COLORREF>> PixelsOf(const Grid& grid, RECT area)
{
    // Paints what is still due. Otherwise the pixels could show the grid as it was before the last
    // change of selection, focus or palette.
    grid.form.Update();
    const HDC window = GetDC(grid.view->GetHandle());
    std::vector<std::vector<COLORREF>> columns;
    // The outer vector runs over x and the inner one down over y, so an index into the result is a
    // distance from the left edge of the area.
    for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, 400); ++x) {
        columns.emplace_back();
        for (int y = area.top; y < area.bottom; ++y)
            columns.back().push_back(GetPixel(window, x, y));
    }
    ReleaseDC(grid.view->GetHandle(), window);
    return columns;
}

/// The colours that a row shows on the screen, of its first cells.
std::set<COLORREF> ColorsOfRow(const Grid& grid, int row)
{
    // The message reads from the left member which rectangle is wanted and then overwrites the
    // structure with that rectangle, in the coordinates of the list view.
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    grid.Send(LVM_GETITEMRECT, row, reinterpret_cast<LVITEMW*>(&bounds));
    std::set<COLORREF> colors;
    for (const auto& column : PixelsOf(grid, bounds))
        colors.insert(column.begin(), column.end());
    return colors;
}

/// The grid in each language, for what depends on the length of its texts, and for screenshots.
class ImportGridLanguages : public testing::WithParamInterface<const char*>, public ImportGridTest {
protected:
    ImportGridLanguages() : ImportGridTest(GetParam()) {}

    // Language and screen resolution go into the name, as in "filter_German_96", so that runs in
    // other languages or at 144 dots per inch do not overwrite each other's pictures.
    void Screenshot(TCustomForm& form, const UnicodeString& name)
    {
        SaveScreenshot(&form, name + L"_" + GetParam() + L"_" + IntToStr(ScreenPixelsPerInch()));
    }
};
INSTANTIATE_TEST_SUITE_P(, ImportGridLanguages, testing::Values("German", "en_GB"),
                         [](const auto& info) { return info.param; });

TEST_P(ImportGridLanguages, SelectedRowsAreSeenWithAndWithoutFocusAndImportedOnesStayGrey)
{
    Open([&](const Grid& grid) {
        // Imports c alone, so that row 1 is grey from here on. The recorder that takes the end
        // message lives only in the inner block and is gone before the loop begins.
        grid.Select({1});
        {
            const MessageRecorder endMessage;
            grid.Choose(L"DoImportSelectedData");
        }
        auto* remark = Named<TMemo>(grid.form, L"fMemo_Remark");
        for (const bool dark : {false, true}) {
            SetStylePalette(dark ? DarkPalette() : TStylePalette());
            RestyleForms();
            for (const bool focused : {true, false}) {
                // The focus rectangle goes to a row that is not looked at.
                grid.view->SetFocusedRow(2);
                if (focused)
                    grid.view->SetFocus();
                else
                    ClickControl(remark);
                // Row 0 is now selected, row 1 selected and imported, row 2 neither. Highlight has
                // to show in the first two and silver in row 1 only, for each palette, with and
                // without the focus.
                grid.Select({0, 1});
                const auto state = testing::Message() << (dark ? "dark" : "light") << (focused ? ", focused" : "");
                const std::set<COLORREF> selected = ColorsOfRow(grid, 0);
                const std::set<COLORREF> imported = ColorsOfRow(grid, 1);
                const std::set<COLORREF> other = ColorsOfRow(grid, 2);
                EXPECT_TRUE(selected.contains(ColorToRGB(clHighlight))) << state;
                EXPECT_TRUE(imported.contains(ColorToRGB(clHighlight))) << state;
                EXPECT_FALSE(other.contains(ColorToRGB(clHighlight))) << state;
                EXPECT_TRUE(imported.contains(ColorToRGB(clSilver))) << state;
                EXPECT_FALSE(selected.contains(ColorToRGB(clSilver))) << state;
                Screenshot(grid.form, UnicodeString(L"grid_") + (dark ? L"dark" : L"light") +
                                          (focused ? L"_focused" : L"_unfocused"));
            }
        }
        // The palette is set outside the dialog, so the default one is put back before the test
        // ends.
        SetStylePalette({});
        RestyleForms();
    });
}

std::vector<std::vector<COLORREF>> PixelsOfCell(const Grid& grid, int row, Column column)
{
    // This message takes two inputs in the rectangle that it overwrites: the kind of rectangle in
    // left and the column in top.
    RECT cell{LVIR_LABEL, column, 0, 0};
    grid.Send(LVM_GETSUBITEMRECT, row, reinterpret_cast<LVITEMW*>(&cell));
    return PixelsOf(grid, cell);
}

/// The first column of a cell, counted from its left edge, whose pixels are not all of the cell's background.
int FirstInk(const Grid& grid, int row, Column column)
{
    // The most frequent colour counts as the background, so this works in a selected row as well,
    // whose background may be another. A cell without ink gives the number of columns looked at.
    // The cell has to reach into the area left of x = 400, since without pixels there is no most
    // frequent colour.
    const auto pixels = PixelsOfCell(grid, row, column);
    std::map<COLORREF, int> counts;
    for (const auto& line : pixels)
        for (const COLORREF pixel : line)
            ++counts[pixel];
    const COLORREF background = std::ranges::max_element(counts, {}, &std::pair<const COLORREF, int>::second)->first;
    const auto ink = std::ranges::find_if(pixels, [&](const auto& line) {
        return std::ranges::any_of(line, [&](COLORREF pixel) { return pixel != background; });
    });
    return static_cast<int>(ink - pixels.begin());
}

/// The pixels of a cell between its first and its last line.
std::vector<std::vector<COLORREF>> InsideOfCell(const Grid& grid, int row, Column column)
{
    std::vector<std::vector<COLORREF>> pixels = PixelsOfCell(grid, row, column);
    // Each line here is a column of pixels from top to bottom, so this takes off the top and the
    // bottom row of the cell, where the frame of a selected row runs.
    for (auto& line : pixels)
        line = {line.begin() + 1, line.end() - 1};
    return pixels;
}

// Also run at 144 dots per inch, where the list view's own margins stay as they are.
TEST_F(ImportGridTest, TheTextOfASelectedRowStaysWhereItIs)
{
    // With the procedure set, the columns compared hold the same text in every row: VDE 0701,
    // Bakery and Ann. The rows 0 and 1 can then differ only by the selection. The focus goes to
    // row 2, so that its rectangle is in neither of them.
    Tester("UPDATE tblResultsHeader SET ProcedureName = 'VDE 0701'");
    Open([&](const Grid& grid) {
        grid.view->SetFocusedRow(2);
        grid.view->SetFocus();
        grid.Select({0});
        for (const Column column : {kProcedure, kCustomer, kPerson}) {
            const int unselected = FirstInk(grid, 1, column);
            // Also catches a cell without any text, for which FirstInk would return the width of
            // the cell and the comparison below would pass without meaning.
            EXPECT_LT(unselected, 20) << "column " << column;
            EXPECT_EQ(FirstInk(grid, 0, column), unselected) << "column " << column;
        }
        // The frame without the focus leaves the text whole but for the row's last line, which only the tails of
        // letters such as "y" reach.
        ClickControl(Named<TMemo>(grid.form, L"fMemo_Remark"));
        // Equal pixel by pixel, colours included: without the focus, the selected row differs from
        // its neighbour by its frame and not by its background or text.
        EXPECT_TRUE(InsideOfCell(grid, 0, kCustomer) == InsideOfCell(grid, 1, kCustomer));
    });
}

TEST_F(ImportGridTest, GreysOnlyTheTestThatWasImported)
{
    // ID number and customer number run together give "123" for both tests, "12" with "3" and "1"
    // with "23". Marking by such a joined key would grey both, although only record 3 is imported.
    AddTest("12", "3", 1, "2024-01-01");
    AddTest("1", "23", 1, "2024-01-01");
    Open([](const Grid& grid) {
        const MessageRecorder messages(mrNo);
        grid.Select({3});
        grid.Choose(L"DoImportSelectedData");
        EXPECT_THAT(grid.GreyRecords(), ElementsAre(3));
    });
}

TEST_F(ImportGridTest, CountsAndImportsOnlyTheRowsThatPassTheFilter)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    Open([&](const Grid& grid) {
        grid.Filter([](TCustomForm& dialog, TcxDBFilterControl& filter) {
            ClickControl(filter.GetAddButton());
            const auto& line = filter.GetLines().front();
            line.field->SetText(L"Test date");
            line.test->SetItemIndex(static_cast<int>(FilterOperator::LessOrEqual));
            // November has 30 days, so applying the filter brings up a message with this date, and
            // the dialog stays open for the correction below.
            TypeText(line.value, L"31.11.2024");
            ExpectMessage(L"31.11.2024");
            ClickControl(Named<TButton>(dialog, L"fButton_ApplyFilter"));
            // B was tested at 08:00 on this very day and still passes: less than or equal to a
            // date takes in the whole day. With c from February that makes 2, and A from January
            // 2025 is left out.
            TypeText(line.value, L"1.12.2024");
            Click(dialog, L"fButton_OK");
        });
        ExpectMessage(L"Number of records: 2");
        ClickControl(Named<TControl>(grid.form, L"fBtn_CountRecords"));
        ExpectMessage(L"imported: 2");
        grid.ImportAll();
        EXPECT_EQ(grid.Cells({kId}), "B;c");

        // The dialog opens with the condition that is in force, its date now written in full as
        // 01.12.2024. Removing the only line and confirming brings all tests back.
        grid.Filter([](TCustomForm& dialog, TcxDBFilterControl& filter) {
            ASSERT_EQ(filter.GetLines().size(), 1);
            EXPECT_EQ(filter.GetLines()[0].value->GetText(), L"01.12.2024");
            ClickControl(filter.GetLines()[0].remove);
            Click(dialog, L"fButton_OK");
        });
        EXPECT_EQ(grid.Cells({kId}), "B;c;A");
    });
    EXPECT_EQ(Reports(), "B;c");
}

TEST_F(ImportGridTest, AFilterShowsUnderTheGridAndInTheCountUntilItsBarClearsIt)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    Open([&](const Grid& grid) {
        const auto* bar = Named<TControl>(grid.form, L"fPnl_Filter");
        // From the filter button, the next key stop is the count.
        const auto count = [&](const UnicodeString& text) {
            Named<TDataNavigator>(grid.form, L"cxDBNavigator")->GetButton(nbFilter)->SetFocus();
            PressKey(VK_TAB);
            ExpectMessage(L"Number of records: " + text);
            PressKey(VK_SPACE);
        };
        EXPECT_FALSE(bar->GetVisible());
        count(L"3");

        // The leading true joins a condition to the one before with "or", false with "and". c
        // passes because it has failed and B by its date. A has passed its test and is from 2025,
        // so neither applies. All three have a tester, so the last condition removes none.
        grid.Filter([](TCustomForm& dialog, TcxDBFilterControl& filter) {
            filter.SetConditions({{.field = L"TestResult", .value = L"F"},
                                  {true, L"TestDate", FilterOperator::LessOrEqual, L"2024-12-01"},
                                  {false, L"TestingPerson", FilterOperator::NotBlank}});
            Click(dialog, L"fButton_OK");
        });
        EXPECT_EQ(grid.Cells({kId}), "B;c");
        EXPECT_TRUE(bar->GetVisible());
        // In the filter control's words, which are German for a host outside the United Kingdom.
        EXPECT_EQ(Named<TLabel>(grid.form, L"fLbl_Filter")->GetCaption(),
                  L"Filter: Result ist gleich \"F\" oder Test date ist kleiner oder gleich \"01.12.2024\""
                  L" und Tested by ist nicht leer");
        // The navigator's filter button is told as well, so it has to agree with the bar in both
        // states.
        EXPECT_TRUE(Named<TDataNavigator>(grid.form, L"cxDBNavigator")->GetFiltered());
        count(L"2 of 3");
        // Tab walks the dialog as it stands: the rows come before the bar under them.
        Named<TWinControl>(grid.form, L"fBtn_CountRecords")->SetFocus();
        PressKey(VK_TAB);
        EXPECT_TRUE(grid.view->Focused());
        PressKey(VK_TAB);
        EXPECT_TRUE(Named<TButton>(grid.form, L"fB_ClearFilter")->Focused());

        ClickControl(Named<TButton>(grid.form, L"fB_ClearFilter"));
        EXPECT_FALSE(bar->GetVisible());
        EXPECT_FALSE(Named<TDataNavigator>(grid.form, L"cxDBNavigator")->GetFiltered());
        EXPECT_EQ(grid.Cells({kId}), "B;c;A");
        count(L"3");
        // Clearing removes the conditions themselves and not only their effect, so the dialog
        // opens empty. Cancelling it must not bring the bar back.
        grid.Filter([](TCustomForm& dialog, TcxDBFilterControl& filter) {
            EXPECT_THAT(filter.GetConditions(), IsEmpty());
            Click(dialog, L"fButton_Cancel");
        });
        EXPECT_FALSE(bar->GetVisible());
    });
}

TEST_F(ImportGridTest, ClearingTheFilterOrTurningTheRemarksPartGivesTheFocusBackToTheGrid)
{
    // A thousand times "word " makes 5000 characters, more than the 4000 of one part, so B has a
    // button for its second part.
    ChangeTest("B", "Remark = replace(hex(zeroblob(1000)), '00', 'word ')");
    Open([&](const Grid& grid) {
        auto* clear = Named<TButton>(grid.form, L"fB_ClearFilter");
        const auto* bar = Named<TControl>(grid.form, L"fPnl_Filter");
        auto* part = Named<TButton>(grid.form, L"fB_RemarkPart");
        // Called in each turn, because the turn before ended with the filter cleared. It leaves
        // only c, and once it is cleared B is back in row 0, where its remark is needed for the
        // second button.
        const auto filter = [&] {
            grid.Filter([](TCustomForm& dialog, TcxDBFilterControl& control) {
                control.SetConditions({{.field = L"TestResult", .value = L"F"}});
                Click(dialog, L"fButton_OK");
            });
        };
        // By the key that the button has the focus, by its letter from the remark, and by the mouse.
        for (const std::string way : {"space", "letter", "mouse"}) {
            const auto press = [&](TButton* button, wchar_t letter) {
                if (way == "space") {
                    button->SetFocus();
                    ASSERT_TRUE(button->Focused());
                    PressKey(VK_SPACE);
                } else if (way == "letter") {
                    // The letter has to reach the button although the focus is in a text field,
                    // which would otherwise take the key as input.
                    Named<TWinControl>(grid.form, L"fMemo_Remark")->SetFocus();
                    PressMnemonic(letter);
                } else {
                    ClickControl(button);
                }
            };
            filter();
            ASSERT_TRUE(bar->GetVisible());
            press(clear, L'f');
            EXPECT_FALSE(bar->GetVisible()) << way;
            EXPECT_TRUE(grid.view->Focused()) << way;

            grid.view->SetFocusedRow(0);
            ASSERT_TRUE(part->GetVisible());
            const UnicodeString first = Named<TMemo>(grid.form, L"fMemo_Remark")->GetText();
            press(part, L'p');
            EXPECT_NE(Named<TMemo>(grid.form, L"fMemo_Remark")->GetText(), first) << way;
            EXPECT_TRUE(grid.view->Focused()) << way;
            // The focus must come back to the same row. Had the grid moved to another test, the
            // memo would also show a different text, and the check above would pass for the wrong
            // reason.
            EXPECT_EQ(grid.view->GetFocusedRow(), 0) << way;
        }
    });
}

/// False when a part of the control lies outside its parent, and so is cut off.
bool ShownWhole(TWinControl* control)
{
    // Goes up from the control to the form and compares each window with the client area of its
    // parent, both in screen coordinates. A panel that sticks out of its own parent therefore
    // counts too, even if the button lies well inside the panel. A control covered by a neighbour
    // is not noticed.
    for (; control->GetParent(); control = control->GetParent()) {
        TRect outer = control->GetParent()->GetClientRect();
        MapWindowPoints(control->GetParent()->GetHandle(), nullptr, reinterpret_cast<POINT*>(&outer), 2);
        TRect inner;
        GetWindowRect(control->GetHandle(), &inner);
        if (inner.left < outer.left || inner.top < outer.top || inner.right > outer.right ||
            inner.bottom > outer.bottom)
            return false;
    }
    return true;
}

int HeightOf(TWinControl* control)
{
    TRect bounds;
    GetWindowRect(control->GetHandle(), &bounds);
    return bounds.Height();
}

// Also run at 144 dots per inch, where lengths that are scaled one by one may not add up.
TEST_P(ImportGridLanguages, TheFilterDialogShowsItsButtonsWholeAndItsConditionsInLinesOfOneHeight)
{
    Open([&](const Grid& grid) {
        grid.Filter([&](TCustomForm& dialog, TcxDBFilterControl& filter) {
            filter.SetConditions({{.field = L"TestResult", .value = L"F"},
                                  {true, L"TestDate", FilterOperator::LessOrEqual, L"2024-12-01"}});
            for (const wchar_t* button : {L"fButton_LoadFromFile", L"fButton_SaveToFile", L"fButton_OK",
                                          L"fButton_Cancel", L"fButton_ApplyFilter"})
                EXPECT_TRUE(ShownWhole(Named<TButton>(dialog, button))) << UTF8String(button).c_str();
            // The value box sets the measure for its line; the boxes before it and the remove
            // button after it have to match it to the pixel.
            for (const auto& line : filter.GetLines()) {
                const int height = HeightOf(line.value);
                EXPECT_EQ(HeightOf(line.remove), height);
                for (TWinControl* choice : {line.junction, line.field, line.test})
                    EXPECT_EQ(HeightOf(choice), height);
                EXPECT_TRUE(ShownWhole(line.remove));
            }
            Screenshot(dialog, L"filter");
            Click(dialog, L"fButton_Cancel");
        });
    });
}

// From the keyboard and with the pointer resting on another operator, as a user may leave the list: Escape keeps the
// operator that the box had, Enter takes the other. Either way the filter applies the operator that the box shows.
TEST_P(ImportGridLanguages, AConditionAppliesTheOperatorThatItShows)
{
    Open([&](const Grid& grid) {
        grid.Filter([&](TCustomForm& dialog, TcxDBFilterControl& filter) {
            filter.SetConditions({{.field = L"TestResult", .value = L"F"}});
            const auto& line = filter.GetLines().front();
            // Opens the operator list with Alt+Down, rests the pointer on one operator, leaves the
            // list with the key and applies the filter. The operator expected afterwards is passed
            // on its own, since it depends on the key whether the one pointed at is taken.
            const auto apply = [&](WORD key, FilterOperator pointedAt, FilterOperator chosen) {
                line.field->SetFocus();
                TypeKey(VK_TAB);
                ASSERT_TRUE(line.test->Focused());
                TypeKey(VK_DOWN, {ssAlt});
                PointAtListItem(line.test, static_cast<int>(pointedAt));
                TypeKey(key);
                ClickControl(Named<TButton>(dialog, L"fButton_ApplyFilter"));
                // Read from the window and compared with the list entry and the condition, so that
                // a box that shows one operator while the filter uses another is caught.
                const UnicodeString shown = WindowText(line.test);
                EXPECT_EQ(shown, line.test->GetItems()->GetString(static_cast<int>(chosen)));
                EXPECT_EQ(filter.GetConditions().at(0).test, chosen) << UTF8String(shown).c_str();
                // Blank and NotBlank come last in the enumeration and need no value, so the value
                // box is hidden for them.
                EXPECT_EQ(line.value->GetVisible(), chosen < FilterOperator::Blank);
                EXPECT_THAT(UTF8String(Named<TLabel>(grid.form, L"fLbl_Filter")->GetCaption()).c_str(),
                            testing::HasSubstr(UTF8String(L" " + shown).c_str()));
            };
            // Escape keeps Equal, and the result F leaves c. With Enter the filter becomes "not
            // blank", which each of the three results passes, so all rows return while the old
            // value F no longer counts.
            apply(VK_ESCAPE, FilterOperator::Blank, FilterOperator::Equal);
            EXPECT_EQ(grid.Cells({kId}), "c");
            apply(VK_RETURN, FilterOperator::NotBlank, FilterOperator::NotBlank);
            EXPECT_EQ(grid.Cells({kId}), "B;c;A");
            Screenshot(dialog, L"filter_operator");
            Click(dialog, L"fButton_Cancel");
        });
    });
}

TEST_F(ImportGridTest, AFilterThatHidesEveryTestSaysSoAndNothingIsImported)
{
    Open([&](const Grid& grid) {
        grid.Filter([](TCustomForm& dialog, TcxDBFilterControl& filter) {
            filter.SetConditions({{.field = L"TestResult", .value = L"none"}});
            Click(dialog, L"fButton_OK");
        });
        ExpectMessage(L"The filter hides every test. Tests in the file: 3.");
        grid.ImportAll();
        // The correction for all data covers the rows that pass the filter, so it too stops with
        // the message and asks no question.
        ExpectMessage(L"The filter hides every test.");
        grid.Choose(L"ChosseTesPersonforAllData");
    });
    EXPECT_EQ(Reports(), "");

    // With no test in the file and no filter set, the message must not blame a filter.
    Tester("DELETE FROM tblResultsHeader");
    Open([&](const Grid& grid) {
        ExpectMessage(L"There is no data.");
        grid.ImportAll();
    });
}

TEST_F(ImportGridTest, ASavedFilterOutlivesTheDialogAndActsOnlyOnceApplied)
{
    Open([&](const Grid& grid) {
        grid.Filter([&](TCustomForm& dialog, TcxDBFilterControl& filter) {
            filter.SetConditions({{.field = L"TestResult", .value = L"F"}});
            ExpectFileDialog(folder / L"failed.flt");
            Click(dialog, L"fButton_SaveToFile");
            Click(dialog, L"fButton_OK");
        });
    });
    Open([&](const Grid& grid) {
        grid.Filter([&](TCustomForm& dialog, TcxDBFilterControl& filter) {
            // The conditions confirmed with OK went with the first dialog; only the saved file is
            // left to bring them back.
            EXPECT_THAT(filter.GetConditions(), IsEmpty());
            ExpectFileDialog(folder / L"failed.flt");
            Click(dialog, L"fButton_LoadFromFile");
            // Loading fills the dialog alone, so the grid still shows every test. Apply puts the
            // filter into force, and Cancel afterwards closes the dialog without taking it back.
            EXPECT_EQ(grid.Cells({kId}), "B;c;A");
            Click(dialog, L"fButton_ApplyFilter");
            Click(dialog, L"fButton_Cancel");
        });
        EXPECT_EQ(grid.Cells({kId}), "c");
    });
}

TEST_F(ImportGridTest, TheKeyboardOpensTheMenuAtTheCurrentRow)
{
    // Makes 43 rows with the fixture's three. The last row comes first and row 1 after it, so the
    // current row moves from one end of a long list almost to the other.
    for (int test = 0; test < 40; ++test)
        AddTest("D", "1", test, "2024-01-01");
    Open([&](const Grid& grid) {
        for (const int row : {grid.view->GetRowCount() - 1, 1}) {
            grid.view->SetFocusedRow(row);
            RECT bounds{LVIR_BOUNDS, 0, 0, 0};
            grid.Send(LVM_GETITEMRECT, row, reinterpret_cast<LVITEMW*>(&bounds));
            // Brings the row into screen coordinates, in which the menu's popup point is given.
            MapWindowPoints(grid.view->GetHandle(), nullptr, reinterpret_cast<POINT*>(&bounds), 2);
            // The menu opens inside the SendMessageW call below, so bounds, which is captured by
            // reference, still exists when the check runs.
            ExpectDialog([&](Dialog& menu) {
                ASSERT_EQ(menu.kind, Dialog::Kind::Menu);
                EXPECT_TRUE(PtInRect(&bounds, menu.menu->GetPopupPoint()))
                    << menu.menu->GetPopupPoint().y << " is not in the row from " << bounds.top << " to "
                    << bounds.bottom;
                menu.result = mrCancel;
            });
            // What Windows sends for Shift+F10 and the menu key.
            SendMessageW(grid.view->GetHandle(), WM_CONTEXTMENU, 0, -1);
        }
    });
}

TEST_F(ImportGridTest, AssignsATestingPersonInTheWorkingCopy)
{
    Open([](const Grid& grid) {
        // Every test has a tester at first, so the command ends in this message and asks for no
        // name.
        ExpectMessage(L"nur für die Prüfungen ohne Prüfernamen");
        grid.Choose(L"ChosseTesPersonforAllData");
    });

    ChangeTest("B", "TestingPerson = NULL");
    // Taken after the last change that the test makes to the file itself. The comparison at the
    // end shows that corrections and imports have left it byte for byte as it was.
    const std::string original = ReadFileBytes(testerFile);
    Open([](const Grid& grid) {
        grid.Select({0, 2});
        // The first question is cancelled, and B stays without a tester. The second is answered
        // for A, which gets a new name although it had one. The apostrophe in the name would end
        // an SQL text if the name were put into a statement unquoted.
        ExpectTesterQuestion({});
        ExpectTesterQuestion({{L"E_Pruefer", L"O'Neil"}});
        grid.Choose(L"ChosseTesPersonforselectedData");
        EXPECT_EQ(grid.Cells({kPerson}), ";Ann;O'Neil");

        // B still has no tester, which is enough for the command to ask. The one answer then goes
        // to every test, replacing Ann and O'Neil too, as the reports show.
        ExpectTesterQuestion({{L"E_Pruefer", L"Bea"}});
        grid.Choose(L"ChosseTesPersonforAllData");
        ExpectMessage(L"imported: 3");
        grid.ImportAll();
    });
    EXPECT_EQ(Reports("TESTER_NAME"), "Bea;Bea;Bea");
    EXPECT_TRUE(ReadFileBytes(testerFile) == original);
}

TEST_F(ImportGridTest, AssignsTestEquipmentOnlyWhereSomeOfItIsMissing)
{
    // B lacks its equipment and A its serial number, while c has both. B also loses its customer
    // number, so the correction has to find a test whose key contains a NULL, which an SQL
    // comparison with = would not match.
    ChangeTest("B", "DravimorIDString = '', CustomerNumber = NULL");
    ChangeTest("A", "TesterSerialNumber = NULL");
    Open([](const Grid& grid) {
        ExpectTesterQuestion({});
        grid.Choose(L"TestDevForAllData");
        grid.Select({1, 2});
        // c is complete and keeps T and S although it is selected. A lacked only the serial number
        // but gets both values, so that name and number come from the same answer. B is not
        // selected and waits for the last command.
        ExpectTesterQuestion({{L"E_Type", L"U"}, {L"E_SerialNo", L"7"}});
        grid.Choose(L"TestDevforSelectedData");
        EXPECT_EQ(grid.Cells({kEquipment, kSerial}), "|S;T|S;U|7");

        ExpectTesterQuestion({{L"E_Type", L"V"}, {L"E_SerialNo", L"8"}});
        grid.Choose(L"TestDevForAllData");
        EXPECT_EQ(grid.Cells({kEquipment, kSerial}), "V|8;T|S;U|7");
    });
}

TEST_F(ImportGridTest, TheNextImportUsesACorrectedDeviceType)
{
    // Type 1 has neither a device kind nor a manufacturer, type 2 has both. Picking type 1
    // therefore has to empty the cells of kind and manufacturer that the file had filled.
    Execute("INSERT INTO DevKind (DEV_KIND_ID, DSCR) VALUES (1, 'Oven');"
            "INSERT INTO Manufacturer (MANUFACTURER_ID, F_ACRONYM) VALUES (1, 'Calda');"
            "INSERT INTO DevType (TYPE_ID, TYPE_NAME, DEV_KIND_ID, MANUFACTURER_ID)"
            " VALUES (1, 'Bare', NULL, NULL), (2, 'O 2', 1, 1)");
    Open([&](const Grid& grid) {
        ExpectForm<DevHost::PickDialog>([](auto& list) { list.Pick(1); });
        grid.Choose(L"TypeForAllData");
        grid.Select({1});
        // Makes this call of the host fail while the type for c is chosen. The check below shows
        // that it did fail, and the cells show that the correction still came through.
        host.GetFunctions().FailFunction("CLST.ExecuteSelectLST", DevHost::Failure::Exception);
        ExpectForm<DevHost::PickDialog>([](auto& list) { list.Pick(2); });
        grid.Choose(L"TypeforSelectedData");
        EXPECT_NE(host.GetFunctions().GetFailedFunction(), "");
        EXPECT_EQ(grid.Cells({kKind, kType, kManufacturer}), "|Bare|;Oven|O 2|Calda;|Bare|");

        grid.Select({1});
        ExpectMessage(L"imported: 1");
        grid.Choose(L"DoImportSelectedData");
    });
    // The device is stored with the picked type of the host, number 2, and not with a new type
    // made from the names in the file.
    EXPECT_EQ(Select("SELECT DEV_NO, TYPE_ID FROM Device"), "c|2");
}

/// The file compares its ID numbers without their case: "B" and "b", each with its test 1, are still two devices.
TEST_F(ImportGridTest, ACorrectionChangesOnlyItsOwnTestWhateverCollationTheFileDeclares)
{
    AddDevice("b", "1");
    AddTest("b", "1", 1, "2024-12-02 08:00:00");
    Tester("UPDATE tblResultsHeader SET TestingPerson = NULL WHERE IDNumber IN ('B', 'b')");
    for (const std::string table : {"tblIDNumbers", "tblResultsHeader"}) {
        // SQLite keeps the text of each CREATE TABLE statement. It is read before the rename,
        // which would change the table's name in it, and run again with the collation added. The
        // rows then move from the renamed table into the new one, which has the old name.
        std::string declared = std::get<std::string>(
            DevHost::Connection(testerFile).SelectValue("SELECT sql FROM sqlite_schema WHERE name = ?", {table}));
        const std::string id = "\"IDNumber\" VARCHAR2(50)";
        declared.replace(declared.find(id), id.size(), id + " COLLATE NOCASE");
        Tester("ALTER TABLE " + table + " RENAME TO Written; " + declared + "; INSERT INTO " + table +
               " SELECT * FROM Written; DROP TABLE Written");
    }
    Execute("INSERT INTO DevType (TYPE_ID, TYPE_NAME) VALUES (1, 'Bare')");
    Open([](const Grid& grid) {
        ASSERT_EQ(grid.Cells({kId, kPerson, kType}), "B||BM 1;c|Ann|BM 1;A|Ann|BM 1;b||BM 1");
        // Selects B alone. Its tester and its type both change, in two different tables, and b has
        // to keep its empty tester and BM 1 in each.
        grid.Select({0});
        ExpectTesterQuestion({{L"E_Pruefer", L"Bea"}});
        grid.Choose(L"ChosseTesPersonforselectedData");
        ExpectForm<DevHost::PickDialog>([](auto& list) { list.Pick(1); });
        grid.Choose(L"TypeforSelectedData");
        EXPECT_EQ(grid.Cells({kId, kPerson, kType}), "B|Bea|Bare;c|Ann|BM 1;A|Ann|BM 1;b||BM 1");
    });
}

/// A column that the file stores as generated keeps the values that its rows hold through a correction of its table,
/// which would otherwise compute it anew.
TEST_F(ImportGridTest, ACorrectionKeepsWhatAColumnThatTheFileStoresAsGeneratedHolds)
{
    ChangeTest("B", "TestingPerson = NULL");
    // Changes only the stored declaration and rewrites no row. The rows still hold OK and F, while
    // the declared expression would give NULL as soon as a row was written anew.
    Tester("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, '\"TestResult\" VARCHAR2(5)',"
           " '\"TestResult\" VARCHAR2(5) GENERATED ALWAYS AS (NULL) STORED') WHERE name = 'tblResultsHeader'");
    Open([](const Grid& grid) {
        ExpectTesterQuestion({{L"E_Pruefer", L"Bea"}});
        grid.Choose(L"ChosseTesPersonforAllData");
        EXPECT_EQ(grid.Cells({kId, kPerson, kResult}), "B|Bea|OK;c|Bea|F;A|Bea|OK");
        ExpectMessage(L"imported: 3");
        grid.ImportAll();
    });
    // OK is stored as 0 and F as 3, so the results have passed through the correction into the
    // reports as well.
    EXPECT_EQ(Reports("DEV_NO, TESTER_NAME, FINAL_RSLT"), "B|Bea|0;c|Bea|3;A|Bea|0");
}

TEST_F(ImportGridTest, ACorrectionThatFailsSaysSoAndShowsWhatItWrote)
{
    Tester("UPDATE tblResultsHeader SET TestingPerson = ''");
    Open([](const Grid& grid) {
        // Given to the working copy once it is open: the copy keeps no trigger of the file's.
        DevHost::Connection(Named<TUniConnection>(grid.form, L"UniConnection")->GetDatabase())
            .ExecuteScript("CREATE TRIGGER Refuse BEFORE UPDATE ON tblResultsHeader WHEN old.IDNumber = 'c'"
                           " BEGIN SELECT raise(ABORT, 'sealed'); END");
        // ABORT takes back only the statement that failed. B was written by an earlier one and
        // keeps Bea, while c and A stay empty. The grid has to show this half-done state rather
        // than the state before the command.
        ExpectTesterQuestion({{L"E_Pruefer", L"Bea"}});
        ExpectMessage(L"sealed");
        grid.Choose(L"ChosseTesPersonforAllData");
        EXPECT_EQ(grid.Cells({kPerson}), "Bea;;");
    });
}

TEST_F(ImportGridTest, RefusesAnotherRunACorrectionAndClosingDuringARun)
{
    ChangeTest("c", "TestingPerson = ''");
    Open([&](const Grid& grid) {
        // The run waits for the tester of c inside this question, so everything in this callback
        // happens in the middle of the run.
        ExpectAddInForm(L"TDLG_TesterInfo", [&](TCustomForm& question) {
            for (const wchar_t* control : {L"fB_StartImport", L"fB_Close", L"fB_ImpotOption", L"cxDBNavigator"})
                EXPECT_FALSE(Named<TControl>(grid.form, control)->GetEnabled());
            // The menu items are called although the run is on. No further question or message is
            // registered for them here, as they have to do nothing.
            for (const wchar_t* item : {L"DoImportSelectedData", L"ChosseTesPersonforAllData", L"TypeForAllData"})
                grid.Choose(item);
            SendMessageW(grid.form.GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            Named<TEdit>(question, L"E_Pruefer")->SetText(L"Bea");
            Click(question, L"fB_OK");
        });
        ExpectMessage(L"imported: 3");
        grid.ImportAll();
        // The attempt to close during the run must not be kept and carried out later. The close
        // button works again once the run is over.
        EXPECT_EQ(grid.form.GetModalResult(), mrNone);
        ClickControl(Named<TButton>(grid.form, L"fB_Close"));
        EXPECT_EQ(grid.form.GetModalResult(), mrCancel);
    });
}

TEST_F(ImportGridTest, AfterARunTheKeyboardGoesOnFromTheButtonThatStartedIt)
{
    ChangeTest("c", "TestingPerson = ''");
    const auto bea = [] { ExpectTesterQuestion({{L"E_Pruefer", L"Bea"}}); };
    // Each entry registers the questions and messages of one run just before that run starts. The
    // stored run has to come last: the two before it leave no report, so the same tests can be
    // imported again.
    const struct {
        const char* ending;
        std::function<void()> expect;
    } runs[] = {
        {"cancelled",
         [] {
             ExpectTesterQuestion({});
             ExpectMessage(L"not stored");
             ExpectMessage(L"The import was cancelled.");
         }},
        {"failed",
         [&] {
             // Fails at the very end, after the records have been written, so the whole run has to
             // be taken back.
             host.GetFunctions().FailFunction("_CRoDatabase.Commit", DevHost::Failure::Exception);
             bea();
             ExpectMessage(L"Nothing was imported.");
         }},
        {"stored",
         [&] {
             bea();
             ExpectMessage(L"imported: 3");
         }},
    };
    Open([&](const Grid& grid) {
        auto* start = Named<TButton>(grid.form, L"fB_StartImport");
        for (const auto& [ending, expect] : runs) {
            Named<TWinControl>(grid.form, L"fMemo_Remark")->SetFocus();
            PressKey(VK_TAB);
            ASSERT_TRUE(start->Focused());
            expect();
            PressKey(VK_SPACE);
            // The run disables the button, and a disabled window cannot hold the keyboard focus.
            // The dialog has to give it back after each ending, or the next Tab would start from
            // somewhere else.
            EXPECT_TRUE(start->Focused()) << ending;
            PressKey(VK_TAB);
            EXPECT_TRUE(Named<TButton>(grid.form, L"fB_Close")->Focused()) << ending;
        }
    });
    EXPECT_EQ(Reports(), "B;c;A");
}

TEST_F(ImportGridTest, CancellingTheProgressLeavesNoRecordAndNoGreyRow)
{
    ChangeTest("c", "TestingPerson = ''");
    Open([&](const Grid& grid) {
        ExpectAddInForm(L"TDLG_TesterInfo", [&](TCustomForm& question) {
            // The report of B is already written in the open transaction when the run stops to ask
            // about c. Without this check, the empty tables below could also mean that nothing had
            // been written yet.
            EXPECT_EQ(Reports(), "B");
            CancelProgress();
            // The question is still answered properly after the cancellation, so it is the
            // progress window's button that ends the run and not a missing name.
            Named<TEdit>(question, L"E_Pruefer")->SetText(L"Bea");
            Click(question, L"fB_OK");
        });
        grid.ImportAll();
        EXPECT_THAT(grid.GreyRecords(), IsEmpty());
        // The customer and the device stored along with the report have to go as well. The query
        // is empty only if none of the three tables has a row.
        EXPECT_EQ(Select("SELECT 1 FROM TestReport UNION SELECT 1 FROM Device UNION SELECT 1 FROM Customer"), "");

        // A cancelled run must not stop the next one in the same dialog, so one more test is
        // imported.
        grid.Select({2});
        ExpectMessage(L"imported: 1");
        grid.Choose(L"DoImportSelectedData");
    });
}

TEST_F(ImportGridTest, ALockedFileIsReported)
{
    // A share mode of 0 keeps others from opening the file as long as this handle is open, which
    // is until the test ends. The message has to name the file.
    const UniqueHandle lock{CreateFileW(testerFile.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)};
    ASSERT_TRUE(lock);
    ExpectPath();
    ExpectMessage(testerFile);
    host.RunCommand(204);
}

void CALLBACK CancelProgressOnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    CancelProgress();
}

TEST_F(ImportGridTest, CancellingTheLoadingEndsTheCommandQuietly)
{
    ExpectPath();
    // Set before the command, which does not return until the loading has ended. The timer
    // repeats, so a tick that comes before the progress window is open does nothing and a later
    // one presses Cancel. The ticks arrive only while the loading handles window messages.
    SetTimer(nullptr, 0, 0, CancelProgressOnTimer);
    Tester("WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < 20000)"
           " INSERT INTO tblIDNumbers (IDNumber) SELECT i FROM n"); // Loading must outlast the timer.
    // Cancelling is the user's choice and not an error, so no exception may reach the host, and no
    // message is registered either.
    EXPECT_NO_THROW(host.RunCommand(204));
}

} // namespace
