#include "devhost/window/pick_dialog.h"
#include "end_to_end/exchange_fixture.h"

using DevHost::Failure;
using testing::AllOf;
using testing::ElementsAre;

namespace {

class MasterData : public ExchangeTest {
protected:
    using ExchangeTest::ExchangeTest;

    /// Exports the host's device list into the tester file, in the place of what it held. `expectMessage` announces
    /// the export's message.
    void ExportIntoTesterFile(const std::function<void()>& expectMessage = [] { ExpectMessage(L"device(s)"); })
    {
        const UnicodeString target = folder / L"stick\\";
        ForceDirectories(target);
        ExpectFileDialog(target);
        expectMessage();
        host.RunCommand(205);
        TSearchRec entry;
        ASSERT_EQ(FindFirst(target + L"pcdrdata_*.sqlite3", 0, entry), 0);
        folder.Write(L"tester.sqlite3", ReadFileBytes(target + entry.Name));
        // So that the next round finds its own, which it may make a second later under another name.
        ASSERT_TRUE(DeleteFile(target + entry.Name));
    }

    /// Gives every device of the tester file a test of that number and date, whose one step passed. The tests stand in
    /// the file in the order of its devices, or in `order`.
    void TestEveryDevice(int number, const std::string& date, const std::string& order = "")
    {
        const std::string values = std::to_string(number) + ", '" + date + "'";
        Tester("INSERT INTO tblResultsHeader (CustomerNumber, IDNumber, TestNumber, TestDate, TestResult,"
               " TestingPerson, DravimorIDString, TesterSerialNumber)"
               " SELECT CustomerNumber, IDNumber, " +
               values + ", 'OK', 'Ann', 'T', 'S' FROM tblIDNumbers" + (order.empty() ? "" : " ORDER BY " + order) +
               ";"
               "INSERT INTO tblResults (CustomerNumber, IDNumber, TestNumber, FunctionName, Result, OK)"
               " SELECT CustomerNumber, IDNumber, " +
               std::to_string(number) + ", 'S3PU', '230 V', 'OK' FROM tblIDNumbers");
    }

    std::string DevicesAndTypes()
    {
        return Select("SELECT DEV_NO, TYPE_ID, TYPE_NAME FROM Device JOIN DevType USING (TYPE_ID) ORDER BY DEV_NO");
    }

    /// Exports, gives every exported device a test, and imports that. The tests stand in the file in the order of its
    /// devices, or in `order`.
    void RunRound(int round, const std::string& testerChanges = "", const std::string& order = "")
    {
        SCOPED_TRACE(round);
        ExportIntoTesterFile();
        Tester(testerChanges);
        const std::string date = "2025-0" + std::to_string(round) + "-01";
        TestEveryDevice(round, date, order);
        const auto inTester = [&](const std::string& sql) {
            DevHost::Connection tester(testerFile);
            return RowsOf(tester, sql);
        };
        const std::string tested = inTester("SELECT CustomerNumber, IDNumber FROM tblIDNumbers ORDER BY 1, 2");
        const UnicodeString count = inTester("SELECT count(*) FROM tblIDNumbers").c_str();
        EXPECT_THAT(Import(), ElementsAre(Says(L"imported: " + count)));
        // Each report is on the device of the customer and ID number under which it was tested.
        EXPECT_EQ(Select("SELECT CUST_NO, DEV_NO FROM TestReport JOIN Device USING (DEV_ID) JOIN Customer"
                         " USING (CUST_ID) WHERE TEST_DATE >= '" +
                         date + "' ORDER BY 1, 2"),
                  tested);
    }

    /// With every refresh on, exports the listed devices, and is warned that only `counted` were, and why, the warning
    /// ending in `named`. Then each device that the file holds, as `exported` says, gets a test, which is imported. The
    /// host's customers and devices stay as they were; returns the ids of the devices that have a report.
    std::string RoundTripLeavingOut(const std::string& list, const wchar_t* counted, const wchar_t* named,
                                    const std::string& exported)
    {
        SetOption(L"Referesh import customer data", true);
        SetOption(L"Referesh import device data", true);
        host.GetSettings().DeviceListSql = list;
        const auto records = [&] {
            return Select("SELECT CUST_ID, CUST_NO, F_ACRONYM, CITY FROM Customer") + " / " +
                   Select("SELECT DEV_ID, DEV_NO, CUST_ID, TYPE_ID, SERIAL_NO FROM Device");
        };
        const std::string before = records();

        ExportIntoTesterFile([&] {
            ExpectDialog([&](Dialog& message) {
                EXPECT_EQ(message.flags, static_cast<UINT>(MB_ICONWARNING));
                EXPECT_TRUE(message.text.view().starts_with(UnicodeString(counted) + L"\n\n"))
                    << UTF8String(message.text).c_str();
                EXPECT_TRUE(message.text.view().ends_with(named)) << UTF8String(message.text).c_str();
                message.result = mrOk;
            });
        });
        std::string inFile;
        {
            DevHost::Connection file(testerFile);
            inFile = RowsOf(file, "SELECT CustomerNumber, IDNumber, FactoryNumber FROM tblIDNumbers ORDER BY 1, 2");
        }
        EXPECT_EQ(inFile, exported);
        TestEveryDevice(1, "2025-01-01");
        const int written = static_cast<int>(std::ranges::count(exported, ';') + !exported.empty());
        EXPECT_THAT(Import(), ElementsAre(Says(L"imported: " + IntToStr(written))));
        EXPECT_EQ(records(), before);
        return Select("SELECT DEV_ID FROM TestReport ORDER BY 1");
    }

    std::string Customers(const std::string& which = "TRUE")
    {
        return Select("SELECT CUST_ID, CUST_NO, F_ACRONYM, NAME1, CONTACT, ADDRESS_LINE1, ZIP, CITY, PHONE_NO, E_MAIL"
                      " FROM Customer WHERE " +
                      which + " ORDER BY CUST_ID");
    }

