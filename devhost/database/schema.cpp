/*
 * Keeps the list of record classes that the host stores, and turns it into the SQL that creates,
 * reads and inserts their rows. A chain of Definition calls describes a class field by field, and
 * the conversion to RecordClass adds the SELECT and INSERT texts. RecordClasses builds the list
 * once, and the look-ups by number hand out pointers and references into it. CreateSchema writes
 * tables, indexes and look-up records from the same list, which keeps tables and statements in
 * step. A field's place in its class is its number, so the order of the calls matters.
 */
#include "devhost/database/schema.h"

#include "devhost/database/values.h"
#include "platform/rtl/format.h"

namespace DevHost {
namespace {

using enum FieldType;

/// Writes down a record class, field by field.
class Definition {
public:
    // The id is added first, so that it gets number 0, on which IdColumn and the generated SQL
    // rely.
    Definition(int number, const char* table, const char* idColumn)
    {
        fClass.Number = number;
        fClass.Table = table;
        Add(Integer, {idColumn});
    }

    Definition& Add(FieldType type, std::initializer_list<std::string> columns)
    {
        for (const std::string& column : columns)
            fClass.Fields.push_back({column, column, type});
        return *this;
    }

    /// A field that the add-in addresses by its number.
    Definition& At(std::size_t number, FieldType type, const char* column)
    {
        // Fills the gap with unused fields: for Department, At(2, ...) finds only the id, adds
        // UNUSED_1 and puts F_NAME at number 2. The loop can only add fields, so numbers have to
        // be given in ascending order; for one that is already taken, the column would get the
        // next free number instead.
        while (fClass.Fields.size() < number)
            Add(Unused, {"UNUSED_" + std::to_string(fClass.Fields.size())});
        return Add(type, {column});
    }

    // Both ends are included: Run(Integer, "F_INTERVAL_", 0, 7) adds eight fields, F_INTERVAL_0 to
    // F_INTERVAL_7.
    Definition& Run(FieldType type, const char* stem, int first, int last)
    {
        for (int number = first; number <= last; ++number)
            Add(type, {stem + std::to_string(number)});
        return *this;
    }

    // The column is one of this class's own, and ContainerClassNo stays 0, as no container lies
    // between.
    Definition& Refers(int reference, int classNo, const char* column)
    {
        fClass.References.push_back({reference, ReferenceKind::Record, classNo, column});
        return *this;
    }

    // The id column belongs to the items' table here: the test reports of a Device are the rows
    // whose DEV_ID is its id. The target of the reference is therefore the item class, and the
    // container class is noted beside it.
    Definition& Holds(int reference, ReferenceKind kind, int containerClassNo, int itemClassNo, const char* ownerColumn)
    {
        fClass.References.push_back({reference, kind, itemClassNo, ownerColumn, containerClassNo});
        return *this;
    }

    // The text goes into CREATE INDEX as it stands, so one call with several columns makes one
    // combined index, and several calls make separate ones.
    Definition& Index(const char* columns)
    {
        fClass.Indexes.push_back(columns);
        return *this;
    }

    // Looks among the fields added so far, so it has to follow the call that adds the column;
    // before that, the key would become -1. For Customer, CUST_NO gives 2.
    Definition& NamedBy(const char* column)
    {
        fClass.SecondaryKey = fClass.FindField(column);
        return *this;
    }

