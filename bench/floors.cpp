#include "bench/floors.h"

#include "devhost/database/connection.h"

#include <sqlite3.h>

namespace Bench {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Set up as the development host's connection is, but with nothing between the caller and SQLite.
class PlainDatabase {
public:
    // Without SQLITE_OPEN_CREATE a missing file raises; it is not created empty and then measured
    // as very fast.
    explicit PlainDatabase(const UnicodeString& path)
    {
        sqlite3* handle = nullptr;
        const int result =
            sqlite3_open_v2(UTF8String(path).c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // Taken over before the check, because SQLite as a rule hands out a handle even when
        // opening fails: it has to be closed, and Check reads the message from it.
        fHandle.reset(handle);
        Check(result);
        Execute("PRAGMA cache_size = -65536; PRAGMA temp_store = MEMORY");
    }

    void Execute(const char* script) { Check(sqlite3_exec(fHandle.get(), script, nullptr, nullptr, nullptr)); }

    Statement Prepare(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(fHandle.get(), sql.c_str(), -1, &statement, nullptr));
        // A statement must go before its database, since sqlite3_close refuses while one is left.
        // The callers declare theirs after the PlainDatabase, so it is finalized first.
        return {statement, sqlite3_finalize};
    }

    /// True when there is a row.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    // Passes the code on, so that Step can tell a row from the end. The two step codes count as
    // success beside SQLITE_OK.
    int Check(int result) const
    {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(fHandle.get()));
        return result;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> fHandle{nullptr, sqlite3_close};
};

// The value is dropped; asking for it is what makes SQLite decode the column. The type comes first
// so that numbers are not turned into text.
void Fetch(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER: sqlite3_column_int64(statement, column); break;
    case SQLITE_FLOAT: sqlite3_column_double(statement, column); break;
    default: sqlite3_column_text(statement, column);
    }
}

void Insert(PlainDatabase& database, const std::string& table, const std::vector<DevHost::Row>& rows)
{
    // One place for each column: rows of three values give "?, ?, ?". The count comes from the
    // first row, so at(0) raises for a table without rows.
    std::string places = "?";
    for (std::size_t column = 1; column < rows.at(0).size(); ++column)
        places += ", ?";
    const Statement insert = database.Prepare("INSERT INTO " + table + " VALUES (" + places + ")");
    for (const DevHost::Row& row : rows) {
        for (int parameter = 0; const DevHost::Value& value : row)
            DevHost::BindValue(insert.get(), ++parameter, value);
        database.Step(insert);
        // The reset lets the statement run again. Clearing is needed because BindValue skips
        // nulls: a null would otherwise be stored as the previous row's value.
        sqlite3_reset(insert.get());
        sqlite3_clear_bindings(insert.get());
    }
}

} // namespace

double ReadingFloor(const UnicodeString& file, const std::vector<std::string>& queries)
{
    const Stopwatch watch;
    PlainDatabase database(file);
    for (const std::string& sql : queries) {
        const Statement query = database.Prepare(sql);
        const int columnCount = sqlite3_column_count(query.get());
        while (database.Step(query))
            for (int column = 0; column < columnCount; ++column)
                Fetch(query.get(), column);
    }
    return watch.Seconds();
}

double StructureCheck(const UnicodeString& file)
{
    const Stopwatch watch;
    PlainDatabase database(file);
    // The 1 ends the check at the first problem. Findings come as rows, not as an error code, and
    // Execute passes over rows.
    database.Execute("PRAGMA quick_check(1)");
    return watch.Seconds();
}

void CopyChanged(const UnicodeString& file, const UnicodeString& copy, const char* script)
{
    if (!CopyFileW(file.c_str(), copy.c_str(), FALSE))
        throw std::runtime_error("The tester file cannot be copied.");
    PlainDatabase(copy).Execute(script);
}

double IntegrityCheck(const UnicodeString& file)
{
    const Stopwatch watch;
    // The temporary connection closes at the end of this statement, so closing counts here, unlike
    // in the functions that name their database.
    PlainDatabase(file).Execute("PRAGMA integrity_check(1)");
    return watch.Seconds();
}

double WritingFloor(const UnicodeString& model, const UnicodeString& target, const std::vector<std::string>& tables)
{
    std::map<std::string, std::vector<DevHost::Row>> rowsByTable;
    // The map sorts by name, so the tables are filled in alphabetical order, not in that of the
    // list.
    for (const std::string& table : tables)
        rowsByTable[table] = DevHost::Connection(model).Select("SELECT * FROM " + table);

    const Stopwatch watch;
    PlainDatabase database(target);
    // Without the transaction each insert would commit by itself, and the commits would outweigh
    // the inserts.
    database.Execute("BEGIN");
    for (const auto& [table, rows] : rowsByTable)
        Insert(database, table, rows);
    database.Execute("COMMIT");
    return watch.Seconds();
}

} // namespace Bench
