#pragma once

#include "foundation/containers/variant_vector.h"
#include "platform/forms/controls/combo_box.h"
#include "platform/forms/controls/grid_panel.h"
#include "platform/forms/form.h"
#include "ui/control_lines/line_layout.h"
#include "ui/controls/edit_extension.h"

namespace BTL {

enum EContolLineType : int { kCLT_Label, kCLT_Edit, kCLT_CheckBox, kCLT_Radio, kCLT_ComboBox, kCLT_DropDownList };

/// Builds an input form at run time, line by line. The controls stay hidden until the layout is made. The manager must
/// go before its parent does. An index outside the lines raises EListError.
class BTL_API CControlLineManager {
public:
    class AContolLine;

    /// Owns the lines, in the order they were added. `start` and `step` choose the lines of one column of a grid.
    class BTL_API CContolLines {
    public:
        CContolLines();
        ~CContolLines();

        void Add(std::unique_ptr<AContolLine> line);
        int GetCount() const { return static_cast<int>(fLines.size()); }
        AContolLine& operator[](int index) const;
        void Clear();

        void SetReadOnly(bool readOnly);
        void SetVisible(bool visible);
        void SetTabOrder();
        void SetLayout(CLineLayout& layout);
        void SetLayout(int start, CGridLayout& layout);
        /// "comp_<index>_<n>", unless the first line has a name. An error is shown, and the next line is named.
        void SetComponentNames(int index);

        // These raise their results to the widths that they find.
        void MaxWidths(int& captionWidth, int& controlWidth) const;
        void MaxWidthsCol(int start, int step, int& captionWidth, int& controlWidth) const;
        void MaxCellWidth(int start, int step, int& width);
        /// From the highest main control to the lowest; 0 without lines.
        int GetHeight() const;

        /// The number of the checked one among the radio lines, or -1.
        int GetRadioValue() const;
        void SetRadioValue(int value);
        // One value for each line, except that the radio lines share one, in the place of the first.
        void AddValuesTo(CVariants& values);
        void GetValues(CVariants& values);
        /// Raises EListError, and changes nothing, when there are too few.
        void SetValues(const CVariants& values);

    private:
        std::vector<AContolLine*> Column(int start, int step) const;
        std::vector<AContolLine*> RadioLines() const;
        std::vector<AContolLine*> ValueLines() const;

        std::vector<std::unique_ptr<AContolLine>> fLines;
    };

    /// `parent` must be a windowed control.
    explicit CControlLineManager(TComponent* parent);
    /// The lines fill the cells of a grid, in reading order.
    CControlLineManager(TComponent* parent, int columns, int rows);
    ~CControlLineManager();

    /// The container for a new line: the parent, or a new cell.
    TWinControl* GetOwner();
    void Clear();
    CContolLines& getLines() { return lines; }

    // These give the line's main control. A width or a length of 0 is chosen by the line.

    /// `text` is the unit of an edit, and the items of a combo box. Null for a kind that is unknown.
    TControl* Add(const UnicodeString& caption, EContolLineType kind, EEditValueType valueType, int maxLength,
                  const UnicodeString& text, int width);
    TControl* AddCheckBox(const UnicodeString& caption);
    TControl* AddCheckBox(const UnicodeString& caption, bool allowGrayed);
    TControl* AddRadio(const UnicodeString& caption);
    TControl* AddLabel(const UnicodeString& caption);
    TControl* AddLabel(const UnicodeString& caption, TFontStyles style, TColor color);
    TControl* AddLabel(const UnicodeString& caption, const Variant& value);
    /// In a grid the cell itself shows the caption.
    TControl* AddColumnLabel(const UnicodeString& caption, TFontStyles style, TColor color);
    /// The maximum comes first.
    TControl* AddEdit(const UnicodeString& caption, EEditValueType type, int maxLength, const UnicodeString& text,
                      double maxValue, double minValue, const UnicodeString& unitText, int width);
    /// `items` has one item to a line. The width is that of the items, whatever is passed.
    TControl* AddComboBox(TComboBoxStyle style, const UnicodeString& caption, const UnicodeString& items, int itemIndex,
                          const UnicodeString& unitText, int width);

    // The same, with an edit in the place of the caption.
    TControl* AddCheckBox2(bool allowGrayed, int maxLength, int width, const UnicodeString& unitText);
    TControl* AddEdit2(int firstMaxLength, int firstWidth, EEditValueType type, int maxLength,
                       const UnicodeString& text, double maxValue, double minValue, const UnicodeString& unitText,
                       int width);
    TControl* AddComboBox2(TComboBoxStyle style, int firstMaxLength, int firstWidth, const UnicodeString& items,
                           int itemIndex, const UnicodeString& unitText, int width);

    /// In front of the line that was added last.
    void MakeExtraCheckBox(bool allowGrayed);

    // These name, order, place and show the lines, and give the y coordinate below them.
    int SetLayout(const CLineLayout& newLayout, int namesIndex, int top);
    int CalcLayout(int namesIndex, int top);

    void SetHint(int index, const UnicodeString& hint) const;
    /// For the line that was added last.
    void SetHint(const UnicodeString& hint) const;
    void SetCaption(int index, const UnicodeString& caption);
    UnicodeString GetCaption(int index) const;
    void SetValue(int index, const Variant& value);
    Variant GetValue(int index) const;
    void SetText(int index, const UnicodeString& text);
    UnicodeString GetText(int index) const;
    void SetExtraCheckBoxValue(int index, const Variant& value);
    Variant GetExtraCheckBoxValue(int index);
    /// Focuses the first line, where that is possible.
    void FocusControl(TForm* form);

private:
    template <typename Line, typename... Arguments>
    TControl* AddLine(const Arguments&... arguments);
    CLineLayout ColumnLayout(int column, int columns) const;
    int LayOutGrid(int top);

    TWinControl* parent;
    TWinControl* container = nullptr;
    std::unique_ptr<TGridPanel> grid;
    CContolLines lines;
    CLineLayout layout;
};

} // namespace BTL
