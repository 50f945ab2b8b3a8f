#pragma once

#include "platform/forms/controls/grids.h"
#include "ui/search/find_request.h"

namespace BTL {

/// Find and find-next over the cells of a grid, without its heads. A match becomes the current cell. A pass goes once
/// around the grid; back at the cell where it began it ends, and tells the user that nothing more was found.
class BTL_API CGridCellSearch {
public:
    explicit CGridCellSearch(TStringGrid* searched);

    /// Asks the user, and begins a pass behind the current cell.
    bool Execute();
    /// Goes on, or begins a new pass when the current cell was moved. Asks the user until there has been a search.
    bool Repeat();

    void SetStartColRow();
    // A first search and a repeated one alike begin with the next cell.
    bool DoFind(bool again);
    bool DoFindDown(bool again);
    bool DoFindUp(bool again);
    void NextCellDown(int& col, int& row) const;
    void NextCellUp(int& col, int& row) const;
    bool TestCell(int col, int row) const;

private:
    bool IsDataCell(int col, int row) const;
    bool Find(void (CGridCellSearch::*step)(int&, int&) const);
    void Select(int col, int row);

    TStringGrid* grid;
    CFindRequest request;
    int startCol = -1;
    int startRow = -1;
    int lastCol = -1;
    int lastRow = -1;
};

} // namespace BTL
