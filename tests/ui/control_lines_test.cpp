/*
 * Checks the manager that fills a form with lines of caption, control and unit: where it places
 * them, how it converts values and how it answers wrong use. A test adds lines, has CalcLayout
 * place them, and reaches them by their index, which counts from 0 in the order of adding. An
 * extra check box joins the line that was added last and takes no index.
 */
#include "form_fixture.h"
#include "ui/control_lines/control_lines.h"

using namespace BTL;

namespace {

class ControlLines : public FormFixture {
protected:
    // The name has to exist, as the result is dereferenced at once; a component that is not a
    // control raises bad_cast.
    TControl* Named(const UnicodeString& name) { return &dynamic_cast<TControl&>(*form->FindComponent(name)); }

    static TControl* AddEdit(CControlLineManager& lines, EEditValueType type, int maxLength = 0, int width = 0)
    {
        return lines.Add(L"Name", kCLT_Edit, type, maxLength, L"V", width);
    }

    // Makes ten lines, and the radio test counts on their numbers: heading 0, label 1, edit 2,
    // double edit 3, check boxes 4 and 5, radio buttons 6 and 7, combo boxes 8 and 9.
    static void AddEveryKind(CControlLineManager& lines)
    {
        lines.AddColumnLabel(L"Limits", {fsBold}, clNavy);
        lines.AddLabel(L"A label");
        lines.AddEdit(L"Voltage", kEVT_Float, 0, L"230", 400, 0, L"V", 0);
        lines.MakeExtraCheckBox(true);
        lines.AddEdit2(0, 70, kEVT_Int, 4, L"16", 0, 0, L"A", 0);
        lines.AddCheckBox(L"Portable");
        lines.AddCheckBox2(false, 0, 90, L"mA");
        lines.AddRadio(L"Class I");
        lines.AddRadio(L"Class II");
        lines.AddComboBox(csDropDownList, L"Interval", L"6\r\n12 or more", 1, L"months", 0);
        lines.AddComboBox2(csDropDown, 8, 0, L"a\r\nb", 0, L"", 0);
    }

    CControlLineManager manager{form.get()};
};

} // namespace

TEST_F(ControlLines, ColumnsFollowTheWidestCaptionAndControl)
{
    TControl* narrow = manager.AddEdit(L"A:", kEVT_Int, 0, L"", 0, 0, L"V", 0);
    TControl* wide = manager.AddEdit(L"Longer", kEVT_Date, 0, L"", 0, 0, L"d", 0);
    // The 3 comes back in the component names, such as comp_3_5. The result is the bottom edge:
    // the top of 4, two lines with a gap of 4 each, and 4 more, which makes 58 for edits 21 high.
    EXPECT_EQ(manager.CalcLayout(3, 4), 4 + 2 * (narrow->GetHeight() + 4) + 4);
    EXPECT_EQ(manager.GetCaption(0) + manager.GetCaption(1), L"A:Longer:");
    EXPECT_EQ(narrow->GetLeft(), 4 + Named(L"comp_3_5")->GetWidth() + 4);
    EXPECT_EQ(wide->GetBoundsRect(), Bounds(narrow->GetLeft(), 8 + narrow->GetHeight(), 80, narrow->GetHeight()));
    // comp_3_3 is the unit of the narrow line, yet it stands behind the wider control, because
    // units share a column.
    EXPECT_EQ(Named(L"comp_3_3")->GetLeft(), wide->GetBoundsRect().right + 4);
    EXPECT_EQ(manager.getLines().GetHeight(), 2 * narrow->GetHeight() + 4);

    // With -1 the units have no common column: this one follows its own edit, 60 wide, and lands
    // at 214.
    manager.SetLayout({.controlLeft = 150, .unitLeft = -1}, 9, 0);
    EXPECT_EQ(Named(L"comp_3_3")->GetLeft(), 150 + 60 + 4);
}

