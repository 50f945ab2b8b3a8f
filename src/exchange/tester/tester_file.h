#pragma once

#include "addin/tester_values.h"
#include "exchange/tester/rows.h"
#include "platform/data/database.h"

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <typeindex>

namespace CVAPP {

/// Opens a tester file through the SQLite library in the add-in's folder. Raises EDatabaseError.
void ConnectToTesterFile(TUniConnection& connection, const UnicodeString& path);

/// Checks, reads and corrects one tester file. What the database reports is raised as EDatabaseError.
///
/// The readers find columns by name. One that is missing, NULL or empty leaves the row's member at its default.
class TesterFile {
public:
    /// Works with the import dialog's components. `query` serves the readers and the corrections.
    TesterFile(TUniConnection& connection, TUniQuery& query, TUniQuery& checkQuery);

    /// Connects unless the connection is open; false for an empty path. Like the check below, it raises the add-in's
    /// words for a damaged file wherever SQLite finds the file damaged or no database.
    bool ConnectTesterDb(const UnicodeString& path);

    /// Readies the working copy for every read, in the order of the steps below, and is false where the schema check
    /// warned. Raises as they do. Afterwards the four tables that are read are plain tables of the known columns that
    /// the file has, holding its rows as they stand, and nothing that the file declares besides steers a read.
    bool PrepareWorkingCopy(const std::function<void()>& step);

    /// Raises when a table that the import reads is missing, or when any of the five names something else than a
    /// table: a view could give any rows, and endless ones.
    void RequireTables();
    /// Drops the file's triggers, views, indexes and virtual generated columns, and raises when the file's pages do not
    /// fit together, and then, naming it, where the file had such a column under a tester's name, which would otherwise
    /// read as empty, or one stays, which a constraint names. SQLite reads past much of such damage, and would give
    /// rows with values missing or changed, or no rows at all, as if the file were sound.
    void CheckStructure();
    /// Warns of columns whose declared type is not the expected one, and is then false. Notes which columns the file
    /// has. Calls `step` after each table.
    bool CheckTesterSchema(const std::function<void()>& step);
    /// Raises when the checked tables lack a column without which the import would store, or the grid show, what the
    /// tester did not write. Any other column may be missing, and reads as empty.
    void RequireColumns() const;
    /// Makes each table that is read anew from one full read of its known columns, in one transaction: a table with row
    /// ids, in the file's order of rows, with the tester's names and declared types and no collation, key or
    /// constraint. A table that has row ids, no index, no collation, no generated column and no column named like the
    /// row id is kept where each known column that it has is named and declared exactly as the tester's.
    void RebuildTables();
    /// Raises, naming the table and the value, where a customer number or an ID number is not valid UTF-8 text, or a
    /// test number neither a number nor empty: read as text, two such keys could become one. The steps' keys are
    /// checked when they are first read, as EDatabaseError too.
    void RequireReadableKeys();

    /// The grid's statement: each test once, with its customer's name and its device's kind, type, manufacturer and
    /// location. Call it after the schema check.
    UnicodeString TestsStatement() const;

    // While there is no connection, these give no rows.

    CCustomerMap ReadTesterCustomers();
    /// The map's nodes come from `memory`.
    CDeviceMap ReadTesterDevices(std::pmr::memory_resource& memory);
    /// In the order of the table.
    CResultList ReadResults(const CWhereClause& filter);
    /// The headers of the tests whose customer number, ID number and test number another header of the file has as
    /// well, in the order of the table. They share those results, whichever of them a run imports.
    CHeaderList ReadHeadersSharingTheirKey();
    /// Runs many reads quickly: the file is locked, and checked for changes, once for all of them.
    void ReadTogether(const std::function<void()>& reads);

    /// All records that the source's data set shows. Notes whether any lacks its testing person or test equipment.
    CHeaderList ReadResultHeaders(TDataSource* source);
    /// The same, one by one.
    void ScanResultHeaders(TDataSource* source, const std::function<void(CResultHeader&&)>& take);
    /// The given records of the data set, in the given order.
    static CHeaderList ReadResultHeaders(TDataSet& dataSet, std::span<const int> records);

    /// In the headers read last.
    bool IsTesterDataMissing() const { return fMissingTesterData; }
    /// In any header read so far.
    bool IsTestingPersonMissing() const { return fMissingTestingPerson; }

    /// Runs many of the updates below quickly. It adds indexes to the file, which is the working copy.
    void CorrectTogether(const std::function<void()>& updates);
    void UpdateTestingPerson(const UnicodeString& person, const CResultHeader& test);
    void UpdateTestEquipment(const UnicodeString& type, const UnicodeString& serialNumber, const CResultHeader& test);
    /// Changes the device's row, and so all of its tests.
    void UpdateDeviceTypeOfDevice(const UnicodeString& typeName, const UnicodeString& kind,
                                  const UnicodeString& manufacturer, const CResultHeader& test);

private:
    void Connect(const UnicodeString& path);
    void DropWhatTheFileDeclares();
    void DropVirtualColumns();
    /// Raises `known` where it is a finding, else names a virtual column that stays.
    void RefuseComputedColumns(const UnicodeString& known);
    UnicodeString ComputedColumn(const UnicodeString& condition);
    void RequirePagesFitTogether();
    bool IsPlain(const UnicodeString& table);
    /// The clause after the table's name that makes a read take the table's own rows, never those of an index.
    UnicodeString OwnTreeOf(const UnicodeString& table);
    void RequireReadableKeys(const UnicodeString& table, const UnicodeString& source,
                             std::span<const wchar_t* const> keys);
    UnicodeString CheckTable(const UnicodeString& table, std::span<const wchar_t* const> columns,
                             std::span<const wchar_t* const> types);
    bool Has(const UnicodeString& table, const UnicodeString& column) const;
    UnicodeString Column(const UnicodeString& table, const UnicodeString& column, const UnicodeString& source) const;
    template <typename Row>
    UnicodeString ColumnsOf(const UnicodeString& source) const;
    /// "SELECT", the known columns of the row type's table that the file has, and " FROM ".
    template <typename Row>
    const UnicodeString& SelectOf();
    /// Reads the known columns of `from`, which names the table of the row type.
    template <typename Row>
    void ReadRows(const UnicodeString& from, const std::function<void(Row&&)>& take);
    /// Reads the rows that `select` gives, which begins with SelectOf.
    template <typename Row>
    void ReadRowsBy(const UnicodeString& select, const std::function<void(Row&&)>& take);
    void IndexResults();
    void Update(const UnicodeString& statement, const CResultHeader& test);

    TUniConnection& fConnection;
    TUniQuery& fQuery;
    TUniQuery& fCheckQuery;
    bool fResultsIndexed = false;
    /// The known columns that the file's tables have, by table. A table that was not checked has them all.
    std::map<UnicodeString, std::set<UnicodeString, TextLess>, TextLess> fPresent;
    /// The checked tables that have a known column under another spelling of its name, or of another declared type.
    std::set<UnicodeString, TextLess> fDeclaredOtherwise;
    // Made from fPresent when first needed, and dropped whenever it changes: the steps are read for every test.
    std::map<std::type_index, UnicodeString> fSelects;
    /// By the text of the filter.
    std::map<UnicodeString, UnicodeString> fResultStatements;
    bool fMissingTesterData = false;
    bool fMissingTestingPerson = false;
};

/// The line that reports a column whose declared type differs; empty for any other column.
UnicodeString CheckColumnType(const TField& name, const TField& type, const UnicodeString& expectedType,
                              const UnicodeString& expectedName);

} // namespace CVAPP