    // Ends a chain: the list in RecordClasses takes RecordClass elements, so each Definition is
    // converted there. It returns a copy, because the Definition is a temporary. For Department
    // the texts are "SELECT K_ID, NULL, F_NAME FROM Department WHERE K_ID = ?1" and "INSERT INTO
    // Department (K_ID, F_NAME) VALUES (?1, ?3)".
    operator RecordClass() const
    {
        // A Record marks its changed fields in a bitset of this size, and the store keys its
        // updates by an unsigned long long. The widest class, TestReport, has 42 fields.
        if (fClass.Fields.size() > RecordClass::kMaxFields)
            throw DatabaseError(UnicodeString(fClass.Table) + L" has too many fields.");
        std::string selected = IdColumn(), inserted = IdColumn(), parameters = "?1";
        for (std::size_t number = 1; number < fClass.Fields.size(); ++number) {
            const Field& field = fClass.Fields[number];
            // NULL stands in for an unused field, so that column n of the result is field n.
            selected += ", " + (field.Type == Unused ? "NULL" : field.Column);
            if (field.Type != Unused) {
                inserted += ", " + field.Column;
                // A parameter has the number of its field plus one, also behind a gap, so that a
                // value's place follows from its field number without counting the unused ones.
                parameters += ", ?" + std::to_string(number + 1);
            }
        }
        RecordClass result = fClass;
        result.SelectSql = "SELECT " + selected + " FROM " + fClass.Table + " WHERE " + IdColumn() + " = ?1";
        result.InsertSql = "INSERT INTO " + fClass.Table + " (" + inserted + ") VALUES (" + parameters + ")";
        return result;
    }

private:
    const std::string& IdColumn() const { return fClass.Fields[0].Column; }

