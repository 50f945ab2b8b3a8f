#include "end_to_end/exchange_fixture.h"

#include "support/scoped_locale.h"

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
            INSERT INTO DevType (TYPE_ID, DEV_KIND_ID, MANUFACTURER_ID, TYPE_NAME, F_CE_NO, CLASS_EQUIP, TEST_INTERVAL,
                LINE_LENGTH, F_LEAD_CROSS_SECTION, F_NOMINAL_POWER_1, F_NOMINAL_POWER_UNIT_1, F_NOMINAL_VOLTAGE_1,
                F_INSULATION_TYPE, F_RCD_TYPE, F_RCD_I_DELTA_N)
            VALUES (1, 1, 1, 'O 1', 'CE 7', 2, 24, 1.5, 0.75, 2.2, 1, 230, 2, 2, 30);
            INSERT INTO Device (DEV_NO, CUST_ID, TYPE_ID, LOCATION_ID, SERIAL_NO, USER_STATUS, F_USER_DEF_0, F_USER_DEF_19)
            VALUES ('12', 1, 1, 1, 'SN1', '7', '[Leerlaufspannung:400]', '[Heizleistung:3kW]'),
                   ('1', 2, NULL, NULL, NULL, '7a', '[Leerlaufspannung:400]', NULL),
                   ('0', NULL, NULL, NULL, NULL, NULL, NULL, NULL);)");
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
        "12|3|Küche|Ofen|Calda|O 1|SK II|CE 7|SN1|24|1,5m|0,75mm2|3kW|2,2KW|230|BF|B|30mA|7|NULL|NULL");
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

} // namespace
