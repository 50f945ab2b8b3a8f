/*
 * Searches a string grid by walking from cell to cell along the rows and wrapping at the edges.
 * Execute() and Repeat() settle where the pass starts, DoFind() picks the direction and handles
 * failure, and Find() walks with the step method it is given. The start cell marks the end of the
 * pass; the last cell tells Repeat() whether the cursor has moved meanwhile.
 */
#include "ui/search/grid_cell_search.h"

namespace BTL {

CGridCellSearch::CGridCellSearch(TStringGrid* searched) : grid(searched) {}

bool CGridCellSearch::Execute()
{
    if (!request.Ask())
        return false;
    SetStartColRow();
    return DoFind(false);
}

bool CGridCellSearch::Repeat()
{
    if (!request.WasConfirmed())
        return Execute();
    if (grid->GetCol() != lastCol || grid->GetRow() != lastRow)
        SetStartColRow();
    return DoFind(true);
}

void CGridCellSearch::SetStartColRow()
{
    // With one fixed column, a cursor in column 0 starts the pass in column 1.
    startCol = std::max(grid->GetCol(), grid->GetFixedCols());
    startRow = std::max(grid->GetRow(), grid->GetFixedRows());
}

bool CGridCellSearch::DoFind(bool again)
{
    const bool found = request.IsForward() ? DoFindDown(again) : DoFindUp(again);
    if (!found) {
        // After a failure the cursor goes back to where the pass began, if the grid has that cell.
        if (IsDataCell(startCol, startRow))
            Select(startCol, startRow);
        request.ReportNotFound();
    }
    lastCol = grid->GetCol();
    lastRow = grid->GetRow();
    return found;
}

bool CGridCellSearch::DoFindDown(bool /*again*/)
{
    return Find(&CGridCellSearch::NextCellDown);
}

bool CGridCellSearch::DoFindUp(bool /*again*/)
{
    return Find(&CGridCellSearch::NextCellUp);
}

bool CGridCellSearch::Find(void (CGridCellSearch::*step)(int&, int&) const)
{
    int col = grid->GetCol();
    int row = grid->GetRow();
    // The walk ends only at a start cell that it can reach, and the grid may have shrunk since that was set.
    const bool onDataCell = IsDataCell(col, row);
    if (!onDataCell || !IsDataCell(startCol, startRow))
        SetStartColRow();
    // A grid with nothing but heads has no start cell, so nothing is tested.
    if (!IsDataCell(startCol, startRow))
        return false;

    // Coming from the heads, the start cell is one that the user has not been at yet.
    if (!onDataCell) {
        col = startCol;
        row = startRow;
    }
    for (bool found = !onDataCell && TestCell(col, row); !found; found = TestCell(col, row)) {
        (this->*step)(col, row);
        // Arrival at the start cell ends the walk without testing it; with a single data cell that
        // is after one step.
        if (col == startCol && row == startRow)
            return false;
    }
    Select(col, row);
    return true;
}

void CGridCellSearch::NextCellDown(int& col, int& row) const
{
    // With 4 columns, 3 rows and one fixed of each, (3,1) goes to (1,2), and the last cell (3,2)
    // to (1,1).
    if (++col < grid->GetColCount())
        return;
    col = grid->GetFixedCols();
    if (++row >= grid->GetRowCount())
        row = grid->GetFixedRows();
}

void CGridCellSearch::NextCellUp(int& col, int& row) const
{
    if (--col >= grid->GetFixedCols())
        return;
    col = grid->GetColCount() - 1;
    if (--row < grid->GetFixedRows())
        row = grid->GetRowCount() - 1;
}

bool CGridCellSearch::TestCell(int col, int row) const
{
    return request.Matches(grid->GetCell(col, row));
}

bool CGridCellSearch::IsDataCell(int col, int row) const
{
    return col >= grid->GetFixedCols() && col < grid->GetColCount() && row >= grid->GetFixedRows() &&
           row < grid->GetRowCount();
}

void CGridCellSearch::Select(int col, int row)
{
    grid->SetRow(row);
    grid->SetCol(col);
}

} // namespace BTL