    RecordClass fClass;
};

// Numbers of classes and of containers. The containers, kTestReportSet, kTestReportItemList,
// kTestRsltList, kDeviceTaskList and kDeviceDueDates, serve only as arguments of Holds and have no
// table, so FindRecordClass gives null for them.
enum ClassNo {
    kCustomer = 1,
    kDepartment = 4,
    kLocation = 5,
    kManufacturer = 6,
    kDevKind = 8,
    kDevType = 9,
    kDevice = 10,
    kTestEquipmentType = 21,
    kTestEquipment = 23,
    kTestReport = 25,
    kTestReportSet = 26,
    kTestReportItem = 27,
    kTestReportItemList = 28,
    kTestRslt = 29,
    kTestRsltList = 30,
    kLuCountry = 109,
    kDeviceTask = 124,
    kDeviceTaskListItem = 125,
    kDeviceTaskList = 126,
    kDeviceDueDate = 127,
    kDeviceDueDates = 128,
    kEmployee = 130,
    kDeviceTaskKind = 272,
};

// In a chain, Add continues from the last number, and At either leaves a gap or just states the
// number that is due anyway: in Device, CUST_ID follows the id and three other fields and is
// number 4 without padding. Inserting a field moves the numbers of those behind it, unless the gap
// before a later At takes it up.
const std::vector<RecordClass>& RecordClasses()
{
    using enum ReferenceKind;
    // As a static of the function, the list is built on the first call and does not depend on the
    // order in which globals are initialised. If a definition raises, the next call tries again.
    // The finished list never changes, so a Record may keep a pointer to its class.
    static const std::vector<RecordClass> classes{
        Definition(kCustomer, "Customer", "CUST_ID")
            .At(1, Text, "F_ACRONYM")
            .At(2, Text, "CUST_NO")
            .Add(Text, {"NAME1", "NAME2", "ADDRESS_LINE1", "ZIP", "CITY", "PHONE_NO", "FAX_NO", "E_MAIL", "CONTACT"})
            .Add(Text, {"MEMO"})
            .Add(DateTime, {"RA_INSERT_TIMESTAMP", "RA_UPDATE_TIMESTAMP"})
            .Add(Integer, {"EDBL_I_VALUE_1", "K_COUNTRY_ID"})
            .Refers(0, kLuCountry, "K_COUNTRY_ID")
            .NamedBy("CUST_NO")
            .Index("F_ACRONYM")
            .Index("CUST_NO"),
        Definition(kDepartment, "Department", "K_ID").At(2, Text, "F_NAME").Index("F_NAME"),
        Definition(kLocation, "Location", "LOCATION_ID")
            .Add(Integer, {"CUST_ID"})
            .At(3, Text, "LOCATION_NAME")
            .Index("LOCATION_NAME"),
        Definition(kManufacturer, "Manufacturer", "MANUFACTURER_ID").At(1, Text, "F_ACRONYM").Index("F_ACRONYM"),
        Definition(kDevKind, "DevKind", "DEV_KIND_ID").At(7, Text, "DSCR").Index("DSCR"),
        Definition(kDevType, "DevType", "TYPE_ID")
            .At(2, Integer, "DEV_KIND_ID")
            .At(3, Integer, "MANUFACTURER_ID")
            .At(4, Text, "TYPE_NAME")
            .Add(Text, {"F_CE_NO"})
            .Add(Integer, {"CLASS_EQUIP", "F_NOMINAL_POWER_UNIT_1", "F_RCD_TYPE", "F_INSULATION_TYPE", "TEST_INTERVAL"})
            .Add(Float, {"LINE_LENGTH", "F_LEAD_CROSS_SECTION", "F_NOMINAL_VOLTAGE_1", "F_NOMINAL_POWER_1"})
            .Add(Float, {"F_RCD_I_DELTA_N"})
            .Run(Integer, "F_INTERVAL_", 0, 7)
            .Run(Integer, "F_INTERVAL_UNIT_", 0, 7)
            .Refers(0, kDevKind, "DEV_KIND_ID")
            .Refers(1, kManufacturer, "MANUFACTURER_ID")
            .Holds(20, List, kDeviceTaskList, kDeviceTaskListItem, "TYPE_ID")
            .Index("TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID"),
        Definition(kDevice, "Device", "DEV_ID")
            .Add(Integer, {"TYPE_ID", "LOCATION_ID", "K_DEPARTMENT_ID"})
            .At(4, Integer, "CUST_ID")
            .Add(Integer, {"K_LAST_REPORT_ID", "K_PREV_REPORT_ID", "K_FIRST_REPORT_ID"})
            .At(8, Text, "DEV_NO")
            .Add(Text, {"SERIAL_NO", "USER_STATUS", "MEMO"})
            .Add(Integer, {"F_HAZARD_CLASS", "STATUS", "F_STATUS_OF_STANDARD_TEST"})
            .Add(DateTime, {"LAST_SAFETY_TEST", "NEXT_SAFETY_TEST", "F_LAST_STANDARD_TEST", "F_NEXT_STANDARD_TEST"})
            .Run(Text, "F_USER_DEF_", 0, 19)
            .Refers(0, kCustomer, "CUST_ID")
            .Refers(1, kDevType, "TYPE_ID")
            .Refers(4, kLocation, "LOCATION_ID")
            .Refers(6, kTestReport, "K_LAST_REPORT_ID")
            .Refers(7, kTestReport, "K_PREV_REPORT_ID")
            .Refers(8, kTestReport, "K_FIRST_REPORT_ID")
            .Refers(10, kDepartment, "K_DEPARTMENT_ID")
            .Holds(15, Set, kDeviceDueDates, kDeviceDueDate, "DEV_ID")
            .Holds(16, Set, kTestReportSet, kTestReport, "DEV_ID")
            .NamedBy("DEV_NO")
            .Index("DEV_NO, CUST_ID"),
        Definition(kTestEquipmentType, "TestEquipmentType", "K_ID").Add(Text, {"F_TYPE"}),
        Definition(kTestEquipment, "TestEquipment", "K_ID")
            .Add(Integer, {"K_TYPE_ID"})
            .Add(Text, {"F_SERIAL_NO"})
            .Refers(0, kTestEquipmentType, "K_TYPE_ID"),
        Definition(kTestReport, "TestReport", "REPORT_ID")
            .At(1, Integer, "DEV_ID")
            .Add(Integer, {"K_DUE_DATE_ID", "K_TASK_ID", "FINAL_RSLT", "F_PROTECTED"})
            .Add(Text, {"REPORT_NO", "TEST_SPEC_NAME", "TESTER_NAME", "MEMO"})
            .Add(DateTime, {"TEST_DATE", "F_NEXT_TEST_DATE", "EDBL_TIMESTAMP_1"})
            .Run(Text, "F_TE_MANUFACTURER_", 1, 8)
            .Run(Text, "F_TE_TYPE_", 1, 8)
            .Run(Text, "F_TE_SERIAL_NO_", 1, 8)
            .Add(Text, {"F_SERVICE_PROVIDER_NO", "F_SERVICE_PROVIDER_NAME", "F_SERVICE_PROVIDER_STREET"})
            .Add(Text, {"F_SERVICE_PROVIDER_ZIP_CODE", "F_SERVICE_PROVIDER_CITY"})
            .Holds(13, List, kTestReportItemList, kTestReportItem, "REPORT_ID")
            .NamedBy("REPORT_NO")
            .Index("DEV_ID"),
        Definition(kTestReportItem, "TestReportItem", "ITEM_ID")
            .Add(Integer, {"REPORT_ID"})
            .Add(Text, {"WS_DSCR"})
            .Holds(3, List, kTestRsltList, kTestRslt, "ITEM_ID")
            .Index("REPORT_ID"),
        Definition(kTestRslt, "TestRslt", "RSLT_ID")
            .Add(Integer, {"ITEM_ID", "ITEM_NO", "VALUE_TYPE", "TEST_RSLT"})
            .Add(Float, {"LIMIT_MIN", "LIMIT_MAX", "RSLT_VALUE"})
            .Add(Text, {"RSLT_PREFIX", "UNIT"})
            .Index("ITEM_ID"),
        Definition(kLuCountry, "LuCountry", "K_ID").Add(Integer, {"F_CODE"}).At(3, Text, "F_DSGN").Index("F_DSGN"),
        Definition(kDeviceTask, "DeviceTask", "K_ID")
            .Add(Integer, {"K_TASK_KIND_ID", "F_AUTO_UPDATE"})
            .Add(Text, {"F_DSGN"})
            .Run(Integer, "F_INTERVAL_", 0, 7)
            .Run(Integer, "F_INTERVAL_UNIT_", 0, 7)
            .Refers(2, kDeviceTaskKind, "K_TASK_KIND_ID"),
        Definition(kDeviceTaskListItem, "DeviceTaskListItem", "K_ID")
            .Add(Integer, {"TYPE_ID", "K_TASK_ID"})
            .Refers(1, kDeviceTask, "K_TASK_ID")
            .Index("TYPE_ID"),
        Definition(kDeviceDueDate, "DeviceDueDate", "K_ID")
            .Add(Integer, {"DEV_ID", "K_TASK_KIND_ID", "K_TASK_ID", "F_STATUS"})
            .Add(DateTime, {"F_DATE", "F_LAST_DATE"})
            .Add(Text, {"F_USER_STATUS"})
            .Refers(0, kDevice, "DEV_ID")
            .Index("DEV_ID"),
        Definition(kEmployee, "Employee", "K_ID").Add(Text, {"F_FIRST_NAME", "F_LAST_NAME"}),
        Definition(kDeviceTaskKind, "DeviceTaskKind", "K_ID").Add(Text, {"F_DSGN"}),
    };
    return classes;
}

// Runs after the tables are made. The test equipment refers to its types by the ids 1 and 2, which
// the two rows inserted just before get in a new, empty table, so their order matters.
constexpr char kLookUpRecords[] = R"(
INSERT INTO LuCountry (F_CODE, F_DSGN) VALUES
    (276, 'Deutschland'), (40, 'Österreich'), (756, 'Schweiz'), (826, 'United Kingdom');
INSERT INTO DeviceTaskKind (F_DSGN) VALUES ('Standard'), ('Wiederholungsprüfung'), ('Wartung');
INSERT INTO Employee (F_FIRST_NAME, F_LAST_NAME) VALUES ('Anna', 'Berger'), ('Jürgen', 'Köhler'), ('', 'Yilmaz');
INSERT INTO TestEquipmentType (F_TYPE) VALUES ('CORVANTA 5K'), ('CORVANTA 5VT');
INSERT INTO TestEquipment (K_TYPE_ID, F_SERIAL_NO) VALUES (1, '5K-10234'), (2, '5VT-20871');
)";

// The table has to agree with the generated statements, so unused fields are left out here as
// well. A DateTime column is TEXT, because DateTimeValue writes dates as text.
std::string TableScript(const RecordClass& recordClass)
{
    const std::string& table = recordClass.Table;
    // SQLite makes an INTEGER PRIMARY KEY the row id itself, and fills it in when a row is
    // inserted without one, as the look-up records are.
    std::string script = "CREATE TABLE " + table + " (" + recordClass.Fields[0].Column + " INTEGER PRIMARY KEY";
    for (const Field& field : std::span(recordClass.Fields).subspan(1)) {
        if (field.Type != Unused)
            script += ", " + field.Column +
                      (field.Type == Integer ? " INTEGER"
                       : field.Type == Float ? " REAL"
                                             : " TEXT");
    }
    script += ");";

    // Counts from 1 within the table. The table's name is part of the index name because that must
    // be unique in the whole database: Customer gets Customer_1 for F_ACRONYM and Customer_2 for
    // CUST_NO.
    int number = 0;
    for (const std::string& columns : recordClass.Indexes)
        script += "CREATE INDEX " + table + "_" + std::to_string(++number) + " ON " + table + " (" + columns + ");";
    return script;
}

} // namespace

