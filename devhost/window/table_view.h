#pragma once

#include "devhost/database/connection.h"
#include "platform/forms/controls/win_control.h"

namespace DevHost {

/// Shows the rows of a statement whose first column is an id, and lets the user select one.
class TableView : public TWinControl {
public:
    explicit TableView(TComponent* owner);

    /// Keeps the selection when its id is still there, and else selects the first row.
    void Load(Connection& database, const std::string& sql, const Row& parameters = {});

    int GetRowCount() const { return static_cast<int>(fRows.size()); }
    /// 0 when no row is selected.
    std::int64_t GetSelectedId() const { return fSelectedId; }
    /// An id that is not in the list selects nothing.
    void Select(std::int64_t id);

    /// Also raised by Load.
    TNotifyEvent OnSelect;
    /// A row was double-clicked.
    TNotifyEvent OnChoose;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    LRESULT Notify(NMHDR& header) override;

private:
    int IndexOf(std::int64_t id) const;
    void ShowColumns();
    void ShowSelection();
    int WidthOf(std::size_t column) const;
    void SelectionChanged();

    std::vector<UnicodeString> fCaptions;
    std::vector<Row> fRows;
    std::int64_t fSelectedId = 0;
    UnicodeString fCellText; // The window reads it after its request has been answered.
    bool fUpdating = false;
};

} // namespace DevHost
