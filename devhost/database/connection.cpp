/*
 * Wraps an SQLite connection whose statements are compiled once and found again by their text.
 * Calls by text go through Prepare to the overloads that take a kept statement; these bind the
 * values, step, copy the results out and reset the statement on the way out, also after an
 * exception. Error codes end in Check, which raises with SQLite's own message. The connection is
 * opened without SQLite's mutex, so it must not be used by two threads at once.
 */
#include "devhost/database/connection.h"

#include "platform/rtl/scope_exit.h"

#include <sqlite3.h>

namespace DevHost {
namespace {

// How long a call waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMilliseconds = 2000;

// Copies the value, since SQLite's own text is gone after the next step or reset.
Value ColumnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default:
        // The text is asked for before its length, because the request may convert the value and
        // so change the length. Taking the length from SQLite keeps zero characters inside a text.
        // Blobs come this way too, and an empty one gives a null pointer, hence the empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }
}

/// A kept statement must hold neither a lock nor the address of a caller's text.
auto ResetOnExit(sqlite3_stmt* statement)
{
    return ScopeExit([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
}

} // namespace

// Numbers start at 1. With SQLITE_STATIC SQLite keeps the address of the text, so the string must
// stay unchanged until the statement is reset or its bindings are cleared.
int BindValue(sqlite3_stmt* statement, int number, const Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, number, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, number, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, number, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    return SQLITE_OK; // Unbound parameters are null.
}

// By then the kept statements are finalized: fStatements is declared after fDatabase and so
// destroyed before it. With statements left, sqlite3_close would refuse and the file would stay
// open.
void Connection::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

void Connection::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Connection::Connection(const UnicodeString& path)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(UTF8String(path).c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    fDatabase.reset(database);
    if (result != SQLITE_OK)
        throw DatabaseError(L"The database " + path + L" cannot be opened: " + UnicodeString(sqlite3_errstr(result)));
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
    // A cache of 64 MB; and savepoints keep their journal in memory.
    ExecuteScript("PRAGMA cache_size = -65536; PRAGMA temp_store = MEMORY");
}

// Rows are dropped. The script stops at the first error, and what earlier statements did stays
// unless the script opened a transaction.
void Connection::ExecuteScript(const std::string& script)
{
    Check(sqlite3_exec(fDatabase.get(), script.c_str(), nullptr, nullptr, nullptr));
}

// One step is enough for a statement without rows, which runs to its end in it. One that returns
// rows would be left at the first.
void Connection::Execute(const std::string& sql, const Row& parameters)
{
    SelectValue(Prepare(sql), parameters);
}

void Connection::Execute(Statement statement, std::span<const Value> parameters)
{
    SelectValue(statement, parameters);
}

std::vector<Row> Connection::Select(const std::string& sql, const Row& parameters)
{
    return Select(Prepare(sql), parameters);
}

std::vector<Row> Connection::Select(Statement kept, std::span<const Value> parameters)
{
    sqlite3_stmt* statement = kept.fStatement;
    // Set up before Bind, so that a failure while binding or stepping also leaves the statement
    // ready for its next use.
    const auto reset = ResetOnExit(statement);
    Bind(statement, parameters);

    std::vector<Row> rows;
    while (Step(statement)) {
        Row& row = rows.emplace_back(sqlite3_column_count(statement));
        for (std::size_t column = 0; column < row.size(); ++column)
            row[column] = ColumnValue(statement, static_cast<int>(column));
    }
    return rows;
}

Value Connection::SelectValue(const std::string& sql, const Row& parameters)
{
    return SelectValue(Prepare(sql), parameters);
}

Value Connection::SelectValue(Statement kept, std::span<const Value> parameters)
{
    sqlite3_stmt* statement = kept.fStatement;
    const auto reset = ResetOnExit(statement);
    Bind(statement, parameters);
    // The result is built before the reset runs, so the value is still there to be copied. Further
    // rows are not read.
    return Step(statement) ? ColumnValue(statement, 0) : Value();
}

// The names are known once the statement is prepared. It is not stepped, so there is nothing to
// reset.
std::vector<UnicodeString> Connection::GetColumnNames(const std::string& sql)
{
    sqlite3_stmt* statement = Prepared(sql);
    std::vector<UnicodeString> names;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        names.push_back(Widen(sqlite3_column_name(statement, column), kUtf8CodePage));
    return names;
}

// The next insert on this connection replaces the number, so read it directly after the insert it
// belongs to.
std::int64_t Connection::GetLastInsertId() const
{
    return sqlite3_last_insert_rowid(fDatabase.get());
}

bool Connection::InTransaction() const
{
    // SQLite leaves autocommit mode for BEGIN and also for a savepoint set outside a transaction.
    return sqlite3_get_autocommit(fDatabase.get()) == 0;
}

sqlite3_stmt* Connection::Prepared(const std::string& sql)
{
    // The exact text is the key. When preparing raises, the empty entry stays behind, and the next
    // call with this text tries again.
    auto& kept = fStatements[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v3(fDatabase.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        // A text of nothing but blanks or comments prepares without an error and gives no
        // statement.
        if (!statement)
            throw DatabaseError(L"The statement is empty.");
        kept.reset(statement);
    }
    return kept.get();
}

void Connection::Bind(sqlite3_stmt* statement, std::span<const Value> parameters)
{
    // SQLite's count is the highest parameter number: for "SET C = ?3 WHERE A = ?1" it is 3, so
    // the first three values are bound, though ?2 is not named. Parameters beyond the given values
    // stay null.
    const int count = std::min(sqlite3_bind_parameter_count(statement), static_cast<int>(parameters.size()));
    for (int index = 0; index < count; ++index)
        Check(BindValue(statement, index + 1, parameters[index]));
}

bool Connection::Step(sqlite3_stmt* statement)
{
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        Check(result);
    return result == SQLITE_ROW;
}

// The message is that of the connection's latest call, so check a result before making another
// call.
void Connection::Check(int result)
{
    if (result != SQLITE_OK)
        throw DatabaseError(Widen(sqlite3_errmsg(fDatabase.get()), kUtf8CodePage));
}

// The read is left at its first row, and while it is pending SQLite holds the shared lock; a
// schema without entries gives no row and so no lock. The statement is the lock's own, not a kept
// one that another run could reset. The lock must go before its connection, which cannot close
// while the statement exists.
Connection::ReadLock::ReadLock(Connection& database)
{
    sqlite3_stmt* statement = nullptr;
    database.Check(
        sqlite3_prepare_v2(database.fDatabase.get(), "SELECT 1 FROM sqlite_schema", -1, &statement, nullptr));
    fUnfinishedRead.reset(statement);
    database.Step(statement);
}

} // namespace DevHost
