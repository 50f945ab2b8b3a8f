#include "exchange/tester/tester_file.h"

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

} // namespace
