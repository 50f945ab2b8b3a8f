#include "platform/data/sqlite_client.h"

#include "platform/data/field.h"
#include "platform/data/row_store.h"
#include "platform/data/sqlite_memory.h"
#include "platform/data/statement_watch.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/system_texts.h"

namespace System {

namespace {

UnicodeString FromUtf8(const char* text)
{
    return text ? Widen(text, kUtf8CodePage) : UnicodeString();
}

template <typename Function>
void Resolve(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (!function)
        throw EDatabaseError(FormatText(L"\"%s\" lacks the function %hs.", GetModuleName(module), name));
}

} // namespace

SqliteClient::SqliteClient(const UnicodeString& path)
{
    UniqueModule module(LoadLibraryExW(ExpandFileName(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!module) {
        const DWORD code = GetLastError();
        throw EDatabaseError(FormatText(L"Cannot load \"%s\". %s", path, SysErrorMessage(code)));
    }
#define SQLITE_CLIENT_RESOLVE(name) Resolve(module.get(), "sqlite3_" #name, name);
    SQLITE_CLIENT_FUNCTIONS(SQLITE_CLIENT_RESOLVE)
#undef SQLITE_CLIENT_RESOLVE
    UseManagedMemory(module.get());
    module.release();
}

SqliteDatabase::SqliteDatabase(const UnicodeString& clientLibrary, const UnicodeString& path)
    : fClient(clientLibrary), fPath(path), fHandle(nullptr, fClient.close_v2)
{
    sqlite3* handle = nullptr;
    const int result =
        fClient.open_v2(UTF8String(path).c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    fHandle.reset(handle);
    Check(result);
    Check(fClient.busy_timeout(handle, 1000));
    // Otherwise a quoted column name that the file lacks would be taken for a text.
    Check(fClient.db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr));
    // Some thousand steps of SQLite's machine take well under a millisecond, so a look at the clock costs nothing.
    constexpr int kStepsBetweenCalls = 1000;
    fClient.progress_handler(handle, kStepsBetweenCalls, &SqliteDatabase::OnProgress, this);
}

void SqliteDatabase::Check(int result)
{
    if (result == SQLITE_INTERRUPT && fStoppedBy)
        std::exchange(fStoppedBy, nullptr)->RaiseCancel();
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    UnicodeString message = ExtractFileName(fPath) + L": " + FromUtf8(fClient.errmsg(Handle()));
    // A schema that cannot be read is reported so too.
    const int primary = result & 0xFF;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw EDatabaseError(std::move(message), EDatabaseError::FileDamaged{});
    throw EDatabaseError(std::move(message));
}

SqliteDatabase::Watched::Watched(SqliteDatabase& database) : fDatabase(database), fOuter(database.fWatch)
{
    // SQLite forbids the use of a connection from inside its own statement.
    if (fDatabase.fHandling)
        throw EDatabaseError(ExtractFileName(fDatabase.fPath) + L": The file is busy with another statement");
    StatementWatch* watch = StatementWatch::Current();
    fDatabase.fWatch = watch && !watch->IsCancelled() ? watch : nullptr;
    fDatabase.fStoppedBy = nullptr;
}

int SqliteDatabase::OnProgress(void* context) noexcept
{
    constexpr unsigned long long kMillisecondsBetweenLooks = 100;
    auto& database = *static_cast<SqliteDatabase*>(context);
    StatementWatch* watch = database.fWatch;
    const unsigned long long now = GetTickCount64();
    if (!watch || database.fHandling || now - database.fLastHandled < kMillisecondsBetweenLooks)
        return 0;
    database.fLastHandled = now;
    {
        const ScopedValue handling(database.fHandling, true);
        watch->HandleMessages();
    }
    if (!watch->IsCancelled())
        return 0;
    database.fStoppedBy = watch;
    return 1; // SQLite ends the statement with SQLITE_INTERRUPT.
}

SqliteStatement::SqliteStatement(std::shared_ptr<SqliteDatabase> database, const UnicodeString& sql)
    : fDatabase(std::move(database)), fClient(fDatabase->Client()), fHandle(nullptr, fClient.finalize)
{
    const SqliteDatabase::Watched watched(*fDatabase);
    sqlite3_stmt* handle = nullptr;
    fDatabase->Check(fClient.prepare_v2(fDatabase->Handle(), UTF8String(sql).c_str(), -1, &handle, nullptr));
    if (!handle)
        throw EDatabaseError(L"The SQL statement is empty");
    fHandle.reset(handle);
    // A statement that is kept is bound at every run.
    for (int parameter = 1; parameter <= fClient.bind_parameter_count(handle); ++parameter)
        fParameterNames.push_back(FromUtf8(fClient.bind_parameter_name(handle, parameter)).SubString(2));
}

void SqliteStatement::Bind(int parameter, const Variant& value)
{
    sqlite3_stmt* statement = fHandle.get();
    const auto bindText = [&](const UnicodeString& text) {
        const UTF8String bytes(text);
        return fClient.bind_text(statement, parameter, bytes.c_str(), bytes.Length(), SQLITE_TRANSIENT);
    };
    const auto bind = [&] {
        switch (value.Type()) {
        case varEmpty:
        case varNull: return fClient.bind_null(statement, parameter);
        case varString:
        case varUString: return bindText(VarToStr(value));
        case varDate: return bindText(ToIsoDateTime(VarToDateTime(value)));
        case varSingle:
        case varDouble:
        case varCurrency: return fClient.bind_double(statement, parameter, static_cast<double>(value));
        case varBoolean: return fClient.bind_int64(statement, parameter, static_cast<bool>(value));
        default: return fClient.bind_int64(statement, parameter, static_cast<int64_t>(value));
        }
    };
    fDatabase->Check(bind());
}

int SqliteStatement::GetColumnCount() const
{
    return fClient.column_count(fHandle.get());
}

UnicodeString SqliteStatement::GetColumnName(int column) const
{
    return FromUtf8(fClient.column_name(fHandle.get(), column));
}

UnicodeString SqliteStatement::GetDeclaredType(int column) const
{
    return FromUtf8(fClient.column_decltype(fHandle.get(), column));
}

void SqliteStatement::Run(RowStore* rows)
{
    const SqliteDatabase::Watched watched(*fDatabase);
    const ScopeExit reset([&] { fClient.reset(fHandle.get()); });
    const int columnCount = rows ? GetColumnCount() : 0;
    int result;
    while ((result = fClient.step(fHandle.get())) == SQLITE_ROW) {
        // SQLite prepares the statement again when another program has changed the tables.
        if (rows && GetColumnCount() != rows->GetColumnCount())
            throw EDatabaseError(L"The database's tables were changed while it was open");
        for (int column = 0; column < columnCount; ++column)
            AddCell(fClient.column_value(fHandle.get(), column), *rows);
    }
    fDatabase->Check(result);
}

void SqliteStatement::AddCell(sqlite3_value* value, RowStore& rows) const
{
    switch (fClient.value_type(value)) {
    case SQLITE_NULL: return rows.AddNull();
    case SQLITE_INTEGER: return rows.AddInteger(fClient.value_int64(value));
    case SQLITE_FLOAT: return rows.AddFloat(fClient.value_double(value));
    default:
        const auto* text = reinterpret_cast<const char*>(fClient.value_text(value));
        const auto length = static_cast<size_t>(fClient.value_bytes(value));
        if (!text && length > 0)
            throw std::bad_alloc();
        rows.AddText({text, length});
    }
}

namespace {

StatementWatch* gStatementWatch = nullptr;

} // namespace

StatementWatch* StatementWatch::Exchange(StatementWatch* watch)
{
    return std::exchange(gStatementWatch, watch);
}

StatementWatch* StatementWatch::Current()
{
    return gStatementWatch;
}

} // namespace System