// The comparison is exact, including case, and also finds the placeholder name of an unused field.
int RecordClass::FindField(std::string_view column) const
{
    const auto found = std::ranges::find(Fields, column, &Field::Column);
    return found == Fields.end() ? -1 : static_cast<int>(found - Fields.begin());
}

const Field& RecordClass::GetField(int number) const
{
    // The range is tested first, as Fields[number] would otherwise read outside the vector. An
    // unused field has no column to read or write, so it is refused like a missing one.
    if (number < 0 || number >= std::ssize(Fields) || Fields[number].Type == Unused)
        throw DatabaseError(FormatText(L"%hs has no field %d.", Table, number));
    return Fields[number];
}

const Reference& RecordClass::GetReference(int number) const
{
    // Searched, not indexed, because reference numbers have gaps: in Device, 1 is followed by 4.
    const auto found = std::ranges::find(References, number, &Reference::Number);
    if (found == References.end())
        throw DatabaseError(FormatText(L"%hs has no reference %d.", Table, number));
    return *found;
}

// Null is an ordinary answer here, for instance for 26, a container number; GetRecordClass is for
// callers to whom a missing class is an error.
const RecordClass* FindRecordClass(int number)
{
    const auto found = std::ranges::find(RecordClasses(), number, &RecordClass::Number);
    return found == RecordClasses().end() ? nullptr : &*found;
}

const RecordClass& GetRecordClass(int number)
{
    if (const RecordClass* recordClass = FindRecordClass(number))
        return *recordClass;
    throw DatabaseError(FormatText(L"The development host keeps no records of class %d.", number));
}

void CreateSchema(Connection& database)
{
    // Any table or index counts, so a database with content is taken as complete. A class, field
    // or index that is added to the list does not reach a database made earlier.
    if (ToInteger(database.SelectValue("SELECT count(*) FROM sqlite_schema")) > 0)
        return;
    // One transaction holds it all: nothing lasts until COMMIT, so a start that is cut short
    // leaves the database empty. The next start then makes it anew, instead of finding some of the
    // tables and taking them for all.
    std::string script = "BEGIN;";
    for (const RecordClass& recordClass : RecordClasses())
        script += TableScript(recordClass);
    database.ExecuteScript(script + kLookUpRecords + "COMMIT;");
}

} // namespace DevHost
