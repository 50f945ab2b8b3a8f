/*
 * Each list is a macro that takes another macro and calls it once for each column, so whoever
 * passes one gets a piece of code per column, in the order of the list. Nothing is generated until
 * then, and the passed macro has to give Required and Optional their meaning, as they are bare
 * words here. A column added, moved or retyped changes everything that is expanded from its list.
 * The backslashes join a list into one line: a line comment inside it would swallow the columns
 * after it, and the last column carries no backslash.
 */
#pragma once

// The five tables of a tester file: each column's name, declared type, form in memory and need, in table order.
// The row types, the readers, the schema check, the export and the template "empty.sqlite3" are all made from these
// lists.
//
// Required: without it, the import would store or the grid show what the tester did not write. These are the keys that
// tie a test to its customer, its device and its steps, the customer's name, by which the host's customer is found, the
// test's date and verdict, and a step's function, value and verdict; a file without one is refused. Optional: a file
// may lack it, as an older tester's does, and it reads as empty. The import reads no row of tblCompany.

// clang-format off
#define COLUMNS_OF_tblCompany(COLUMN) \
    COLUMN(DravimorSerialNumber, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(KeyCode, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(RegistrationDate, "DATE", TDateTime, Optional) \
    COLUMN(CustomerNumber, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Company, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Department, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Name, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Street, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(PostalCode, "VARCHAR2(10)", UnicodeString, Optional) \
    COLUMN(City, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(TelephoneNumber, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(FaxNumber, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Email, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Country, "VARCHAR2(20)", UnicodeString, Optional) \
    COLUMN(Supplier, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(ArchiveDate, "DATE", TDateTime, Optional) \
    COLUMN(ArchiveInterval, "INTEGER", int, Optional)

// CustomerNumber is the key that the tables of devices, tests and steps repeat. Names are not
// uniform across the lists: ZIP and Tel here are PostalCode and TelephoneNumber in tblCompany, so
// code written for one does not fit the other. The lengths belong to the declared type and are no
// limit on what is read: SQLite keeps a text of 60 characters whole in a VARCHAR2(50) column.
#define COLUMNS_OF_tblCustomer(COLUMN) \
    COLUMN(CustomerNumber, "VARCHAR2(50)", UnicodeString, Required) \
    COLUMN(Name, "VARCHAR2(50)", UnicodeString, Required) \
    COLUMN(Contact, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Street, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(ZIP, "VARCHAR2(20)", UnicodeString, Optional) \
    COLUMN(City, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Country, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Tel, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Fax, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Email, "VARCHAR2(100)", UnicodeString, Optional) \
    COLUMN(Remark, "VARCHAR2(255)", UnicodeString, Optional) \
    COLUMN(Timestamp, "DATE", TDateTime, Optional) \
    COLUMN(ArchiveDate, "DATE", TDateTime, Optional) \
    COLUMN(ArchiveInterval, "INTEGER", int, Optional)

// A device is known by CustomerNumber and IDNumber together, so the same IDNumber under two
// customers means two devices. TestNumber is no part of that key and therefore optional here,
// unlike in the two result tables. LastTest and TestResult are optional as well, because a report
// takes its date and verdict from the test's header. Columns such as PETest and InsulationTest are
// short texts, not bool, and have to be compared as text.
#define COLUMNS_OF_tblIDNumbers(COLUMN) \
    COLUMN(ProcedureName, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(CustomerNumber, "VARCHAR2(50)", UnicodeString, Required) \
    COLUMN(IDNumber, "VARCHAR2(50)", UnicodeString, Required) \
    COLUMN(Location, "VARCHAR2(32)", UnicodeString, Optional) \
    COLUMN(DeviceDescription, "VARCHAR2(40)", UnicodeString, Optional) \
    COLUMN(Manufacturer, "VARCHAR2(32)", UnicodeString, Optional) \
    COLUMN(Type, "VARCHAR2(32)", UnicodeString, Optional) \
    COLUMN(Class, "VARCHAR2(32)", UnicodeString, Optional) \
    COLUMN(Standard, "VARCHAR2(32)", UnicodeString, Optional) \
    COLUMN(SubStandard, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(FactoryNumber, "VARCHAR2(32)", UnicodeString, Optional) \
    COLUMN(User1, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(User2, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(User3, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Remark, "VARCHAR2(100)", UnicodeString, Optional) \
    COLUMN(TestInterval, "INTEGER", int, Optional) \
    COLUMN(ProtocolForm, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(CableLength, "VARCHAR2(20)", UnicodeString, Optional) \
    COLUMN(CableCrossection, "VARCHAR2(10)", UnicodeString, Optional) \
    COLUMN(HeatingPower, "VARCHAR2(10)", UnicodeString, Optional) \
    COLUMN(Power, "VARCHAR2(10)", UnicodeString, Optional) \
    COLUMN(OCVoltage, "VARCHAR2(4)", UnicodeString, Optional) \
    COLUMN(AppliedParts, "VARCHAR2(32)", UnicodeString, Optional) \
    COLUMN(RCDType, "VARCHAR2(20)", UnicodeString, Optional) \
    COLUMN(RCDIDN, "VARCHAR2(10)", UnicodeString, Optional) \
    COLUMN(IsolatedParts, "VARCHAR2(2)", UnicodeString, Optional) \
    COLUMN(PEParts, "VARCHAR2(3)", UnicodeString, Optional) \
    COLUMN(PETest, "VARCHAR2(2)", UnicodeString, Optional) \
    COLUMN(InsulationTest, "VARCHAR2(2)", UnicodeString, Optional) \
    COLUMN(CurrentClamp, "VARCHAR2(2)", UnicodeString, Optional) \
    COLUMN(PRCDS, "VARCHAR2(2)", UnicodeString, Optional) \
    COLUMN(ELV, "VARCHAR2(10)", UnicodeString, Optional) \
    COLUMN(ELVTest, "VARCHAR2(3)", UnicodeString, Optional) \
    COLUMN(SurgeArrestor, "VARCHAR2(2)", UnicodeString, Optional) \
    COLUMN(Wiring, "VARCHAR2(2)", UnicodeString, Optional) \
    COLUMN(Pictures, "VARCHAR2(500)", UnicodeString, Optional) \
    COLUMN(LastTest, "DATE", TDateTime, Optional) \
    COLUMN(TestResult, "VARCHAR2(5)", UnicodeString, Optional) \
    COLUMN(NextTest, "DATE", TDateTime, Optional) \
    COLUMN(Hyperlink, "TEXT", UnicodeString, Optional) \
    COLUMN(Status, "INTEGER", int, Optional) \
    COLUMN(Remark2, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(TestNumber, "INTEGER", int, Optional) \
    COLUMN(Timestamp, "DATE", TDateTime, Optional)

// Required speaks of the column, not of each row: a test can still come without a date, which
// TestPlanning sees as day 0 and plans nothing from. TestingPerson, DravimorIDString and
// TesterSerialNumber can be optional because TesterMemory fills their gaps or asks. The three key
// columns need not be unique. SharedKeys takes headers under one key for copies only if they agree
// in every column, so a column added here can turn two copies into two tests.
#define COLUMNS_OF_tblResultsHeader(COLUMN) \
    COLUMN(ProcedureName, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(CustomerNumber, "VARCHAR2(50)", UnicodeString, Required) \
    COLUMN(IDNumber, "VARCHAR2(50)", UnicodeString, Required) \
    COLUMN(TestNumber, "INTEGER", int, Required) \
    COLUMN(OrderNumber, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Remark, "TEXT", UnicodeString, Optional) \
    COLUMN(Pictures, "VARCHAR2(500)", UnicodeString, Optional) \
    COLUMN(TestDate, "DATE", TDateTime, Required) \
    COLUMN(TestResult, "VARCHAR2(5)", UnicodeString, Required) \
    COLUMN(TestingPerson, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(DravimorIDString, "VARCHAR2(100)", UnicodeString, Optional) \
    COLUMN(SoftwareVersion, "VARCHAR2(10)", UnicodeString, Optional) \
    COLUMN(DravimorSoftwareVersion, "VARCHAR2(10)", UnicodeString, Optional) \
    COLUMN(TesterSerialNumber, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(LineVoltage, "VARCHAR2(10)", UnicodeString, Optional) \
    COLUMN(Protocol, "VARCHAR2(100)", UnicodeString, Optional) \
    COLUMN(Timestamp, "DATE", TDateTime, Optional)

// Steps belong to a header by customer, ID number and test number together, as TestNumber alone
// may recur on other devices. ResultNumber may be missing, so SharedKeys tells repeated steps by
// comparing whole rows: with a header written twice, a row found three times is kept twice. Min,
// Max and Result are texts, in which "9" sorts after "10", so comparing sizes needs a conversion
// first. Protocol is a bool here but a text in the header. SQLite reads "BOOLEAN TRUE" as a type
// name of two words, so TRUE sets no default.
#define COLUMNS_OF_tblResults(COLUMN) \
    COLUMN(ProcedureName, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(CustomerNumber, "VARCHAR2(50)", UnicodeString, Required) \
    COLUMN(IDNumber, "VARCHAR2(50)", UnicodeString, Required) \
    COLUMN(TestNumber, "INTEGER", int, Required) \
    COLUMN(ResultNumber, "INTEGER", int, Optional) \
    COLUMN(ProcedureStepNumber, "INTEGER", int, Optional) \
    COLUMN(FunctionName, "VARCHAR2(50)", UnicodeString, Required) \
    COLUMN(Picture, "VARCHAR2(50)", UnicodeString, Optional) \
    COLUMN(Remark, "VARCHAR2(128)", UnicodeString, Optional) \
    COLUMN(Protocol, "BOOLEAN TRUE", bool, Optional) \
    COLUMN(WorstCase, "BOOLEAN", bool, Optional) \
    COLUMN(TestTime, "INTEGER", int, Optional) \
    COLUMN(Parameter1, "VARCHAR2(101)", UnicodeString, Optional) \
    COLUMN(Parameter2, "VARCHAR2(101)", UnicodeString, Optional) \
    COLUMN(Parameter3, "VARCHAR2(64)", UnicodeString, Optional) \
    COLUMN(Parameter4, "VARCHAR2(64)", UnicodeString, Optional) \
    COLUMN(Min, "VARCHAR2(30)", UnicodeString, Optional) \
    COLUMN(Max, "VARCHAR2(30)", UnicodeString, Optional) \
    COLUMN(First, "VARCHAR2(30)", UnicodeString, Optional) \
    COLUMN(Expected, "VARCHAR2(30)", UnicodeString, Optional) \
    COLUMN(Result, "VARCHAR2(50)", UnicodeString, Required) \
    COLUMN(OK, "VARCHAR2(10)", UnicodeString, Required)
// clang-format on
