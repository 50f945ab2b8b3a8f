#include "end_to_end/exchange_fixture.h"

#include "devhost/window/pick_dialog.h"
#include "support/memory_checks.h"

using DevHost::Failure;
using testing::AllOf;
using testing::ElementsAre;

namespace {

class ImportValues : public ExchangeTest {
protected:
    std::string SwitchingAnOptionOffDuringARun(const std::function<void()>& meanwhile);

    void AddCustomerWithDevice()
    {
        AddCustomer("1", "Acme");
        AddDevice("A", "1");
    }

    /// Tests 1 and 2 of device A, each with its one step.
    void AddTwoTests()
    {
        AddCustomerWithDevice();
        AddTest("A", "1", 1, "2024-01-01 08:00:00");
        AddTest("A", "1", 2, "2024-01-02 08:00:00");
    }

    /// The stored steps' columns, as "a|b;c|d" in the order of storing.
    std::string StoredSteps(const std::string& columns)
    {
        return Select("SELECT " + columns + " FROM TestReportItem JOIN TestRslt USING (ITEM_ID) ORDER BY ITEM_ID");
    }

    void AddFullRecords()
    {
        Tester(R"(
            INSERT INTO tblCustomer VALUES ('0042', 'Bäckerei und Konditorei Müller und Söhne GmbH', 'Jörg', 'Weg 1',
                '80331', 'München', 'Deutschland', '089 1', '089 2', 'a@example.com', 'Note', '02.01.2024 03:04:05',
                45000.5, 6);
            INSERT INTO tblIDNumbers (ProcedureName, CustomerNumber, IDNumber, Location, DeviceDescription, Manufacturer,
                Class, Standard, FactoryNumber, Remark, TestInterval, CableLength, CableCrossection, HeatingPower, Power,
                OCVoltage, AppliedParts, RCDType, RCDIDN, Wiring, Status)
            VALUES ('Std', '0042', 'G-1', 'Küche', 'Ofen', 'Calda', 'SKII', 'CE 7', 'SN1', 'Old', 24, '2,5m', '1.5mm2',
                '3kW', '2.2kW', '230', 'BF', 'b', '30', 'Y', 7);
            INSERT INTO tblResultsHeader (CustomerNumber, IDNumber, TestNumber, Remark, TestDate, TestResult,
                TestingPerson, DravimorIDString, TesterSerialNumber)
            VALUES ('0042', 'G-1', 3, 'Fine', '2024-02-29T14:07:09', 'OK', 'Jürgen', 'CORVANTA 5K,D', 'K5-1');
            INSERT INTO tblResults (CustomerNumber, IDNumber, TestNumber, ResultNumber, FunctionName, Parameter1,
                Parameter3, Min, Max, Result, OK)
            VALUES ('0042', 'G-1', 3, 2, 'S3PRISO', '500 V', 'L-PE', '1.0 MΩ', '', '> 19,99 MΩ', 'OK'),
                   ('0042', 'G-1', 3, 1, 'MSGOKF', '', '', '', '', '', 'F'),
                   ('0042', 'G-1', 3, 3, 'XYZ', '', '', '-5 °C', '-0.5', '-2.5 °C', '');)");
    }

    std::vector<UnicodeString> ImportAsTaskKind(int entry)
    {
        SetOption(L"Use task kinds", true);
        return Import([&] {
            ExpectAddInForm(L"TDLG_TaskKind", [&](TCustomForm& dialog) {
                Named<TComboBox>(dialog, L"fCB_TaskKind")->SetItemIndex(entry);
                Named<TButton>(dialog, L"fcxBtn_OK")->Click();
            });
        });
    }

