#include "devhost/window/pick_dialog.h"
#include "end_to_end/exchange_fixture.h"

using DevHost::Failure;
using testing::AllOf;
using testing::ElementsAre;

namespace {

class MasterData : public ExchangeTest {
protected:
    /// Exports the host's device list into the tester file, in the place of what it held.
    void ExportIntoTesterFile()
    {
        const UnicodeString target = folder / L"stick\\";
        ForceDirectories(target);
        ExpectFileDialog(target);
        ExpectMessage(L"device(s)");
        host.RunCommand(205);
        TSearchRec entry;
        ASSERT_EQ(FindFirst(target + L"pcdrdata_*.sqlite3", 0, entry), 0);
        folder.Write(L"tester.sqlite3", ReadFileBytes(target + entry.Name));
    }

    std::string DevicesAndTypes()
    {
        return Select("SELECT DEV_NO, TYPE_ID, TYPE_NAME FROM Device JOIN DevType USING (TYPE_ID) ORDER BY DEV_NO");
    }
};

/// Whether the import refreshes the device data.
class TypesWithoutReferences : public MasterData, public testing::WithParamInterface<bool> {};

// The user has made a type without manufacturer or device kind, and one without a kind; an earlier import has made one
// without either. Their devices go to the tester and come back.
TEST_P(TypesWithoutReferences, AreFoundAgainAfterARoundTrip)
{
    SetOption(L"Referesh import device data", GetParam());
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '1', 'Acme');"
            "INSERT INTO Manufacturer VALUES (1, 'Tornex');"
            "INSERT INTO DevType (TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, TEST_INTERVAL)"
            " VALUES (1, 'BM 750', NULL, NULL, 12), (2, 'Crème 2', 1, NULL, 12);"
            "INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID) VALUES ('A', 1, 1), ('B', 1, 2)");
    AddCustomer("1", "Acme");
    Tester("INSERT INTO tblIDNumbers (IDNumber, CustomerNumber, Type, TestInterval) VALUES ('C', '1', 'BM 9', 12)");
    AddTest("C", "1", 1, "2024-01-01");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1")));
    const std::string types = Select("SELECT * FROM DevType ORDER BY TYPE_ID");

    ExportIntoTesterFile();
    AddTest("A", "1", 1, "2024-02-01");
    AddTest("B", "1", 1, "2024-02-01");
    AddTest("C", "1", 2, "2024-02-01");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 3")));
    EXPECT_EQ(DevicesAndTypes(), "A|1|BM 750;B|2|Crème 2;C|3|BM 9");
    if (!GetParam()) {
        EXPECT_EQ(Select("SELECT * FROM DevType ORDER BY TYPE_ID"), types);
    }
    EXPECT_EQ(Select("SELECT count(*) FROM DevType"), "3");
}

INSTANTIATE_TEST_SUITE_P(Import, TypesWithoutReferences, testing::Bool(),
                         [](const auto& info) { return info.param ? "Refreshing" : "Keeping"; });

// The host holds some texts as null, which its export writes as empty ones: the tests of such a customer and device go
// to them, and nothing is made anew.
TEST_F(MasterData, RecordsWhoseTextsTheHostHoldsAsNullAreFoundAgain)
{
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '1', NULL), (2, '2', 'Bolt');"
            "INSERT INTO DevType (TYPE_ID, TYPE_NAME, TEST_INTERVAL) VALUES (1, 'BM 1', 12);"
            "INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID) VALUES ('A', 1, 1), (NULL, 2, 1), ('B', 2, 1)");
    const auto records = [&] {
        return Select("SELECT * FROM Customer") + " / " +
               Select("SELECT DEV_ID, DEV_NO, CUST_ID, TYPE_ID FROM Device") + " / " +
               Select("SELECT count(*) FROM DevType") + " / " + Select("SELECT count(*) FROM Location");
    };
    const std::string before = records();
    ExportIntoTesterFile();
    Tester("INSERT INTO tblResultsHeader (CustomerNumber, IDNumber, TestNumber, TestDate, TestResult, TestingPerson,"
           " DravimorIDString, TesterSerialNumber)"
           " SELECT CustomerNumber, IDNumber, 1, '2025-06-02 09:00:00', 'OK', 'Ann', 'T', 'S' FROM tblIDNumbers;"
           "INSERT INTO tblResults (CustomerNumber, IDNumber, TestNumber, FunctionName, Result, OK)"
           " SELECT CustomerNumber, IDNumber, 1, 'S3PU', '230 V', 'OK' FROM tblIDNumbers");
    {
        DevHost::Connection exported(testerFile);
        ASSERT_EQ(RowsOf(exported, "SELECT CustomerNumber, IDNumber FROM tblIDNumbers ORDER BY 1, 2"), "1|A;2|;2|B");
    }
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 3")));
    EXPECT_EQ(records(), before);
    EXPECT_EQ(Select("SELECT DEV_ID FROM TestReport ORDER BY 1"), "1;2;3");
}

