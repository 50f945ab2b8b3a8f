/*
 * Connects data sets to an SQLite file. A query or table loads by preparing a statement, defining
 * the fields from its columns and running it into the row store. Posting a record ends in Store,
 * which a query refuses and a table answers with an INSERT. Statements are kept for later runs and
 * share the database object with the connection, so each is checked against the current one before
 * it is used again. Fetch runs the statement prepared last, so Prepare has to come first.
 */
#include "platform/data/database.h"

#include "platform/data/sqlite_client.h"
#include "platform/rtl/format.h"

namespace System {

namespace {

// A mark counts anywhere in the declared type, and the first match in the table wins: "BIGINT"
// gives ftInteger, "datetime" gives ftDateTime. A type without a mark, such as "VARCHAR(20)",
// gives ftString.
TFieldType FieldTypeOf(const UnicodeString& declaredType)
{
    static constexpr std::pair<std::wstring_view, TFieldType> kTypes[] = {
        {L"DATE", ftDateTime}, {L"TIME", ftDateTime}, {L"BOOL", ftBoolean}, {L"INT", ftInteger},
        {L"REAL", ftFloat},    {L"FLOA", ftFloat},    {L"DOUB", ftFloat},
    };
    const UnicodeString name = UpperCase(declaredType);
    for (const auto& [mark, type] : kTypes)
        if (name.Pos(mark))
            return type;
    return ftString;
}

UnicodeString QuotedName(const UnicodeString& name)
{
    return AnsiQuotedStr(name, L'"');
}

/// Whether `text` is what GetText makes of the lines.
bool IsTextOf(const TStrings& lines, std::wstring_view text)
{
    for (const UnicodeString& line : lines) {
        if (!text.starts_with(line.view()) || !text.substr(line.view().size()).starts_with(sLineBreak))
            return false;
        text.remove_prefix(line.view().size() + std::size(sLineBreak) - 1);
    }
    return text.empty();
}

} // namespace

DEFINE_CLASS(TSQLiteUniProvider) {}

DEFINE_CLASS(TUniConnection)
{
    PUBLISH_PROPERTY(ProviderName);
    PUBLISH_PROPERTY(Database);
    PUBLISH_PART(SpecificOptions);
}

TUniConnection::TUniConnection(TComponent* owner) : TComponent(owner) {}

void TUniConnection::SetSpecificOption(const UnicodeString& name, const UnicodeString& value)
{
    if (const int index = fOptions.IndexOfName(name); index >= 0)
        fOptions.Delete(index);
    fOptions.Add(name + L"=" + value);
}

void TUniConnection::Connect()
{
    if (GetConnected())
        return;
    if (!SameText(fProviderName, L"SQLite"))
        throw EDatabaseError(FormatText(L"Unknown database provider \"%s\"", fProviderName));
    auto database = std::make_shared<SqliteDatabase>(fOptions.GetValue(L"ClientLibrary"), fPath);
    // SQLite looks into a file only when it is first read.
    SqliteStatement(database, L"SELECT count(*) FROM sqlite_master").Run();
    // Kept only now: when the probe above raises, the connection still counts as closed and a
    // later call tries again.
    fDatabase = std::move(database);
}

void TUniConnection::ExecSQL(const UnicodeString& sql)
{
    SqliteStatement(Database(), sql).Run();
}

void TUniConnection::WriteTogether(const std::function<void()>& changes)
{
    // BEGIN stands before the try: if it fails, for instance inside another WriteTogether, this
    // call has no transaction of its own to commit.
    ExecSQL(L"BEGIN");
    try {
        changes();
    } catch (...) {
        Commit();
        throw;
    }
    Commit();
}

void TUniConnection::Commit()
{
    // After some errors SQLite has ended the transaction by itself.
    const auto isOpen = [&] { return fDatabase && !fDatabase->Client().get_autocommit(fDatabase->Handle()); };
    try {
        if (isOpen())
            ExecSQL(L"COMMIT");
    } catch (const EDatabaseError&) {
        // A COMMIT that fails, say because the file is locked, can leave the transaction open, and
        // the next BEGIN would then fail. The caller still gets the error of the COMMIT.
        if (isOpen())
            ExecSQL(L"ROLLBACK");
        throw;
    }
}

const std::shared_ptr<SqliteDatabase>& TUniConnection::Database()
{
    Connect();
    return fDatabase;
}

DEFINE_CLASS(TCustomUniDataSet)
{
    PUBLISH_PROPERTY(Connection);
}

TCustomUniDataSet::TCustomUniDataSet(TComponent* owner) : TDataSet(owner) {}

TCustomUniDataSet::~TCustomUniDataSet() = default;

const std::shared_ptr<SqliteDatabase>& TCustomUniDataSet::Database() const
{
    if (!fConnection)
        throw EDatabaseError(L"The data set has no connection");
    return fConnection->Database();
}

SqliteStatement& TCustomUniDataSet::Prepare(const UnicodeString& sql)
{
    const auto& database = Database();
    if (fStatement && fStatement->Database() == database.get() && sql == fPreparedSql)
        return *fStatement;

    fStatement = std::make_unique<SqliteStatement>(database, sql);
    fPreparedSql = sql;
    fColumns.clear();
    for (int column = 0; column < fStatement->GetColumnCount(); ++column)
        fColumns.push_back({fStatement->GetColumnName(column), FieldTypeOf(fStatement->GetDeclaredType(column))});
    return *fStatement;
}

// A statement that runs again is mostly one long line, which need not be joined again to be compared.
SqliteStatement& TCustomUniDataSet::Prepare(const TStrings& lines)
{
    return Prepare(IsTextOf(lines, fPreparedSql) ? fPreparedSql : lines.GetText());
}

void TCustomUniDataSet::Fetch()
{
    // The fields come first because DefineFields drops the records, which would take the fetched
    // rows with it.
    DefineFields(fColumns);
    fStatement->Run(&Rows());
}

void TCustomUniDataSet::ComponentFreed(TComponent* component)
{
    if (component != fConnection)
        return;
    fConnection = nullptr;
    // The statement shares the database, so keeping it would hold the file open. Without a
    // statement Prepare makes a new one, whatever fPreparedSql says.
    fStatement.reset();
}

DEFINE_CLASS(TUniQuery)
{
    PUBLISH_PART(SQL);
}

void TUniQuery::Execute()
{
    const DisabledControls quiet(*this);
    Refresh();
    First();
}

void TUniQuery::ExecSQL()
{
    Close();
    PrepareAndBind().Run();
}

void TUniQuery::Load()
{
    PrepareAndBind();
    Fetch();
}

void TUniQuery::Store(std::span<const Variant>)
{
    throw EDatabaseError(L"The result of a query cannot be changed");
}

SqliteStatement& TUniQuery::PrepareAndBind()
{
    SqliteStatement& statement = Prepare(fSql);
    // Parameters are bound by position, counted from 1. All are bound again for each run, so a
    // kept statement carries no value over from the last one.
    int parameter = 0;
    for (const UnicodeString& name : statement.GetParameterNames()) {
        const auto value = fParameters.find(name);
        if (value == fParameters.end())
            throw EDatabaseError(FormatText(L"Parameter %s has no value", name));
        statement.Bind(++parameter, value->second);
    }
    return statement;
}

DEFINE_CLASS(TUniTable)
{
    PUBLISH_PROPERTY(TableName);
}

TUniTable::TUniTable(TComponent* owner) : TCustomUniDataSet(owner) {}

TUniTable::~TUniTable() = default;

void TUniTable::SetTableName(const UnicodeString& name)
{
    Close();
    fTableName = name;
}

void TUniTable::Load()
{
    // These statements name the table and its columns, either of which may be different on this
    // opening.
    fInserts.clear();
    Prepare(L"SELECT * FROM " + QuotedName(fTableName));
    Fetch();
}

void TUniTable::Store(std::span<const Variant> values)
{
    if (GetState() != dsInsert)
        throw EDatabaseError(L"A table's records can only be appended");

    // Empty means never set and leaves the column out; Null counts as set and is written. Values
    // {7, Empty, Null} give the key {true, false, true}, and so an INSERT with two places, bound
    // in column order as 1 and 2.
    std::vector<bool> isSet(values.size());
    std::transform(values.begin(), values.end(), isSet.begin(), [](const Variant& value) { return !value.IsEmpty(); });
    auto& insert = fInserts[isSet];
    if (!insert || insert->Database() != Database().get())
        insert = std::make_unique<SqliteStatement>(Database(), InsertSql(isSet));
    int parameter = 0;
    for (const Variant& value : values)
        if (!value.IsEmpty())
            insert->Bind(++parameter, value);
    insert->Run();
}

UnicodeString TUniTable::InsertSql(const std::vector<bool>& isSet) const
{
    UnicodeString names, places;
    for (int column = 0; column < GetFieldCount(); ++column) {
        if (!isSet[column])
            continue;
        names += L"," + QuotedName(GetField(column)->GetFieldName());
        places += L",?";
    }
    // Both lists begin with a comma, which SubString(2) drops, as strings count from 1: ",?,?"
    // becomes "?,?". With no column set, SQLite wants DEFAULT VALUES in place of empty brackets.
    const UnicodeString what =
        names.IsEmpty() ? L" DEFAULT VALUES" : L" (" + names.SubString(2) + L") VALUES (" + places.SubString(2) + L")";
    return L"INSERT INTO " + QuotedName(fTableName) + what;
}

void TUniTable::ComponentFreed(TComponent* component)
{
    // Compared before the inherited method runs, which sets the connection to null.
    if (component == GetConnection())
        fInserts.clear();
    TCustomUniDataSet::ComponentFreed(component);
}

} // namespace System