    std::string Devices(const std::string& which = "TRUE")
    {
        return Select("SELECT DEV_ID, DEV_NO, CUST_ID, TYPE_ID, LOCATION_ID, K_DEPARTMENT_ID, F_HAZARD_CLASS, SERIAL_NO"
                      " FROM Device WHERE " +
                      which + " ORDER BY DEV_ID");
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

// The host has a manufacturer and device kinds without a name, which the export writes as empty texts, and types that
// the file cannot tell apart. Each device comes back to its own type; the tester's new ones take the oldest type of
// the name whose manufacturer and kind the file names alike, and a type is made where none fits: for N4 and N5, which
// name neither, a type of a named manufacturer or kind does not, and N5's takes a numbered name, as one of its name
// without a manufacturer has another kind.
TEST_P(TypesWithoutReferences, WhoseManufacturerOrKindHasNoNameAreFoundAgain)
{
    SetOption(L"Referesh import device data", GetParam());
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '1', 'Acme');"
            "INSERT INTO Manufacturer VALUES (1, NULL), (2, ''), (3, 'Tornex');"
            "INSERT INTO DevKind VALUES (1, 'Drill'), (2, NULL), (3, '');"
            "INSERT INTO DevType (TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, TEST_INTERVAL)"
            " VALUES (1, 'VL 10', NULL, 1, 12), (2, 'VL 10', 1, 1, 12), (3, 'VL 10', 2, 1, 12),"
            "        (4, 'WK 17', 3, 2, 12), (5, 'WK 17', 3, 3, 12), (6, 'ZZ 1', 1, 2, 12);"
            "INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID, SERIAL_NO)"
            " VALUES ('A', 1, 1, 'S1'), ('B', 1, 2, 'S2'), ('C', 1, 3, 'S3'), ('D', 1, 4, 'S4'), ('E', 1, 5, 'S5'),"
            "        ('F', 1, 6, 'S6')");
    const std::string types = Select("SELECT * FROM DevType ORDER BY TYPE_ID");
    const auto devices = [&] {
        return Select("SELECT DEV_ID, DEV_NO, TYPE_ID, SERIAL_NO, count(REPORT_ID) FROM Device"
                      " LEFT JOIN TestReport USING (DEV_ID) GROUP BY DEV_ID ORDER BY DEV_ID");
    };

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ExportIntoTesterFile();
        if (round == 1)
            Tester(
                "INSERT INTO tblIDNumbers (CustomerNumber, IDNumber, DeviceDescription, Manufacturer, Type,"
                " TestInterval) VALUES ('1', 'N1', 'Drill', '', 'VL 10', 12), ('1', 'N2', '', 'Tornex', 'WK 17', 12),"
                " ('1', 'N3', '', '', 'ZZ 2', 12), ('1', 'N4', '', '', 'WK 17', 12), ('1', 'N5', '', '', 'VL 10', 12)");
        TestEveryDevice(round, "2025-0" + std::to_string(round) + "-01");
        EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 11")));
        // Its ID, number, type and serial number, and how many reports it has.
        std::string expected;
        for (const char* device : {"1|A|1|S1", "2|B|2|S2", "3|C|3|S3", "4|D|4|S4", "5|E|5|S5", "6|F|6|S6", "7|N1|1|___",
                                   "8|N2|4|___", "9|N3|7|___", "10|N4|8|___", "11|N5|9|___"})
            expected += (expected.empty() ? "" : ";") + std::string(device) + "|" + std::to_string(round);
        EXPECT_EQ(devices(), expected);
        EXPECT_EQ(Select("SELECT TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID FROM DevType WHERE TYPE_ID > 6"),
                  "7|ZZ 2|-1|-1;8|WK 17|-1|-1;9|VL 10 (dup1) |-1|-1");
        if (!GetParam()) {
            EXPECT_EQ(Select("SELECT * FROM DevType WHERE TYPE_ID <= 6 ORDER BY TYPE_ID"), types);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Import, TypesWithoutReferences, testing::Bool(),
                         [](const auto& info) { return info.param ? "Refreshing" : "Keeping"; });

/// Host master data that the file names alike, by the host's types; each type gets a device.
struct Namesakes {
    const char* name;
    const char* records;
};

/// Whether the import refreshes the device data.
class OwnMasterData : public MasterData, public testing::WithParamInterface<std::tuple<Namesakes, bool>> {};

// Each device comes back to its own type, manufacturer and kind, although the oldest of their names, a type named by
// the kind and protection class, or one of the names cut as the import stores them, would read alike. Two round trips
// change no record.
TEST_P(OwnMasterData, StaysWithEachDeviceThroughARoundTrip)
{
    const auto& [namesakes, refresh] = GetParam();
    SetOption(L"Referesh import device data", refresh);
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '1', 'Acme');" +
            std::string(namesakes.records) +
            ";INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID, SERIAL_NO)"
            " SELECT 'D' || TYPE_ID, 1, TYPE_ID, 'S' || TYPE_ID FROM DevType");
    const auto records = [&] {
        return Select("SELECT * FROM Manufacturer ORDER BY 1") + " / " + Select("SELECT * FROM DevKind ORDER BY 1") +
               " / " +
               Select("SELECT TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, CLASS_EQUIP, TEST_INTERVAL FROM DevType"
                      " ORDER BY 1") +
               " / " + Select("SELECT DEV_ID, DEV_NO, TYPE_ID FROM Device ORDER BY 1");
    };
    const std::string before = records();
    for (int round = 1; round <= 2; ++round) {
        RunRound(round);
        EXPECT_EQ(records(), before) << "round " << round;
    }
}