TEST_F(MasterData, TheTypePickedInACorrectionIsTheOneThatTheImportUses)
{
    Execute("INSERT INTO DevKind VALUES (1, 'Drill');"
            "INSERT INTO DevType (TYPE_ID, TYPE_NAME, DEV_KIND_ID, MANUFACTURER_ID) VALUES (1, 'BM 750', 1, NULL)");
    AddCustomer("1", "Acme");
    AddDevice("A", "1");
    AddTest("A", "1", 1, "2024-01-01");
    WithGrid([&](TCustomForm& grid) {
        ExpectForm<DevHost::PickDialog>([](auto& list) { list.Pick(1); });
        Named<TMenuItem>(grid, L"TypeForAllData")->Click();
        ExpectMessage(L"imported: 1");
        Named<TButton>(grid, L"fB_StartImport")->Click();
    });
    EXPECT_EQ(DevicesAndTypes(), "A|1|BM 750");
    EXPECT_EQ(Select("SELECT count(*) FROM DevType"), "1");
}

// Their ID numbers differ only in what the host's code page lacks, or in a name that could spell it.
TEST_F(MasterData, DevicesWhoseNumbersTheCodePageCannotHoldStayApart)
{
    AddCustomer("K-Ω", "Zoë Ωmega");
    int result = 0;
    for (const char* id : {"Zőld-1", "Zold-1", "RΩ1", "ROhm1"}) {
        AddDevice(id, "K-Ω");
        AddTest(id, "K-Ω", 1, "2024-01-01", ++result % 2 == 0 ? "F" : "OK");
    }
    Tester("UPDATE tblResults SET Result = rowid || ' MΩ'");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 4")));
    EXPECT_EQ(Select("SELECT DEV_NO, STATUS, FINAL_RSLT, RSLT_VALUE, UNIT FROM Device JOIN TestReport USING (DEV_ID)"
                     " JOIN TestReportItem USING (REPORT_ID) JOIN TestRslt USING (ITEM_ID) ORDER BY RSLT_VALUE"),
              "Z#0151ld-1|3|0|1|MOhm;Zold-1|4|3|2|MOhm;R#03A91|3|0|3|MOhm;ROhm1|4|3|4|MOhm");
    EXPECT_EQ(Select("SELECT CUST_NO, F_ACRONYM FROM Customer"), "K-#03A9|Zoë Ohmmega");

    const std::string changes = Select("SELECT total_changes()");
    EXPECT_THAT(Import(), ElementsAre(Says(L"not stored again: 4")));
    EXPECT_EQ(Select("SELECT total_changes()"), changes);

    ExportIntoTesterFile();
    DevHost::Connection exported(testerFile);
    EXPECT_EQ(RowsOf(exported, "SELECT CustomerNumber, Name FROM tblCustomer"), "K-#03A9|Zoë Ohmmega");
    EXPECT_EQ(RowsOf(exported, "SELECT IDNumber FROM tblIDNumbers ORDER BY IDNumber"),
              "R#03A91;ROhm1;Z#0151ld-1;Zold-1");
}

