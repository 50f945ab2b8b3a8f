#include "form_fixture.h"
#include "ui/search/find_dialog.h"
#include "ui/search/grid_cell_search.h"
#include "ui/search/string_search.h"

namespace {

struct Request {
    const wchar_t* text;
    bool forward = true;
    bool entire = false;
    bool matchCase = false;
};

void ExpectRequest(Request request)
{
    ExpectForm<TFindDLG>([request](TFindDLG& dialog) {
        dialog.setFindText(request.text);
        dialog.setForward(request.forward);
        dialog.setEntireWord(request.entire);
        dialog.setMatchCase(request.matchCase);
        PressKey(VK_RETURN);
    });
}

void ExpectCancel()
{
    ExpectForm<TFindDLG>([](TFindDLG&) { PressKey(VK_ESCAPE); });
}

using Search = FormFixture;

} // namespace

TEST_F(Search, TheDialogIsWorkedByTheKeyboard)
{
    for (const auto& [language, matchCase] : {std::pair(L"de", L'g'), std::pair(L"en", L'c')}) {
        const LibraryTexts translated(language);
        const auto dialog = MakeComponent<TFindDLG>(nullptr);
        ExpectForm<TFindDLG>([&](TFindDLG& shown) {
            EXPECT_FALSE(shown.fBtn_Ok->GetEnabled());
            TypeText(shown.fEdit, L"abc");
            PressMnemonic(matchCase);
            PressKey(VK_TAB);
            EXPECT_TRUE(shown.getForward());
            PressKey(VK_LEFT);
            SaveScreenshot(&shown, UnicodeString(L"find_") + language);
            PressKey(VK_RETURN);
        });
        EXPECT_TRUE(dialog->Execute());
        EXPECT_TRUE(dialog->getMatchCase());
        EXPECT_FALSE(dialog->getForward());
    }
}

TEST_F(Search, LinesAreFoundInTurn)
{
    const struct {
        const wchar_t* lines;
        Request request;
        std::vector<int> found;
    } cases[] = {{L"a,b,a", {L"a"}, {0, 2, 0}},
                 {L"a,b,a", {L"a", false}, {2, 0, 2}},
                 {L"a,b", {L"a"}, {0, -1, 0}},
                 {L"a", {L"a"}, {0, 0}},
                 {L"", {L"a", false}, {-1, -1}},
                 {L"xäby,äbc,äb", {L"ÄB", true, true}, {2}},
                 {L"AB,xaby", {L"ab", true, false, true}, {1}}};
    for (const auto& each : cases) {
        TStringList lines;
        lines.SetCommaText(each.lines);
        BTL::CStringSearchInStrings search(&lines);
        ExpectCancel();
        EXPECT_EQ(search.Execute(), -1);
        ExpectRequest(each.request);
        for (const int line : each.found) {
            if (line < 0)
                ExpectMessage(L"\"A\" was not found");
            EXPECT_EQ(search.Repeat(), line) << &each - cases;
        }
    }
}

TEST_F(Search, CellsAreFoundOnceAroundTheGrid)
{
    // A cell is 10 * row + column; the last is where the pass ends.
    const struct {
        std::vector<int> matches;
        int from;
        bool forward;
        std::vector<int> visited;
    } cases[] = {{{12, 13, 14, 20, 3}, 11, true, {12, 13, 14, 11}},
                 {{11, 43}, 44, true, {11, 43, 44}},
                 {{44, 43, 12}, 11, false, {44, 43, 12, 11}},
                 {{22}, 22, true, {22}},
                 {{11, 21}, 10, true, {11, 21, 11}}};
    for (const auto& each : cases) {
        auto* grid = Add<TStringGrid>();
        for (const int cell : each.matches)
            grid->SetCell(cell % 10, cell / 10, L"xABCx");
        grid->SetRow(each.from / 10);
        grid->SetCol(each.from % 10);
        BTL::CGridCellSearch search(grid);
        ExpectCancel();
        EXPECT_FALSE(search.Execute());
        ExpectRequest({L"abc", each.forward});
        for (const int& cell : each.visited) {
            const bool last = &cell == &each.visited.back();
            if (last)
                ExpectMessage(L"was not found");
            EXPECT_EQ(search.Repeat(), !last);
            EXPECT_EQ(grid->GetRow() * 10 + grid->GetCol(), cell) << &each - cases;
        }
    }
}

TEST_F(Search, RepeatEndsAfterTheStartCellHasGone)
{
    auto* grid = Add<TStringGrid>();
    grid->SetCell(1, 1, L"a");
    grid->SetRow(4);
    BTL::CGridCellSearch search(grid);
    ExpectRequest({L"a"});
    EXPECT_TRUE(search.Execute());
    for (const int rows : {3, 1}) {
        grid->SetRowCount(rows);
        ExpectMessage(L"was not found");
        EXPECT_FALSE(search.Repeat());
    }
}
