#include "exchange/tester/tester_file.h"

#include "addin/settings/import_settings.h"
#include "addin/texts.h"
#include "host/add_in.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/format.h"

namespace CVAPP {

namespace {

// clang-format off
void ReadMember(const TField& field, UnicodeString& member) { member = field.GetAsString(); }
void ReadMember(const TField& field, int& member) { member = field.GetAsInteger(); }
void ReadMember(const TField& field, TDateTime& member) { member = field.GetAsDateTime(); }
void ReadMember(const TField& field, bool& member) { member = field.GetAsBoolean(); }
// clang-format on

/// Reads a data set's current record, finding each column by its name (of two with one name, the first).
template <typename Row>
class RowReader {
public:
    explicit RowReader(const TDataSet& dataSet)
    {
        std::ranges::transform(Row::kColumns, fFields.begin(), [&](auto name) { return dataSet.FindField(name); });
    }

    Row Read() const
    {
        Row row;
        auto field = fFields.begin();
        Row::ForEachMember(row, [&](auto& member) {
            if (const TField* present = *field++)
                ReadMember(*present, member);
        });
        return row;
    }

private:
    std::array<const TField*, std::size(Row::kColumns)> fFields;
};

UnicodeString DeviceCondition(const CResultHeader& test)
{
    return L" WHERE " + KeyCondition(L"CustomerNumber", test.CustomerNumber.IsEmpty()) + L" AND " +
           KeyCondition(L"IDNumber", test.IDNumber.IsEmpty());
}

UnicodeString TestCondition(const CResultHeader& test)
{
    return DeviceCondition(test) + L" AND " + KeyCondition(L"TestNumber", test.TestNumber == 0);
}

} // namespace

void ConnectToTesterFile(TUniConnection& connection, const UnicodeString& path)
{
    connection.Disconnect();
    connection.SetProviderName(L"SQLite");
    connection.SetDatabase(path);
    connection.SetSpecificOption(L"ClientLibrary", AW::AAddIn::GetModuleAddIn()->GetAddInPath() + L"sqlite3.dll");
    connection.Connect();
}

TesterFile::TesterFile(TUniConnection& connection, TUniQuery& query, TUniQuery& checkQuery)
    : fConnection(connection), fQuery(query), fCheckQuery(checkQuery)
{}

bool TesterFile::ConnectTesterDb(const UnicodeString& path)
{
    if (!fConnection.GetConnected() && !path.IsEmpty()) {
        fResultsIndexed.reset();
        fPresent.clear();
        ConnectToTesterFile(fConnection, path);
        // A CHECK constraint guards nothing that the import reads, and SQLite would evaluate it for every row in the
        // structure check, and for every row that a correction changes.
        fConnection.ExecSQL(L"PRAGMA ignore_check_constraints = ON");
        fConnection.ExecSQL(L"PRAGMA temp_store = MEMORY"); // For the grid's joins and the index of the results.
        fConnection.ExecSQL(L"PRAGMA cache_size = -16384"); // 16 MB: the devices are read twice.
        // The structure check reads every page before the grid reads most of them again; mapped, the pages are read
        // without a call each. The file is the working copy on a local disk, which nothing else changes. Where the
        // address space has no room for the map, SQLite reads the file as before, and beyond the map's size too. The
        // 32-bit host has 2 GB of address space in all, so there the map takes no more than a file of some 60,000
        // tests needs.
        constexpr int kMapBytes = sizeof(void*) == 4 ? 64 << 20 : 256 << 20;
        fConnection.ExecSQL(FormatText(L"PRAGMA mmap_size = %d", kMapBytes));
    }
    return fConnection.GetConnected();
}

void TesterFile::CheckStructure()
{
    try {
        DropIndexesAndVirtualColumns();
    } catch (const EDatabaseError&) {
        // Dropping an index frees its pages, and so meets damage there before the check does. The check then tells
        // damage from any other failure.
        RequirePagesFitTogether();
        throw;
    }
    RequirePagesFitTogether();
    RebuildConstraintIndexes();
}

// Reads every page of the file once, and every row. It compares no index with its table, which is why the file keeps
// none that can be dropped. One finding is enough to refuse the file, and a badly damaged file would give many.
void TesterFile::RequirePagesFitTogether()
{
    fCheckQuery.GetSQL()->SetText(L"PRAGMA quick_check(1)");
    fCheckQuery.Execute();
    const bool sound = !fCheckQuery.GetEof() && fCheckQuery.GetField(0)->GetAsString() == L"ok";
    fCheckQuery.Close();
    if (!sound)
        throw EDatabaseError(UiText(L"IDS_TesterFileDamaged"));
}

// SQLite reads a table through an index wherever one fits, and an index that lacks a row or holds a wrong key gives
// rows that the table does not hold, without a complaint. The import builds what it needs itself, so the working copy
// keeps none of the file's own indexes. A virtual generated column is computed by the structure check for every row,
// and the import never reads it.
void TesterFile::DropIndexesAndVirtualColumns()
{
    const auto name = [&](int column) { return AnsiQuotedStr(fCheckQuery.GetField(column)->GetAsString(), L'"'); };
    std::vector<UnicodeString> drops, columnDrops;
    // Indexes of constraints have no statement, and cannot be dropped. The others go before the columns, which they
    // may name.
    fCheckQuery.GetSQL()->SetText(L"SELECT name FROM main.sqlite_schema WHERE type = 'index' AND sql IS NOT NULL");
    for (fCheckQuery.Execute(); !fCheckQuery.GetEof(); fCheckQuery.Next())
        drops.push_back(L"DROP INDEX " + name(0));
    fCheckQuery.GetSQL()->SetText(L"SELECT tables.name, columns.name"
                                  " FROM main.sqlite_schema tables, pragma_table_xinfo(tables.name, 'main') columns"
                                  " WHERE tables.type = 'table' AND tables.sql LIKE 'CREATE TABLE%'"
                                  " AND columns.hidden = 2");
    for (fCheckQuery.Execute(); !fCheckQuery.GetEof(); fCheckQuery.Next())
        columnDrops.push_back(L"ALTER TABLE " + name(0) + L" DROP COLUMN " + name(1));
    fCheckQuery.Close();
    if (drops.empty() && columnDrops.empty())
        return;
    fConnection.WriteTogether([&] {
        for (const UnicodeString& drop : drops)
            fConnection.ExecSQL(drop);
        for (const UnicodeString& drop : columnDrops) {
            try {
                fConnection.ExecSQL(drop);
            } catch (const EDatabaseError&) {
                // A constraint, a view, a trigger or another generated column uses it. The check then computes it,
                // which costs time only.
            }
        }
    });
}

// The indexes of UNIQUE and PRIMARY KEY constraints remain, and are built again from their tables. A table that holds
// what its constraint forbids was changed past its index.
void TesterFile::RebuildConstraintIndexes()
{
    std::vector<UnicodeString> indexes;
    fCheckQuery.GetSQL()->SetText(L"SELECT name FROM main.sqlite_schema WHERE type = 'index' AND sql IS NULL");
    for (fCheckQuery.Execute(); !fCheckQuery.GetEof(); fCheckQuery.Next())
        indexes.push_back(fCheckQuery.GetField(0)->GetAsString());
    fCheckQuery.Close();
    try {
        for (const UnicodeString& index : indexes)
            fConnection.ExecSQL(L"REINDEX " + AnsiQuotedStr(index, L'"'));
    } catch (const EDatabaseError&) {
        throw EDatabaseError(UiText(L"IDS_TesterFileDamaged"));
    }
}

bool TesterFile::CheckTesterSchema(const std::function<void()>& step)
{
    UnicodeString findings;
    const auto check = [&]<typename... Rows>() {
        ((findings += CheckTable(Rows::kTable, Rows::kColumns, Rows::kColumnTypes), step()), ...);
    };
    check.operator()<CCompany, CCustomer, CDevice, CResult, CResultHeader>();
    if (!findings.IsEmpty())
        MessageDlg(UiText(L"IDS_DataTypeChanged") + findings, mtWarning, {mbOK});
    return findings.IsEmpty();
}

void TesterFile::RequireTables()
{
    const auto require = [&](const UnicodeString& table, bool isRead) {
        // Names are alike whatever their case, as SQLite compares them.
        fCheckQuery.GetSQL()->SetText(L"SELECT type = 'table' AND sql LIKE 'CREATE TABLE%' FROM main.sqlite_schema"
                                      " WHERE name = '" +
                                      table + L"' COLLATE NOCASE");
        bool isTable = false, isOther = false;
        for (fCheckQuery.Execute(); !fCheckQuery.GetEof(); fCheckQuery.Next())
            (fCheckQuery.GetField(0)->GetAsInteger() ? isTable : isOther) = true;
        fCheckQuery.Close();
        if (isOther || (isRead && !isTable))
            throw EDatabaseError(FormatText(UiText(L"IDS_TableMissing").c_str(), table));
    };
    require(CCompany::kTable, false);
    for (const UnicodeString table : {CCustomer::kTable, CDevice::kTable, CResultHeader::kTable, CResult::kTable})
        require(table, true);
}

// The table's generated columns are not listed, so they count as missing: the tester wrote none of them.
UnicodeString TesterFile::CheckTable(const UnicodeString& table, std::span<const wchar_t* const> columns,
                                     std::span<const wchar_t* const> types)
{
    UnicodeString findings;
    std::set<UnicodeString, TextLess>& present = fPresent[table];
    present.clear();
    fCheckQuery.GetSQL()->SetText(L"PRAGMA table_info(" + table + L")");
    for (fCheckQuery.Execute(); !fCheckQuery.GetEof(); fCheckQuery.Next()) {
        if (Application)
            Application->ProcessMessages();
        const TField& name = *fCheckQuery.FieldByName(L"name");
        const TField& type = *fCheckQuery.FieldByName(L"type");
        for (size_t i = 0; i < columns.size(); ++i) {
            findings += CheckColumnType(name, type, types[i], columns[i]);
            // SQLite finds a column whatever the case of its name.
            if (SameText(name.GetAsString(), columns[i]))
                present.insert(columns[i]);
        }
    }
    return findings;
}

void TesterFile::RequireColumns() const
{
    UnicodeString missing;
    const auto require = [&]<typename Row>() {
        for (size_t i = 0; i < std::size(Row::kColumns); ++i)
            if (Row::kColumnNeeds[i] == ColumnNeed::Required && !Has(Row::kTable, Row::kColumns[i]))
                missing += ReplaceFirst(ReplaceFirst(UiText(L"IDS_ColumnMissing"), L"XXX", Row::kColumns[i]), L"YYY",
                                        Row::kTable);
    };
    require.operator()<CCustomer>();
    require.operator()<CDevice>();
    require.operator()<CResultHeader>();
    require.operator()<CResult>();
    if (!missing.IsEmpty())
        throw EDatabaseError(missing.Trim());
}

bool TesterFile::Has(const UnicodeString& table, const UnicodeString& column) const
{
    const auto columns = fPresent.find(table);
    return columns == fPresent.end() || columns->second.contains(column);
}

/// The column as `source` names it, or NULL where the file lacks it; under its own name either way.
UnicodeString TesterFile::Column(const UnicodeString& table, const UnicodeString& column,
                                 const UnicodeString& source) const
{
    return (Has(table, column) ? source + L".[" + column + L"]" : UnicodeString(L"NULL")) + L" AS [" + column + L"]";
}

/// Named one by one, so that a column that the file adds is never computed, however it is declared.
template <typename Row>
UnicodeString TesterFile::ColumnsOf(const UnicodeString& source) const
{
    UnicodeString list;
    for (const wchar_t* column : Row::kColumns)
        list += (list.IsEmpty() ? L"" : L", ") + Column(Row::kTable, column, source);
    return list;
}

UnicodeString TesterFile::TestsStatement() const
{
    // Exactly one row for each test, with the customer and the device that the import will take for it: NULL is the
    // empty number, and of two rows with one key the later counts. A column that the test lacks is empty, and never
    // that of its customer or device.
    const auto device = [&](const wchar_t* column) { return Column(CDevice::kTable, column, CDevice::kTable); };
    return L"SELECT " + ColumnsOf<CResultHeader>(L"test") +
           L", customer.Name, device.DeviceDescription, device.Type, device.Manufacturer, device.Location"
           L" FROM tblResultsHeader test"
           L" LEFT OUTER JOIN ("
           L"SELECT *, max(Position) FROM ("
           L"SELECT ifnull(CustomerNumber, '') AS Number, " +
           Column(CCustomer::kTable, L"Name", CCustomer::kTable) +
           L", row_number() OVER () AS Position FROM tblCustomer)"
           L" GROUP BY Number) customer"
           L" ON customer.Number = ifnull(test.CustomerNumber, '')"
           L" LEFT OUTER JOIN ("
           L"SELECT *, max(Position) FROM ("
           L"SELECT ifnull(IDNumber, '') AS Number, ifnull(CustomerNumber, '') AS Owner, " +
           device(L"DeviceDescription") + L", " + device(L"Type") + L", " + device(L"Manufacturer") + L", " +
           device(L"Location") +
           L", row_number() OVER () AS Position FROM tblIDNumbers)"
           L" GROUP BY Number, Owner) device"
           L" ON device.Number = ifnull(test.IDNumber, '') AND device.Owner = ifnull(test.CustomerNumber, '')";
}

UnicodeString CheckColumnType(const TField& name, const TField& type, const UnicodeString& expectedType,
                              const UnicodeString& expectedName)
{
    if (name.GetAsString() != expectedName || type.GetAsString() == expectedType)
        return {};
    UnicodeString line = ReplaceFirst(UiText(L"IDS_DataTypeField"), L"XXX", expectedName);
    line = ReplaceFirst(line, L"YYY", expectedType);
    return ReplaceFirst(line, L"ZZZ", type.GetAsString());
}

template <typename Row>
void TesterFile::ReadRows(const UnicodeString& from, const std::function<void(Row&&)>& take)
{
    if (!fConnection.GetConnected())
        return;
    fQuery.GetSQL()->SetText(L"SELECT " + ColumnsOf<Row>(Row::kTable) + L" FROM " + from);
    fQuery.Execute();
    for (const RowReader<Row> reader(fQuery); !fQuery.GetEof(); fQuery.Next())
        take(reader.Read());
    fQuery.Close();
}

CCustomerMap TesterFile::ReadTesterCustomers()
{
    CCustomerMap customers;
    ReadRows<CCustomer>(CCustomer::kTable, [&](CCustomer&& row) { customers[row.CustomerNumber] = row; });
    return customers;
}

CDeviceMap TesterFile::ReadTesterDevices()
{
    CDeviceMap devices;
    ReadRows<CDevice>(CDevice::kTable,
                      [&](CDevice&& row) { devices.insert_or_assign(CDeviceKey::Of(row), std::move(row)); });
    return devices;
}

CResultList TesterFile::ReadResults(const CWhereClause& filter)
{
    if (!fResultsIndexed && fConnection.GetConnected())
        fResultsIndexed = IndexResults();
    for (const auto& [name, value] : filter.Parameters)
        fQuery.SetParam(name, value);

    CResultList results;
    // A join in this order needs neither a sort nor a table of its own, which "rowid IN" would set up for each test.
    ReadRows<CResult>(fResultsIndexed == true
                          ? L"(SELECT ResultRow FROM temp.ResultIndex" + filter.Text +
                                L") CROSS JOIN tblResults ON tblResults.rowid = ResultRow ORDER BY ResultRow"
                          : CResult::kTable + filter.Text,
                      [&](CResult&& row) { results.push_back(std::move(row)); });
    return results;
}

CHeaderList TesterFile::ReadHeadersSharingTheirKey()
{
    // The key as the readers take it, with NULL for the empty value. Grouped, it costs a sort of the keys alone.
    const UnicodeString key = L"ifnull(CustomerNumber, ''), ifnull(IDNumber, ''), ifnull(nullif(TestNumber, ''), 0)";
    CHeaderList headers;
    ReadRows<CResultHeader>(UnicodeString(CResultHeader::kTable) + L" WHERE (" + key + L") IN (SELECT " + key +
                                L" FROM " + CResultHeader::kTable + L" GROUP BY 1, 2, 3 HAVING count(*) > 1)",
                            [&](CResultHeader&& test) { headers.push_back(std::move(test)); });
    return headers;
}

void TesterFile::ReadTogether(const std::function<void()>& reads)
{
    fConnection.WriteTogether(reads);
}

// Tester files have no index, so each test would scan all results. A temporary table serves as one without changing
// the file. Its columns are named as the filter names them.
bool TesterFile::IndexResults()
{
    try {
        fConnection.ExecSQL(L"SELECT rowid FROM tblResults LIMIT 0");
    } catch (const EDatabaseError&) {
        return false; // A table without row ids is scanned; any other fault shows again then.
    }
    fConnection.ExecSQL(L"CREATE TEMP TABLE IF NOT EXISTS ResultIndex (IDNumber TEXT, CustomerNumber TEXT,"
                        " TestNumber INTEGER, ResultRow INTEGER,"
                        " PRIMARY KEY (IDNumber, CustomerNumber, TestNumber, ResultRow)) WITHOUT ROWID");
    fConnection.ExecSQL(L"INSERT INTO temp.ResultIndex SELECT ifnull(IDNumber, ''), ifnull(CustomerNumber, ''),"
                        " ifnull(TestNumber, 0), rowid FROM tblResults");
    return true;
}

CHeaderList TesterFile::ReadResultHeaders(TDataSource* source)
{
    CHeaderList headers;
    ScanResultHeaders(source, [&](CResultHeader&& test) { headers.push_back(std::move(test)); });
    return headers;
}

void TesterFile::ScanResultHeaders(TDataSource* source, const std::function<void(CResultHeader&&)>& take)
{
    fMissingTesterData = false;
    if (!source || !source->GetDataSet())
        return;

    TDataSet& dataSet = *source->GetDataSet();
    const DisabledControls quiet(dataSet);
    const RowReader<CResultHeader> reader(dataSet);
    for (dataSet.First(); !dataSet.GetEof(); dataSet.Next()) {
        CResultHeader test = reader.Read();
        fMissingTestingPerson |= test.TestingPerson.IsEmpty();
        fMissingTesterData |=
            test.TestingPerson.IsEmpty() || test.DravimorIDString.IsEmpty() || test.TesterSerialNumber.IsEmpty();
        take(std::move(test));
    }
}

CHeaderList TesterFile::ReadResultHeaders(TDataSet& dataSet, std::span<const int> records)
{
    const DisabledControls quiet(dataSet);
    const RowReader<CResultHeader> reader(dataSet);
    const int current = dataSet.GetRecordIndex();
    CHeaderList headers;
    for (const int record : records) {
        dataSet.SetRecordIndex(record);
        headers.push_back(reader.Read());
    }
    dataSet.SetRecordIndex(current);
    return headers;
}

void TesterFile::CorrectTogether(const std::function<void()>& updates)
{
    fConnection.WriteTogether([&] {
        fConnection.ExecSQL(
            L"CREATE INDEX IF NOT EXISTS QuillonTestKey ON tblResultsHeader (IDNumber, CustomerNumber)");
        fConnection.ExecSQL(L"CREATE INDEX IF NOT EXISTS QuillonDeviceKey ON tblIDNumbers (IDNumber, CustomerNumber)");
        updates();
    });
}

void TesterFile::UpdateTestingPerson(const UnicodeString& person, const CResultHeader& test)
{
    fQuery.SetParam(L"pTestingPerson", person);
    Update(L"UPDATE tblResultsHeader SET TestingPerson = :pTestingPerson" + TestCondition(test), test);
}

void TesterFile::UpdateTestEquipment(const UnicodeString& type, const UnicodeString& serialNumber,
                                     const CResultHeader& test)
{
    fQuery.SetParam(L"pDravimorIDString", type);
    fQuery.SetParam(L"pTesterSerialNumber", serialNumber);
    Update(L"UPDATE tblResultsHeader SET DravimorIDString = :pDravimorIDString,"
           " TesterSerialNumber = :pTesterSerialNumber " +
               TestCondition(test),
           test);
}

void TesterFile::UpdateDeviceTypeOfDevice(const UnicodeString& typeName, const UnicodeString& kind,
                                          const UnicodeString& manufacturer, const CResultHeader& test)
{
    fQuery.SetParam(L"pType", typeName);
    fQuery.SetParam(L"pDeviceDescription", kind);
    fQuery.SetParam(L"pManufacturer", manufacturer);
    Update(L"UPDATE tblIDNumbers SET Type = :pType,  DeviceDescription = :pDeviceDescription,"
           " Manufacturer  = :pManufacturer " +
               DeviceCondition(test),
           test);
}

void TesterFile::Update(const UnicodeString& statement, const CResultHeader& test)
{
    fQuery.GetSQL()->SetText(statement);
    fQuery.SetParam(L"pCustomerNumber", test.CustomerNumber);
    fQuery.SetParam(L"pIDNumber", test.IDNumber);
    fQuery.SetParam(L"pTestNumber", test.TestNumber);
    fQuery.ExecSQL();
}

} // namespace CVAPP
