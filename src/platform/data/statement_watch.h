#pragma once

#include "platform/rtl/api.h"

namespace System {

/// Lets the user stop a statement that SQLite takes long over. While a watch is set, every statement of every
/// connection has it handle the waiting messages about ten times a second. A statement during which the user cancels is
/// stopped by SQLite, and then ends with RaiseCancel(): no exception passes through SQLite. One that begins after the
/// cancel runs to its end, so that the way out of the work, such as a rollback, is never stopped too.
class FRAMEWORK_API StatementWatch {
public:
    /// Called from inside SQLite: they must not raise.
    virtual void HandleMessages() noexcept = 0;
    virtual bool IsCancelled() const noexcept = 0;
    /// Raises what the work is to end with after a cancel.
    virtual void RaiseCancel() const = 0;

    /// Sets the watch of the statements from now on, null for none, and returns the one before.
    static StatementWatch* Exchange(StatementWatch* watch);
    static StatementWatch* Current();

protected:
    ~StatementWatch() = default;
};

} // namespace System
