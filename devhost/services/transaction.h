#pragma once

#include "devhost/database/connection.h"

namespace DevHost {

/// One peer's transaction on the host's only connection. What the peer leaves open is rolled back.
class Transaction {
public:
    explicit Transaction(Connection& database) : fDatabase(database) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// Raises while any transaction runs.
    void Start();
    /// Raises when the transaction does not run. After a failure it can still be rolled back.
    void Commit();
    /// Does nothing when the transaction does not run.
    void Rollback();

    /// Raises when an error has made the database end the transaction by itself. Whatever were written then would be
    /// stored at once, and stay although the rest is lost.
    void CheckNotAborted() const;

private:
    Connection& fDatabase;
    bool fStarted = false;
};

} // namespace DevHost
