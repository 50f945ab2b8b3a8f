#pragma once

#include "platform/rtl/exceptions.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace DevHost {

DECLARE_EXCEPTION(DatabaseError, Exception);

/// What SQLite stores: null, an integer, a real number or UTF-8 text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
using Row = std::vector<Value>;

/// For a statement whose bindings are cleared. A text is not copied. Returns SQLite's result code.
int BindValue(sqlite3_stmt* statement, int number, const Value& value);

/// An SQLite file. Each statement is prepared once and kept. Failures raise DatabaseError.
///
/// Parameter ?N takes the N-th of the given values; values that a statement does not name are ignored.
class Connection {
public:
    /// Creates the file when it is missing.
    explicit Connection(const UnicodeString& path);

    /// A kept statement, for a caller that runs it often: a statement run by its text is looked up by that text.
    /// It stays valid for the life of the connection.
    class Statement {
    private:
        friend class Connection;
        explicit Statement(sqlite3_stmt* statement) : fStatement(statement) {}

        sqlite3_stmt* fStatement;
    };

    /// Runs any number of statements, without keeping them.
    void ExecuteScript(const std::string& script);

    Statement Prepare(const std::string& sql) { return Statement(Prepared(sql)); }

    void Execute(const std::string& sql, const Row& parameters = {});
    void Execute(Statement statement, std::span<const Value> parameters = {});
    std::vector<Row> Select(const std::string& sql, const Row& parameters = {});
    std::vector<Row> Select(Statement statement, std::span<const Value> parameters = {});
    /// The first value of the first row; null without a row.
    Value SelectValue(const std::string& sql, const Row& parameters = {});
    Value SelectValue(Statement statement, std::span<const Value> parameters = {});
    std::vector<UnicodeString> GetColumnNames(const std::string& sql);

    std::int64_t GetLastInsertId() const;
    bool InTransaction() const;

    class ReadLock;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(const std::string& sql);
    void Bind(sqlite3_stmt* statement, std::span<const Value> parameters);
    bool Step(sqlite3_stmt* statement);
    void Check(int result);

    std::unique_ptr<sqlite3, Closer> fDatabase;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> fStatements;
};

/// Keeps other programs from writing, so that the connection's reads need not each lock the file and look for changes.
/// It starts no transaction, and the connection itself can still write.
class Connection::ReadLock {
public:
    explicit ReadLock(Connection& database);

private:
    std::unique_ptr<sqlite3_stmt, Closer> fUnfinishedRead;
};

} // namespace DevHost