// One tester writes "é" as one character, another as "e" followed by the combining accent.
TEST_F(MasterData, ANameWrittenInEitherFormIsOneName)
{
    const std::string records = "SELECT (SELECT group_concat(CUST_NO || '|' || F_ACRONYM) FROM Customer),"
                                " (SELECT group_concat(DEV_NO || '|' || CUST_ID || '|' || TYPE_ID) FROM Device),"
                                " (SELECT group_concat(TYPE_NAME) FROM DevType)";
    using Spelling = std::tuple<int, std::string, std::string>;
    for (const auto& [test, acute, grave] : {Spelling{1, "\u00E9", "\u00E8"}, Spelling{2, "e\u0301", "e\u0300"}}) {
        SCOPED_TRACE(test);
        Tester(
            "DELETE FROM tblCustomer; DELETE FROM tblIDNumbers; DELETE FROM tblResultsHeader; DELETE FROM tblResults");
        const std::string customer = "K-" + acute;
        const std::string id = "Pr" + acute + "f-1";
        AddCustomer(customer, "Caf" + acute + " Cr" + grave + "me");
        Tester("INSERT INTO tblIDNumbers (IDNumber, CustomerNumber, Type, TestInterval) VALUES ('" + id + "', '" +
               customer + "', 'Cr" + grave + "me 2', 12)");
        AddTest(id, customer, test, "2024-01-0" + std::to_string(test));
        EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1")));
        EXPECT_EQ(Select(records), "K-é|Café Crème|Préf-1|1|1|Crème 2");
    }
    EXPECT_EQ(Select("SELECT count(*) FROM TestReport"), "2");
}

TEST_F(MasterData, ADepartmentThatTheHostRefusesIsNamedOnceInTheWarning)
{
    AddCustomer("1", "Acme");
    AddDevice("A", "1");
    AddTest("A", "1", 1, "2024-01-01");
    Tester("UPDATE tblIDNumbers SET Location = 'Lab'");
    // The customer is saved first, then the department.
    host.GetFunctions().FailFunction("_ARoObject.Save", Failure::Refusal, 2);
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1"), Says(L"not stored: 1.")));
    EXPECT_EQ(host.GetFunctions().GetFailedFunction(), "_ARoObject.Save");
    EXPECT_EQ(Select("SELECT DEV_NO, K_DEPARTMENT_ID FROM Device"), "A|NULL");
    EXPECT_EQ(Select("SELECT count(*) FROM Department"), "0");

    Execute("CREATE TRIGGER Closed BEFORE INSERT ON Department BEGIN SELECT RAISE(FAIL, 'closed'); END;"
            "DELETE FROM TestReport; DELETE FROM Device; DELETE FROM Department");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1"), Says(L"not stored: 1.")));
    EXPECT_EQ(Select("SELECT DEV_NO, K_DEPARTMENT_ID FROM Device"), "A|NULL");
}

// A look-up that fails tells nothing of what the host has: the warning names the failure, but no second department of
// that name is made. The next test's look-up finds it.
TEST_F(MasterData, ADepartmentWhoseLookUpFailsIsNotMadeAgain)
{
    AddCustomer("1", "Acme");
    AddDevice("A", "1");
    AddDevice("B", "1");
    AddTest("A", "1", 1, "2024-01-01");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1")));
    const std::string departments = Select("SELECT * FROM Department");
    ASSERT_EQ(departments, "1|");

    AddTest("B", "1", 1, "2024-01-01");
    // The empty name is looked up by walking all departments, first for the test of A.
    host.GetFunctions().FailFunction("_CRoCursor.Open1", Failure::Exception);
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1"), AllOf(Says(L"not stored: 1."), Says(L"Open1"))));
    EXPECT_EQ(host.GetFunctions().GetFailedFunction(), "_CRoCursor.Open1");
    EXPECT_EQ(Select("SELECT * FROM Department"), departments);
    EXPECT_EQ(Select("SELECT DEV_NO, K_DEPARTMENT_ID FROM Device ORDER BY 1"), "A|1;B|1");
}

} // namespace