TEST_F(ControlLines, EditsAreSizedByWidthLengthOrType)
{
    // A given width comes first, then the length, and last the type. The length of 10 serves to
    // size a date edit and does not limit its input, so the maximum stays 0.
    auto* fixed = static_cast<TCTL_Edit*>(AddEdit(manager, kEVT_Date, 10, 120));
    EXPECT_EQ(fixed->GetWidth(), 120);
    EXPECT_EQ(fixed->GetMaxLength(), 0);
    EXPECT_EQ(AddEdit(manager, kEVT_Date, 10)->GetWidth(), 10 * form->GetCanvas()->TextWidth(L"0") + 8);
    // One digit and the margin of 8 would be too narrow to use, so 25 is the least width.
    EXPECT_EQ(AddEdit(manager, kEVT_Date, 1)->GetWidth(), 25);
    EXPECT_EQ(AddEdit(manager, kEVT_String)->GetWidth(), 400);
}

TEST_F(ControlLines, ValuesAreConvertedByKind)
{
    // These are the indexes of the lines in the order in which they are added below.
    enum { kInt, kFloat, kTime, kBox, kGrayBox, kCombo };
    for (const EEditValueType type : {kEVT_Int, kEVT_Float, kEVT_Time})
        AddEdit(manager, type);
    manager.AddCheckBox(L"", false);
    manager.AddCheckBox(L"", true);
    manager.AddComboBox(csDropDownList, L"", L"a\r\nb", 0, L"", 0);
    // A time edit shows 0.5 as a time, 2 as a date and 2.75 as both, and gives Null when it is
    // empty. A check box without a gray state turns 2 into 1, while one that has it keeps the 2.
    const struct {
        int line;
        Variant given, read;
    } cases[] = {{kInt, L"12", 12},    {kInt, Null(), Null()},
                 {kFloat, 1.5, 1.5},   {kTime, 0.5, System::TimeToStr(0.5)},
                 {kTime, L"", Null()}, {kTime, 2, System::DateToStr(2.0)},
                 {kBox, 2, 1},         {kGrayBox, 2, 2},
                 {kGrayBox, true, 1},  {kGrayBox, false, 0},
                 {kCombo, 1, 1},       {kTime, TDateTime(2.75), System::DateTimeToStr(2.75)}};
    for (const auto& each : cases) {
        manager.SetValue(each.line, each.given);
        const Variant read = manager.GetValue(each.line);
        // The types are compared too, since variants of different types can be equal, as 12 and
        // "12" are. The pointer difference prints the number of the failing case.
        EXPECT_TRUE(read.Type() == each.read.Type() && read == each.read) << &each - cases;
    }

    EXPECT_TRUE(manager.GetExtraCheckBoxValue(kCombo).IsNull());
    manager.MakeExtraCheckBox(true);
    manager.SetExtraCheckBoxValue(kCombo, true);
    EXPECT_EQ(static_cast<int>(manager.GetExtraCheckBoxValue(kCombo)), 1);
}

TEST_F(ControlLines, AComboBoxKeepsItsItemsAndNeedsNoForm)
{
    const auto panel = MakeComponent<TPanel>(nullptr);
    CControlLineManager lines(panel.get());
    auto* box = static_cast<TComboBox*>(lines.AddComboBox(csDropDownList, L"", L"a\r\nb", 1, L"", 50));
    // A drop-down list can show nothing but its items, so an unknown text has to become one.
    lines.SetText(0, L"c");
    lines.CalcLayout(0, 0);
    EXPECT_EQ(box->GetItems()->GetCommaText(), L"a,b,c");
    EXPECT_EQ(lines.GetText(0), L"c");
    EXPECT_EQ(box->GetWidth(), 180);
}

TEST_F(ControlLines, AComboBoxTellsItemsApartByTheirLetterCase)
{
    for (int line = 0; const TComboBoxStyle style : {csDropDown, csDropDownList}) {
        manager.AddComboBox(style, L"", L"mV\r\nMV", 0, L"", 0);
        // "MV" must find the second item and not stop at "mV". "mv" matches neither and is
        // appended, hence the index 2.
        for (const auto& [text, index] : {std::pair(L"MV", 1), std::pair(L"mv", 2)}) {
            manager.SetText(line, text);
            EXPECT_EQ(manager.GetText(line), text);
            EXPECT_EQ(static_cast<int>(manager.GetValue(line)), index);
        }
        ++line;
    }
}