    /// It must ask for exactly those values that have an answer.
    static void ExpectTesterQuestion(const UnicodeString& person, const UnicodeString& type,
                                     const UnicodeString& serial)
    {
        ExpectAddInForm(L"TDLG_TesterInfo", [=](TCustomForm& dialog) {
            for (const auto& [name, answer] :
                 {std::pair{L"E_Pruefer", person}, {L"E_Type", type}, {L"E_SerialNo", serial}}) {
                auto* edit = Named<TEdit>(dialog, name);
                EXPECT_EQ(edit->GetVisible(), !answer.IsEmpty()) << name;
                if (edit->GetVisible())
                    edit->SetText(answer);
            }
            ClickControl(Named<TButton>(dialog, L"fB_OK"));
        });
    }
};

TEST_F(ImportValues, AFirstImportStoresEveryValueAndASecondAddsNothing)
{
    AddFullRecords();
    folder.Write(L"Ini\\hk.ini", "[OPTIONS]\nTestInterval5=3\nTestIntervalUnit5=1\nDefaultReportProtection= true\n"
                                 "ServiceProviderActive=TRUE\nServiceProviderName=Volt AG\n");
    const std::string fileBefore = ReadFileBytes(testerFile);
    EXPECT_THAT(Import(), ElementsAre(L"Test reports imported: 1"));

    EXPECT_EQ(
        Select("SELECT CUST_NO, NAME1, NAME2, CONTACT, ADDRESS_LINE1, ZIP, CITY, F_DSGN, PHONE_NO, FAX_NO, E_MAIL,"
               " MEMO, datetime(RA_UPDATE_TIMESTAMP), datetime(RA_INSERT_TIMESTAMP), EDBL_I_VALUE_1"
               " FROM Customer JOIN LuCountry ON K_ID = K_COUNTRY_ID"),
        "42|Bäckerei und Konditorei Müller und Söhne| GmbH|Jörg|Weg 1|80331|München|Deutschland|089 1|089 2|"
        "a@example.com|Note|2024-01-02 03:04:05|2023-03-15 12:00:00|6");
    EXPECT_EQ(Select("SELECT TYPE_NAME, DSCR, F_ACRONYM, CLASS_EQUIP, F_CE_NO, LINE_LENGTH, F_LEAD_CROSS_SECTION,"
                     " F_NOMINAL_POWER_1, F_NOMINAL_POWER_UNIT_1, F_NOMINAL_VOLTAGE_1, F_INSULATION_TYPE, F_RCD_TYPE,"
                     " F_RCD_I_DELTA_N, TEST_INTERVAL, F_INTERVAL_5, F_INTERVAL_UNIT_5, F_INTERVAL_UNIT_0"
                     " FROM DevType JOIN DevKind USING (DEV_KIND_ID) JOIN Manufacturer USING (MANUFACTURER_ID)"),
              "Ofen SK II|Ofen|Calda|2|CE 7|2.5|1.5|2.2|1|230|2|2|30|24|3|1|2");
    EXPECT_EQ(Select("SELECT DEV_NO, CUST_ID, TYPE_ID, F_NAME, SERIAL_NO, USER_STATUS, MEMO, F_HAZARD_CLASS,"
                     " F_USER_DEF_1, F_USER_DEF_2, F_USER_DEF_12, STATUS, F_STATUS_OF_STANDARD_TEST,"
                     " date(LAST_SAFETY_TEST), date(NEXT_SAFETY_TEST), date(F_NEXT_STANDARD_TEST)"
                     " FROM Device JOIN Department ON K_ID = K_DEPARTMENT_ID"),
              "G-1|1|1|Küche|SN1|7|Old|5|[Heating power:3kW]|[Isolated parts:]|[Test procedure:Std]|3|3|2024-02-29|"
              "2027-02-28|2027-02-28");
    EXPECT_EQ(
        Select("SELECT DEV_ID, FINAL_RSLT, MEMO, TESTER_NAME, F_TE_MANUFACTURER_1, F_TE_TYPE_1, F_TE_SERIAL_NO_1,"
               " F_PROTECTED, F_SERVICE_PROVIDER_NAME, datetime(EDBL_TIMESTAMP_1), REPORT_NO > '' FROM TestReport"),
        "1|0|Fine|Jürgen|CORVANTA|CORVANTA 5K|K5-1|1|Volt AG|2024-02-29 14:07:09|1");
    EXPECT_EQ(
        Select("SELECT WS_DSCR, ITEM_NO, VALUE_TYPE, LIMIT_MIN, LIMIT_MAX, RSLT_PREFIX, RSLT_VALUE, UNIT, TEST_RSLT"
               " FROM TestReportItem JOIN TestRslt USING (ITEM_ID) ORDER BY ITEM_ID"),
        "Isolationswiderstand 500 V L-PE|2|0|1|NULL|>|19.99|MOhm|2;Beurteilung|1|2|1|1|NULL|0|NULL|3;"
        "XYZ|3|0|-5|-0.5|-|2.5|°C|1");

    const std::string changes = Select("SELECT total_changes()");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 0")));
    EXPECT_EQ(Select("SELECT total_changes()"), changes);
    EXPECT_EQ(ReadFileBytes(testerFile), fileBefore);
}

TEST_F(ImportValues, TheSecondTestOfADeviceAsksTheHostAgainOnlyForWhatTheTestHasChanged)
{
    const auto callsOfAnImport = [&](int tests) {
        Execute("DELETE FROM TestRslt; DELETE FROM TestReportItem; DELETE FROM TestReport; DELETE FROM Device;"
                "DELETE FROM DevType; DELETE FROM DevKind; DELETE FROM Manufacturer; DELETE FROM Department;"
                "DELETE FROM Customer");
        Tester("DELETE FROM tblResultsHeader; DELETE FROM tblResults");
        for (int test = 1; test <= tests; ++test)
            AddTest("A", "1", test, "2024-01-0" + std::to_string(test));
        std::map<std::string, int> counts;
        for (const std::string& call : host.GetFunctions().Record([&] { Import(); }))
            ++counts[call];
        return counts;
    };
    AddCustomerWithDevice();
    const auto one = callsOfAnImport(1);
    auto second = callsOfAnImport(2);
    for (const auto& [call, count] : one)
        second[call] -= count;
    // The customer, which is told apart from others of its name by what the run has given to whom; the device, as it is
    // found, for its next test date and for its state; the report, as stored, and the first one, which the device
    // names; and the device, for its due date, as the test has changed it. Manufacturer, kind and type are known from
    // the first test, and so are the device's reports, its type with the names that it is compared by, and the
    // settings, which have not changed.
    EXPECT_EQ(second["_CRoDatabase.LoadRecord"], 7);
    EXPECT_EQ(second["_ARoObject.Save"], 3);
    EXPECT_EQ(second["_CRoRecord._GetObject"], 3);
    EXPECT_EQ(second["_ARoObject.GetAString"], 1);
    EXPECT_EQ(second["_ARoObject.GetInt64"], 6);
    EXPECT_EQ(second["CAddIn.GetAppVersionInfo"], 0);
    EXPECT_EQ(second["CAddIn.GetAddInFileName"], 0);
}

/// Two devices, each with a test; during the first one "Import all measure value" is switched off, and then `meanwhile`
/// runs. Gives which devices were stored with their user fields.
std::string ImportValues::SwitchingAnOptionOffDuringARun(const std::function<void()>& meanwhile)
{
    AddCustomerWithDevice();
    AddDevice("B", "1");
    AddTest("A", "1", 1, "2024-01-01");
    AddTest("B", "1", 2, "2024-01-02");
    Tester("UPDATE tblResultsHeader SET TestingPerson = NULL WHERE IDNumber = 'A'");
    Import([&] {
        // Asked during the first test.
        ExpectAddInForm(L"TDLG_TesterInfo", [&](TCustomForm& dialog) {
            SetOption(L"Import all measure value", false);
            meanwhile();
            Named<TEdit>(dialog, L"E_Pruefer")->SetText(L"Ann");
            ClickControl(Named<TButton>(dialog, L"fB_OK"));
        });
    });
    return Select("SELECT DEV_NO, F_USER_DEF_0 IS NOT NULL FROM Device ORDER BY DEV_NO");
}

TEST_F(ImportValues, AnOptionChangedDuringARunHoldsFromTheNextTestOn)
{
    EXPECT_EQ(SwitchingAnOptionOffDuringARun([] {}), "A|1;B|0");
}

TEST_F(ImportValues, AnOptionChangedDuringARunHoldsFromTheNextTestOnAlsoWhenAnotherReaderHasSeenTheChange)
{
    // Once the change has settled, something else in the process reads the file, and so the values that the process
    // remembers of it are those of the change, not those that the run read.
    EXPECT_EQ(SwitchingAnOptionOffDuringARun([&] {
                  Sleep(200);
                  EXPECT_EQ(TCachedIniFile(folder / L"Ini\\AddIn_Quillon.ini")
                                .ReadString(L"SPECIFIC", L"Import all measure value", L""),
                            L"0");
              }),
              "A|1;B|0");
}

TEST_F(ImportValues, OptionsDecideWhatIsRefreshedAndWhereADeviceStands)
{
    AddFullRecords();
    SetOption(L"Import all measure value", false);
    Import();
    Tester("UPDATE tblCustomer SET City = 'Ulm', Contact = '';"
           "UPDATE tblIDNumbers SET FactoryNumber = 'SN2', TestInterval = 6, CableLength = '4', Power = '9kW'");
    const std::string state = "SELECT CITY, CONTACT, SERIAL_NO, F_HAZARD_CLASS, LINE_LENGTH, F_NOMINAL_POWER_1,"
                              " LOCATION_NAME, F_USER_DEF_0 FROM Device JOIN Customer USING (CUST_ID)"
                              " JOIN DevType USING (TYPE_ID) LEFT JOIN Location USING (LOCATION_ID)";
    Import();
    EXPECT_EQ(Select(state), "München|Jörg|SN1|5|2.5|2.2|NULL|NULL");
    SetOption(L"Referesh import customer data", true);
    Import();
    EXPECT_EQ(Select(state), "Ulm|Jörg|SN1|5|2.5|2.2|NULL|NULL");
    SetOption(L"Referesh import device data", true);
    SetOption(L"department as location", true);
    Import();
    EXPECT_EQ(Select(state), "Ulm|Jörg|SN2|3|4|2.2|Küche|NULL");
}

TEST_F(ImportValues, NoReportGetsTheValuesOfAnotherDevice)
{
    const std::pair<const char*, const char*> devices[] = {{"12", "3"}, {"1", "23"}, {"1", "3"}, {"1_", "3"},
                                                           {"a", "3"},  {"A", "3"},  {"Ж", "3"}, {"Д", "3"}};
    AddCustomer("3", "Łódź");
    AddCustomer("23", "Other");
    for (const auto& [id, customer] : devices) {
        AddDevice(id, customer);
        AddTest(id, customer, 1, "2024-01-01");
    }
    Tester("UPDATE tblResults SET Result = rowid");
    Import();
    Import();
    EXPECT_EQ(Select("SELECT DEV_NO, CUST_NO, RSLT_VALUE FROM Device JOIN Customer USING (CUST_ID)"
                     " JOIN TestReport USING (DEV_ID) JOIN TestReportItem USING (REPORT_ID)"
                     " JOIN TestRslt USING (ITEM_ID) ORDER BY 3"),
              "12|3|1;1|23|2;1|3|3;1_|3|4;a|3|5;A|3|6;#0416|3|7;#0414|3|8");
}

// A result row is a test's when it holds exactly that test's key, whether or not the file lists the device or test that
// the row names. NULL and an empty text are one value, as are NULL and 0.
TEST_F(ImportValues, ATestGetsExactlyTheRowsOfItsOwnKey)
{
    AddCustomer("", "Walk-in");
    Tester(R"(
        INSERT INTO tblIDNumbers (CustomerNumber, IDNumber) VALUES ('', 'E1'), (NULL, 'E2'), ('', 'E3');
        INSERT INTO tblResultsHeader (CustomerNumber, IDNumber, TestNumber, TestDate, TestResult, TestingPerson,
            DravimorIDString, TesterSerialNumber)
        VALUES ('', 'E1', 1, '2024-01-01', 'OK', 'Ann', 'T', 'S'), ('', 'E2', -3, '2024-01-02', 'OK', 'Ann', 'T', 'S'),
               (NULL, 'E3', NULL, '2024-01-03', 'OK', 'Ann', 'T', 'S');
        INSERT INTO tblResults (CustomerNumber, IDNumber, TestNumber, FunctionName, Result, OK)
        VALUES ('', 'E1', 1, 'S3PI', '0.40 mA', 'OK'), (NULL, 'E1', 1, 'S3PI', '0.41 mA', 'OK'),
               ('77', 'E1', 1, 'S3PI', '5.10 mA', 'F'), ('', 'e1', 1, 'S3PI', '5.20 mA', 'F'),
               ('', 'E2', -3, 'S3PI', '0.50 mA', 'OK'), ('', 'E2', 9, 'S3PI', '5.30 mA', 'F'),
               ('', 'E2', 3, 'S3PI', '5.31 mA', 'F'), ('', 'E3', NULL, 'S3PI', '0.60 mA', 'OK'),
               ('', 'E3', 0, 'S3PI', '0.61 mA', 'OK'), ('', 'E3', -3, 'S3PI', '5.40 mA', 'F');)");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 3")));
    EXPECT_EQ(Select("SELECT DEV_NO, RSLT_VALUE, TEST_RSLT FROM Device JOIN TestReport USING (DEV_ID)"
                     " JOIN TestReportItem USING (REPORT_ID) JOIN TestRslt USING (ITEM_ID) ORDER BY 2"),
              "E1|0.4|2;E1|0.41|2;E2|0.5|2;E3|0.6|2;E3|0.61|2");
}

