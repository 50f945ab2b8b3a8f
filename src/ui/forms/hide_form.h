#pragma once

#include "platform/forms/form.h"

namespace System {
class TDataSource;
}

namespace BTL {

/// Hides a form while a dialog stands in its place. What was typed into its data-aware edits is written to their
/// fields, and its data sources are disabled meanwhile. A null or invisible form is left alone.
class BTL_API CHideForm {
public:
    /// For the active form.
    explicit CHideForm(bool enabled);
    /// `enabled` is the state that the form has while it is hidden.
    CHideForm(TForm* formToHide, bool enabled);
    CHideForm(const CHideForm&) = delete;
    CHideForm& operator=(const CHideForm&) = delete;
    /// Passes on what the form's handlers throw, unless another exception is under way.
    ~CHideForm() noexcept(false);

private:
    void DisableDataSources();
    void EnableDataSources();
    void Restore();
    void RenewFocus() noexcept;

    TForm* form = nullptr;
    bool wasEnabled = false;
    std::vector<TDataSource*> dataSources;
    int fExceptionsAtStart = std::uncaught_exceptions();
};

} // namespace BTL
