#pragma once

#include "devhost/database/query.h"
#include "platform/data/controls/data_grid.h"

namespace DevHost {

/// Shows the rows of a statement whose first column is an id, and lets the user select one.
class TableView : public TDataGrid {
public:
    explicit TableView(TComponent* owner);

    /// Keeps the selection when its id is still there, and else selects the first row.
    void Load(Connection& database, const std::string& sql, const Row& parameters = {});

    /// 0 when no row is selected.
    std::int64_t GetSelectedId() const;
    /// False for an id that is not in the list, which changes nothing.
    bool Select(std::int64_t id);

private:
    std::int64_t IdOf(int record) const;

    std::unique_ptr<Query> fQuery;
    std::vector<std::unique_ptr<TGridColumn>> fColumns;
};

} // namespace DevHost