TEST_F(ImportValues, ATestWithoutANumberGetsNoValuesOfAnotherTest)
{
    AddCustomerWithDevice();
    AddTest("A", "1", 1, "2023-01-01");
    AddTest("A", "1", 2, "2024-01-01");
    Tester("UPDATE tblResultsHeader SET TestNumber = NULL WHERE TestNumber = 2;"
           "UPDATE tblResults SET TestNumber = NULL WHERE TestNumber = 2");
    Import();
    EXPECT_EQ(Select("SELECT REPORT_ID, RSLT_VALUE FROM TestReportItem JOIN TestRslt USING (ITEM_ID) ORDER BY 1, 2"),
              "1|1;2|2");
}

// The result rows of a key belong to all its headers. A header that repeats another in every column is that test,
// written twice. Other tests under one key cannot be told apart, and nor can tests without any of the three numbers.
TEST_F(ImportValues, TestsThatTheirKeyDoesNotTellApartTakeNoStepsOfOneAnother)
{
    AddCustomer("1", "Acme");
    AddCustomer("", "Walk-in");
    for (const auto& [id, customer] : {std::pair{"H2", "1"}, {"H3", "1"}, {"", ""}})
        AddDevice(id, customer);
    AddTest("H2", "1", 7, "2024-08-02 09:00:00", "F");
    AddTest("H2", "1", 7, "2024-08-03 09:00:00");
    AddTest("H3", "1", 7, "2024-08-04 09:00:00");
    AddTest("", "", 0, "2024-08-05 09:00:00");
    Tester("UPDATE tblResults SET FunctionName = 'S3PRSL', Result = '0.158 Ω' WHERE rowid = 1;"
           "UPDATE tblResultsHeader SET TestNumber = NULL WHERE IDNumber = '';"
           "INSERT INTO tblResultsHeader SELECT * FROM tblResultsHeader WHERE IDNumber = 'H3'");
    const UnicodeString untold =
        L"\nTests passed over, as their customer, ID and test numbers do not tell which measured values are theirs: 3";
    EXPECT_THAT(Import(), ElementsAre(L"Test reports imported: 1" + untold));
    EXPECT_THAT(Import(),
                ElementsAre(L"Test reports imported: 0\nTests imported before, not stored again: 1" + untold));
    EXPECT_EQ(Select("SELECT DEV_NO, FINAL_RSLT, RSLT_VALUE FROM Device JOIN TestReport USING (DEV_ID)"
                     " JOIN TestReportItem USING (REPORT_ID) JOIN TestRslt USING (ITEM_ID)"),
              "H3|0|7");
}