constexpr Namesakes kNamesakes[] = {
    {"TypesOfOneNameManufacturerAndKind",
     "INSERT INTO Manufacturer VALUES (1, 'Tornex'); INSERT INTO DevKind VALUES (1, 'Drill');"
     "INSERT INTO DevType (TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, CLASS_EQUIP, TEST_INTERVAL)"
     " VALUES (1, 'TW1', 1, 1, 1, 24), (2, 'TW1', 1, 1, 2, 6)"},
    {"ManufacturersOfOneName",
     "INSERT INTO Manufacturer VALUES (1, 'Tornex'), (2, 'Tornex'); INSERT INTO DevKind VALUES (1, 'Drill');"
     "INSERT INTO DevType (TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, CLASS_EQUIP, TEST_INTERVAL)"
     " VALUES (1, 'TW2', 1, 1, 1, 24), (2, 'TW2', 2, 1, 2, 6), (3, 'TW3', 2, 1, 2, 6)"},
    {"KindsOfOneName",
     "INSERT INTO Manufacturer VALUES (1, 'Tornex'); INSERT INTO DevKind VALUES (1, 'Drill'), (2, 'Drill');"
     "INSERT INTO DevType (TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, CLASS_EQUIP, TEST_INTERVAL)"
     " VALUES (1, 'TW2', 1, 1, 1, 24), (2, 'TW2', 1, 2, 2, 6), (3, 'TW3', 1, 2, 2, 6)"},
    {"TypesWithoutAName",
     "INSERT INTO Manufacturer VALUES (1, 'Tornex'); INSERT INTO DevKind VALUES (1, 'Drill');"
     "INSERT INTO DevType (TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, CLASS_EQUIP, TEST_INTERVAL)"
     " VALUES (1, NULL, 1, 1, 2, 24), (2, '', 1, 1, 2, 6)"},
    // The two long type names differ after their 40th character.
    {"NamesLongerThanTheImportStores",
     "INSERT INTO Manufacturer VALUES"
     " (1, 'Tornex Elektrowerkzeuge und Messtechnik für Industrie, Handwerk, Labor und Haushalt GmbH');"
     "INSERT INTO DevKind VALUES (1, 'Drill');"
     "INSERT INTO DevType (TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, CLASS_EQUIP, TEST_INTERVAL)"
     " VALUES (1, 'Akku-Bohrschrauber mit Schnellspannfutter, 18 V', 1, 1, 1, 24),"
     "        (2, 'Akku-Bohrschrauber mit Schnellspannfutter, 36 V', 1, 1, 2, 6), (3, 'TW1', 1, 1, 2, 6)"},
};

std::string NamesakesName(const testing::TestParamInfo<OwnMasterData::ParamType>& info)
{
    const auto& [namesakes, refresh] = info.param;
    return std::string(namesakes.name) + (refresh ? "Refreshing" : "Keeping");
}

INSTANTIATE_TEST_SUITE_P(Import, OwnMasterData, testing::Combine(testing::ValuesIn(kNamesakes), testing::Bool()),
                         NamesakesName);

/// Whether the import refreshes the device data.
class NamesAsTypedIn : public MasterData, public testing::WithParamInterface<bool> {};

// The tester's own file still holds the names as its user typed them: longer than the host stores them, with "é" as
// "e" and the combining accent, with "Ω" that the host spells out. The host has two records of each such name, each
// with a device; a test of every device leaves each on its own type and makes nothing.
TEST_P(NamesAsTypedIn, LeaveEachDeviceOnItsOwnType)
{
    SetOption(L"Referesh import device data", GetParam());
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '1', 'Acme');"
            "INSERT INTO Manufacturer VALUES (1, 'Tornex Elektrowerkzeuge und Messtechnik für Industrie, Handwerk,"
            " Labor und Haush'), (2, 'Tornex Elektrowerkzeuge und Messtechnik für Industrie, Handwerk, Labor und"
            " Haush'), (3, 'Tornex');"
            "INSERT INTO DevKind VALUES (1, 'Drill'), (2, 'Scie \u00E0 ruban'), (3, 'Scie \u00E0 ruban');"
            "INSERT INTO DevType (TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, CLASS_EQUIP, TEST_INTERVAL)"
            " VALUES (1, 'Akku-Bohrschrauber mit Schnellspannfutte', 3, 1, 1, 24),"
            "        (2, 'Akku-Bohrschrauber mit Schnellspannfutte', 3, 1, 1, 24), (3, 'TW1', 1, 1, 1, 24),"
            "        (4, 'TW1', 2, 1, 1, 24), (5, 'TW2', 3, 2, 1, 24), (6, 'TW2', 3, 3, 1, 24),"
            "        (7, 'R 10 kOhm', 3, 1, 1, 24), (8, 'R 10 kOhm', 3, 1, 1, 24);"
            "INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID, SERIAL_NO) SELECT 'D' || TYPE_ID, 1, TYPE_ID, 'S' || TYPE_ID"
            " FROM DevType");
    AddCustomer("1", "Acme");
    Tester("INSERT INTO tblIDNumbers (CustomerNumber, IDNumber, DeviceDescription, Manufacturer, Type, Class,"
           " TestInterval) SELECT '1', 'D' || column1, column2, column3, column4, 'SK I', 24 FROM (VALUES"
           " (1, 'Drill', 'Tornex', 'Akku-Bohrschrauber mit Schnellspannfutter, 18 V'),"
           " (2, 'Drill', 'Tornex', 'Akku-Bohrschrauber mit Schnellspannfutter, 36 V'),"
           " (3, 'Drill', 'Tornex Elektrowerkzeuge und Messtechnik für Industrie, Handwerk, Labor und Haushalt GmbH',"
           "  'TW1'),"
           " (4, 'Drill', 'Tornex Elektrowerkzeuge und Messtechnik für Industrie, Handwerk, Labor und Haushalt AG',"
           "  'TW1'),"
           " (5, 'Scie a\u0300 ruban', 'Tornex', 'TW2'), (6, 'Scie a\u0300 ruban', 'Tornex', 'TW2'),"
           " (7, 'Drill', 'Tornex', 'R 10 k\u03A9'), (8, 'Drill', 'Tornex', 'R 10 k\u2126'))");
    const auto records = [&] {
        return Select("SELECT count(*) FROM Manufacturer") + " / " + Select("SELECT count(*) FROM DevKind") + " / " +
               Select("SELECT TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, CLASS_EQUIP, TEST_INTERVAL FROM DevType"
                      " ORDER BY 1") +
               " / " + Select("SELECT DEV_NO, TYPE_ID FROM Device ORDER BY 1");
    };
    const std::string before = records();
    TestEveryDevice(1, "2025-01-01");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 8")));
    EXPECT_EQ(records(), before);
}

INSTANTIATE_TEST_SUITE_P(Import, NamesAsTypedIn, testing::Bool(),
                         [](const auto& info) { return info.param ? "Refreshing" : "Keeping"; });

/// Two host records of one name, whose references a type holds in `column`, and the type's other reference.
struct RecordsOfOneName {
    const char* name;
    const char* records;
    const char* column;
    const char* otherColumn;
};

