#include "end_to_end/exchange_fixture.h"

#include "platform/forms/dialogs.h"
#include "platform/rtl/scope_exit.h"
#include "support/child_programs.h"
#include "support/progress_steps.h"
#include "support/scoped_locale.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

namespace {

class Export : public ExchangeTest {
protected:
    Export()
    {
        ForceDirectories(target);
        Execute(R"(
            INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM, CITY, K_COUNTRY_ID, RA_UPDATE_TIMESTAMP, EDBL_I_VALUE_1)
            VALUES (1, '3', 'Müller', 'Köln', 1, '2024-01-02T03:04:05', 6), (2, '23', 'O''Neil', NULL, NULL, NULL, NULL),
                   (3, '9', 'Without devices', NULL, NULL, NULL, NULL);
            INSERT INTO DevKind VALUES (1, 'Ofen');
            INSERT INTO Manufacturer VALUES (1, 'Calda');
            INSERT INTO Location VALUES (1, 1, 'Küche');
            INSERT INTO Department (K_ID, F_NAME) VALUES (1, 'Kantine');
            INSERT INTO DevType (TYPE_ID, DEV_KIND_ID, MANUFACTURER_ID, TYPE_NAME, F_CE_NO, CLASS_EQUIP, TEST_INTERVAL,
                LINE_LENGTH, F_LEAD_CROSS_SECTION, F_NOMINAL_POWER_1, F_NOMINAL_POWER_UNIT_1, F_NOMINAL_VOLTAGE_1,
                F_INSULATION_TYPE, F_RCD_TYPE, F_RCD_I_DELTA_N)
            VALUES (1, 1, 1, 'O 1', 'CE 7', 2, 24, 1.5, 0.75, 2.2, 1, 230, 2, 2, 30);
            INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID, LOCATION_ID, K_DEPARTMENT_ID, SERIAL_NO, USER_STATUS,
                F_USER_DEF_0, F_USER_DEF_19)
            VALUES ('12', 1, 1, 1, 1, 'SN1', '7', '[Leerlaufspannung:400]', '[Heizleistung:3kW]'),
                   ('1', 2, NULL, NULL, NULL, NULL, '7a', '[Leerlaufspannung:400]', NULL),
                   ('0', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);)");
    }

    /// Empty when there is none.
    UnicodeString ExportedFile() const
    {
        TSearchRec entry;
        return FindFirst(target + L"pcdrdata_20??_??_??_??_??_??.sqlite3", 0, entry) == 0 ? target + entry.Name : L"";
    }

    const UnicodeString target = folder / L"stick\\";
};

TEST_F(Export, WritesTheListedDevicesAndTheirCustomers)
{
    const ScopedLocale german(ScopedLocale::kGerman);
    ExpectFileDialog({});
    ExpectMessage(L"cancel the export", mrNo);
    ExpectFileDialog(target);
    ExpectMessage(L"3 device(s)");
    host.RunCommand(205);

    DevHost::Connection file(ExportedFile());
    EXPECT_EQ(
        RowsOf(file,
               "SELECT CustomerNumber, Name, City, Country, Timestamp, ArchiveDate, ArchiveInterval FROM tblCustomer"),
        "23|O'Neil|||NULL|NULL|0;3|Müller|Köln|Deutschland|2024-01-02 03:04:05|NULL|6");
    EXPECT_EQ(
        RowsOf(file,
               "SELECT IDNumber, CustomerNumber, Location, DeviceDescription, Manufacturer, Type, Class, Standard,"
               " FactoryNumber, TestInterval, CableLength, CableCrossection, HeatingPower, Power, OCVoltage,"
               " AppliedParts, RCDType, RCDIDN, Status, TestNumber, LastTest FROM tblIDNumbers WHERE IDNumber > '0'"),
        "1|23||||||||0|NULL|NULL|NULL|NULL|400|||NULL|0|NULL|NULL;"
        "12|3|Kantine|Ofen|Calda|O 1|SK II|CE 7|SN1|24|1,5m|0,75mm2|3kW|2,2KW|230|BF|B|30mA|7|NULL|NULL");
}

TEST_F(Export, SaysWhyItWroteNothing)
{
    host.GetFunctions().FailFunction("_CRoDatabase.LoadRecord", DevHost::Failure::Exception, 2);
    ExpectMessage(L"device list could not be read");
    host.RunCommand(205);

    ExpectFileDialog(folder / L"absent");
    ExpectMessage(L"could not be created");
    host.RunCommand(205);

    Execute("DELETE FROM Device");
    host.RunCommand(205);
    EXPECT_EQ(ExportedFile(), L"");
}