// A tester may send a test twice whole, its header and all its steps. Its report has each step once, while alike steps
// of a test that was written once are all stored.
TEST_F(ImportValues, ATestWrittenTwiceWholeIsStoredWithEachStepOnce)
{
    AddTwoTests();
    Tester("INSERT INTO tblResults (IDNumber, CustomerNumber, TestNumber, FunctionName, Result, OK)"
           " VALUES ('A', '1', 1, 'S3PI', '0.2 mA', 'OK');"
           "UPDATE tblResults SET ResultNumber = rowid WHERE TestNumber = 1;"
           "INSERT INTO tblResults SELECT * FROM tblResults WHERE TestNumber = 2;"
           "INSERT INTO tblResultsHeader SELECT * FROM tblResultsHeader WHERE TestNumber = 1;"
           "INSERT INTO tblResults SELECT * FROM tblResults WHERE TestNumber = 1");
    EXPECT_THAT(Import(), ElementsAre(L"Test reports imported: 2"));
    EXPECT_EQ(StoredSteps("REPORT_ID, ITEM_NO, RSLT_VALUE, UNIT"), "1|1|1|V;1|3|0.2|mA;2|0|2|V;2|0|2|V");
}

// A step that the tester took twice in one test, alike in every column, is twice in each copy of that test.
TEST_F(ImportValues, ATestWrittenMoreThanOnceWholeKeepsEachStepAsOftenAsOneCopyHasIt)
{
    AddTwoTests();
    // Test 1 has the steps 1 V, 0.2 mA, 0.2 mA and is written twice; test 2 has 2 V twice and is written three times.
    Tester("INSERT INTO tblResults (IDNumber, CustomerNumber, TestNumber, FunctionName, Result, OK)"
           " VALUES ('A', '1', 1, 'S3PI', '0.2 mA', 'OK'), ('A', '1', 1, 'S3PI', '0.2 mA', 'OK');"
           "INSERT INTO tblResults SELECT * FROM tblResults WHERE TestNumber = 2;"
           "INSERT INTO tblResultsHeader SELECT * FROM tblResultsHeader;"
           "INSERT INTO tblResults SELECT * FROM tblResults;"
           "INSERT INTO tblResultsHeader SELECT * FROM tblResultsHeader WHERE TestNumber = 2 LIMIT 1;"
           "INSERT INTO tblResults SELECT * FROM tblResults WHERE TestNumber = 2 LIMIT 2");
    EXPECT_THAT(Import(), ElementsAre(L"Test reports imported: 2"));
    EXPECT_EQ(StoredSteps("REPORT_ID, RSLT_VALUE, UNIT"), "1|1|V;1|0.2|mA;1|0.2|mA;2|2|V;2|2|V");
}

TEST_F(ImportValues, RowsThatHoldLittleButTheirKeysAreImportedOnce)
{
    Tester("INSERT INTO tblIDNumbers (IDNumber) VALUES ('A'), ('B')");
    AddTest("A", "", 1, "2024-01-01 10:00:00.123");
    AddTest("B", "", 1, "45000.123456789");
    Tester("UPDATE tblResultsHeader SET TestingPerson = NULL, DravimorIDString = NULL, TesterSerialNumber = NULL");
    Import([] {
        ExpectMessage(L"choose a customer", mrNo);
        ExpectTesterQuestion(L"Bob", L"T", L"S");
    });
    // Now that the host has the devices without a customer, the question is not asked again.
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 0")));
    EXPECT_EQ(Select("SELECT DEV_NO, TYPE_ID, K_DEPARTMENT_ID, TESTER_NAME, F_TE_SERIAL_NO_1"
                     " FROM Device LEFT JOIN TestReport USING (DEV_ID)"),
              "A|NULL|1|Bob|S;B|NULL|1|Bob|S");
}

TEST_F(ImportValues, NumbersAndTypeNamesThatAreTakenGetFreeOnes)
{
    Execute("INSERT INTO Customer (F_ACRONYM, CUST_NO) VALUES ('x', '7'), ('y', '8'), ('z', 'K'), ('w', '0')");
    for (const std::string customer : {"7", "K", "L"}) {
        AddCustomer(customer, "New " + customer);
        AddDevice("A", customer);
        AddTest("A", customer, 1, "2024-01-01");
    }
    Tester("UPDATE tblIDNumbers SET DeviceDescription = CustomerNumber, Type = printf('%.50c', 'T')");
    Import();
    EXPECT_EQ(Select("SELECT CUST_NO, length(TYPE_NAME), substr(TYPE_NAME, 32), SERIAL_NO FROM Device"
                     " JOIN Customer USING (CUST_ID) JOIN DevType USING (TYPE_ID) ORDER BY DEV_ID"),
              "9|40|TTTTTTTTT|___;1|40|T (dup1) |___;L|40|T (dup2) |___");
}