class ChangedTypes : public MasterData, public testing::WithParamInterface<RecordsOfOneName> {};

// The host has two manufacturers, or two device kinds, of one name. The tester gives D2 the other type name of its
// manufacturer and kind and D3 a name that they have not, and adds two devices: a device keeps its manufacturer and
// kind while the file names them, and a new one takes the oldest of the name. Each takes the type of its name under
// them, or a new one.
TEST_P(ChangedTypes, KeepTheDevicesManufacturerAndKind)
{
    const RecordsOfOneName& namesakes = GetParam();
    SetOption(L"Referesh import device data", true);
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '1', 'Acme');" +
            std::string(namesakes.records) + "; INSERT INTO DevType (TYPE_ID, TYPE_NAME, " + namesakes.column + ", " +
            namesakes.otherColumn +
            ", CLASS_EQUIP, TEST_INTERVAL) VALUES (1, 'TW1', 1, 1, 1, 24), (2, 'TW1', 2, 1, 2, 6),"
            " (3, 'TW2', 2, 1, 2, 6);"
            "INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID) VALUES ('D1', 1, 1), ('D2', 1, 2), ('D3', 1, 3)");
    RunRound(1, "UPDATE tblIDNumbers SET Type = 'TW2' WHERE IDNumber = 'D2';"
                "UPDATE tblIDNumbers SET Type = 'TW4' WHERE IDNumber = 'D3';"
                "INSERT INTO tblIDNumbers (CustomerNumber, IDNumber, DeviceDescription, Manufacturer, Type, Class,"
                " TestInterval) VALUES ('1', 'N1', 'Drill', 'Tornex', 'TW1', 'SK I', 24),"
                " ('1', 'N2', 'Drill', 'Tornex', 'TW3', 'SK II', 12)");
    EXPECT_EQ(Select("SELECT DEV_NO, TYPE_ID FROM Device ORDER BY DEV_NO"), "D1|1;D2|3;D3|4;N1|1;N2|5");
    EXPECT_EQ(Select("SELECT TYPE_ID, TYPE_NAME, " + std::string(namesakes.column) + ", " + namesakes.otherColumn +
                     ", CLASS_EQUIP, TEST_INTERVAL FROM DevType ORDER BY 1"),
              "1|TW1|1|1|1|24;2|TW1|2|1|2|6;3|TW2|2|1|2|6;4|TW4|2|1|2|6;5|TW3|1|1|2|12");
}

INSTANTIATE_TEST_SUITE_P(
    Import, ChangedTypes,
    testing::Values(RecordsOfOneName{"ManufacturersOfOneName",
                                     "INSERT INTO Manufacturer VALUES (1, 'Tornex'), (2, 'Tornex');"
                                     "INSERT INTO DevKind VALUES (1, 'Drill')",
                                     "MANUFACTURER_ID", "DEV_KIND_ID"},
                    RecordsOfOneName{"KindsOfOneName",
                                     "INSERT INTO Manufacturer VALUES (1, 'Tornex');"
                                     "INSERT INTO DevKind VALUES (1, 'Drill'), (2, 'Drill')",
                                     "DEV_KIND_ID", "MANUFACTURER_ID"}),
    [](const auto& info) { return std::string(info.param.name); });

// The device's type has a manufacturer without a name, which the export writes as none, and the tester gives it another
// type name: the type made for it has no manufacturer, as the file names none.
TEST_F(MasterData, ATypeMadeWhereTheFileNamesNoManufacturerHasNone)
{
    SetOption(L"Referesh import device data", true);
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '1', 'Acme');"
            "INSERT INTO Manufacturer VALUES (1, NULL); INSERT INTO DevKind VALUES (1, 'Drill');"
            "INSERT INTO DevType (TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID, TEST_INTERVAL)"
            " VALUES (1, 'ZZ 1', 1, 1, 12);"
            "INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID) VALUES ('D1', 1, 1)");
    RunRound(1, "UPDATE tblIDNumbers SET Type = 'ZZ 2'");
    EXPECT_EQ(Select("SELECT DEV_NO, TYPE_ID FROM Device"), "D1|2");
    EXPECT_EQ(Select("SELECT TYPE_ID, TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID FROM DevType ORDER BY 1"),
              "1|ZZ 1|1|1;2|ZZ 2|-1|1");
}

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
    TestEveryDevice(1, "2025-06-02 09:00:00");
    {
        DevHost::Connection exported(testerFile);
        ASSERT_EQ(RowsOf(exported, "SELECT CustomerNumber, IDNumber FROM tblIDNumbers ORDER BY 1, 2"), "1|A;2|;2|B");
    }
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 3")));
    EXPECT_EQ(records(), before);
    EXPECT_EQ(Select("SELECT DEV_ID FROM TestReport ORDER BY 1"), "1;2;3");
}

/// Whether the import refreshes customers and devices, and reads Location as a location rather than a department.
using PlaceOptions = std::tuple<bool, bool, bool>;

