#pragma once

#include "platform/forms/controls/win_control.h"

#include <map>

namespace System {

PUBLISHED_ENUM(TGridOption, goRowSelect)
using TGridOptions = Set<TGridOption>;

/// Cells that the owner draws, of which the first columns and rows are fixed heads. It starts with five columns and
/// rows, one of each fixed. An index outside the grid raises EListError.
class FRAMEWORK_API TDrawGrid : public TCustomControl {
    DECLARE_CLASS(TDrawGrid, TCustomControl)

    explicit TDrawGrid(TComponent* owner);

    int GetColCount() const { return fColumns.Count(); }
    void SetColCount(int count) { SetCount(fColumns, count); }
    int GetRowCount() const { return fRows.Count(); }
    void SetRowCount(int count) { SetCount(fRows, count); }
    int GetFixedCols() const { return fColumns.fixed; }
    void SetFixedCols(int count) { SetFixed(fColumns, count); }
    int GetFixedRows() const { return fRows.fixed; }
    void SetFixedRows(int count) { SetFixed(fRows, count); }
    int GetColWidth(int column) const;
    void SetColWidth(int column, int width);
    TGridOptions GetOptions() const { return fOptions; }
    void SetOptions(TGridOptions options) { SetAndRepaint(fOptions, options); }

    /// The current cell, which is scrolled into view; -1 for none. Only code can move it among the heads.
    int GetCol() const { return fColumns.current; }
    void SetCol(int column) { SetCurrent(fColumns, column); }
    int GetRow() const { return fRows.current; }
    void SetRow(int row) { SetCurrent(fRows, row); }

    void Dispatch(TMessage& message) override;

    /// The cell's background is painted, and the canvas has the colours for its contents.
    Closure<void(TObject* sender, int column, int row, const TRect& rect)> OnDrawCell;

protected:
    virtual void DrawCell(int column, int row, const TRect& rect) { OnDrawCell(this, column, row, rect); }
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Paint() override;
    bool WantsKey(WORD key) const override { return key >= VK_LEFT && key <= VK_DOWN; }
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    /// The columns or the rows.
    struct Axis {
        struct Span {
            int index;
            int start;
            int end;
        };

        int Count() const { return static_cast<int>(sizes.size()); }
        /// Those that are in view, also in part.
        std::vector<Span> Shown(int room) const;
        /// The lowest `first` with which `last` is in full view.
        int FirstToShow(int last, int room) const;

        int scrollBar;
        int defaultSize;
        std::vector<int> sizes = std::vector<int>(5, defaultSize);
        int fixed = 1;
        int first = 1; // In view behind the fixed ones.
        int current = 1;
    };

    int RoomOf(const Axis& axis);
    int PageOf(const Axis& axis);
    void SetCount(Axis& axis, int count);
    void SetFixed(Axis& axis, int count);
    void SetCurrent(Axis& axis, int index);
    void MoveBy(Axis& axis, int steps);
    void ScrollTo(Axis& axis, int first);
    void HandleScroll(Axis& axis, WORD request);
    void UpdateScrollBars();
    void PaintCell(int column, int row, const TRect& rect);

    Axis fColumns{SB_HORZ, Scaled(64)};
    Axis fRows{SB_VERT, Scaled(24)};
    TGridOptions fOptions;
};

/// A grid of texts. Those of cells outside its present size are kept.
class FRAMEWORK_API TStringGrid : public TDrawGrid {
    DECLARE_CLASS(TStringGrid, TDrawGrid)

    using TDrawGrid::TDrawGrid;
    UnicodeString GetCell(int column, int row) const;
    void SetCell(int column, int row, const UnicodeString& text);

protected:
    void DrawCell(int column, int row, const TRect& rect) override;

private:
    std::map<std::pair<int, int>, UnicodeString> fCells;
};

} // namespace System