// Only a test without a customer number is one of the host's devices without a customer, as the export writes them.
TEST_F(ImportValues, TheUserPicksOneCustomerForAllThatTheFileDoesNotList)
{
    Execute("INSERT INTO Customer (CUST_ID, F_ACRONYM) VALUES (5, 'Chosen');"
            "INSERT INTO Device (DEV_NO, CUST_ID) VALUES ('A1', NULL), ('B', -1)");
    for (const std::string customer : {"1", "2", ""}) {
        const std::string id = customer.empty() ? "B" : "A" + customer;
        AddDevice(id, customer);
        AddTest(id, customer, 1, "2024-01-01");
    }
    Import([] {
        ExpectMessage(L"choose a customer", mrYes);
        ExpectForm<DevHost::PickDialog>([](auto& list) { list.Pick(5); });
    });
    EXPECT_EQ(Select("SELECT DEV_NO, CUST_ID, count(REPORT_ID) FROM Device LEFT JOIN TestReport USING (DEV_ID)"
                     " GROUP BY DEV_ID"),
              "A1|NULL|0;B|-1|1;A1|5|1;A2|5|1");
}

// The export writes an empty customer number both for a device without a customer and for the devices of a customer
// whose number is empty. Which of them a test belongs to, the host's devices tell, and where both have its ID number,
// the customer's.
TEST_F(ImportValues, ATestWithoutACustomerNumberFindsTheDeviceThatTheHostHasWithoutACustomer)
{
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (5, NULL, 'Nameless');"
            "INSERT INTO Device (DEV_NO, CUST_ID) VALUES ('Own', 5), ('Lab', NULL), ('Both', NULL), ('Both', 5)");
    AddCustomer("", "Nameless");
    for (const char* id : {"Own", "Lab", "Both", "New"}) {
        AddDevice(id, "");
        AddTest(id, "", 1, "2024-01-01");
    }
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 4")));
    EXPECT_EQ(Select("SELECT DEV_NO, CUST_ID, count(REPORT_ID) FROM Device LEFT JOIN TestReport USING (DEV_ID)"
                     " GROUP BY DEV_ID"),
              "Own|5|1;Lab|NULL|1;Both|NULL|0;Both|5|1;New|5|1");
}

// The file lists a customer under the empty number, but the test goes to the host's device without a customer.
TEST_F(ImportValues, ACustomerIsRefreshedOnlyByATestThatGoesToIt)
{
    SetOption(L"Referesh import customer data", true);
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM, CITY) VALUES (5, NULL, 'Nameless', 'Bonn');"
            "INSERT INTO Device (DEV_NO, CUST_ID) VALUES ('Lab', NULL)");
    AddCustomer("", "Nameless");
    Tester("UPDATE tblCustomer SET City = 'Ulm'");
    AddDevice("Lab", "");
    AddTest("Lab", "", 1, "2024-01-01");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1")));
    EXPECT_EQ(Select("SELECT DEV_NO, CUST_ID FROM Device JOIN TestReport USING (DEV_ID)"), "Lab|NULL");
    EXPECT_EQ(Select("SELECT CITY FROM Customer"), "Bonn");
}

TEST_F(ImportValues, ADeviceThatFailedLastNeverShowsAsPassed)
{
    AddCustomerWithDevice();
    AddTest("A", "1", 1, "2024-05-01 15:00:00", "F");
    AddTest("A", "1", 2, "2022-05-01");
    AddTest("A", "1", 3, "2024-05-01 09:00:00");
    AddTest("A", "1", 4, "2023-05-01");
    Import();
    EXPECT_EQ(Select("SELECT STATUS, F_STATUS_OF_STANDARD_TEST, date(NEXT_SAFETY_TEST), date(F_NEXT_STANDARD_TEST),"
                     " K_LAST_REPORT_ID, K_PREV_REPORT_ID, K_FIRST_REPORT_ID FROM Device"),
              "4|4|2024-05-01|2024-05-01|1|3|2");

    Execute("DELETE FROM TestReport");
    ImportAsTaskKind(2);
    EXPECT_EQ(Select("SELECT F_STATUS, date(F_LAST_DATE), date(F_DATE), F_USER_STATUS FROM DeviceDueDate"),
              "4|2024-05-01|2024-05-01|I");
    EXPECT_EQ(Select("SELECT DISTINCT K_DUE_DATE_ID FROM TestReport"), "1");
}

TEST_F(ImportValues, AFailedTestIsNotTakenForThePassedOneOfTheSameMoment)
{
    AddCustomerWithDevice();
    AddTest("A", "1", 1, "2024-05-01 15:00:00");
    AddTest("A", "1", 2, "2024-05-01 15:00:00", "F");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 2")));
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 0")));
    EXPECT_EQ(Select("SELECT FINAL_RSLT FROM TestReport ORDER BY REPORT_ID"), "0;3");
    EXPECT_EQ(Select("SELECT STATUS, F_STATUS_OF_STANDARD_TEST FROM Device"), "4|4");
}

// Only the reports that the device had before the run tell which tests are there already: two tests of one moment in
// one file are two tests.
TEST_F(ImportValues, TestsOfOneMomentAreAllStored)
{
    AddCustomerWithDevice();
    AddTest("A", "1", 1, "2024-05-01 15:00:00");
    AddTest("A", "1", 2, "2024-05-01 15:00:00");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 2")));
    EXPECT_EQ(Select("SELECT RSLT_VALUE FROM TestReport JOIN TestReportItem USING (REPORT_ID)"
                     " JOIN TestRslt USING (ITEM_ID) ORDER BY REPORT_ID"),
              "1;2");
}