// A device that the list shows twice is one device: written once and counted once, and nothing is left out.
TEST_F(Export, WritesADeviceThatTheListShowsTwiceOnce)
{
    host.GetSettings().DeviceListSql =
        "SELECT DEV_ID FROM Device UNION ALL SELECT DEV_ID FROM Device WHERE DEV_NO = '12'";
    ExpectFileDialog(target);
    ExpectDialog([](Dialog& message) {
        EXPECT_EQ(message.flags, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_EQ(message.text, L"3 device(s) exported.");
        message.result = mrOk;
    });
    host.RunCommand(205);
    DevHost::Connection file(ExportedFile());
    EXPECT_EQ(RowsOf(file, "SELECT IDNumber, CustomerNumber, FactoryNumber FROM tblIDNumbers ORDER BY IDNumber"),
              "0||;1|23|;12|3|SN1");
}

// A long list of devices that the file cannot tell apart is cut short, so that the message fits on the screen.
TEST_F(Export, NamesAtMostTwentyDevicesThatItLeftOut)
{
    Execute("WITH RECURSIVE Counter(n) AS (SELECT 10 UNION ALL SELECT n + 1 FROM Counter WHERE n < 34)"
            " INSERT INTO Device (DEV_NO, CUST_ID) SELECT 'U' || n, 1 FROM Counter, (SELECT 1 UNION ALL SELECT 2)");
    ExpectFileDialog(target);
    ExpectDialog([](Dialog& message) {
        EXPECT_THAT(message.text, AllOf(Says(L"3 of 53 devices exported.\n\n"),
                                        Says(L":\nMüller (3): U10 (2 devices)\nMüller (3): U11 (2 devices)\n"),
                                        Says(L"\nMüller (3): U29 (2 devices)\n... and 5 more"), Not(Says(L"U30"))));
        SaveScreenshot(message.form, L"export_untold_many");
        message.result = mrOk;
    });
    host.RunCommand(205);
    DevHost::Connection file(ExportedFile());
    EXPECT_EQ(RowsOf(file, "SELECT IDNumber FROM tblIDNumbers ORDER BY IDNumber"), "0;1;12");
}

// Customer 4 shares its number with customer 2, Müller has two devices without an ID number beside 12, and Solo two
// devices S. The export leaves all those out, and writes a customer only with a device. Where it leaves out every
// listed device, the warning names them, and there is neither a question nor a file.
TEST_F(Export, WritesACustomerOnlyWithADeviceAndNoFileWithoutAny)
{
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO, F_ACRONYM) VALUES (4, '23', 'Zeta'), (5, '5', 'Solo');"
            "INSERT INTO Device (DEV_NO, CUST_ID) VALUES ('Z', 4), ('', 1), ('', 1), ('S', 5), ('S', 5)");
    const struct {
        const char* list;
        const wchar_t* counted;
        const wchar_t* named;
        /// Empty where there is no file.
        std::string devices;
        std::string customers;
    } kCases[] = {
        {"SELECT DEV_ID FROM Device", L"2 of 8 devices exported.",
         L":\nO'Neil (23): 1\nMüller (3): (no ID number) (2 devices)\nSolo (5): S (2 devices)\nZeta (23): Z", "0|;12|3",
         "3|Müller"},
        {"SELECT DEV_ID FROM Device WHERE CUST_ID IN (2, 4, 5)", L"0 of 4 devices exported.",
         L":\nO'Neil (23): 1\nSolo (5): S (2 devices)\nZeta (23): Z", "", ""},
        // A device without a customer is no file of its own, and is counted among those listed.
        {"SELECT DEV_ID FROM Device WHERE CUST_ID IN (2, 4, 5) OR CUST_ID IS NULL", L"0 of 5 devices exported.",
         L":\nO'Neil (23): 1\nSolo (5): S (2 devices)\nZeta (23): Z", "", ""},
    };
    for (const auto& [list, counted, named, devices, customers] : kCases) {
        SCOPED_TRACE(list);
        host.GetSettings().DeviceListSql = list;
        UnicodeString warning;
        // Answers the question for a folder too, which there should not be without a device to write.
        DialogHook answer = [&](Dialog& dialog) {
            if (dialog.fileDialog) {
                dialog.fileDialog->SetFileName(target);
                dialog.result = mrOk;
                ExpectDialog(answer);
                return;
            }
            EXPECT_EQ(dialog.flags, static_cast<UINT>(MB_ICONWARNING));
            warning = dialog.text;
            dialog.result = mrOk;
        };
        ExpectDialog(answer);
        host.RunCommand(205);

        EXPECT_THAT(warning, AllOf(Says(counted), Says(named)));
        const UnicodeString exported = ExportedFile();
        if (devices.empty()) {
            EXPECT_EQ(exported, L"");
        } else {
            DevHost::Connection file(exported);
            EXPECT_EQ(RowsOf(file, "SELECT IDNumber, CustomerNumber FROM tblIDNumbers ORDER BY IDNumber"), devices);
            EXPECT_EQ(RowsOf(file, "SELECT CustomerNumber, Name FROM tblCustomer"), customers);
        }
        if (!exported.IsEmpty())
            DeleteFile(exported);
    }
}

