#pragma once

#include "platform/data/controls/data_grid.h"

namespace System {

/// A column whose head has the grid's title font until its own is changed.
class FRAMEWORK_API TColumn : public TGridColumn {
    DECLARE_CLASS(TColumn, TGridColumn)

    explicit TColumn(TComponent* owner);
    TFont* GetTitleFont() { return &fTitleFont; }

private:
    friend class TCustomDBGrid;
    void TitleFontChanged(TObject*) { fOwnTitleFont = true; }

    TFont fTitleFont;
    bool fOwnTitleFont = false;
};

/// A data grid whose heads have fonts in the place of a style. A change of these shows with the next Refresh().
class FRAMEWORK_API TCustomDBGrid : public TDataGrid {
    DECLARE_CLASS(TCustomDBGrid, TDataGrid)

    using TDataGrid::TDataGrid;
    TFont* GetTitleFont() { return &fTitleFont; }
    std::vector<TColumn*> GetColumns() const;

protected:
    const TFont* HeaderFont(const TGridColumn* column) override;

private:
    TFont fTitleFont;
};

class FRAMEWORK_API TDBGrid : public TCustomDBGrid {
    DECLARE_CLASS(TDBGrid, TCustomDBGrid)
    using TCustomDBGrid::TCustomDBGrid;
};

} // namespace System
