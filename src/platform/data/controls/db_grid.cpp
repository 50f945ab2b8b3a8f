#include "platform/data/controls/db_grid.h"

namespace System {

DEFINE_CLASS(TColumn)
{
    PUBLISH_PART(TitleFont);
}

TColumn::TColumn(TComponent* owner) : TGridColumn(owner)
{
    fTitleFont.OnChange = Bind<&TColumn::TitleFontChanged>(this);
}

DEFINE_CLASS(TCustomDBGrid)
{
    PUBLISH_PART(TitleFont);
}

std::vector<TColumn*> TCustomDBGrid::GetColumns() const
{
    std::vector<TColumn*> columns;
    for (TGridColumn* each : AllColumns())
        if (auto* column = dynamic_cast<TColumn*>(each))
            columns.push_back(column);
    return columns;
}

const TFont* TCustomDBGrid::HeaderFont(const TGridColumn* column)
{
    const auto* titled = dynamic_cast<const TColumn*>(column);
    return titled && titled->fOwnTitleFont ? &titled->fTitleFont : &fTitleFont;
}

DEFINE_CLASS(TDBGrid) {}

} // namespace System