/// The disk that scripts/with_wine.sh mounts where it may, in Windows' form; empty without one.
UnicodeString SmallDisk()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"QUILLON_SMALL_DISK", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    std::replace(path, path + length, L'/', L'\\');
    return L"Z:" + UnicodeString(path) + L"\\";
}

/// A failed export removes the file that it has made, and leaves alone any that has its name.
TEST_F(Export, LeavesNoFileWhenTheDiskIsFull)
{
    const UnicodeString disk = SmallDisk();
    if (disk.IsEmpty())
        GTEST_SKIP() << "No small disk: scripts/with_wine.sh mounts one when it runs as root.";
    const UnicodeString stick = disk + L"stick" + IntToStr(static_cast<int>(GetCurrentProcessId())) + L"\\";
    const UnicodeString filler = disk + L"filler" + IntToStr(static_cast<int>(GetCurrentProcessId()));
    ForceDirectories(stick);
    const ScopeExit cleanUp([&] {
        for (const UnicodeString& name : ListFiles(stick, L"*"))
            DeleteFile(stick + ExtractFileName(name));
        RemoveDir(stick);
        DeleteFile(filler);
    });
    // So many devices that their rows need more room than the template has.
    Execute("WITH RECURSIVE Counter(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Counter WHERE n < 2000)"
            " INSERT INTO Device (DEV_NO, CUST_ID, SERIAL_NO) SELECT 'D' || n, 1, 'SN' || n FROM Counter");

    // Files that an export in the next seconds would replace.
    std::map<UnicodeString, std::string> earlier;
    for (int second = 0; second < 30; ++second) {
        const UnicodeString name =
            L"pcdrdata_" + FormatDateTime(L"yyyy_mm_dd_hh_nn_ss", Now() + second / 86400.0) + L".sqlite3";
        earlier[name] = "an earlier export " + std::to_string(second);
        WriteFileBytes(stick + name, earlier[name]);
    }

    constexpr std::int64_t kTemplate = 24576;
    constexpr std::pair<std::int64_t, const wchar_t*> kRoomsLeft[] = {
        {kTemplate / 2, L"could not be created"},
        {kTemplate + 16384, L"could not be written in full"},
    };
    for (const auto& [room, message] : kRoomsLeft) {
        SCOPED_TRACE(room);
        DeleteFile(filler);
        ULARGE_INTEGER free{};
        ASSERT_TRUE(GetDiskFreeSpaceExW(disk.c_str(), &free, nullptr, nullptr));
        ASSERT_GT(static_cast<std::int64_t>(free.QuadPart), room);
        WriteFileBytes(filler, std::string(free.QuadPart - room, 'x'));

        ExpectFileDialog(stick);
        const MessageRecorder messages;
        host.RunCommand(205);
        EXPECT_THAT(messages.Texts(), ElementsAre(AllOf(Says(message), Not(Says(L"could not be removed")))));
        if (room > kTemplate) {
            EXPECT_THAT(messages.Texts(), ElementsAre(Says(L"The incomplete file has been removed.")));
        }

        std::map<UnicodeString, std::string> left;
        for (const UnicodeString& name : ListFiles(stick, L"*"))
            left[ExtractFileName(name)] = ReadFileBytes(stick + ExtractFileName(name));
        EXPECT_TRUE(left == earlier);
    }
}

/// The folder is moved away, or replaced by another, while the export writes into it. The file cannot take its name
/// then, nor be removed where it was written, and the user is told where that was.
TEST_F(Export, NamesTheFileThatItCouldNotRemove)
{
    const UnicodeString moved = folder / L"moved\\";
    for (const bool isReplaced : {false, true}) {
        SCOPED_TRACE(isReplaced);
        const AtProgressStep move(4, [&] { // After the first row of the new file.
            EXPECT_TRUE(
                MoveFileW(ExcludeTrailingPathDelimiter(target).c_str(), ExcludeTrailingPathDelimiter(moved).c_str()));
            if (isReplaced)
                ForceDirectories(target);
        });
        ExpectFileDialog(target);
        const MessageRecorder messages;
        host.RunCommand(205);

        const std::vector<UnicodeString> left = ListFiles(moved, L"*");
        ASSERT_EQ(left.size(), 1u) << "Beside the file, there is no journal of it.";
        const UnicodeString name = ExtractFileName(left[0]);
        EXPECT_TRUE(name.view().ends_with(L".sqlite3.partial"));
        EXPECT_THAT(messages.Texts(),
                    ElementsAre(AllOf(Says(L"The incomplete file could not be removed:\n" + target + name),
                                      Not(Says(L"has been removed")))));
        EXPECT_TRUE(ListFiles(target, L"*").empty());

        DeleteFile(left[0]);
        RemoveDir(moved);
        ForceDirectories(target);
    }
}

} // namespace