/// The host's records go to the tester and come back, twice, with a test of every device each time.
class RoundTrip : public MasterData, public testing::WithParamInterface<PlaceOptions> {
protected:
    RoundTrip()
    {
        const auto [refreshCustomers, refreshDevices, departmentAsLocation] = GetParam();
        SetOption(L"Referesh import customer data", refreshCustomers);
        SetOption(L"Referesh import device data", refreshDevices);
        SetOption(L"department as location", departmentAsLocation);
        // Customer 1002 has been given the short name of 1001, and has a device of its own. Each has a location
        // "Halle 1". D2 stands in a location and a department, D6 in another customer's location; D3 and D4 have no
        // type.
        Execute(R"(
            INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM, NAME1, CONTACT, ADDRESS_LINE1, ZIP, CITY, PHONE_NO, E_MAIL)
            VALUES (1, '1001', 'Acme', 'Acme', 'Ann', 'Hauptstr. 1', '89073', 'Ulm', '0731 1', 'ulm@acme.example'),
                   (2, '1002', 'Acme', 'Acme', 'Bob', 'Ring 2', '53111', 'Bonn', '0228 2', 'bonn@acme.example'),
                   (3, '1003', 'Beta', 'Beta', 'Cem', 'Weg 3', '10115', 'Berlin', '030 3', 'beta@example');
            INSERT INTO Department (K_ID, F_NAME) VALUES (1, 'Sales'), (2, 'Works');
            INSERT INTO Location (LOCATION_ID, CUST_ID, LOCATION_NAME) VALUES (1, 1, 'Halle 1'), (2, 2, 'Halle 1'),
                                                                                (3, 3, 'Lager');
            INSERT INTO DevKind VALUES (1, 'Drill');
            INSERT INTO Manufacturer VALUES (1, 'Tornex');
            INSERT INTO DevType (TYPE_ID, TYPE_NAME, DEV_KIND_ID, MANUFACTURER_ID, CLASS_EQUIP, TEST_INTERVAL)
            VALUES (1, 'BM 1', 1, 1, 1, 12), (2, 'BM 2', 1, 1, 2, 24);
            INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID, LOCATION_ID, K_DEPARTMENT_ID, F_HAZARD_CLASS, SERIAL_NO)
            VALUES ('D1', 1, 1, NULL, 1, 4, 'S1'), ('D1', 2, 2, 2, NULL, 5, 'S2'), ('D2', 2, 2, 2, 2, 5, 'S3'),
                   ('D3', 1, NULL, 1, NULL, 3, 'S4'), ('D4', 1, -1, NULL, NULL, 0, 'S5'),
                   ('D5', 3, 1, 3, 2, 4, 'S6'), ('D6', 3, 2, 1, NULL, 5, 'S7');)");
    }

    std::string MasterRecords()
    {
        return Select("SELECT (SELECT group_concat(TYPE_NAME, ',') FROM DevType),"
                      " (SELECT group_concat(CUST_ID || ' ' || LOCATION_NAME, ',') FROM Location),"
                      " (SELECT group_concat(F_NAME, ',') FROM Department)");
    }
};

TEST_P(RoundTrip, KeepsEveryDeviceAtItsCustomerAndPlace)
{
    const bool departmentAsLocation = std::get<2>(GetParam());
    const std::string customers = Customers();
    const std::string devices = Devices();
    const std::string masterRecords = MasterRecords();

    // The tester has added a device at customer 1002, in a place of the name that both customers have.
    RunRound(1, "INSERT INTO tblIDNumbers (CustomerNumber, IDNumber, Location, DeviceDescription, Manufacturer, Type,"
                " Class, TestInterval) VALUES ('1002', 'N1', 'Halle 1', 'Drill', 'Tornex', 'BM 2', 'SK II', 24)");
    EXPECT_EQ(Customers(), customers);
    EXPECT_EQ(Devices("DEV_NO <> 'N1'"), devices);
    if (departmentAsLocation) {
        EXPECT_EQ(Devices("DEV_NO = 'N1'"), "8|N1|2|2|2|NULL|5|___");
        EXPECT_EQ(MasterRecords(), masterRecords);
    } else {
        EXPECT_EQ(Devices("DEV_NO = 'N1'"), "8|N1|2|2|NULL|3|5|___");
        EXPECT_EQ(MasterRecords(), masterRecords + ",Halle 1");
    }

    const std::string devicesAfterFirstRound = Devices();
    const std::string masterRecordsAfterFirstRound = MasterRecords();
    RunRound(2);
    EXPECT_EQ(Customers(), customers);
    EXPECT_EQ(Devices(), devicesAfterFirstRound);
    EXPECT_EQ(MasterRecords(), masterRecordsAfterFirstRound);
}

std::string NameOf(const testing::TestParamInfo<PlaceOptions>& info)
{
    const auto [customers, devices, asLocation] = info.param;
    return std::string(customers ? "CustomersRefreshed" : "CustomersKept") +
           (devices ? "DevicesRefreshed" : "DevicesKept") + (asLocation ? "AtLocations" : "InDepartments");
}

INSTANTIATE_TEST_SUITE_P(Import, RoundTrip, testing::Combine(testing::Bool(), testing::Bool(), testing::Bool()),
                         NameOf);

/// In a language of the add-in's texts.
class DevicesThatTheFileCannotTellApart : public MasterData, public testing::WithParamInterface<const char*> {
protected:
    DevicesThatTheFileCannotTellApart() : MasterData(GetParam()) {}
};

// The file knows a device by its ID number at its customer's number. Customers 1 and 2 share their short name and their
// number, and each has a device D1; customer 3 has two devices X; customers 4 and 5 share only their number. The export
// names those devices and leaves them out, so that none of them is taken for another. The one device that the file
// tells apart comes back with its test, and with every refresh on, nothing else changes.
TEST_P(DevicesThatTheFileCannotTellApart, AreNamedAndLeftOut)
{
    const bool german = GetParam() == std::string("German");
    SetOption(L"Referesh import customer data", true);
    SetOption(L"Referesh import device data", true);
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM, CITY) VALUES (1, '7', 'Acme', 'Ulm'),"
            " (2, '7', 'Acme', 'Bonn'), (3, '8', 'Beta', 'Kiel'), (4, '9', 'Gamma', 'Jena'), (5, '9', 'Delta', 'Gera');"
            "INSERT INTO DevType (TYPE_ID, TYPE_NAME, TEST_INTERVAL) VALUES (1, 'BM 1', 12), (2, 'BM 2', 12);"
            "INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID, SERIAL_NO) VALUES ('D1', 1, 1, 'S1'), ('D1', 2, 2, 'S2'),"
            " ('X', 3, 1, 'S3'), ('X', 3, 2, 'S4'), ('Y', 3, 1, 'S5'), ('G', 4, 1, 'S6'), ('H', 5, 2, 'S7')");
    const auto records = [&] {
        return Select("SELECT CUST_ID, CUST_NO, F_ACRONYM, CITY FROM Customer") + " / " +
               Select("SELECT DEV_ID, DEV_NO, CUST_ID, TYPE_ID, SERIAL_NO FROM Device") + " / " +
               Select("SELECT TYPE_ID, TYPE_NAME FROM DevType");
    };
    const std::string before = records();

    ExportIntoTesterFile([&] {
        ExpectDialog([&](Dialog& message) {
            EXPECT_EQ(message.flags, static_cast<UINT>(MB_ICONWARNING));
            EXPECT_TRUE(message.text.view().starts_with(german ? L"1 von 7 Geräten exportiert.\n\n"
                                                               : L"1 of 7 devices exported.\n\n"))
                << UTF8String(message.text).c_str();
            EXPECT_TRUE(message.text.view().ends_with(german
                                                          ? L":\nAcme (7): D1 (2 Geräte)\nGamma (9): G\nDelta (9): H"
                                                            L"\nBeta (8): X (2 Geräte)"
                                                          : L":\nAcme (7): D1 (2 devices)\nGamma (9): G\nDelta (9): H"
                                                            L"\nBeta (8): X (2 devices)"))
                << UTF8String(message.text).c_str();
            SaveScreenshot(message.form, L"export_untold_" + UnicodeString(GetParam()));
            message.result = mrOk;
        });
    });
    {
        DevHost::Connection exported(testerFile);
        EXPECT_EQ(RowsOf(exported, "SELECT CustomerNumber, IDNumber, FactoryNumber FROM tblIDNumbers"), "8|Y|S5");
        EXPECT_EQ(RowsOf(exported, "SELECT CustomerNumber, Name FROM tblCustomer"), "8|Beta");
    }
    TestEveryDevice(1, "2025-01-01");
    EXPECT_THAT(Import(), ElementsAre(Says(german ? L"Prüfberichte: 1" : L"imported: 1")));
    EXPECT_EQ(records(), before);
    EXPECT_EQ(Select("SELECT DEV_NO, CUST_ID FROM TestReport JOIN Device USING (DEV_ID)"), "Y|3");
}

