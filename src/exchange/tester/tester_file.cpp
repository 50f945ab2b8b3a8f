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

/// Whatever their case: the names are ASCII.
constexpr bool AllDiffer(std::span<const wchar_t* const> names)
{
    const auto same = [](std::wstring_view left, std::wstring_view right) {
        return std::ranges::equal(left, right, {}, AsciiLower<wchar_t>, AsciiLower<wchar_t>);
    };
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            if (same(names[i], names[j]))
                return false;
    return true;
}

/// Reads a data set's current record, finding each column by its name (of two with one name, the first).
template <typename Row>
class RowReader {
    static_assert(AllDiffer(Row::kColumns));

public:
    explicit RowReader(const TDataSet& dataSet)
    {
        // The readers' own statements give the columns in this order. While the fields follow it, each is the first of
        // its name, since the names of a table's columns differ; a search takes up from the first that does not.
        size_t column = 0;
        for (; column < fFields.size() && std::cmp_less(column, dataSet.GetFieldCount()) &&
               SameText(dataSet.GetField(static_cast<int>(column))->GetFieldName(), Row::kColumns[column]);
             ++column)
            fFields[column] = dataSet.GetField(static_cast<int>(column));
        for (; column < fFields.size(); ++column)
            fFields[column] = dataSet.FindField(Row::kColumns[column]);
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

[[noreturn]] void RefuseAsDamaged()
{
    throw EDatabaseError(UiText(L"IDS_TesterFileDamaged"), EDatabaseError::FileDamaged{});
}

/// Runs `work`. Where SQLite finds the file damaged, whatever it met, the user reads the add-in's words for that, in
/// the user's language, and not SQLite's.
template <typename Work>
auto NamingDamage(const Work& work)
{
    try {
        return work();
    } catch (const EDatabaseError& error) {
        if (error.IsFileDamaged())
            RefuseAsDamaged();
        throw;
    }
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
        fResultsIndexed = false;
        fPresent.clear();
        fDeclaredOtherwise.clear();
        fSelects.clear();
        fResultStatements.clear();
        // SQLite reads the schema at the first statement, and so may find the file damaged here.
        NamingDamage([&] { Connect(path); });
    }
    return fConnection.GetConnected();
}

void TesterFile::Connect(const UnicodeString& path)
{
    ConnectToTesterFile(fConnection, path);
    // A CHECK constraint guards nothing that the import reads, and SQLite would evaluate it for every row in the
    // structure check. The tables that are read keep none.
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

bool TesterFile::PrepareWorkingCopy(const std::function<void()>& step)
{
    return NamingDamage([&] {
        RequireTables();
        CheckStructure();
        if (!CheckTesterSchema(step))
            return false;
        RequireColumns();
        RebuildTables();
        RequireReadableKeys();
        return true;
    });
}

namespace {

/// The rest of a statement that gives the file's virtual generated columns, each as `columns` of `tables`. Virtual
/// tables are passed over, as the structure check passes them over: it reads no rows of theirs.
constexpr wchar_t kVirtualColumns[] =
    L" FROM main.sqlite_schema tables, pragma_table_xinfo(tables.name, 'main') columns"
    " WHERE tables.type = 'table' AND tables.sql LIKE 'CREATE TABLE%' AND columns.hidden = 2";

/// A condition on `tables.name` and `columns.name`: the column is one of the tester's in a table that the import reads,
/// whatever the case of the names, as SQLite finds them.
const UnicodeString& IsKnownColumn()
{
    static const UnicodeString condition = [] {
        UnicodeString names;
        const auto add = [&]<typename Row>() {
            for (const wchar_t* column : Row::kColumns)
                names +=
                    (names.IsEmpty() ? L"'" : L", '") + (UnicodeString(Row::kTable) + L"." + column).LowerCase() + L"'";
        };
        add.operator()<CCustomer>();
        add.operator()<CDevice>();
        add.operator()<CResultHeader>();
        add.operator()<CResult>();
        return L"lower(tables.name || '.' || columns.name) IN (" + names + L")";
    }();
    return condition;
}

} // namespace

// Damage is named first: a file that is damaged and computes a column is damaged above all.
void TesterFile::CheckStructure()
{
    UnicodeString known;
    std::exception_ptr failure;
    try {
        // One under a known name refuses the file. Noted here, it is dropped as the others are, so that the check reads
        // its table, and every page, as it reads those of a file without one.
        known = ComputedColumn(L" AND " + IsKnownColumn());
        DropWhatTheFileDeclares();
    } catch (const EDatabaseError& error) {
        // Dropping an index frees its pages, and so may meet damage there before the check does. The check tells
        // damage from any other failure.
        if (error.IsFileDamaged())
            throw;
        failure = std::current_exception();
    }
    RequirePagesFitTogether();
    RefuseComputedColumns(known);
    if (failure)
        std::rethrow_exception(failure);
}

// Reads every page of the file once, and every row. It compares no index with its table, and no row with the key order
// of a table without row ids: such a table is made anew afterwards from a full read, and no index is left to read
// through. One finding is enough to refuse the file, and a badly damaged file would give many.
//
// It would compute a virtual column for every row, so a table that still has one is not read: the column refuses the
// file next. The other tables are then checked one by one, and with the schema's table the list of free pages; a page
// that no tree uses is not looked for then. A name that begins like a number would be taken for the count of findings.
void TesterFile::RequirePagesFitTogether()
{
    fCheckQuery.GetSQL()->SetText(UnicodeString(L"SELECT 1") + kVirtualColumns + L" LIMIT 1");
    fCheckQuery.Execute();
    const bool computes = !fCheckQuery.GetEof();
    fCheckQuery.Close();
    std::vector<UnicodeString> checks{computes ? L"PRAGMA main.quick_check(sqlite_schema)"
                                               : L"PRAGMA main.quick_check(1)"};
    if (computes) {
        fCheckQuery.GetSQL()->SetText(
            UnicodeString(L"SELECT printf('PRAGMA main.quick_check(\"%w\")', name) FROM main.sqlite_schema"
                          " WHERE type = 'table' AND sql LIKE 'CREATE TABLE%'"
                          " AND substr(name, 1 + (substr(name, 1, 1) IN ('+', '-'))) NOT GLOB '[0-9]*'"
                          " AND name NOT IN (SELECT tables.name") +
            kVirtualColumns + L")");
        for (fCheckQuery.Execute(); !fCheckQuery.GetEof(); fCheckQuery.Next())
            checks.push_back(fCheckQuery.GetField(0)->GetAsString());
        fCheckQuery.Close();
    }
    for (const UnicodeString& check : checks) {
        fCheckQuery.GetSQL()->SetText(check);
        fCheckQuery.Execute();
        const bool sound = !fCheckQuery.GetEof() && fCheckQuery.GetField(0)->GetAsString() == L"ok";
        fCheckQuery.Close();
        if (!sound)
            RefuseAsDamaged();
    }
}

// The structure check would compute a virtual generated column for every row, to check its type, and a column cannot
// be dropped while a view, a trigger or an index names it. The import reads none of them, and needs none.
void TesterFile::DropWhatTheFileDeclares()
{
    std::vector<UnicodeString> drops;
    // Indexes of constraints have no statement, and cannot be dropped; they go with their tables.
    fCheckQuery.GetSQL()->SetText(
        L"SELECT printf('DROP %s \"%w\"', upper(type), name) FROM main.sqlite_schema"
        " WHERE type IN ('trigger', 'view') OR (type = 'index' AND sql IS NOT NULL) ORDER BY type = 'index'");
    for (fCheckQuery.Execute(); !fCheckQuery.GetEof(); fCheckQuery.Next())
        drops.push_back(fCheckQuery.GetField(0)->GetAsString());
    fCheckQuery.Close();
    fConnection.WriteTogether([&] {
        for (const UnicodeString& drop : drops)
            fConnection.ExecSQL(drop);
        DropVirtualColumns();
    });
}

// A column that another one uses can be dropped once that one is gone. What still names one is a constraint.
void TesterFile::DropVirtualColumns()
{
    for (bool dropped = true; dropped;) {
        dropped = false;
        std::vector<UnicodeString> drops;
        fCheckQuery.GetSQL()->SetText(
            UnicodeString(L"SELECT printf('ALTER TABLE \"%w\" DROP COLUMN \"%w\"', tables.name, columns.name)") +
            kVirtualColumns);
        for (fCheckQuery.Execute(); !fCheckQuery.GetEof(); fCheckQuery.Next())
            drops.push_back(fCheckQuery.GetField(0)->GetAsString());
        fCheckQuery.Close();
        for (const UnicodeString& drop : drops) {
            try {
                fConnection.ExecSQL(drop);
                dropped = true;
            } catch (const EDatabaseError&) {
                // Named by a constraint, or by a column that a later round drops.
            }
        }
    }
}

// The check would compute such a column for every row, each in one call of the file's expression, which neither
// SQLite nor the user's Cancel can stop: one row may take any time. The tester app writes no such column. Any that
// stays refuses the file, and not only those that the check computes (in SQLite 3.40 those with a type or NOT NULL):
// which they are is SQLite's choice, and may change with its version.
void TesterFile::RefuseComputedColumns(const UnicodeString& known)
{
    const UnicodeString finding = known.IsEmpty() ? ComputedColumn({}) : known;
    if (!finding.IsEmpty())
        throw EDatabaseError(finding);
}

/// The message that names the file's first virtual column that meets `condition`, or nothing.
UnicodeString TesterFile::ComputedColumn(const UnicodeString& condition)
{
    fCheckQuery.GetSQL()->SetText(UnicodeString(L"SELECT tables.name, columns.name") + kVirtualColumns + condition +
                                  L" LIMIT 1");
    fCheckQuery.Execute();
    const UnicodeString finding =
        fCheckQuery.GetEof() ? UnicodeString()
                             : FormatText(UiText(L"IDS_ComputedColumn").c_str(), fCheckQuery.GetField(0)->GetAsString(),
                                          fCheckQuery.GetField(1)->GetAsString());
    fCheckQuery.Close();
    return finding;
}

void TesterFile::RebuildTables()
{
    const auto rebuild = [&]<typename Row>() {
        UnicodeString declared, columns;
        for (size_t i = 0; i < std::size(Row::kColumns); ++i) {
            if (!Has(Row::kTable, Row::kColumns[i]))
                continue;
            const UnicodeString column = UnicodeString(L"[") + Row::kColumns[i] + L"]";
            declared += (columns.IsEmpty() ? L"" : L", ") + column + L" " + Row::kColumnTypes[i];
            columns += (columns.IsEmpty() ? L"" : L", ") + column;
        }
        const UnicodeString table = Row::kTable;
        if (IsPlain(table))
            return;
        // Not through an index, which could hold other rows than its table. The rows keep their order.
        fConnection.ExecSQL(L"CREATE TABLE main.QuillonRows (" + declared + L")");
        fConnection.ExecSQL(L"INSERT INTO main.QuillonRows SELECT " + columns + L" FROM main." + table +
                            OwnTreeOf(table));
        fConnection.ExecSQL(L"DROP TABLE main." + table);
        fConnection.ExecSQL(L"ALTER TABLE main.QuillonRows RENAME TO " + table);
    };
    fConnection.WriteTogether([&] {
        fConnection.ExecSQL(L"DROP TABLE IF EXISTS main.QuillonRows");
        rebuild.operator()<CCustomer>();
        rebuild.operator()<CDevice>();
        rebuild.operator()<CResultHeader>();
        rebuild.operator()<CResult>();
    });
}

// A table without row ids is the tree of its key. Of such a table SQLite reads an index of a UNIQUE constraint that
// holds the columns read, even where the statement says NOT INDEXED; named, its own tree is read.
UnicodeString TesterFile::OwnTreeOf(const UnicodeString& table)
{
    fCheckQuery.GetSQL()->SetText(L"SELECT printf(' INDEXED BY \"%w\"', name) FROM pragma_index_list('" + table +
                                  L"', 'main') WHERE origin = 'pk' AND (SELECT wr FROM pragma_table_list('" + table +
                                  L"') WHERE schema = 'main')");
    fCheckQuery.Execute();
    const UnicodeString tree =
        fCheckQuery.GetEof() ? UnicodeString(L" NOT INDEXED") : fCheckQuery.GetField(0)->GetAsString();
    fCheckQuery.Close();
    return tree;
}

// Such a table is read as it is: its rows by their row ids, its keys as they are stored, and only the known columns. A
// table without row ids has an index of its key, and a collation is declared in the table's statement. A column
// declared otherwise than the tester declares it, or named in another case, which the schema check does not compare,
// may hold values of any type: 1001 and '1001' would be two keys to SQLite and one to the readers. Made anew, the
// column holds them as the tester's does.
bool TesterFile::IsPlain(const UnicodeString& table)
{
    if (fDeclaredOtherwise.contains(table))
        return false;
    fCheckQuery.GetSQL()->SetText(L"SELECT sql NOT LIKE '%COLLATE%' AND NOT EXISTS (SELECT 1 FROM pragma_index_list('" +
                                  table + L"', 'main')) AND NOT EXISTS (SELECT 1 FROM pragma_table_xinfo('" + table +
                                  L"', 'main') WHERE hidden <> 0 OR name COLLATE NOCASE IN ('rowid', 'oid', '_rowid_'))"
                                  L" FROM main.sqlite_schema WHERE type = 'table' AND name = '" +
                                  table + L"' COLLATE NOCASE");
    fCheckQuery.Execute();
    const bool plain = !fCheckQuery.GetEof() && fCheckQuery.GetField(0)->GetAsInteger() != 0;
    fCheckQuery.Close();
    return plain;
}

namespace {

constexpr const wchar_t* kTestKeys[] = {L"CustomerNumber", L"IDNumber", L"TestNumber"};

/// Well-formed UTF-8 in its shortest form, without surrogates.
bool IsUtf8(std::string_view bytes)
{
    for (size_t at = 0; at < bytes.size();) {
        const auto byte = [&](size_t offset) { return static_cast<unsigned char>(bytes[at + offset]); };
        const unsigned char lead = byte(0);
        const size_t length = lead < 0x80   ? 1
                              : lead < 0xC2 ? 0
                              : lead < 0xE0 ? 2
                              : lead < 0xF0 ? 3
                              : lead < 0xF5 ? 4
                                            : 0;
        if (length == 0 || at + length > bytes.size())
            return false;
        for (size_t i = 1; i < length; ++i)
            if ((byte(i) & 0xC0) != 0x80)
                return false;
        // Too long a form, a surrogate, or beyond U+10FFFF.
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) || (lead == 0xF0 && byte(1) < 0x90) ||
            (lead == 0xF4 && byte(1) >= 0x90))
            return false;
        at += length;
    }
    return true;
}

/// Printable ASCII as it stands, every other byte as "\xNN".
UnicodeString ReadableBytes(std::string_view bytes)
{
    UnicodeString text;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += code >= 0x20 && code < 0x7F && code != '\\' ? UnicodeString(static_cast<wchar_t>(code))
                                                            : FormatText(L"\\x%02X", code);
    }
    return text;
}

