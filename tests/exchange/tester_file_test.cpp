#include "exchange/tester/tester_file.h"

#include "support/environment.h"

#include <gtest/gtest.h>

using namespace CVAPP;

namespace {

// A data set of any source: the grid's adds columns of other tables, which may share a name with a test's.
TEST(TesterFile, ReadsEachColumnByItsNameWhateverTheOrderOfTheFields)
{
    TDataSet tests;
    for (const wchar_t* name : {L"ProcedureName", L"CustomerNumber", L"Remark", L"IDNumber", L"TESTNUMBER", L"remark",
                                L"Name", L"TestingPerson", L"TestResult"})
        tests.AddField(name);
    const Variant values[] = {L"VDE 0701", L"K1", L"Lead mended", L"A1", 12, L"Lead of another table", L"Acme",
                              Null(),      L""};
    tests.AppendRecord(values);

    const int records[] = {0};
    const CHeaderList read = TesterFile::ReadResultHeaders(tests, records);
    ASSERT_EQ(read.size(), 1u);
    CResultHeader expected;
    expected.ProcedureName = L"VDE 0701";
    expected.CustomerNumber = L"K1";
    expected.IDNumber = L"A1";
    expected.TestNumber = 12;
    expected.Remark = L"Lead mended";
    EXPECT_TRUE(read.front() == expected);
}

// The steps are read for every test by a statement that names the columns that the check found. Checked again, the
// file's columns hold from then on, whether one has gone or come back, and the same query reads them.
TEST(TesterFile, ReadsTheStepsByTheColumnsOfTheLastCheck)
{
    const TempFolder folder;
    const UnicodeString path =
        folder.Write(L"tester.sqlite3", ReadFileBytes(StageFolder() + L"AddIns\\Quillon\\empty.sqlite3"));
    TUniConnection connection;
    connection.SetProviderName(L"SQLite");
    connection.SetSpecificOption(L"ClientLibrary", StageFolder() + L"AddIns\\Quillon\\sqlite3.dll");
    connection.SetDatabase(path);
    connection.Connect();
    connection.ExecSQL(L"INSERT INTO tblResults (CustomerNumber, IDNumber, TestNumber, ResultNumber, FunctionName, "
                       L"Result, OK) VALUES ('K1', 'A1', 1, 7, 'RPE', '0.12 Ohm', 'OK')");
    TUniQuery query, checkQuery;
    query.SetConnection(&connection);
    checkQuery.SetConnection(&connection);
    TesterFile file(connection, query, checkQuery);

    const auto stepNumbers = [&] {
        EXPECT_TRUE(file.PrepareWorkingCopy([] {}));
        std::vector<int> numbers;
        for (const CResult& step : file.ReadResults(BuildWhereClause(L"K1", L"A1", 1))) {
            EXPECT_EQ(step.Result, L"0.12 Ohm");
            numbers.push_back(step.ResultNumber);
        }
        return numbers;
    };
    EXPECT_EQ(stepNumbers(), std::vector{7});
    connection.ExecSQL(L"ALTER TABLE tblResults DROP COLUMN ResultNumber");
    EXPECT_EQ(stepNumbers(), std::vector{0});
    connection.ExecSQL(L"ALTER TABLE tblResults ADD COLUMN ResultNumber INTEGER");
    connection.ExecSQL(L"UPDATE tblResults SET ResultNumber = 9");
    EXPECT_EQ(stepNumbers(), std::vector{9});
}

} // namespace