INSTANTIATE_TEST_SUITE_P(Export, DevicesThatTheFileCannotTellApart, testing::Values("German", "English"),
                         [](const auto& info) { return info.param; });

// The list shows some of the host's devices. Customer 2 shares its short name and number with customer 1, who is
// older, and so would take customer 2's tests in the import, and so does customer 6 without a short name for customer
// 7, whose short name is empty. Customer 4 is the older of its name and number, and its tests come back to it. The
// export leaves out only the devices of the customers whom the import would not find again, and with every refresh on,
// a round trip changes nothing.
TEST_F(MasterData, DevicesOfACustomerWhomAnOlderUnlistedOneWouldBeTakenForAreLeftOut)
{
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM, CITY) VALUES (1, '7', 'Acme', 'Ulm'),"
            " (2, '7', 'Acme', 'Bonn'), (3, '8', 'Beta', 'Kiel'), (4, '9', 'Gamma', 'Jena'), (5, '9', 'Gamma', 'Gera'),"
            " (6, '5', NULL, 'Hof'), (7, '5', '', 'Lahr');"
            "INSERT INTO DevType (TYPE_ID, TYPE_NAME, TEST_INTERVAL) VALUES (1, 'BM 1', 12), (2, 'BM 2', 12);"
            "INSERT INTO Device (DEV_ID, DEV_NO, CUST_ID, TYPE_ID, SERIAL_NO) VALUES (1, 'D1', 1, 1, 'S1'),"
            " (2, 'D1', 2, 2, 'S2'), (3, 'D2', 2, 2, 'S3'), (4, 'Y', 3, 1, 'S4'), (5, 'G', 4, 1, 'S5'),"
            " (6, 'G', 5, 2, 'S6'), (7, 'E', 6, 1, 'S7'), (8, 'E', 7, 2, 'S8')");
    EXPECT_EQ(RoundTripLeavingOut("SELECT DEV_ID FROM Device WHERE DEV_ID IN (2, 3, 4, 5, 8)",
                                  L"2 of 5 devices exported.", L":\nAcme (7): D1\nAcme (7): D2\n(5): E",
                                  "8|Y|S4;9|G|S5"),
              "4;5");
    DevHost::Connection exported(testerFile);
    EXPECT_EQ(RowsOf(exported, "SELECT CustomerNumber, Name FROM tblCustomer ORDER BY 1"), "8|Beta;9|Gamma");
}

// The list shows the newer of two devices D1 at customer 1, and the newer of two devices D2 without a customer; device
// E refers to a customer that the host does not have. The import would take the older device for either newer one, and
// would ask for a customer for E and make it anew, so the export leaves those three out, and G comes back with its
// test.
TEST_F(MasterData, DevicesThatTheImportWouldNotFindAgainAreLeftOut)
{
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM, CITY) VALUES (1, '7', 'Acme', 'Ulm');"
            "INSERT INTO DevType (TYPE_ID, TYPE_NAME, TEST_INTERVAL) VALUES (1, 'BM 1', 12), (2, 'BM 2', 12);"
            "INSERT INTO Device (DEV_ID, DEV_NO, CUST_ID, TYPE_ID, SERIAL_NO) VALUES (1, 'D1', 1, 1, 'S1'),"
            " (2, 'D1', 1, 2, 'S2'), (3, 'D2', NULL, 1, 'S3'), (4, 'D2', NULL, 2, 'S4'), (5, 'E', 99, 1, 'S5'),"
            " (6, 'G', 1, 1, 'S6')");
    EXPECT_EQ(RoundTripLeavingOut("SELECT DEV_ID FROM Device WHERE DEV_ID IN (2, 4, 5, 6)", L"1 of 4 devices exported.",
                                  L":\nAcme (7): D1\nNo customer: D2\nNo customer: E", "7|G|S6"),
              "6");
}

// The file lists two customers of one name, each with a device of one ID number; the host has one customer of
// another name, whom the file lists under another number.
TEST_F(MasterData, CustomersOfOneNameStayApartAndOneOfItsOwnNameIsFound)
{
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '77', 'Solo')");
    AddCustomer("1", "Acme");
    AddCustomer("2", "Acme");
    AddCustomer("5", "Solo");
    for (const char* customer : {"1", "2", "5"}) {
        AddDevice("D1", customer);
        AddTest("D1", customer, 1, "2024-01-01");
    }
    const std::string reports = "SELECT CUST_NO, F_ACRONYM, DEV_NO, count(*) FROM Customer JOIN Device USING (CUST_ID)"
                                " JOIN TestReport USING (DEV_ID) GROUP BY DEV_ID ORDER BY CUST_NO";
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 3")));
    EXPECT_EQ(Select(reports), "1|Acme|D1|1;2|Acme|D1|1;77|Solo|D1|1");

    for (const char* customer : {"1", "2", "5"})
        AddTest("D1", customer, 2, "2024-02-01");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 3")));
    EXPECT_EQ(Select(reports), "1|Acme|D1|2;2|Acme|D1|2;77|Solo|D1|2");
    EXPECT_EQ(Select("SELECT count(*) FROM Customer"), "3");
}

