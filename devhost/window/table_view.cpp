/*
 * Fills a grid from a query and tracks the selected row by its id, so that the selection survives
 * a reload. Load and Select raise the selection event, on which the owner can load whatever
 * depends on the row.
 */
#include "devhost/window/table_view.h"

namespace DevHost {

TableView::TableView(TComponent* owner) : TDataGrid(owner)
{
    SetDataSource(NewComponent<TDataSource>(this));
}

void TableView::Load(Connection& database, const std::string& sql, const Row& parameters)
{
    // Read before the query is replaced, since the id comes from the old rows.
    const std::int64_t selected = GetSelectedId();
    auto query = MakeComponent<Query>(database, sql, parameters);
    query->Open();

    // The id in field 0 gets no column: 4 fields give 3 columns, for fields 1 to 3. Columns from
    // an earlier load are used again.
    fColumns.resize(query->GetFieldCount() - 1);
    for (int field = 1; auto& column : fColumns) {
        if (!column) {
            column = MakeComponent<TGridColumn>(nullptr);
            column->SetGrid(this);
        }
        column->SetFieldName(query->GetField(field++)->GetFieldName());
        column->SetCaption(column->GetFieldName());
    }
    // The grid changes to the new query before the assignment below destroys the old one.
    GetDataSource()->SetDataSet(query.get());
    fQuery = std::move(query);
    // Select raises the event itself when it finds the id. Otherwise it is raised here, for an
    // empty list too.
    if (!Select(selected))
        OnSelectionChanged(this);
}

std::int64_t TableView::GetSelectedId() const
{
    const std::vector<int> selected = GetSelectedRecords();
    return selected.empty() ? 0 : IdOf(selected.front());
}

bool TableView::Select(std::int64_t id)
{
    for (int record = 0; record < GetRowCount(); ++record) {
        if (IdOf(record) == id) {
            // The query moves first, as the focused row is read back after it.
            fQuery->SetRecordIndex(record);
            SetFocusedRow(GetFocusedRow());
            OnSelectionChanged(this);
            return true;
        }
    }
    return false;
}

std::int64_t TableView::IdOf(int record) const
{
    return static_cast<std::int64_t>(fQuery->GetField(0)->GetValueAt(record));
}

} // namespace DevHost