// The moment tells a test that is there already, whatever the user has changed of its report since.
TEST_F(ImportValues, AReportCorrectedInTheHostIsNotStoredAgain)
{
    AddCustomerWithDevice();
    AddTest("A", "1", 1, "2024-05-01 15:00:00");
    AddTest("A", "1", 2, "2024-06-01 15:00:00", "F");
    Import();
    Execute("UPDATE TestReport SET FINAL_RSLT = 0, MEMO = 'Fuse replaced' WHERE FINAL_RSLT = 3");
    const std::string reports = Select("SELECT * FROM TestReport");
    const std::string device = Select("SELECT * FROM Device");
    const std::string changes = Select("SELECT total_changes()");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 0")));
    EXPECT_EQ(Select("SELECT * FROM TestReport"), reports);
    EXPECT_EQ(Select("SELECT * FROM Device"), device);
    EXPECT_EQ(Select("SELECT total_changes()"), changes);
}

// A run reads a device's reports at its first test and adds those that it stores; it must end where runs that read them
// afresh for every test end. Device A takes its tests in one run, in no order of dates, and device B the same tests
// one run each. Both had reports before: an imported one, one of the host's own of a day alone, and one whose moment
// the user has moved to the evening, which set the standard test or the due date of its day.
TEST_F(ImportValues, ARunEndsWhereRunsOfOneTestEachEnd)
{
    AddCustomer("1", "Acme");
    const auto planOf = [&](const std::string& device) {
        const std::string where = " WHERE DEV_NO = '" + device + "'";
        const std::string report = "(SELECT ifnull(EDBL_TIMESTAMP_1, '') || '@' || TEST_DATE FROM TestReport"
                                   " WHERE REPORT_ID = ";
        return Select("SELECT STATUS, LAST_SAFETY_TEST, NEXT_SAFETY_TEST, F_STATUS_OF_STANDARD_TEST,"
                      " F_LAST_STANDARD_TEST, F_NEXT_STANDARD_TEST, " +
                      report + "K_FIRST_REPORT_ID), " + report + "K_PREV_REPORT_ID), " + report +
                      "K_LAST_REPORT_ID) FROM Device" + where) +
               " / " +
               Select("SELECT TEST_DATE, EDBL_TIMESTAMP_1, FINAL_RSLT, F_NEXT_TEST_DATE, K_TASK_ID,"
                      " K_DUE_DATE_ID IS NOT NULL FROM TestReport JOIN Device USING (DEV_ID)" +
                      where + " ORDER BY TEST_DATE, EDBL_TIMESTAMP_1") +
               " / " +
               Select("SELECT K_TASK_KIND_ID, F_USER_STATUS, F_STATUS, F_LAST_DATE, F_DATE FROM DeviceDueDate"
                      " JOIN Device USING (DEV_ID)" +
                      where);
    };
    Execute("INSERT INTO DeviceTask (K_ID, K_TASK_KIND_ID, F_AUTO_UPDATE, F_DSGN, F_INTERVAL_0, F_INTERVAL_UNIT_0)"
            " VALUES (8, 2, 1, 'Check', 6, 2);"
            "INSERT INTO DeviceTaskListItem (TYPE_ID, K_TASK_ID) VALUES (1, 8)");
    // The standard test, and a task kind.
    for (const int taskKindEntry : {0, 2}) {
        SCOPED_TRACE(taskKindEntry);
        const std::string a = "A" + std::to_string(taskKindEntry), b = "B" + std::to_string(taskKindEntry);
        const auto clearTests = [&] { Tester("DELETE FROM tblResultsHeader; DELETE FROM tblResults"); };
        for (const std::string& device : {a, b}) {
            AddDevice(device, "1");
            AddTest(device, "1", 1, "2022-09-01 10:00:00");
        }
        ImportAsTaskKind(taskKindEntry);
        clearTests();
        for (const std::string& device : {a, b}) {
            const std::string id = "(SELECT DEV_ID FROM Device WHERE DEV_NO = '" + device + "')";
            Execute("UPDATE DeviceDueDate SET F_USER_STATUS = 'X', F_STATUS = 4, F_LAST_DATE = '2024-06-03',"
                    " F_DATE = '2024-06-03' WHERE DEV_ID = " +
                    id +
                    ";"
                    "UPDATE Device SET F_STATUS_OF_STANDARD_TEST = 4, F_LAST_STANDARD_TEST = '2024-06-03',"
                    " F_NEXT_STANDARD_TEST = '2024-06-03' WHERE DEV_ID = " +
                    id +
                    ";"
                    "INSERT INTO TestReport (DEV_ID, FINAL_RSLT, TEST_DATE, F_NEXT_TEST_DATE, EDBL_TIMESTAMP_1,"
                    " K_DUE_DATE_ID) VALUES (" +
                    id + ", 0, '2023-03-01', '2024-03-01', NULL, NULL), (" + id +
                    ", 3, '2024-06-03', '2024-06-03', '2024-06-03T18:00:00',"
                    " (SELECT K_ID FROM DeviceDueDate WHERE DEV_ID = " +
                    id + "))");
        }
        const auto importInBothWays = [&](const std::vector<std::tuple<int, std::string, std::string>>& tests) {
            for (const auto& [number, date, result] : tests)
                AddTest(a, "1", number, date, result);
            const std::vector<UnicodeString> messages = ImportAsTaskKind(taskKindEntry);
            clearTests();
            for (const auto& [number, date, result] : tests) {
                AddTest(b, "1", number, date, result);
                ImportAsTaskKind(taskKindEntry);
                clearTests();
            }
            EXPECT_EQ(planOf(a), planOf(b));
            return messages;
        };
        // Earlier and later than the host's reports, the first test's moment again, and the day of the moved one at
        // midnight, than which the moved one stays newer.
        EXPECT_THAT(importInBothWays({{2, "2024-01-15 09:00:00", "OK"},
                                      {3, "2021-05-01 08:00:00", "F"},
                                      {4, "2022-09-01 10:00:00", "OK"},
                                      {5, "2024-06-03", "OK"},
                                      {6, "2023-03-01", "OK"}}),
                    ElementsAre(AllOf(Says(L"imported: 4"), Says(L"not stored again: 1"))));
        const std::string ofA = " JOIN Device USING (DEV_ID) WHERE DEV_NO = '" + a + "'";
        EXPECT_EQ(taskKindEntry == 0 ? Select("SELECT F_STATUS_OF_STANDARD_TEST, date(F_LAST_STANDARD_TEST) FROM Device"
                                              " WHERE DEV_NO = '" +
                                              a + "'")
                                     : Select("SELECT F_USER_STATUS, date(F_LAST_DATE) FROM DeviceDueDate" + ofA),
                  taskKindEntry == 0 ? "4|2024-06-03" : "X|2024-06-03");
        EXPECT_EQ(Select("SELECT F.TEST_DATE, L.EDBL_TIMESTAMP_1 FROM Device JOIN TestReport F ON"
                         " F.REPORT_ID = K_FIRST_REPORT_ID JOIN TestReport L ON L.REPORT_ID = K_LAST_REPORT_ID"
                         " WHERE DEV_NO = '" +
                         a + "'"),
                  "2021-05-01T08:00:00|2024-06-03T18:00:00");
        // Later on the moved one's day, the newest test, and one older than all.
        importInBothWays(
            {{7, "2024-06-03 12:00:00", "F"}, {8, "2025-02-01 07:30:00", "OK"}, {9, "2020-01-01 08:00:00", "OK"}});
        // Two tests of a new day, the later one first, from a host that gives a test date as its day alone: the repair
        // that passed in the afternoon keeps what it set against the failure of the morning.
        host.GetSettings().DatesReadAsDays = true;
        importInBothWays({{10, "2025-03-04 15:00:00", "OK"}, {11, "2025-03-04 09:00:00", "F"}});
        host.GetSettings().DatesReadAsDays = false;
    }
}

