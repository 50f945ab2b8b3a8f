"""check_round_trip.py TESTER_FILE FOLDER: compares a tester file with the host's database and the export in FOLDER."""

import sqlite3
import sys
from pathlib import Path

folder = Path(sys.argv[2])
(exported_file,) = folder.glob("pcdrdata_*.sqlite3")
tester, host, exported = map(sqlite3.connect, (sys.argv[1], folder / "host.sqlite3", exported_file))


def compare(what, expected, found):
    expected, found = sorted(expected), sorted(found)
    if not expected or expected != found:
        sys.exit(f"The {what} differ ({len(expected)} expected, {len(found)} found): {list({*expected} ^ {*found})[:4]}")
    print(f"{len(found)} {what} agree")


compare(
    "steps",
    tester.execute("""
        SELECT CustomerNumber, IDNumber, datetime(TestDate), TestResult = 'OK', TestingPerson, ResultNumber, OK = 'OK',
               ifnull(CAST(Result AS REAL), OK = 'OK'), ifnull(replace(substr(Result, instr(Result, ' ') + 1), 'Ω', 'Ohm'), '')
        FROM tblResultsHeader JOIN tblResults USING (CustomerNumber, IDNumber, TestNumber)"""),
    host.execute("""
        SELECT CUST_NO, DEV_NO, datetime(EDBL_TIMESTAMP_1), FINAL_RSLT = 0, TESTER_NAME, ITEM_NO, TEST_RSLT = 2,
               RSLT_VALUE, ifnull(UNIT, '')
        FROM Customer JOIN Device USING (CUST_ID) JOIN TestReport USING (DEV_ID)
             JOIN TestReportItem USING (REPORT_ID) JOIN TestRslt USING (ITEM_ID)"""),
)
compare(
    "device states",
    tester.execute("""
        SELECT CustomerNumber, IDNumber, date(max(TestDate)), TestResult = 'OK' FROM tblResultsHeader GROUP BY 1, 2"""),
    host.execute("SELECT CUST_NO, DEV_NO, date(LAST_SAFETY_TEST), STATUS = 3 FROM Customer JOIN Device USING (CUST_ID)"),
)
DEVICES = """
    SELECT CustomerNumber, Name, City, Country, IDNumber, DeviceDescription, Manufacturer, Type, Class, FactoryNumber,
           TestInterval, OCVoltage, replace(CableLength, ',', '.')
    FROM tblCustomer JOIN tblIDNumbers USING (CustomerNumber)"""
compare("exported devices", tester.execute(DEVICES), exported.execute(DEVICES))
