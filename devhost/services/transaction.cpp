/*
 * Brackets writes between BEGIN and COMMIT or ROLLBACK, and compares its own flag with the
 * connection's state to notice a transaction that the database has ended by itself.
 */
#include "devhost/services/transaction.h"

#include <utility>

namespace DevHost {

Transaction::~Transaction()
{
    try {
        Rollback();
    } catch (const DatabaseError&) {
        // Closing the connection rolls back as well.
    }
}

void Transaction::Start()
{
    fDatabase.Execute("BEGIN");
    // Set only once BEGIN has succeeded, so a refused start never makes the destructor roll back
    // another peer's transaction.
    fStarted = true;
}

void Transaction::Commit()
{
    if (!fStarted)
        throw DatabaseError(L"There is no transaction to commit.");
    CheckNotAborted();
    fDatabase.Execute("COMMIT");
    fStarted = false;
}

void Transaction::Rollback()
{
    // The flag is cleared first, so a ROLLBACK that throws is not tried again on destruction.
    if (std::exchange(fStarted, false) && fDatabase.InTransaction())
        fDatabase.Execute("ROLLBACK");
}

void Transaction::CheckNotAborted() const
{
    if (fStarted && !fDatabase.InTransaction())
        throw DatabaseError(L"The transaction was ended by an earlier error.");
}

} // namespace DevHost
