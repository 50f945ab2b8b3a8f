#pragma once

#include "platform/data/data_set.h"
#include "platform/forms/controls/win_control.h"

#include <set>

namespace System {

class TDataGrid;

/// How a grid's heads or some of its rows look.
class FRAMEWORK_API TGridStyle : public TComponent {
    DECLARE_CLASS(TGridStyle, TComponent)

    using TComponent::TComponent;
    TColor GetColor() const { return fColor; }
    void SetColor(TColor color) { fColor = color; }
    /// Rows take only its colour.
    TFont* GetFont() { return &fFont; }

private:
    TColor fColor = clWindow;
    TFont fFont;
};

/// Shows the first field of its name. A design declares it inside its grid.
class FRAMEWORK_API TGridColumn : public TComponent {
    DECLARE_CLASS(TGridColumn, TComponent)

    using TComponent::TComponent;
    ~TGridColumn() override;

    void SetGrid(TDataGrid* grid);
    UnicodeString GetFieldName() const { return fFieldName; }
    void SetFieldName(const UnicodeString& name);
    UnicodeString GetCaption() const { return fCaption; }
    void SetCaption(const UnicodeString& caption);
    bool GetVisible() const { return fVisible; }
    void SetVisible(bool visible);

protected:
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TDataGrid;

    template <typename T>
    void Change(T& member, const T& value);

    TDataGrid* fGrid = nullptr;
    UnicodeString fFieldName;
    UnicodeString fCaption;
    bool fVisible = true;
    std::optional<int> fUserWidth;
};

/// Shows a data set's records, read-only, and reads only those that are in view. The row with the focus is the current
/// record. A click on a head sorts the rows, never the data set, so a row's number need not be its record's.
///
/// Columns fit their contents until the user resizes them. When the records change, only the current one is selected,
/// unless the grid has key fields: then the records that were selected, and the current one, stay so wherever they
/// are still shown. A selected row is filled with the selection's colour while the grid has the focus; otherwise, and
/// when its row has a style, it keeps its colours and is framed in the selection's colour.
class FRAMEWORK_API TDataGrid : public TWinControl {
    DECLARE_CLASS(TDataGrid, TWinControl)

    explicit TDataGrid(TComponent* owner);
    ~TDataGrid() override;

    TDataSource* GetDataSource() const { return fLink.GetDataSource(); }
    void SetDataSource(TDataSource* source) { fLink.SetDataSource(source); }
    /// Null while there is none that is open.
    TDataSet* GetDataSet() const { return fLink.GetDataSet(); }
    bool GetMultiSelect() const { return fMultiSelect; }
    void SetMultiSelect(bool multiSelect);
    TGridStyle* GetHeaderStyle() const { return fHeaderStyle; }
    void SetHeaderStyle(TGridStyle* style);
    /// The fields, separated by ";", whose values tell a record from the others. Empty for none.
    UnicodeString GetKeyFieldNames() const { return fKeyFieldNames; }
    void SetKeyFieldNames(const UnicodeString& names) { fKeyFieldNames = names; }

    int GetRowCount() const { return static_cast<int>(fRecords.size()); }
    /// -1 without rows.
    int GetFocusedRow() const;
    /// Selects the nearest row that exists, alone, and scrolls to it.
    void SetFocusedRow(int row);
    /// From top to bottom.
    std::vector<int> GetSelectedRecords() const;

    void Dispatch(TMessage& message) override;

    /// Asked when a row is painted; the handler may set a style for it.
    Closure<void(TObject* sender, int record, TGridStyle*& style)> OnGetContentStyle;
    /// The user has selected a row, or taken the selection from one.
    TNotifyEvent OnSelectionChanged;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void ComponentFreed(TComponent* component) override;
    LRESULT Notify(NMHDR& header) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    const std::vector<TGridColumn*>& AllColumns() const { return fColumns; }
    virtual const TFont* HeaderFont(const TGridColumn* column);

private:
    friend class TGridColumn;

    /// A record by the texts of its key fields.
    using RecordKey = std::vector<UnicodeString>;
    struct KeptSelection {
        std::set<RecordKey> selected;
        std::optional<RecordKey> current;
    };

    void DataChanged(TDataEvent event);
    std::vector<const TField*> KeyFields() const;
    RecordKey KeyOf(std::span<const TField* const> keyFields, int record) const;
    void KeepSelection();
    bool RestoreSelection(const KeptSelection& kept);
    void ColumnsChanged();
    const TField* FieldOf(const TGridColumn* column) const;
    UnicodeString CellText(int row, const TGridColumn* column) const;

    void OrderRecords();
    void SortBy(const TGridColumn* column);

    HWND HeaderWindow() const { return reinterpret_cast<HWND>(Send(LVM_GETHEADER)); }
    void ShowColumns();
    void FitColumns();
    void SetRowState(int row, UINT state, UINT mask);
    void ShowSelection(std::span<const int> records);
    void ShowCurrentRecord();
    void RowStateChanged(const NMLISTVIEW& change);
    LPARAM KeyboardMenuPoint();
    LRESULT PaintRow(NMLVCUSTOMDRAW& draw);
    void FrameRow(HDC context, int row);
    LRESULT PaintHead(const NMCUSTOMDRAW& draw);

    TDataLink fLink;
    std::vector<TGridColumn*> fColumns;
    std::vector<TGridColumn*> fShownColumns;
    std::vector<int> fRecords; // By row.
    std::vector<int> fRows;    // By record.
    const TGridColumn* fSortColumn = nullptr;
    TGridStyle* fHeaderStyle = nullptr;
    UnicodeString fKeyFieldNames;
    std::optional<KeptSelection> fKept; // From before the records changed, until the grid is told that they have.
    UnicodeString fCellText;            // The window reads it after its request has been answered.
    bool fDescending = false;
    bool fMultiSelect = false;
    bool fUpdating = false; // What the window reports meanwhile is not the user's doing.
};

} // namespace System