/// The bytes that SQLite's hex() spells.
std::string FromHex(std::wstring_view hex)
{
    const auto digit = [](wchar_t c) { return c <= L'9' ? c - L'0' : c - L'A' + 10; };
    std::string bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes += static_cast<char>(digit(hex[at]) << 4 | digit(hex[at + 1]));
    return bytes;
}

} // namespace

// What the tester writes are texts, and test numbers; text that is not UTF-8 is read with its odd bytes replaced, bytes
// as the text that they spell, and a test number as a whole number of 32 bits, so that the readers would take keys that
// the statements do not find, or two keys for one. The steps are looked at once their index holds their keys.
void TesterFile::RequireReadableKeys()
{
    static constexpr const wchar_t* kCustomerKeys[] = {L"CustomerNumber"};
    static constexpr const wchar_t* kDeviceKeys[] = {L"CustomerNumber", L"IDNumber"};
    RequireReadableKeys(CCustomer::kTable, CCustomer::kTable, kCustomerKeys);
    RequireReadableKeys(CDevice::kTable, CDevice::kTable, kDeviceKeys);
    RequireReadableKeys(CResultHeader::kTable, CResultHeader::kTable, kTestKeys);
}

// Non-ASCII texts are few, and only those are looked at closely.
void TesterFile::RequireReadableKeys(const UnicodeString& table, const UnicodeString& source,
                                     std::span<const wchar_t* const> keys)
{
    UnicodeString columns, odd;
    for (const UnicodeString key : keys) {
        const UnicodeString unreadable =
            key == L"TestNumber" ? L"CASE typeof(TestNumber) WHEN 'null' THEN 0 WHEN 'text' THEN TestNumber <> ''"
                                   " WHEN 'integer' THEN TestNumber NOT BETWEEN -2147483648 AND 2147483647 ELSE 1 END"
                                 : L"typeof(" + key + L") = 'blob'";
        columns += (columns.IsEmpty() ? L"" : L", ") + unreadable + L", hex(" + key + L")";
        odd += (odd.IsEmpty() ? L"" : L" OR ") + unreadable +
               (key == L"TestNumber" ? UnicodeString() : L" OR " + key + L" GLOB '*[^ -~]*'");
    }
    fCheckQuery.GetSQL()->SetText(L"SELECT " + columns + L" FROM " + source + L" WHERE " + odd);
    UnicodeString finding;
    for (fCheckQuery.Execute(); !fCheckQuery.GetEof() && finding.IsEmpty(); fCheckQuery.Next()) {
        for (size_t i = 0; i < keys.size() && finding.IsEmpty(); ++i) {
            const bool unreadable = fCheckQuery.GetField(static_cast<int>(2 * i))->GetAsInteger() != 0;
            const std::string bytes = FromHex(fCheckQuery.GetField(static_cast<int>(2 * i + 1))->GetAsString().view());
            if (unreadable || (UnicodeString(keys[i]) != L"TestNumber" && !IsUtf8(bytes)))
                finding = FormatText(UiText(L"IDS_KeyNotReadable").c_str(), table, keys[i], ReadableBytes(bytes));
        }
    }
    fCheckQuery.Close();
    if (!finding.IsEmpty())
        throw EDatabaseError(finding);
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
        // A trigger's name is apart from those of tables, and an index has the name of no table.
        fCheckQuery.GetSQL()->SetText(L"SELECT type = 'table' AND sql LIKE 'CREATE TABLE%' FROM main.sqlite_schema"
                                      " WHERE type IN ('table', 'view') AND name = '" +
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

// A stored generated column is listed, and read as its rows hold it; a virtual one has refused the file before.
UnicodeString TesterFile::CheckTable(const UnicodeString& table, std::span<const wchar_t* const> columns,
                                     std::span<const wchar_t* const> types)
{
    UnicodeString findings;
    std::set<UnicodeString, TextLess>& present = fPresent[table];
    present.clear();
    fDeclaredOtherwise.erase(table);
    fSelects.clear();
    fResultStatements.clear();
    fCheckQuery.GetSQL()->SetText(L"PRAGMA table_xinfo(" + table + L")");
    for (fCheckQuery.Execute(); !fCheckQuery.GetEof(); fCheckQuery.Next()) {
        if (Application)
            Application->ProcessMessages();
        const TField& name = *fCheckQuery.FieldByName(L"name");
        const TField& type = *fCheckQuery.FieldByName(L"type");
        for (size_t i = 0; i < columns.size(); ++i) {
            findings += CheckColumnType(name, type, types[i], columns[i]);
            // SQLite finds a column whatever the case of its name.
            if (SameText(name.GetAsString(), columns[i])) {
                present.insert(columns[i]);
                if (name.GetAsString() != columns[i] || type.GetAsString() != types[i])
                    fDeclaredOtherwise.insert(table);
            }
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
    // Exactly one row for each test, with the customer and the device that the import will take for it: of two rows
    // with one key the later counts. A column that the test lacks is empty, and never that of its customer or device.
    const auto device = [&](const wchar_t* column) { return Column(CDevice::kTable, column, CDevice::kTable); };
    return L"SELECT " + ColumnsOf<CResultHeader>(L"test") +
           L", customer.Name, device.DeviceDescription, device.Type, device.Manufacturer, device.Location"
           L" FROM tblResultsHeader test"
           L" LEFT OUTER JOIN ("
           L"SELECT *, max(Position) FROM ("
           L"SELECT " +
           KeyValue(L"CustomerNumber") + L" AS Number, " + Column(CCustomer::kTable, L"Name", CCustomer::kTable) +
           L", row_number() OVER () AS Position FROM tblCustomer)"
           L" GROUP BY Number) customer"
           L" ON customer.Number = " +
           KeyValue(L"CustomerNumber", L"test") +
           L" LEFT OUTER JOIN ("
           L"SELECT *, max(Position) FROM ("
           L"SELECT " +
           KeyValue(L"IDNumber") + L" AS Number, " + KeyValue(L"CustomerNumber") + L" AS Owner, " +
           device(L"DeviceDescription") + L", " + device(L"Type") + L", " + device(L"Manufacturer") + L", " +
           device(L"Location") +
           L", row_number() OVER () AS Position FROM tblIDNumbers)"
           L" GROUP BY Number, Owner) device"
           L" ON device.Number = " +
           KeyValue(L"IDNumber", L"test") + L" AND device.Owner = " + KeyValue(L"CustomerNumber", L"test");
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
const UnicodeString& TesterFile::SelectOf()
{
    UnicodeString& select = fSelects[typeid(Row)];
    if (select.IsEmpty())
        select = L"SELECT " + ColumnsOf<Row>(Row::kTable) + L" FROM ";
    return select;
}

template <typename Row>
void TesterFile::ReadRows(const UnicodeString& from, const std::function<void(Row&&)>& take)
{
    ReadRowsBy(SelectOf<Row>() + from, take);
}

template <typename Row>
void TesterFile::ReadRowsBy(const UnicodeString& select, const std::function<void(Row&&)>& take)
{
    if (!fConnection.GetConnected())
        return;
    fQuery.GetSQL()->SetText(select);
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

CDeviceMap TesterFile::ReadTesterDevices(std::pmr::memory_resource& memory)
{
    CDeviceMap devices(&memory);
    ReadRows<CDevice>(CDevice::kTable,
                      [&](CDevice&& row) { devices.insert_or_assign(CDeviceKey::Of(row), std::move(row)); });
    return devices;
}

CResultList TesterFile::ReadResults(const CWhereClause& filter)
{
    if (!fResultsIndexed && fConnection.GetConnected()) {
        IndexResults();
        fResultsIndexed = true;
    }
    for (const auto& [name, value] : filter.Parameters)
        fQuery.SetParam(name, value);

    // A join in this order needs neither a sort nor a table of its own, which "rowid IN" would set up for each test.
    UnicodeString& statement = fResultStatements[filter.Text];
    if (statement.IsEmpty())
        statement = SelectOf<CResult>() + L"(SELECT ResultRow FROM temp.ResultIndex" + filter.Text +
                    L") CROSS JOIN tblResults ON tblResults.rowid = ResultRow ORDER BY ResultRow";
    CResultList results;
    ReadRowsBy<CResult>(statement, [&](CResult&& row) { results.push_back(std::move(row)); });
    return results;
}

CHeaderList TesterFile::ReadHeadersSharingTheirKey()
{
    // Grouped, it costs a sort of the keys alone.
    const UnicodeString key =
        KeyValue(L"CustomerNumber") + L", " + KeyValue(L"IDNumber") + L", " + KeyValue(L"TestNumber");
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

// The working copy has no index of its own, so each test would scan all results. A temporary table serves as one
// without changing the file. Its columns are named as the filter names them, and hold the keys as the readers take
// them. It is made again after a failure.
void TesterFile::IndexResults()
{
    fConnection.ExecSQL(L"DROP TABLE IF EXISTS temp.ResultIndex");
    fConnection.ExecSQL(L"CREATE TEMP TABLE ResultIndex (IDNumber TEXT, CustomerNumber TEXT, TestNumber INTEGER,"
                        " ResultRow INTEGER, PRIMARY KEY (IDNumber, CustomerNumber, TestNumber, ResultRow))"
                        " WITHOUT ROWID");
    fConnection.ExecSQL(L"INSERT INTO temp.ResultIndex SELECT " + KeyValue(L"IDNumber") + L", " +
                        KeyValue(L"CustomerNumber") + L", " + KeyValue(L"TestNumber") + L", rowid FROM tblResults");
    // Each key once, and not for each of its steps. The LIMIT keeps SQLite from moving the condition into the scan.
    RequireReadableKeys(CResult::kTable,
                        L"(SELECT DISTINCT IDNumber, CustomerNumber, TestNumber FROM temp.ResultIndex LIMIT -1)",
                        kTestKeys);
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
