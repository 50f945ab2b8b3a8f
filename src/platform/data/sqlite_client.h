#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/unique_handle.h"

#include <sqlite3.h>

#include <memory>
#include <vector>

// clang-format off
#define SQLITE_CLIENT_FUNCTIONS(X) \
    X(open_v2) X(close_v2) X(busy_timeout) X(db_config) X(errmsg) X(get_autocommit) X(progress_handler) \
    X(prepare_v2) X(step) X(reset) X(finalize) \
    X(bind_parameter_count) X(bind_parameter_name) X(bind_null) X(bind_int64) X(bind_double) X(bind_text) \
    X(column_count) X(column_name) X(column_decltype) \
    X(column_value) X(value_type) X(value_int64) X(value_double) X(value_text) X(value_bytes)
// clang-format on

namespace System {

class StatementWatch;

/// The functions of a SQLite DLL that is loaded by path. It stays loaded: SQLite frees its locks only at a shutdown,
/// which would pull them from under any other user of the DLL.
class SqliteClient {
public:
    /// Raises EDatabaseError when the file is missing or lacks a function.
    explicit SqliteClient(const UnicodeString& path);

#define SQLITE_CLIENT_MEMBER(name) decltype(&sqlite3_##name) name;
    SQLITE_CLIENT_FUNCTIONS(SQLITE_CLIENT_MEMBER)
#undef SQLITE_CLIENT_MEMBER
};

/// An open database file. Every failure raises EDatabaseError with SQLite's reason and the file's name.
class SqliteDatabase {
public:
    SqliteDatabase(const UnicodeString& clientLibrary, const UnicodeString& path);

    const SqliteClient& Client() const { return fClient; }
    sqlite3* Handle() const { return fHandle.get(); }
    /// A statement that the user has stopped raises what the StatementWatch chooses.
    void Check(int result);

    /// Lets the StatementWatch stop what SQLite does until the object ends: preparing or running one statement.
    class Watched {
    public:
        explicit Watched(SqliteDatabase& database);
        Watched(const Watched&) = delete;
        Watched& operator=(const Watched&) = delete;
        ~Watched() { fDatabase.fWatch = fOuter; }

    private:
        SqliteDatabase& fDatabase;
        StatementWatch* fOuter;
    };

private:
    static int OnProgress(void* database) noexcept;

    SqliteClient fClient;
    UnicodeString fPath;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> fHandle;
    /// Of the statement that runs; null where none may be stopped.
    StatementWatch* fWatch = nullptr;
    const StatementWatch* fStoppedBy = nullptr;
    unsigned long long fLastHandled = 0;
    bool fHandling = false;
};

class RowStore;
class Variant;

/// One prepared statement. It keeps its database open.
class SqliteStatement {
public:
    SqliteStatement(std::shared_ptr<SqliteDatabase> database, const UnicodeString& sql);

    const SqliteDatabase* Database() const { return fDatabase.get(); }

    /// Parameter i is Bind's parameter i + 1. The names come without the colon.
    const std::vector<UnicodeString>& GetParameterNames() const { return fParameterNames; }
    /// A date is stored as ISO 8601 text.
    void Bind(int parameter, const Variant& value);

    int GetColumnCount() const;
    UnicodeString GetColumnName(int column) const;
    UnicodeString GetDeclaredType(int column) const;

    /// Runs the statement to its end, so that it holds no lock afterwards, and adds what it gives to `rows`.
    void Run(RowStore* rows = nullptr);

private:
    void AddCell(sqlite3_value* value, RowStore& rows) const;

    std::shared_ptr<SqliteDatabase> fDatabase;
    const SqliteClient& fClient;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> fHandle;
    std::vector<UnicodeString> fParameterNames;
};

} // namespace System
