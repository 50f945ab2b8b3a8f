/*
 * Builds the rows of a form and lays them out, either below each other or, with a grid panel, one
 * to a cell. The adding methods come down to AddLine(), which obtains a container and creates the
 * line's controls in it, hidden. Once the lines are there, SetLayout() or CalcLayout() names them,
 * numbers their tab positions, fits the columns to the widest lines, places the lines and shows
 * them. Values are exchanged by line index or as one list, in which all radio lines share a single
 * entry. Lines must be destroyed before the containers their controls lie in, which Clear() sees
 * to.
 */
#include "ui/control_lines/control_line_manager.h"

#include "platform/forms/application.h"
#include "platform/forms/components/list_access.h"
#include "platform/forms/controls/shape.h"
#include "ui/control_lines/control_lines.h"

namespace BTL {
namespace {

// Unscaled. The constructor derives the grid's height from it and LayOutGrid() the height of the
// rows, so both must use the same value.
constexpr int kRowHeight = 31;
constexpr int kGridFrame = 4;

using AContolLine = CControlLineManager::AContolLine;
using CContolLines = CControlLineManager::CContolLines;

// Makes the panel that holds one line. The grid is its parent but not its owner: it belongs to the
// grid's owner, while the frame belongs to the panel. The clear brush leaves only the frame's
// outline to be drawn.
TPanel* AddCell(TGridPanel& grid)
{
    auto* cell = NewComponent<TPanel>(grid.GetOwner());
    cell->SetBevelOuter(bvNone);
    cell->SetAlign(alClient);
    cell->SetParent(&grid);

    auto* frame = NewComponent<TShape>(cell);
    frame->GetBrush()->SetStyle(bsClear);
    frame->GetPen()->SetWidth(0);
    frame->GetPen()->SetMode(pmNotXor);
    frame->SetAlign(alClient);
    frame->SetParent(cell);
    return cell;
}

} // namespace

CContolLines::CContolLines() = default;
CContolLines::~CContolLines() = default;

void CContolLines::Add(std::unique_ptr<AContolLine> line)
{
    fLines.push_back(std::move(line));
}

AContolLine& CContolLines::operator[](int index) const
{
    return *fLines[CheckedIndex(index, fLines.size())];
}

void CContolLines::Clear()
{
    fLines.clear();
}

std::vector<AContolLine*> CContolLines::Column(int start, int step) const
{
    std::vector<AContolLine*> column;
    for (int index = start; index < GetCount(); index += std::max(step, 1))
        column.push_back(&(*this)[index]);
    return column;
}

void CContolLines::SetReadOnly(bool readOnly)
{
    for (const auto& line : fLines)
        line->SetReadOnly(readOnly);
}

void CContolLines::SetVisible(bool visible)
{
    for (const auto& line : fLines)
        line->SetVisible(visible);
}

void CContolLines::SetTabOrder()
{
    // One counter runs through all lines, so the tab order continues from line to line.
    for (int counter = 0; const auto& line : fLines)
        line->SetTabOrder(counter);
}

void CContolLines::SetLayout(CLineLayout& layout)
{
    for (const auto& line : fLines)
        line->SetLayout(layout);
}

void CContolLines::SetLayout(int start, CGridLayout& layout)
{
    for (AContolLine* line : Column(start, layout.columns))
        line->SetLayout(layout);
}

void CContolLines::SetComponentNames(int index)
{
    // A name on the first main control marks the whole list as named, so repeated layouts do not
    // rename anything. After Clear(), new lines are named again.
    if (fLines.empty() || !fLines.front()->getControl()->GetName().IsEmpty())
        return;
    for (int counter = 0; const auto& line : fLines) {
        // A line that fails is reported and the others still get their names. Without an
        // application object there is nobody to report to, so the exception goes to the caller.
        try {
            line->SetComponentNames(index, counter);
        } catch (const Exception& error) {
            if (!Application)
                throw;
            Application->ShowException(error);
        }
    }
}

void CContolLines::MaxWidths(int& captionWidth, int& controlWidth) const
{
    MaxWidthsCol(0, 1, captionWidth, controlWidth);
}

// The widths are only ever raised, so the caller must initialise them, usually to 0. An empty
// column leaves them as they are.
void CContolLines::MaxWidthsCol(int start, int step, int& captionWidth, int& controlWidth) const
{
    for (AContolLine* line : Column(start, step)) {
        captionWidth = std::max(captionWidth, line->GetWidth(AContolLine::kCaptionPart));
        controlWidth = std::max(controlWidth, line->GetWidth(AContolLine::kControlPart));
    }
}

// Call this after the column has been laid out, as a cell's width comes from the bounds of its
// controls.
void CContolLines::MaxCellWidth(int start, int step, int& width)
{
    for (AContolLine* line : Column(start, step))
        width = std::max(width, line->GetCellWidth());
}

int CContolLines::GetHeight() const
{
    TRect span;
    for (const auto& line : fLines) {
        const TRect bounds = line->getControl()->GetBoundsRect();
        // UnionRect() ignores empty rectangles. The fixed width of 1 therefore keeps a control of
        // width 0 in the count, and the empty `span` at the start does not pull the top to 0.
        // Controls at 10 to 31 and 34 to 55 give 10 to 55, a height of 45.
        const TRect rows(0, bounds.top, 1, bounds.bottom);
        UnionRect(&span, &span, &rows);
    }
    return span.Height();
}

std::vector<AContolLine*> CContolLines::RadioLines() const
{
    std::vector<AContolLine*> radios = Column(0, 1);
    std::erase_if(radios, [](const AContolLine* line) { return !line->IsRadio(); });
    return radios;
}

/// The first radio line stands for them all.
std::vector<AContolLine*> CContolLines::ValueLines() const
{
    // exchange() returns the old flag: false for the first radio line, which is kept, and true for
    // the later ones, which are dropped. An edit, two radio lines and a check box thus give three
    // entries.
    std::vector<AContolLine*> valued;
    for (bool metRadio = false; const auto& line : fLines)
        if (!line->IsRadio() || !std::exchange(metRadio, true))
            valued.push_back(line.get());
    return valued;
}

// The result counts radio lines only, not all lines: with an edit in front, the first radio line
// is still 0. -1 means that none is checked.
int CContolLines::GetRadioValue() const
{
    for (int index = 0; AContolLine * line : RadioLines()) {
        if (static_cast<int>(line->GetValue()) != 0)
            return index;
        ++index;
    }
    return -1;
}

void CContolLines::SetRadioValue(int value)
{
    // A value out of range changes nothing. That includes the -1 from GetRadioValue(), which
    // therefore does not uncheck a button.
    if (const std::vector<AContolLine*> radios = RadioLines(); value >= 0 && value < std::ssize(radios))
        radios[value]->SetValue(true);
}

// Appends to what the list already holds; GetValues() is the variant that starts afresh.
void CContolLines::AddValuesTo(CVariants& values)
{
    for (AContolLine* line : ValueLines())
        values.push_back(line->IsRadio() ? Variant(GetRadioValue()) : line->GetValue());
}

void CContolLines::GetValues(CVariants& values)
{
    values.clear();
    AddValuesTo(values);
}

void CContolLines::SetValues(const CVariants& values)
{
    const std::vector<AContolLine*> valued = ValueLines();
    // Checked before the first line is touched, so a list that is too short changes no line.
    // Surplus values are ignored.
    if (values.size() < valued.size())
        throw EListError(L"The lines need " + IntToStr(valued.size()) + L" values, not " + IntToStr(values.size()));
    // The entries follow ValueLines(). For an edit, three radio lines and a check box, the values
    // "abc", 2 and true fill the edit, check the third radio button and tick the box.
    for (auto value = values.begin(); AContolLine * line : valued) {
        if (line->IsRadio())
            SetRadioValue(static_cast<int>(*value));
        else
            line->SetValue(*value);
        ++value;
    }
}

CControlLineManager::CControlLineManager(TComponent* parentControl) : parent(AsContainer(parentControl)) {}

CControlLineManager::CControlLineManager(TComponent* parentControl, int columns, int rows)
    : CControlLineManager(parentControl)
{
    // Raised to 1 before the height is computed from it. Unscaled, 3 rows give 3 * 31 + 4 = 97.
    rows = std::max(rows, 1);
    grid = MakeComponent<TGridPanel>(parent);
    grid->SetBevelOuter(bvNone);
    grid->SetBorderStyle(bsSingle);
    grid->SetBounds(0, 0, parent->GetWidth() - 2, rows * Scaled(kRowHeight) + kGridFrame);
    grid->SetCells(std::max(columns, 1), rows);
    grid->SetParent(parent);
}

CControlLineManager::~CControlLineManager()
{
    Clear();
}

// More than a getter: with a grid, each call adds a new cell. It must run exactly once per line,
// and `container` then remembers the cell for MakeExtraCheckBox().
TWinControl* CControlLineManager::GetOwner()
{
    container = grid ? AddCell(*grid) : parent;
    return container;
}

void CControlLineManager::Clear()
{
    // The lines go first, because they free controls that lie in the cells. Detaching a cell
    // removes it from the grid's list, so the count falls with each pass and the loop ends.
    container = nullptr;
    lines.Clear();
    while (grid && grid->GetControlCount() > 0)
        grid->GetControls().back()->SetParent(nullptr);
}

// Creates the line in a fresh container and returns its main control. The line keeps ownership, so
// the pointer is good only until Clear() or the manager's end.
template <typename Line, typename... Arguments>
TControl* CControlLineManager::AddLine(const Arguments&... arguments)
{
    lines.Add(std::make_unique<Line>(GetOwner(), arguments...));
    return lines[lines.GetCount() - 1].getControl();
}

TControl* CControlLineManager::Add(const UnicodeString& caption, EContolLineType kind, EEditValueType valueType,
                                   int maxLength, const UnicodeString& text, int width)
{
    // Each kind uses only some of the arguments: the value type and the maximum length matter to
    // edits alone, and combo boxes take `text` as their items, with index 0. A kind not listed
    // adds no line and gives null.
    switch (kind) {
    case kCLT_Label: return AddLabel(caption);
    case kCLT_Edit: return AddLine<CEditLine>(caption, valueType, maxLength, text, width);
    case kCLT_CheckBox: return AddCheckBox(caption);
    case kCLT_Radio: return AddRadio(caption);
    case kCLT_ComboBox: return AddLine<CComboBoxLine>(csDropDown, caption, text, 0, UnicodeString(), width);
    case kCLT_DropDownList: return AddLine<CComboBoxLine>(csDropDownList, caption, text, 0, UnicodeString(), width);
    }
    return nullptr;
}

TControl* CControlLineManager::AddCheckBox(const UnicodeString& caption)
{
    return AddCheckBox(caption, false);
}

TControl* CControlLineManager::AddCheckBox(const UnicodeString& caption, bool allowGrayed)
{
    return AddLine<CCheckBoxLine>(caption, allowGrayed);
}

TControl* CControlLineManager::AddCheckBox2(bool allowGrayed, int maxLength, int width, const UnicodeString& unitText)
{
    return AddLine<CCheckBoxLine>(allowGrayed, maxLength, width, unitText);
}

TControl* CControlLineManager::AddRadio(const UnicodeString& caption)
{
    // The cast is unchecked and relies on the main control of a CRadioLine being a TRadioButton.
    auto* button = static_cast<TRadioButton*>(AddLine<CRadioLine>(caption));
    // In a grid each button has a parent of its own.
    button->SetGroupParent(grid.get());
    return button;
}

TControl* CControlLineManager::AddLabel(const UnicodeString& caption)
{
    return AddLabel(caption, Variant(0));
}

TControl* CControlLineManager::AddLabel(const UnicodeString& caption, TFontStyles style, TColor color)
{
    return AddLine<CLabelLine>(caption, style, color, Variant(0));
}

TControl* CControlLineManager::AddLabel(const UnicodeString& caption, const Variant& value)
{
    return AddLine<CLabelLine>(caption, TFontStyles(), kKeepColor, value);
}

TControl* CControlLineManager::AddColumnLabel(const UnicodeString& caption, TFontStyles style, TColor color)
{
    // Only a grid needs the special line; otherwise an ordinary label takes its place.
    return grid ? AddLine<CEmptyLine>(caption, style, color, Variant(0)) : AddLabel(caption, style, color);
}

TControl* CControlLineManager::AddEdit(const UnicodeString& caption, EEditValueType type, int maxLength,
                                       const UnicodeString& text, double maxValue, double minValue,
                                       const UnicodeString& unitText, int width)
{
    return AddLine<CEditLine>(caption, type, maxLength, text, maxValue, minValue, unitText, width);
}

TControl* CControlLineManager::AddEdit2(int firstMaxLength, int firstWidth, EEditValueType type, int maxLength,
                                        const UnicodeString& text, double maxValue, double minValue,
                                        const UnicodeString& unitText, int width)
{
    return AddLine<CEditLine>(firstMaxLength, firstWidth, type, maxLength, text, maxValue, minValue, unitText, width);
}

TControl* CControlLineManager::AddComboBox(TComboBoxStyle style, const UnicodeString& caption,
                                           const UnicodeString& items, int itemIndex, const UnicodeString& unitText,
                                           int /*width*/)
{
    return AddLine<CComboBoxLine>(style, caption, items, itemIndex, unitText, 0);
}

TControl* CControlLineManager::AddComboBox2(TComboBoxStyle style, int firstMaxLength, int firstWidth,
                                            const UnicodeString& items, int itemIndex, const UnicodeString& unitText,
                                            int /*width*/)
{
    return AddLine<CComboBoxLine>(style, firstMaxLength, firstWidth, items, itemIndex, unitText);
}

void CControlLineManager::MakeExtraCheckBox(bool allowGrayed)
{
    // Works on the last line only, since `container` is the one made for that line. Call it right
    // after adding the line and before the layout, which counts the box in the caption width.
    lines[lines.GetCount() - 1].MakeExtraCheckBox(container, allowGrayed);
}

int CControlLineManager::SetLayout(const CLineLayout& newLayout, int namesIndex, int top)
{
    // Hidden while they move; CalcLayout() shows the lines again at its end.
    lines.SetVisible(false);
    layout = newLayout;
    return CalcLayout(namesIndex, top);
}

int CControlLineManager::CalcLayout(int namesIndex, int top)
{
    // Naming can blank a control's text, so it comes before the widths are measured.
    lines.SetComponentNames(namesIndex);
    lines.SetTabOrder();
    if (grid)
        return LayOutGrid(top);

    CLineLayout running = ColumnLayout(0, 1);
    running.top = top;
    lines.SetLayout(running);
    lines.SetVisible(true);
    // The running top already includes the gap after the last line, and one more is added. From
    // top 10, two lines of height 21 with a gap of 3 lead to 34 and 58, and the result is 61.
    return running.top + running.lineGap;
}

/// The manager's layout, with what it leaves open fitted to the lines of one column.
CLineLayout CControlLineManager::ColumnLayout(int column, int columns) const
{
    int captionWidth = 0;
    int controlWidth = 0;
    lines.MaxWidthsCol(column, columns, captionWidth, controlWidth);
    // Only the copy is fitted. The stored layout keeps its kComputed marks, so the next call
    // measures the lines again.
    CLineLayout fitted = layout;
    // With left 8, the widest caption 60 and a gap of 4, controls start at 72, or at 90 if that is
    // the minimum.
    if (fitted.controlLeft == CLineLayout::kComputed)
        fitted.controlLeft = std::max(fitted.left + captionWidth + fitted.captionGap, fitted.minControlLeft);
    // Must follow the step above, as it builds on the final control position: 90 + 120 + 4 = 214
    // for controls up to 120 wide.
    if (fitted.unitLeft == CLineLayout::kComputed)
        fitted.unitLeft = fitted.controlLeft + controlWidth + fitted.unitGap;
    return fitted;
}

int CControlLineManager::LayOutGrid(int top)
{
    const TGridPanel::Updating updating(*grid);
    CGridLayout cells;
    cells.columns = grid->GetColumnCollection()->GetCount();
    cells.rows = grid->GetRowCollection()->GetCount();

    int total = 0;
    for (int column = 0; column < cells.columns; ++column) {
        // Each column is fitted by itself, so a long caption in one does not push the controls of
        // another to the right.
        cells.line = ColumnLayout(column, cells.columns);
        lines.SetLayout(column, cells);
        int width = 0;
        lines.MaxCellWidth(column, cells.columns, width);
        // A column without lines measures 0; it keeps its present width and adds nothing to the
        // total.
        if (width != 0)
            grid->GetColumnCollection()->SetItem(column, {ssAbsolute, width});
        total += width;
    }
    for (int row = 0; row < cells.rows; ++row)
        grid->GetRowCollection()->SetItem(row, {ssAbsolute, Scaled(kRowHeight)});
    // The width now follows the columns, while the height stays as the constructor set it.
    grid->SetBounds(0, top, total + kGridFrame, grid->GetHeight());
    lines.SetVisible(true);
    return top + grid->GetHeight() + layout.lineGap;
}

void CControlLineManager::SetHint(int index, const UnicodeString& hint) const
{
    lines[index].SetHint(hint);
}

void CControlLineManager::SetHint(const UnicodeString& hint) const
{
    // Applies to the line added last, so call it before adding another.
    SetHint(lines.GetCount() - 1, hint);
}

void CControlLineManager::SetCaption(int index, const UnicodeString& caption)
{
    // What happens is up to the line: unless its class overrides them, SetCaption() does nothing
    // and GetCaption() gives an empty text.
    lines[index].SetCaption(caption);
}

UnicodeString CControlLineManager::GetCaption(int index) const
{
    return lines[index].GetCaption();
}

void CControlLineManager::SetValue(int index, const Variant& value)
{
    lines[index].SetValue(value);
}

Variant CControlLineManager::GetValue(int index) const
{
    return lines[index].GetValue();
}

void CControlLineManager::SetText(int index, const UnicodeString& text)
{
    // By default the text goes through the line's SetValue(), and GetText() converts its value
    // back.
    lines[index].SetText(text);
}

UnicodeString CControlLineManager::GetText(int index) const
{
    return lines[index].GetText();
}

void CControlLineManager::SetExtraCheckBoxValue(int index, const Variant& value)
{
    // Does nothing for a line without the extra box, for which the getter gives Null.
    lines[index].SetExtraCheckBoxValue(value);
}

Variant CControlLineManager::GetExtraCheckBoxValue(int index)
{
    return lines[index].GetExtraCheckBoxValue();
}

void CControlLineManager::FocusControl(TForm* form)
{
    if (lines.GetCount() == 0 || !form || !form->GetVisible() || !form->GetEnabled())
        return;
    // Only the first line is tried. If its main control is not windowed or cannot take the focus,
    // the form's active control stays as it is.
    if (auto* first = dynamic_cast<TWinControl*>(lines[0].getControl()); first && first->CanFocus())
        form->SetActiveControl(first);
}

} // namespace BTL