TEST_F(ControlLines, WrongUseRaises)
{
    // 7 is no kind of line, so no line is made, and the extra check box after it finds none to
    // join.
    EXPECT_EQ(manager.Add(L"", static_cast<EContolLineType>(7), kEVT_None, 0, L"", 0), nullptr);
    EXPECT_THROW(manager.MakeExtraCheckBox(false), EListError);
    manager.AddCheckBox(L"");
    manager.AddCheckBox(L"");
    EXPECT_THROW(manager.GetValue(2), EListError);
    CVariants values;
    values.push_back(1);
    EXPECT_THROW(manager.getLines().SetValues(values), EListError);
    EXPECT_EQ(static_cast<int>(manager.GetValue(0)), 0);

    // The label takes a name that the manager is about to give. That is reported in a message, and
    // the layout still goes on to the next component.
    Add<TLabel>()->SetName(L"comp_0_1");
    ExpectMessage(L"comp_0_1");
    manager.CalcLayout(0, 0);
    EXPECT_TRUE(Named(L"comp_0_2")->GetVisible());
}

TEST_F(ControlLines, RadioLinesShareOneValueWithAndWithoutGrid)
{
    form->SetBounds(0, 0, 520, 480);
    CControlLineManager grid(form.get(), 2, 5);
    AddEveryKind(manager);
    AddEveryKind(grid);
    // The numbers 1 and 2 keep the names of both managers apart on one form. The grid starts where
    // the first layout ends.
    grid.CalcLayout(2, manager.CalcLayout(1, 4));
    form->Show();
    SaveScreenshot(form.get(), L"control_lines");

    for (CControlLineManager* each : {&manager, &grid}) {
        CControlLineManager::CContolLines& lines = each->getLines();
        CVariants values;
        lines.GetValues(values);
        ASSERT_EQ(values.size(), 9u);
        EXPECT_EQ(static_cast<int>(values[6]), 1);
        values[6] = 0;
        values[7] = 0;
        lines.SetValues(values);
        EXPECT_EQ(each->GetText(8), L"6");
        EXPECT_TRUE(each->GetValue(6) && !each->GetValue(7));
        ClickControl(lines[7].getControl());
        EXPECT_EQ(lines.GetRadioValue(), 1);

        // Past the first edit of the next line.
        static_cast<TWinControl*>(lines[2].getControl())->SetFocus();
        PressKey(VK_TAB);
        PressKey(VK_TAB);
        EXPECT_EQ(form->GetActiveControl(), lines[3].getControl());
    }
}

TEST_F(ControlLines, AGridFitsItsColumnsAndCanBeFilledAgain)
{
    CControlLineManager grid(form.get(), 2, 2);
    // The second round has to give the same numbers, so Clear must leave nothing of the first
    // behind.
    for (int round = 0; round < 2; ++round) {
        grid.Clear();
        const TControl* heading = grid.AddColumnLabel(L"H", {}, kKeepColor);
        const TControl* right = grid.AddEdit(L"", kEVT_Int, 0, L"", 0, 0, L"", 50);
        const TControl* left = grid.AddEdit(L"", kEVT_Int, 0, L"", 0, 0, L"", 100);
        // Lines fill the grid row by row, so three of them take two rows. Columns are 12 wider
        // than their widest control, 112 and 62, and with 4 more the grid is 178 wide. Two rows of
        // 31 and 4 make it 66 high.
        EXPECT_EQ(grid.CalcLayout(0, 10), 10 + 66 + 4);
        EXPECT_EQ(heading->GetBoundsRect(), Bounds(0, 0, 112, 31));
        EXPECT_EQ(right->GetParent()->GetBoundsRect(), Bounds(112, 0, 62, 31));
        EXPECT_EQ(left->GetParent()->GetBoundsRect(), Bounds(0, 31, 112, 31));
        EXPECT_EQ(heading->GetParent()->GetBoundsRect(), Bounds(0, 10, 178, 66));
    }
}
