#pragma once

#include "platform/data/data_set.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/text_utils.h"

#include <map>

namespace System {

class SqliteDatabase;
class SqliteStatement;

/// Stands in a design for the one provider there is, "SQLite".
class FRAMEWORK_API TSQLiteUniProvider : public TComponent {
    DECLARE_CLASS(TSQLiteUniProvider, TComponent)

    using TComponent::TComponent;
};

/// A connection to an existing SQLite file, for reading and writing. Failures raise EDatabaseError.
class FRAMEWORK_API TUniConnection : public TComponent {
    DECLARE_CLASS(TUniConnection, TComponent)

    explicit TUniConnection(TComponent* owner = nullptr);

    UnicodeString GetProviderName() const { return fProviderName; }
    void SetProviderName(const UnicodeString& name) { fProviderName = name; }
    /// The file's path. A change applies when it next connects.
    UnicodeString GetDatabase() const { return fPath; }
    void SetDatabase(const UnicodeString& path) { fPath = path; }
    /// Lines of the form name=value. "ClientLibrary" is the path of the SQLite DLL.
    TStrings* GetSpecificOptions() { return &fOptions; }
    void SetSpecificOption(const UnicodeString& name, const UnicodeString& value);

    /// Raises when the file is missing, locked or no database.
    void Connect();
    /// The file is closed once the queries that used it are gone too.
    void Disconnect() { fDatabase.reset(); }
    bool GetConnected() const { return fDatabase != nullptr; }

    void ExecSQL(const UnicodeString& sql);
    /// Runs many changes in one transaction, which is far faster than a write to the disk for each. As without it,
    /// the changes made before an exception stay.
    void WriteTogether(const std::function<void()>& changes);

private:
    friend class TCustomUniDataSet;

    void Commit();
    /// Connects when needed.
    const std::shared_ptr<SqliteDatabase>& Database();

    UnicodeString fProviderName;
    UnicodeString fPath;
    TStringList fOptions;
    std::shared_ptr<SqliteDatabase> fDatabase;
};

/// A data set that reads all its rows from a connection when it is opened.
class FRAMEWORK_API TCustomUniDataSet : public TDataSet {
    DECLARE_CLASS(TCustomUniDataSet, TDataSet)

    explicit TCustomUniDataSet(TComponent* owner = nullptr);
    ~TCustomUniDataSet() override;

    TUniConnection* GetConnection() const { return fConnection; }
    void SetConnection(TUniConnection* connection) { SetReference(fConnection, connection); }

protected:
    /// Connects when needed.
    const std::shared_ptr<SqliteDatabase>& Database() const;
    /// The statement stays prepared until another text is asked for, or the connection is another.
    SqliteStatement& Prepare(const UnicodeString& sql);
    /// The same for the text of the lines.
    SqliteStatement& Prepare(const TStrings& lines);
    /// Runs the statement prepared last and takes its result.
    void Fetch();
    void ComponentFreed(TComponent* component) override;

private:
    TUniConnection* fConnection = nullptr;
    UnicodeString fPreparedSql;
    std::unique_ptr<SqliteStatement> fStatement;
    std::vector<FieldDefinition> fColumns;
};

/// One SQL statement with named parameters (":pName"). Its result is read-only.
class FRAMEWORK_API TUniQuery : public TCustomUniDataSet {
    DECLARE_CLASS(TUniQuery, TCustomUniDataSet)

    using TCustomUniDataSet::TCustomUniDataSet;

    TStrings* GetSQL() { return &fSql; }
    /// The value stays for later runs. A parameter that has none when the statement runs raises.
    void SetParam(const UnicodeString& name, const Variant& value) { fParameters[name] = value; }

    /// Runs the statement and stands at the first record of its result.
    void Execute();
    /// Runs a statement that has no result.
    void ExecSQL();

protected:
    void Load() override;
    void Store(std::span<const Variant> values) override;

private:
    SqliteStatement& PrepareAndBind();

    TStringList fSql;
    std::map<UnicodeString, Variant, TextLess> fParameters;
};

/// All rows of one table. Records can be appended; columns that were not set get their default.
class FRAMEWORK_API TUniTable : public TCustomUniDataSet {
    DECLARE_CLASS(TUniTable, TCustomUniDataSet)

    explicit TUniTable(TComponent* owner = nullptr);
    ~TUniTable() override;

    UnicodeString GetTableName() const { return fTableName; }
    /// Closes the table.
    void SetTableName(const UnicodeString& name);

protected:
    void Load() override;
    void Store(std::span<const Variant> values) override;
    void ComponentFreed(TComponent* component) override;

private:
    UnicodeString InsertSql(const std::vector<bool>& isSet) const;

    UnicodeString fTableName;
    /// By the columns that they set.
    std::map<std::vector<bool>, std::unique_ptr<SqliteStatement>> fInserts;
};

} // namespace System