// One message after each run says what became of its tests, also when none of them was stored.
TEST_F(ImportValues, TheEndOfARunSaysWhatBecameOfEveryTest)
{
    AddCustomerWithDevice();
    AddTest("A", "1", 1, "2024-01-01");
    AddTest("A", "1", 2, "2024-02-01");
    EXPECT_THAT(Import(), ElementsAre(L"Test reports imported: 2"));
    EXPECT_THAT(Import(), ElementsAre(L"Test reports imported: 0\nTests imported before, not stored again: 2"));

    AddTest("A", "1", 3, "2024-03-01");
    AddTest("B", "1", 1, "2024-03-01"); // The file does not list device B.
    AddTest("A", "1", 4, "2024-04-01");
    Tester("DELETE FROM tblResults WHERE TestNumber = 4");
    EXPECT_THAT(Import(), ElementsAre(L"Test reports imported: 1\nTests imported before, not stored again: 2\n"
                                      L"Tests passed over, as the file lacks their device or measured values: 2"));
    EXPECT_EQ(Select("SELECT count(*) FROM TestReport"), "3");
}

TEST_F(ImportValues, TheNextTestFollowsTheTaskTheHazardClassOrTheTypesInterval)
{
    AddCustomerWithDevice();
    Tester("UPDATE tblIDNumbers SET TestInterval = 13");
    int number = 0;
    const auto nextAfter = [&](const std::string& date, int taskKindEntry) {
        AddTest("A", "1", ++number, date);
        EXPECT_THAT(ImportAsTaskKind(taskKindEntry), ElementsAre(Says(L"imported: 1")));
        return Select("SELECT date(F_NEXT_TEST_DATE), TEST_SPEC_NAME FROM TestReport ORDER BY REPORT_ID DESC LIMIT 1");
    };
    EXPECT_EQ(nextAfter("2020-01-31 10:00", 0), "2021-02-28|NULL");

    Execute("UPDATE Device SET F_HAZARD_CLASS = 99;"
            "UPDATE DevType SET F_INTERVAL_UNIT_7 = -1, F_INTERVAL_UNIT_6 = 3, F_INTERVAL_6 = 2;"
            "INSERT INTO DeviceTask (K_ID, K_TASK_KIND_ID, F_AUTO_UPDATE, F_DSGN, F_INTERVAL_7, F_INTERVAL_UNIT_7)"
            " VALUES (8, 2, 1, 'Repeat', 10, 4);"
            "INSERT INTO DeviceTaskListItem (TYPE_ID, K_TASK_ID) VALUES (1, 8)");
    EXPECT_EQ(nextAfter("2021-01-01", 0), "2021-01-15|NULL");
    EXPECT_EQ(nextAfter("2022-01-01", 2), "2022-01-11|Repeat");
    EXPECT_EQ(nextAfter("2023-01-01", 3), "2024-02-01|NULL");
    Execute("UPDATE DeviceTask SET F_AUTO_UPDATE = 0");
    EXPECT_EQ(nextAfter("2024-01-01", 2), "NULL|Repeat");
    EXPECT_EQ(
        Select("SELECT K_TASK_KIND_ID, K_TASK_ID, F_USER_STATUS, date(F_LAST_DATE), date(F_DATE) FROM DeviceDueDate"),
        "2|8|A|2024-01-01|NULL;3|NULL|I|2023-01-01|2024-02-01");
}

