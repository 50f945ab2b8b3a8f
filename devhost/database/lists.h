/*
 * Turns the host's stored codes, dates and references into rows that can be shown as they come.
 * Where a LEFT JOIN is used, a row whose reference leads nowhere still appears, with nulls in the
 * joined columns. The lists chain by id: one from the device list is the ?1 of the report list,
 * and one from there is the ?1 of the measured values.
 */
#pragma once

// The statements behind the host's lists. The first column is the id, which is not shown; the names of the others are
// their captions.

namespace DevHost {

// Any status but 3 and 4, null included, reads "Not tested". SQLite sorts nulls first, so devices
// without a customer lead the list.
inline constexpr char kDeviceListSql[] = R"(
SELECT DEV_ID, DEV_NO AS "ID number", Customer.F_ACRONYM AS Customer, TYPE_NAME AS Type, SERIAL_NO AS "Serial number",
       CASE STATUS WHEN 3 THEN 'Passed' WHEN 4 THEN 'Failed' ELSE 'Not tested' END AS Status,
       date(LAST_SAFETY_TEST) AS "Last test", date(NEXT_SAFETY_TEST) AS "Next test"
FROM Device LEFT JOIN Customer USING (CUST_ID) LEFT JOIN DevType USING (TYPE_ID)
ORDER BY Customer.F_ACRONYM, DEV_NO)";

/// Of the device ?1.
inline constexpr char kReportListSql[] = R"(
SELECT REPORT_ID, REPORT_NO AS Report, datetime(TEST_DATE) AS Date,
       CASE FINAL_RSLT WHEN 0 THEN 'Passed' WHEN 3 THEN 'Failed' ELSE 'Unknown' END AS Result,
       date(F_NEXT_TEST_DATE) AS "Next test", TESTER_NAME AS "Tested by",
       F_TE_TYPE_1 || ' ' || F_TE_SERIAL_NO_1 AS "Test equipment"
FROM TestReport WHERE DEV_ID = ?1 ORDER BY TEST_DATE DESC)";

/// Of the report ?1.
inline constexpr char kMeasuredValueListSql[] = R"(
SELECT RSLT_ID, ITEM_NO AS "No.", WS_DSCR AS Step,
       iif(VALUE_TYPE = 2, NULL, ifnull(RSLT_PREFIX, '') || RSLT_VALUE || ' ' || ifnull(UNIT, '')) AS Value,
       iif(VALUE_TYPE = 2, NULL, '' || LIMIT_MIN) AS Minimum, iif(VALUE_TYPE = 2, NULL, '' || LIMIT_MAX) AS Maximum,
       CASE TEST_RSLT WHEN 2 THEN 'Passed' WHEN 3 THEN 'Failed' END AS Result
FROM TestReportItem JOIN TestRslt USING (ITEM_ID) WHERE REPORT_ID = ?1 ORDER BY ITEM_ID, RSLT_ID)";

inline constexpr char kCustomerListSql[] = R"(
SELECT CUST_ID, F_ACRONYM AS Customer, CUST_NO AS Number, CITY AS City FROM Customer ORDER BY F_ACRONYM)";

// F_ACRONYM stands without a table name, which works while only one of the joined tables has such
// a column.
inline constexpr char kDeviceTypeListSql[] = R"(
SELECT TYPE_ID, TYPE_NAME AS Type, DSCR AS Kind, F_ACRONYM AS Manufacturer
FROM DevType LEFT JOIN DevKind USING (DEV_KIND_ID) LEFT JOIN Manufacturer USING (MANUFACTURER_ID) ORDER BY TYPE_NAME)";

inline constexpr char kEmployeeListSql[] = R"(
SELECT K_ID, F_LAST_NAME AS "Last name", F_FIRST_NAME AS "First name" FROM Employee ORDER BY F_LAST_NAME)";

// Both tables have a K_ID, so the id needs its table's name, and the join needs ON because the two
// key columns differ in name.
inline constexpr char kTestEquipmentListSql[] = R"(
SELECT TestEquipment.K_ID, F_TYPE AS Type, F_SERIAL_NO AS "Serial number"
FROM TestEquipment LEFT JOIN TestEquipmentType ON TestEquipmentType.K_ID = K_TYPE_ID ORDER BY F_TYPE, F_SERIAL_NO)";

} // namespace DevHost