/// Whether the file holds its tests in the reverse order of its customers.
class NewNamesakes : public MasterData, public testing::WithParamInterface<bool> {};

// The tester made two customers of the host customer's name, under numbers that the host does not hold, each with a
// device of the host device's ID number. The first of them to be imported is taken for the host customer, and the
// other is made anew, whichever comes first: the two are never one customer, nor their tests one device's.
TEST_P(NewNamesakes, AreNotBothTakenForTheHostsCustomer)
{
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '7', 'Acme');"
            "INSERT INTO Device (DEV_ID, DEV_NO, CUST_ID, SERIAL_NO) VALUES (1, 'D', 1, 'S1')");
    std::vector<const char*> numbers{"8", "9"};
    if (GetParam())
        std::ranges::reverse(numbers);
    for (const char* number : numbers) {
        AddCustomer(number, "Acme");
        AddDevice("D", number);
        AddTest("D", number, 1, "2024-01-01");
    }
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 2")));
    EXPECT_EQ(Select("SELECT count(*) FROM Customer"), "2");
    EXPECT_EQ(Select("SELECT CUST_ID > 1, count(*), count(DISTINCT DEV_ID) FROM TestReport JOIN Device USING (DEV_ID)"
                     " GROUP BY CUST_ID > 1 ORDER BY 1"),
              "0|1|1;1|1|1");
}

INSTANTIATE_TEST_SUITE_P(Import, NewNamesakes, testing::Bool(),
                         [](const auto& info) { return info.param ? "Reversed" : "InTheFilesOrder"; });

// The host stores a customer number in its plain form, "0001" as "1", and finds each customer of one name by it: where
// the file lists only one of them, and where it lists one under its number and the other under a new one, which takes
// the host customer that the file does not claim, although its first test comes first. Each step's value tells its
// customer.
TEST_F(MasterData, CustomersOfOneNameAreToldApartByTheNumbersThatTheHostStored)
{
    int round = 0;
    const auto importTests = [&](const std::vector<const char*>& customers) {
        ++round;
        Tester("DELETE FROM tblResultsHeader; DELETE FROM tblResults");
        for (const char* customer : customers)
            AddTest("D1", customer, round, "2024-01-0" + std::to_string(round));
        Tester("UPDATE tblResults SET Result = CustomerNumber || ' V'");
        EXPECT_THAT(Import(), ElementsAre(Says(L"imported: " + IntToStr(static_cast<int>(customers.size())))));
    };
    AddCustomer("0001", "Acme");
    AddCustomer("0002", "Acme");
    AddDevice("D1", "0001");
    AddDevice("D1", "0002");
    importTests({"0001", "0002"});

    Tester("DELETE FROM tblCustomer WHERE CustomerNumber = '0001'");
    importTests({"0002"});

    AddCustomer("0001", "Acme");
    Tester("UPDATE tblCustomer SET CustomerNumber = '0005' WHERE CustomerNumber = '0002';"
           "UPDATE tblIDNumbers SET CustomerNumber = '0005' WHERE CustomerNumber = '0002'");
    importTests({"0005", "0001"});
    EXPECT_EQ(Select("SELECT CUST_NO, group_concat(RSLT_VALUE) FROM Customer JOIN Device USING (CUST_ID)"
                     " JOIN TestReport USING (DEV_ID) JOIN TestReportItem USING (REPORT_ID) JOIN TestRslt"
                     " USING (ITEM_ID) GROUP BY CUST_ID ORDER BY CUST_NO"),
              "1|1.0,1.0;2|2.0,2.0,5.0");
    EXPECT_EQ(Select("SELECT count(*) FROM Customer"), "2");
}

/// Whether the import refreshes customers and devices, and whether the file holds the tests by their customer numbers
/// from the highest text down, rather than in the order of the export.
using NumberOptions = std::tuple<bool, bool>;

class LeadingZeros : public MasterData, public testing::WithParamInterface<NumberOptions> {};

// Two host customers of one name are numbered 0042 and 42, which are one number in the plain form. Each has a device
// Z1, and 42 a Z2 as well; they differ in serial number, city and e-mail. A customer of another name is numbered 042,
// and the tester adds a customer of that name under 5. A Gamma 007 without a device, which the file does not list,
// stands before the Gamma 7 that it lists; the tester adds a Delta 9 beside the host's Delta 09. A round trip changes
// none of the host's records, whichever customer's tests the file holds first, and makes customers 5 and 9 anew.
TEST_P(LeadingZeros, TellCustomersOfOneNameApartThroughARoundTrip)
{
    const auto [refresh, descending] = GetParam();
    SetOption(L"Referesh import customer data", refresh);
    SetOption(L"Referesh import device data", refresh);
    Execute(R"(
        INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM, NAME1, CITY, E_MAIL)
        VALUES (1, '0042', 'Acme', 'Acme', 'Ulm', 'ulm@acme.example'),
               (2, '42', 'Acme', 'Acme', 'Bonn', 'bonn@acme.example'),
               (3, '042', 'Beta', 'Beta', 'Kiel', 'kiel@beta.example'),
               (4, '007', 'Gamma', 'Gamma', 'Jena', 'jena@gamma.example'),
               (5, '7', 'Gamma', 'Gamma', 'Gera', 'gera@gamma.example'),
               (6, '09', 'Delta', 'Delta', 'Hof', 'hof@delta.example');
        INSERT INTO Device (DEV_NO, CUST_ID, F_HAZARD_CLASS, SERIAL_NO)
        VALUES ('Z1', 1, 4, 'S1'), ('Z1', 2, 4, 'S2'), ('Z2', 2, 4, 'S3'), ('Z1', 3, 4, 'S4'), ('Z1', 5, 4, 'S5'),
               ('Z1', 6, 4, 'S6');)");
    const std::string customers = Customers();
    const std::string devices = Devices();
    RunRound(
        1,
        "INSERT INTO tblCustomer (CustomerNumber, Name) VALUES ('5', 'Beta'), ('9', 'Delta');"
        "INSERT INTO tblIDNumbers (CustomerNumber, IDNumber, TestInterval) VALUES ('5', 'N1', 12), ('9', 'N2', 12)",
        descending ? "CustomerNumber DESC" : "");
    EXPECT_EQ(Customers("CUST_ID <= 6"), customers);
    EXPECT_EQ(Devices("DEV_NO NOT LIKE 'N_'"), devices);
    EXPECT_EQ(Select("SELECT CUST_NO, F_ACRONYM FROM Customer WHERE CUST_ID > 6 ORDER BY CUST_NO"), "5|Beta;9|Delta");
}

