#pragma once

#include "devhost/window/table_view.h"
#include "platform/forms/controls/buttons.h"
#include "platform/forms/form.h"

namespace DevHost {

/// Lets the user pick one record of a list.
class PickDialog : public TForm {
public:
    PickDialog();

    /// The id of the record, or 0 for none.
    std::int64_t Execute(const UnicodeString& title, Connection& database, const std::string& sql);

    /// Selects a record and presses OK, for a dialog hook. Raises HostError when the list does not show the record.
    void Pick(std::int64_t id);

private:
    void SelectionChanged(TObject* sender);
    void Accept(TObject* sender);

    TableView* fTable;
    TButton* fOk;
};

} // namespace DevHost