// A test without a date tells nothing of when the device is due: its report gets no next date, and the device keeps the
// dates that it had, and its due date, also where it had none. A passed one still names the task that it was.
TEST_F(ImportValues, ATestWithoutADateSetsNoDueDate)
{
    AddCustomer("1", "Acme");
    Execute("INSERT INTO DeviceTask (K_ID, K_TASK_KIND_ID, F_AUTO_UPDATE, F_DSGN, F_INTERVAL_0, F_INTERVAL_UNIT_0)"
            " VALUES (8, 3, 1, 'Check', 6, 2);"
            "INSERT INTO DeviceTaskListItem (TYPE_ID, K_TASK_ID) VALUES (1, 8)");
    const auto plans = [&] {
        return Select("SELECT DEV_NO, LAST_SAFETY_TEST, NEXT_SAFETY_TEST, F_STATUS_OF_STANDARD_TEST,"
                      " F_LAST_STANDARD_TEST, F_NEXT_STANDARD_TEST FROM Device ORDER BY DEV_NO") +
               " / " + Select("SELECT * FROM DeviceDueDate ORDER BY K_ID");
    };
    // The standard test, and a task kind.
    for (const int taskKindEntry : {0, 3}) {
        SCOPED_TRACE(taskKindEntry);
        const std::string dated = "D" + std::to_string(taskKindEntry);
        const std::string none = "N" + std::to_string(taskKindEntry);
        AddDevice(dated, "1");
        AddDevice(none, "1");
        AddTest(dated, "1", 1, "2024-03-01 08:00:00");
        EXPECT_THAT(ImportAsTaskKind(taskKindEntry), ElementsAre(Says(L"imported: 1")));
        Execute("INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID) SELECT '" + none +
                "', CUST_ID, TYPE_ID FROM Device WHERE DEV_NO = '" + dated + "'");
        const std::string before = plans();

        AddTest(dated, "1", 2, "", "OK");
        AddTest(none, "1", 1, "", "F");
        Tester("UPDATE tblResultsHeader SET TestDate = NULL WHERE IDNumber = '" + dated + "' AND TestNumber = 2");
        EXPECT_THAT(ImportAsTaskKind(taskKindEntry), ElementsAre(Says(L"imported: 2")));
        EXPECT_EQ(plans(), before);
        // The device's state is that of its latest dated test, and where it has none, of the test without a date.
        EXPECT_EQ(Select("SELECT DEV_NO, STATUS, FINAL_RSLT, TEST_DATE, F_NEXT_TEST_DATE, K_TASK_ID, TEST_SPEC_NAME"
                         " FROM TestReport JOIN Device USING (DEV_ID) WHERE EDBL_TIMESTAMP_1 IS NULL AND DEV_NO IN ('" +
                         dated + "', '" + none + "') ORDER BY DEV_NO"),
                  dated + (taskKindEntry == 0 ? "|3|0|NULL|NULL|NULL|NULL;" : "|3|0|NULL|NULL|8|Check;") + none +
                      "|4|3|NULL|NULL|NULL|NULL");
    }
}

TEST_F(ImportValues, MissingTesterDataIsAskedForOnceAndThenRemembered)
{
    AddCustomerWithDevice();
    for (int number = 1; number <= 6; ++number)
        AddTest("A", "1", number, "202" + std::to_string(number) + "-01-01");
    Tester("UPDATE tblResultsHeader SET TestingPerson = NULL WHERE TestNumber IN (2, 4);"
           "UPDATE tblResultsHeader SET DravimorIDString = '' WHERE TestNumber >= 3;"
           "UPDATE tblResultsHeader SET TesterSerialNumber = '' WHERE TestNumber >= 5");
    Import([] {
        ExpectTesterQuestion(L"Bob", {}, {});
        ExpectTesterQuestion({}, L"T2", L"S2");
    });
    EXPECT_EQ(Select("SELECT TESTER_NAME, F_TE_TYPE_1, F_TE_SERIAL_NO_1 FROM TestReport"),
              "Ann|T|S;Bob|T|S;Ann|T|S;Bob|T|S;Ann|T2|S2;Ann|T2|S2");
}

TEST_F(ImportValues, CancellingAQuestionLeavesNothing)
{
    AddCustomerWithDevice();
    AddTest("A", "1", 1, "2023-01-01");
    AddTest("A", "1", 2, "2024-01-01");
    Tester("UPDATE tblResultsHeader SET TestingPerson = '' WHERE TestNumber = 2");
    EXPECT_THAT(Import([] { ExpectAddInForm(L"TDLG_TesterInfo", [](auto& dialog) { dialog.Close(); }); }),
                ElementsAre(Says(L"not stored"), Says(L"cancelled")));
    SetOption(L"Use task kinds", true);
    EXPECT_THAT(Import([] { ExpectAddInForm(L"TDLG_TaskKind", [](auto& dialog) { dialog.Close(); }); }),
                ElementsAre(Says(L"cancelled")));
    EXPECT_EQ(Select("SELECT count(*) FROM Customer"), "0");
}

TEST_F(ImportValues, AFailureEndsTheRunOrIsNamedAtItsEnd)
{
    AddCustomerWithDevice();
    AddTest("A", "1", 1, "2024-01-01");
    host.GetFunctions().FailFunction("_CRoDatabase.Commit", Failure::Exception);
    EXPECT_THAT(Import(), ElementsAre(AllOf(Says(L"Nothing was imported"), Says(L"Commit"))));
    EXPECT_EQ(Select("SELECT count(*) FROM TestReport"), "0");

    // Another program reads the host's database, so the run cannot commit.
    DevHost::Connection reader(folder / L"host.sqlite3");
    reader.ExecuteScript("BEGIN; SELECT count(*) FROM Device");
    EXPECT_THAT(Import(), ElementsAre(AllOf(Says(L"Nothing was imported"), Says(L"database is locked"))));
    reader.ExecuteScript("COMMIT");
    EXPECT_EQ(Select("SELECT count(*) FROM TestReport"), "0");

    Execute("CREATE TRIGGER Frozen BEFORE UPDATE ON Device BEGIN SELECT RAISE(FAIL, 'frozen'); END");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1"), AllOf(Says(L"not stored: 2"), Says(L"frozen"))));
}

// The add-in keeps the host's spellings of the last texts beyond ASCII for the life of the process: remarks, which may
// be long and are seldom written twice, must not stay among them after the import.
TEST_F(ImportValues, LongTextsForTheHostAreNotKeptAfterTheImport)
{
    AddCustomerWithDevice();
    for (int test = 1; test <= 20; ++test)
        AddTest("A", "1", test, "2024-01-" + std::to_string(10 + test));
    Tester("UPDATE tblResultsHeader SET Remark = TestNumber || replace(hex(zeroblob(200000)), '00', 'é')");
    const HeldBlocks held;
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 20")));
    EXPECT_LT(held.Bytes(), 2'000'000);
    EXPECT_EQ(Select("SELECT count(DISTINCT MEMO), min(length(MEMO)), max(length(MEMO)) FROM TestReport"),
              "20|200001|200002");
}

} // namespace