std::string NumberOptionsName(const testing::TestParamInfo<NumberOptions>& info)
{
    const auto [refresh, descending] = info.param;
    return std::string(refresh ? "Refreshing" : "Keeping") + (descending ? "ByNumberDescending" : "InTheExportsOrder");
}

INSTANTIATE_TEST_SUITE_P(Import, LeadingZeros, testing::Combine(testing::Bool(), testing::Bool()), NumberOptionsName);

// The host's devices without a type go to the tester and come back with a test, beside one that the tester added. Each
// keeps its hazard class, and its next test follows the interval that the import options give that class.
TEST_F(MasterData, DevicesWithoutATypeGetNoneAndArePlannedByTheirHazardClass)
{
    SetOption(L"Referesh import device data", true);
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '1001', 'Acme');"
            "INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID, F_HAZARD_CLASS)"
            " VALUES ('T0', 1, NULL, 4), ('T1', 1, 0, 4), ('T2', 1, -1, 4)");
    ExportIntoTesterFile();
    Tester("INSERT INTO tblIDNumbers (CustomerNumber, IDNumber, TestInterval) VALUES ('1001', 'T3', 12)");
    for (const char* id : {"T0", "T1", "T2", "T3"})
        AddTest(id, "1001", 1, "2025-03-31");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 4")));
    EXPECT_EQ(Select("SELECT DEV_NO, TYPE_ID, F_HAZARD_CLASS, date(NEXT_SAFETY_TEST), date(F_NEXT_TEST_DATE)"
                     " FROM Device JOIN TestReport USING (DEV_ID) ORDER BY DEV_NO"),
              "T0|NULL|4|2026-03-31|2026-03-31;T1|0|4|2026-03-31|2026-03-31;T2|-1|4|2026-03-31|2026-03-31;"
              "T3|NULL|4|2026-03-31|2026-03-31");
    EXPECT_EQ(Select("SELECT count(*) FROM DevType"), "0");
}

// The options give hazard classes 3 and 4 one interval. Through a round trip a device keeps its class while the
// interval that comes back is its class's, also a class that the options do not list; an interval that the tester
// changed gives the class of that interval.
TEST_F(MasterData, AHazardClassStaysWhileTheIntervalThatComesBackIsItsOwn)
{
    SetOption(L"Referesh import device data", true);
    TIniFile(folder / L"Ini\\AddIn_Quillon.ini").WriteInteger(L"SPECIFIC", L"Test interval for HC 3", 12);
    Execute(
        "INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (1, '1001', 'Acme');"
        "INSERT INTO DevType (TYPE_ID, TYPE_NAME, TEST_INTERVAL) VALUES (1, 'BM 1', 12);"
        "INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID, F_HAZARD_CLASS) VALUES ('A3', 1, NULL, 3), ('A4', 1, NULL, 4),"
        " ('AN', 1, NULL, NULL), ('A9', 1, NULL, 9), ('B3', 1, 1, 3), ('C3', 1, NULL, 3), ('C9', 1, NULL, 9)");
    ExportIntoTesterFile();
    Tester("UPDATE tblIDNumbers SET TestInterval = 24 WHERE IDNumber LIKE 'C%'");
    for (const char* id : {"A3", "A4", "AN", "A9", "B3", "C3", "C9"})
        AddTest(id, "1001", 1, "2025-03-31");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 7")));
    EXPECT_EQ(Select("SELECT DEV_NO, F_HAZARD_CLASS FROM Device ORDER BY DEV_NO"),
              "A3|3;A4|4;A9|9;AN|NULL;B3|3;C3|5;C9|5");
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
    Tester("UPDATE tblResults SET Result = rowid || ' MΩ'; UPDATE tblIDNumbers SET Remark = IDNumber");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 4")));
    EXPECT_EQ(Select("SELECT DEV_NO, STATUS, FINAL_RSLT, RSLT_VALUE, UNIT FROM Device JOIN TestReport USING (DEV_ID)"
                     " JOIN TestReportItem USING (REPORT_ID) JOIN TestRslt USING (ITEM_ID) ORDER BY RSLT_VALUE"),
              "Z#0151ld-1|3|0|1|MOhm;Zold-1|4|3|2|MOhm;R#03A91|3|0|3|MOhm;ROhm1|4|3|4|MOhm");
    // The same text as a number and as a remark, one after the other.
    EXPECT_EQ(Select("SELECT DEV_NO, MEMO FROM Device ORDER BY DEV_NO"),
              "R#03A91|ROhm1;ROhm1|ROhm1;Z#0151ld-1|Zold-1;Zold-1|Zold-1");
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

// A look-up that fails tells nothing of what the host has: the warning names the failure, and the device whose look-up
// failed stays without a department, but no second department of that name is made.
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
    // The empty name is looked up by walking all departments.
    host.GetFunctions().FailFunction("_CRoCursor.Open1", Failure::Exception);
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1"), AllOf(Says(L"not stored: 1."), Says(L"Open1"))));
    EXPECT_EQ(host.GetFunctions().GetFailedFunction(), "_CRoCursor.Open1");
    EXPECT_EQ(Select("SELECT * FROM Department"), departments);
    EXPECT_EQ(Select("SELECT DISTINCT K_DEPARTMENT_ID FROM Device WHERE K_DEPARTMENT_ID NOTNULL"), "1");
}

} // namespace
