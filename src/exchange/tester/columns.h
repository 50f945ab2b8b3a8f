#pragma once

// The five tables of a tester file: each column's name, declared type and form in memory, in table order.
// The row types, the readers, the export and the template "empty.sqlite3" are all made from these lists.

// clang-format off
#define COLUMNS_OF_tblCompany(COLUMN) \
    COLUMN(DravimorSerialNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(KeyCode, "VARCHAR2(50)", UnicodeString) \
    COLUMN(RegistrationDate, "DATE", TDateTime) \
    COLUMN(CustomerNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Company, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Department, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Name, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Street, "VARCHAR2(50)", UnicodeString) \
    COLUMN(PostalCode, "VARCHAR2(10)", UnicodeString) \
    COLUMN(City, "VARCHAR2(50)", UnicodeString) \
    COLUMN(TelephoneNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(FaxNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Email, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Country, "VARCHAR2(20)", UnicodeString) \
    COLUMN(Supplier, "VARCHAR2(50)", UnicodeString) \
    COLUMN(ArchiveDate, "DATE", TDateTime) \
    COLUMN(ArchiveInterval, "INTEGER", int)

#define COLUMNS_OF_tblCustomer(COLUMN) \
    COLUMN(CustomerNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Name, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Contact, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Street, "VARCHAR2(50)", UnicodeString) \
    COLUMN(ZIP, "VARCHAR2(20)", UnicodeString) \
    COLUMN(City, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Country, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Tel, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Fax, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Email, "VARCHAR2(100)", UnicodeString) \
    COLUMN(Remark, "VARCHAR2(255)", UnicodeString) \
    COLUMN(Timestamp, "DATE", TDateTime) \
    COLUMN(ArchiveDate, "DATE", TDateTime) \
    COLUMN(ArchiveInterval, "INTEGER", int)

#define COLUMNS_OF_tblIDNumbers(COLUMN) \
    COLUMN(ProcedureName, "VARCHAR2(50)", UnicodeString) \
    COLUMN(CustomerNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(IDNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Location, "VARCHAR2(32)", UnicodeString) \
    COLUMN(DeviceDescription, "VARCHAR2(40)", UnicodeString) \
    COLUMN(Manufacturer, "VARCHAR2(32)", UnicodeString) \
    COLUMN(Type, "VARCHAR2(32)", UnicodeString) \
    COLUMN(Class, "VARCHAR2(32)", UnicodeString) \
    COLUMN(Standard, "VARCHAR2(32)", UnicodeString) \
    COLUMN(SubStandard, "VARCHAR2(50)", UnicodeString) \
    COLUMN(FactoryNumber, "VARCHAR2(32)", UnicodeString) \
    COLUMN(User1, "VARCHAR2(50)", UnicodeString) \
    COLUMN(User2, "VARCHAR2(50)", UnicodeString) \
    COLUMN(User3, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Remark, "VARCHAR2(100)", UnicodeString) \
    COLUMN(TestInterval, "INTEGER", int) \
    COLUMN(ProtocolForm, "VARCHAR2(50)", UnicodeString) \
    COLUMN(CableLength, "VARCHAR2(20)", UnicodeString) \
    COLUMN(CableCrossection, "VARCHAR2(10)", UnicodeString) \
    COLUMN(HeatingPower, "VARCHAR2(10)", UnicodeString) \
    COLUMN(Power, "VARCHAR2(10)", UnicodeString) \
    COLUMN(OCVoltage, "VARCHAR2(4)", UnicodeString) \
    COLUMN(AppliedParts, "VARCHAR2(32)", UnicodeString) \
    COLUMN(RCDType, "VARCHAR2(20)", UnicodeString) \
    COLUMN(RCDIDN, "VARCHAR2(10)", UnicodeString) \
    COLUMN(IsolatedParts, "VARCHAR2(2)", UnicodeString) \
    COLUMN(PEParts, "VARCHAR2(3)", UnicodeString) \
    COLUMN(PETest, "VARCHAR2(2)", UnicodeString) \
    COLUMN(InsulationTest, "VARCHAR2(2)", UnicodeString) \
    COLUMN(CurrentClamp, "VARCHAR2(2)", UnicodeString) \
    COLUMN(PRCDS, "VARCHAR2(2)", UnicodeString) \
    COLUMN(ELV, "VARCHAR2(10)", UnicodeString) \
    COLUMN(ELVTest, "VARCHAR2(3)", UnicodeString) \
    COLUMN(SurgeArrestor, "VARCHAR2(2)", UnicodeString) \
    COLUMN(Wiring, "VARCHAR2(2)", UnicodeString) \
    COLUMN(Pictures, "VARCHAR2(500)", UnicodeString) \
    COLUMN(LastTest, "DATE", TDateTime) \
    COLUMN(TestResult, "VARCHAR2(5)", UnicodeString) \
    COLUMN(NextTest, "DATE", TDateTime) \
    COLUMN(Hyperlink, "TEXT", UnicodeString) \
    COLUMN(Status, "INTEGER", int) \
    COLUMN(Remark2, "VARCHAR2(50)", UnicodeString) \
    COLUMN(TestNumber, "INTEGER", int) \
    COLUMN(Timestamp, "DATE", TDateTime)

#define COLUMNS_OF_tblResultsHeader(COLUMN) \
    COLUMN(ProcedureName, "VARCHAR2(50)", UnicodeString) \
    COLUMN(CustomerNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(IDNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(TestNumber, "INTEGER", int) \
    COLUMN(OrderNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Remark, "TEXT", UnicodeString) \
    COLUMN(Pictures, "VARCHAR2(500)", UnicodeString) \
    COLUMN(TestDate, "DATE", TDateTime) \
    COLUMN(TestResult, "VARCHAR2(5)", UnicodeString) \
    COLUMN(TestingPerson, "VARCHAR2(50)", UnicodeString) \
    COLUMN(DravimorIDString, "VARCHAR2(100)", UnicodeString) \
    COLUMN(SoftwareVersion, "VARCHAR2(10)", UnicodeString) \
    COLUMN(DravimorSoftwareVersion, "VARCHAR2(10)", UnicodeString) \
    COLUMN(TesterSerialNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(LineVoltage, "VARCHAR2(10)", UnicodeString) \
    COLUMN(Protocol, "VARCHAR2(100)", UnicodeString) \
    COLUMN(Timestamp, "DATE", TDateTime)

#define COLUMNS_OF_tblResults(COLUMN) \
    COLUMN(ProcedureName, "VARCHAR2(50)", UnicodeString) \
    COLUMN(CustomerNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(IDNumber, "VARCHAR2(50)", UnicodeString) \
    COLUMN(TestNumber, "INTEGER", int) \
    COLUMN(ResultNumber, "INTEGER", int) \
    COLUMN(ProcedureStepNumber, "INTEGER", int) \
    COLUMN(FunctionName, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Picture, "VARCHAR2(50)", UnicodeString) \
    COLUMN(Remark, "VARCHAR2(128)", UnicodeString) \
    COLUMN(Protocol, "BOOLEAN TRUE", bool) \
    COLUMN(WorstCase, "BOOLEAN", bool) \
    COLUMN(TestTime, "INTEGER", int) \
    COLUMN(Parameter1, "VARCHAR2(101)", UnicodeString) \
    COLUMN(Parameter2, "VARCHAR2(101)", UnicodeString) \
    COLUMN(Parameter3, "VARCHAR2(64)", UnicodeString) \
    COLUMN(Parameter4, "VARCHAR2(64)", UnicodeString) \
    COLUMN(Min, "VARCHAR2(30)", UnicodeString) \
    COLUMN(Max, "VARCHAR2(30)", UnicodeString) \
    COLUMN(First, "VARCHAR2(30)", UnicodeString) \
    COLUMN(Expected, "VARCHAR2(30)", UnicodeString) \
    COLUMN(Result, "VARCHAR2(50)", UnicodeString) \
    COLUMN(OK, "VARCHAR2(10)", UnicodeString)
// clang-format on
