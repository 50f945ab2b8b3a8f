/*
 * Checks the record layer of the add-in, from keys and field numbers through typed accessors,
 * containers and cursors to saving, copying and printing, against the development host and its
 * real database. Most tests fill tables with SQL, act through record objects and then look at the
 * rows or at the recorded host calls. The later ones are about lifetimes: what remains after a
 * rollback, a failing host call or a long run that makes far more objects than may stay alive.
 */
#include "devhost/services/record_peers.h"
#include "host/generated/record_classes.h"
#include "host/records/copier.h"
#include "host/records/object_def.h"
#include "host_fixture.h"
#include "settings/streams/character_streams.h"

using namespace AW;
using namespace HKRO;
using DevHost::Failure;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Gives each test a database proxy with two helpers: NewReport builds an unsaved tree of records,
// and StoredValues shows what such a tree left in the tables.
class Records : public HostTest {
protected:
    /// A report that is not saved yet, with one step and one value for each of the values.
    AwCTestReport* NewReport(std::int64_t deviceId, std::initializer_list<double> values)
    {
        // Nothing here is deleted by the caller: objects made through the database proxy are
        // released by its side.
        auto* report = database.Create<AwCTestReport>();
        report->SetDevId(deviceId);
        for (const double measured : values) {
            // Each value gets a step of its own, so {1, 2} makes two steps with one result each.
            auto* step = database.Create<AwCTestReportItem>();
            report->GetTestReportItemList()->AddItem(step);
            auto* value = database.Create<AwCTestRslt>();
            step->GetTestRsltList()->AddItem(value);
            value->SetRsltValue(measured);
        }
        return report;
    }

    // The left joins keep a report that has no steps visible as a row, so an empty text means that
    // there is no report at all.
    std::string StoredValues()
    {
        return Select("SELECT REPORT_ID, RSLT_VALUE FROM TestReport LEFT JOIN TestReportItem USING (REPORT_ID) "
                      "LEFT JOIN TestRslt USING (ITEM_ID) ORDER BY RSLT_ID");
    }

    // Members of this class are destroyed before the base destructor runs, so the database's peer
    // is already gone when HostTest counts the live ones.
    AwCDatabase database{0};
};

// Takes the print method as a member pointer, so one helper serves keys, records and containers,
// for both Print and PrintKey.
template <typename Object, typename Method>
std::string Printed(const Object& object, Method print)
{
    BTL::COutStream stream;
    (object.*print)(stream);
    // Going through c_str() turns the stream's own string type into a std::string.
    return stream.str().c_str();
}

TEST(Keys, HoldAtMostSixteenValues)
{
    CRoKey key;
    EXPECT_EQ(Printed(key, &CRoKey::Print), "");
    EXPECT_EQ(Printed(key.Add(7).Add(12), &CRoKey::Print), "[7,12]");
    // Fifteen rounds offer thirty more values to a key that already has two. It stops at sixteen
    // and drops the rest silently. Index 2 holds the 3 and numbers follow at every second place,
    // so index 14 holds 3 + 12 / 2 = 9.
    for (int value = 3; value <= 17; ++value)
        key.Add(value).Add(L"text");
    EXPECT_EQ(key.GetCount(), 16);
    EXPECT_EQ(key.GetValues()[14].ToInt(), 9);
}

TEST(FieldNos, GiveMinusOneOutsideTheList)
{
    const int numbers[] = {4, 3, 2};
    // The count, not the array, sets the end: the 2 at index 2 lies outside and gives -1.
    const CRoFieldNos list(numbers, 2);
    EXPECT_THAT((std::array{list.GetAt(-1), list.GetAt(0), list.GetAt(1), list.GetAt(2)}), ElementsAre(-1, 4, 3, -1));
    // A null array makes an empty list, whatever count comes with it.
    EXPECT_EQ(CRoFieldNos(nullptr, 5).GetCount(), 0);
    EXPECT_THAT(CRoFieldNos(5), ElementsAre(5));
}

TEST_F(Records, EveryClassNumberGivesItsClassWithOnePeer)
{
    // The included list expands to one map entry for each numbered class; the bases have no number
    // and expand to nothing.
    const std::map<int, const std::type_info*> classes{
#define HKRO_BASE(name, base)
#define HKRO_CLASS(number, name, base) {number, &typeid(name)},
#include "host/generated/record_classes.inc"
    };
    int records = 0, containers = 0;
    // Starts one below zero and runs across the gaps in the numbering, so numbers without a class
    // are tried too.
    for (int number = -1; number <= 585; ++number) {
        const auto calls = CallsOf([&] {
            // The object dies at the end of this lambda, which is how its release gets into the
            // recorded calls.
            const auto object = database.NewRoObject(EClass{number});
            ASSERT_EQ(object != nullptr, classes.contains(number)) << number;
            EXPECT_TRUE(!object || typeid(*object) == *classes.at(number)) << number;
        });
        // A comparison adds 1 when it holds, so the two sums count which kind of peer each class
        // makes.
        records += calls == std::vector<std::string>{"_CRoRecord.NewLink", "_ARoObject.DelLink"};
        containers += calls == std::vector<std::string>{"_CRoContainer.NewLink", "_ARoObject.DelLink"};
        // A number without a class must be turned away before the host is asked.
        EXPECT_EQ(calls.empty(), !classes.contains(number)) << number;
    }
    EXPECT_EQ(records, 401);
    EXPECT_EQ(containers, 148);
    // Settled at compile time: the code does not build if the circuit loses this base.
    static_assert(std::is_base_of_v<AwAEI_FacilityTreePart, AwCEI_Circuit>);
}

// The development host's schema was written independently of the accessor list, and refuses a wrong type.
TEST_F(Records, TheHostServesEveryAccessor)
{
    // Three accessor groups belong to names that are given no number of their own here, so each is
    // tried on a concrete class; the included list supplies the rest.
    const std::map<std::string, EClass> classes{
        {"AwATask", EClass::AwCDeviceTask},
        {"AwADueDate", EClass::AwCDeviceDueDate},
        {"AwATaskKind", EClass::AwCDeviceTaskKind},
#define HKRO_BASE(name, base)
#define HKRO_CLASS(number, name, base) {#name, EClass::name},
#include "host/generated/record_classes.inc"
    };
    // Shared by all the expanded lines below: each accessor group puts a new record here, and the
    // lines after it work on that one.
    CRoRecord* record = nullptr;
    const auto field = [&](const char* column) { return record->GetFieldNo(column); };
    // A reference leads either to a container or to a single record. A container number other than
    // 0 takes precedence; otherwise the target's class is the answer.
    const auto classBehind = [&](int number) {
        const auto& reference = DevHost::GetRecordClass(record->GetObjectDef()->GetClassNo()).GetReference(number);
        return EClass{reference.ContainerClassNo != 0 ? reference.ContainerClassNo : reference.TargetClassNo};
    };

// The macros turn the accessor list into straight-line code. at() throws if a group has no class
// in the map, so a new group cannot be passed over unnoticed.
#define HKRO_ACCESSORS(name) record = RoCast<CRoRecord>(database.CreateRecord(classes.at(#name)));
#define HKRO_END
// The column is looked up by name and read as the listed type; a disagreement with the schema
// makes the host raise, which fails the test.
#define HKRO_GET(name, column, type) Column::type::Get(*record, field(column));
#define HKRO_SET(name, column, type) Column::type::Set(*record, field(column), {});
// Indexed accessors count up from their first column, so an offset of 7 requires eight columns in
// a row.
#define HKRO_GET_INDEXED(name, column, type) Column::type::Get(*record, field(column) + 7);
#define HKRO_SET_INDEXED(name, column, type) Column::type::Set(*record, field(column) + 7, {});
// Only the class is compared here, without following the reference, since a new record has none
// set.
#define HKRO_GET_REFERENCE(name, number, Target) EXPECT_EQ(classBehind(number), Target::kClass) << #name;
#define HKRO_SET_REFERENCE(name, number, Target) record->SetObject(number, database.Create<Target>());
#define HKRO_GET_ITEM(Item)
#include "host/generated/field_accessors.inc"
}

TEST_F(Records, ValuesOfEveryTypeAreStoredAndReadBack)
{
    const TDateTime stamp = EncodeDateTime(2025, 3, 4, 9, 30, 15, 250);
    // The device id does not fit into 32 bits, and 0.1 has no exact binary form; both show any
    // narrowing on the way.
    auto* report = NewReport(5'000'000'000, {0.1});
    report->SetTesterName(AnsiString(L"Jürgen"));
    report->SetMemo("two\r\nlines");
    report->SetProtected(true);
    report->SetEdblTimestamp1(stamp);
    // The index counts from 0 and the columns from 1, so index 2 ends up in F_TE_TYPE_3.
    report->SetTeType(2, "third");
    auto* step = RoCast<AwCTestReportItem>(report->GetTestReportItemList()->GetItem(0));
    RoCast<AwCTestRslt>(step->GetTestRsltList()->GetItem(0))->SetItemNo(-1);
    ASSERT_TRUE(report->Save(true));

    EXPECT_EQ(Select("SELECT DEV_ID, TESTER_NAME, MEMO, F_PROTECTED, EDBL_TIMESTAMP_1, F_TE_TYPE_3 FROM TestReport"),
              "5000000000|Jürgen|two\r\nlines|1|2025-03-04T09:30:15.250|third");
    // The comparison is made inside the database, so it yields 1 only if the stored double equals
    // 0.1 exactly, which a printed value could hide.
    EXPECT_EQ(Select("SELECT ITEM_NO, RSLT_VALUE = 0.1 FROM TestRslt"), "-1|1");

    // Without this the load would give back the object still in memory, and its values would prove
    // nothing about the row. The check for a different pointer makes sure of that.
    database.ClearCaches();
    const auto* loaded = database.LoadById<AwCTestReport>(report->GetReportId());
    ASSERT_NE(loaded, report);
    EXPECT_EQ(loaded->GetDevId(), 5'000'000'000);
    EXPECT_EQ(loaded->GetEdblTimestamp1().Val, stamp.Val);
    EXPECT_EQ(loaded->GetAString(loaded->GetFieldNo(L"TESTER_NAME")), AnsiString(L"Jürgen"));
}

TEST_F(Records, AZeroDateIsNull)
{
    auto* report = database.Create<AwCTestReport>();
    report->SetTestDate(45000.5);
    std::vector<int> modes;
    // Stands in for the host's getter, noting the mode and returning it as the date. The list
    // later shows mode 0 for the test date and 2 for the timestamp.
    functions.Serve<Host::RoObject::GetDateTime>([&](HostHandle, int, int mode) { return modes.emplace_back(mode); });
    // The smallest number above zero is still a date; only an exact zero stands for null.
    report->SetEdblTimestamp1(std::numeric_limits<double>::denorm_min());
    report->GetTestDate();
    report->GetEdblTimestamp1();

    // Writing zero clears the field in a single call instead of storing a date.
    EXPECT_THAT(CallsOf([&] { report->SetTestDate(0.0); }), ElementsAre("_ARoObject.Clear"));
    // For an empty field the getter stops after IsNull and gives 0, so the list of modes does not
    // grow.
    EXPECT_THAT(CallsOf([&] { EXPECT_EQ(report->GetTestDate().Val, 0.0); }), ElementsAre("_ARoObject.IsNull"));
    EXPECT_THAT(modes, ElementsAre(0, 2));
}

TEST_F(Records, EachAccessorLooksItsColumnUpUntilThatSucceeds)
{
    auto* first = database.Create<AwCCustomer>();
    auto* second = database.Create<AwCCustomer>();
    auto* manufacturer = database.Create<AwCManufacturer>();
    const std::string lookUp = "_CRoObjectDef.GetFieldNo";

    functions.FailFunction(lookUp, Failure::Exception);
    // The first look-up fails and the error comes through to the caller. Nothing may be remembered
    // from it, as the next line shows by looking up again.
    EXPECT_THROW(first->SetAcronym("A"), DevHost::HostError);
    EXPECT_THAT(CallsOf([&] { first->SetAcronym("A"); }), Contains(lookUp));
    // A field number once found serves every record of the class, so another customer needs only
    // the call that sets the value.
    EXPECT_THAT(CallsOf([&] { second->SetAcronym("B"); }), ElementsAre("_ARoObject.SetAString"));
    // The manufacturer's accessor has the same name but belongs to another class, whose column may
    // have another number, so it looks up for itself.
    EXPECT_THAT(CallsOf([&] { manufacturer->SetAcronym("C"); }), Contains(lookUp));
}

TEST_F(Records, AreFoundByTheFieldNumbersThatTheImportPasses)
{
    Execute("INSERT INTO Customer (F_ACRONYM, CUST_NO) VALUES ('1', 'x'), ('Müller', '1'), ('', 'y');"
            "INSERT INTO Department (K_ID, F_NAME) VALUES (4, 'n');"
            "INSERT INTO Location (LOCATION_ID, LOCATION_NAME) VALUES (5, 'n');"
            "INSERT INTO Manufacturer (MANUFACTURER_ID, F_ACRONYM) VALUES (6, 'Lódz');"
            "INSERT INTO DevKind (DEV_KIND_ID, DSCR) VALUES (8, 'n');"
            "INSERT INTO DevType (TYPE_NAME, MANUFACTURER_ID, DEV_KIND_ID) VALUES ('n', -1, 7), ('n', -1, 8);"
            "INSERT INTO Device (DEV_NO, CUST_ID) VALUES ('12', 3), ('12', 4), ('012', 4)");
    // Each row pairs key values with field numbers in the same order; id is the record expected,
    // and 0 means none. Comparison is exact: "müller" does not find "Müller", and "012" is not
    // "12". If several rows match, the first is given, as for the device type looked up without
    // its kind, and an empty key gives the first row of all.
    const struct {
        EClass classNo;
        CRoKey key;
        CRoFieldNos fields;
        int id;
    } cases[] = {
        {EClass::AwCCustomer, CRoKey(L"Müller"), {1}, 2},
        {EClass::AwCCustomer, CRoKey(L"müller"), {1}, 0},
        {EClass::AwCCustomer, CRoKey(L""), {1}, 3},
        {EClass::AwCCustomer, CRoKey(L"1"), {2}, 2},
        {EClass::AwCCustomer, CRoKey(), {}, 1},
        {EClass::AwCLuCountry, CRoKey(L"Österreich"), {3}, 2},
        {EClass::AwCDepartment, CRoKey(L"n"), {2}, 4},
        {EClass::AwCLocation, CRoKey(L"n"), {3}, 5},
        {EClass::AwCManufacturer, CRoKey(L"Łódź"), {1}, 6}, // As it was stored: in the 8-bit code page.
        {EClass::AwCDevKind, CRoKey(L"n"), {7}, 8},
        {EClass::AwCDevType, CRoKey(L"n").Add(-1).Add(8), {4, 3, 2}, 2},
        {EClass::AwCDevType, CRoKey(L"n").Add(-1), {4, 3}, 1},
        {EClass::AwCDevice, CRoKey(L"012").Add(4), {8, 4}, 3},
        {EClass::AwCDevice, CRoKey(2), {0}, 2},
        {EClass::AwCDevice, CRoKey(9), {0}, 0},
    };
    for (const auto& [classNo, key, fields, id] : cases) {
        const ARoObject* record = database.LoadRecord(classNo, key, fields);
        // Field 0 is the record's id here, so comparing it tells which row was found.
        EXPECT_EQ(record ? record->GetInteger(0) : 0, id) << int(classNo) << Printed(key, &CRoKey::Print);
    }
    // One value for two fields cannot be matched up; the load gives null without troubling the
    // host.
    EXPECT_THAT(CallsOf([&] { EXPECT_EQ(database.Load<AwCDevice>(CRoKey(1), {0, 4}), nullptr); }), IsEmpty());
}

TEST_F(Records, ReferencesLeadToRecordsAlsoThroughAPlainDatabase)
{
    Execute("INSERT INTO Customer DEFAULT VALUES; INSERT INTO DevType DEFAULT VALUES;"
            "INSERT INTO Device (CUST_ID, TYPE_ID, LOCATION_ID) VALUES (1, 1, -1);"
            "INSERT INTO DeviceTask (K_ID, K_TASK_KIND_ID, F_INTERVAL_3) VALUES (9, 3, 24);"
            "INSERT INTO DeviceTaskListItem (TYPE_ID, K_TASK_ID) VALUES (2, 8), (1, 9)");
    // Uses the base database class on purpose: typed references must also work from records that
    // it loads.
    CRoDatabase plain(0, true);
    const auto* device = plain.LoadById<AwCDevice>(1);
    // The location id of -1 points to no record and has to come out as null.
    EXPECT_EQ(device->GetLocation(), nullptr);

    const AwCDeviceTaskList* tasks = device->GetDevType()->GetDeviceTaskList();
    // Of the two list items only the one for device type 1 belongs here; the other is for type 2.
    ASSERT_EQ(tasks->GetCount(), 1);
    // The whole chain is followed through typed getters: device, its type, the task list, the task
    // and its interval, 24.
    EXPECT_EQ(tasks->GetItem(0)->GetDeviceTask()->GetInterval(3), 24);
    EXPECT_EQ(tasks->GetItem(0)->GetDeviceTask()->GetDeviceTaskKind()->GetDsgn(), "Wartung");
    EXPECT_EQ(plain.LoadById<AwCTestEquipment>(2)->GetTestEquipmentType()->GetType(), "CORVANTA 5VT");

    AwCCustomer* customer = device->GetCustomer();
    customer->SetLuCountry(plain.LoadById<AwCLuCountry>(3));
    EXPECT_EQ(customer->GetLuCountry()->GetDsgn(), "Schweiz");
    // Setting null removes the reference again, and the getter must then give null and not the
    // former country.
    customer->SetLuCountry(nullptr);
    EXPECT_EQ(customer->GetLuCountry(), nullptr);
}

TEST_F(Records, AContainerListsStoredAndAddedItemsOnceEach)
{
    // One due date belongs to device 1 and one to device 2, so the container starts with a single
    // item.
    Execute("INSERT INTO Device DEFAULT VALUES; INSERT INTO DeviceDueDate (DEV_ID) VALUES (1), (2)");
    auto* device = database.LoadById<AwCDevice>(1);
    AwCDeviceDueDates* dueDates = device->GetDeviceDueDates();
    EXPECT_EQ(dueDates->GetCount(), 1);

    auto* dueDate = database.Create<AwCDeviceDueDate>();
    dueDate->SetDevice(device);
    ASSERT_TRUE(dueDate->Save(true));
    // The new due date is now both in the table and added by hand, and could easily be listed
    // twice.
    dueDates->AddItem(dueDate);

    // The container from before the save and one asked for afterwards must agree: items 1 and 3,
    // each once.
    for (const AwCDeviceDueDates* container : {dueDates, device->GetDeviceDueDates()})
        EXPECT_EQ(Printed(*container, &ARoObject::Print),
                  "DeviceDueDate.S : {Key : [\"1\"],Items : [[\"1\"],[\"3\"]]}\r\n");
    // The added object itself is in the list, not a second one for the same row.
    EXPECT_EQ(dueDates->GetItem(1), dueDate);
}

TEST_F(Records, ACursorWalksTheMatchingRecordsInOrder)
{
    Execute("INSERT INTO TestReport (DEV_ID, K_DUE_DATE_ID) VALUES (7, 30), (8, 20), (7, 10)");
    CRoCursor cursor(database, EClass::AwCTestReport);
    // Reads from the current position to the end and closes, so that the same cursor can be opened
    // again with other arguments.
    const auto walk = [&] {
        std::vector<std::int64_t> ids;
        for (; !cursor.isEof(); cursor.Next())
            ids.push_back(RoCast<AwCTestReport>(cursor.getCurRecord())->GetReportId());
        cursor.Close();
        return ids;
    };
    cursor.Open1(0, false);
    EXPECT_THAT(walk(), ElementsAre(1, 2, 3));
    // The lists are the fields to match and the fields to sort by. Device 7 has reports 1 and 3
    // with due dates 30 and 10, so sorting by field 2 gives 3 before 1.
    ASSERT_TRUE(cursor.Open4(CRoKey(7), {1}, {2}));
    EXPECT_THAT(walk(), ElementsAre(3, 1));
    // Finding nothing is not a failure: the cursor opens and is at its end at once.
    ASSERT_TRUE(cursor.Open4(CRoKey(9), {1}, {0}));
    EXPECT_THAT(walk(), IsEmpty());
    // A key value without a field to match it against is refused.
    EXPECT_FALSE(cursor.Open4(CRoKey(7), {}, {0}));
}

TEST_F(Records, OnlyACommittedTransactionStays)
{
    database.StartTransaction();
    auto* dropped = NewReport(7, {1});
    ASSERT_TRUE(dropped->Save(true));
    // The report just saved counts although it is not committed, so the next number for device 7
    // is 002.
    EXPECT_EQ(database.GenTestReportNo(7), L"7-002");
    database.Rollback();
    EXPECT_EQ(database.LoadById<AwCTestReport>(1), nullptr);
    // The object came from the transaction that was rolled back; using it afterwards raises
    // instead of giving old values.
    EXPECT_THROW(dropped->GetDevId(), DevHost::HostError);

    database.StartTransaction();
    auto* kept = NewReport(7, {2, 3});
    // Saving again what is already stored must not add rows: there are still only two values
    // below.
    ASSERT_TRUE(kept->Save(true) && kept->Save(true));
    database.Commit();
    // The report has id 1 again, which shows that the earlier one left nothing behind.
    EXPECT_EQ(StoredValues(), "1|2;1|3");
    // A second connection to the file sees only committed rows, so this tells a real commit from
    // rows visible just to the host's own connection.
    EXPECT_EQ(DevHost::Connection(folder / L"host.sqlite3").Select("SELECT * FROM TestRslt").size(), 2u);
}

TEST_F(Records, ARefusedSaveStoresNothingTellsWhyAndCanBeRepeated)
{
    // Refuses the value 2 only, so the report, its steps and the value 1 can already have been
    // written when the save fails.
    Execute("CREATE TRIGGER refuse BEFORE INSERT ON TestRslt WHEN NEW.RSLT_VALUE = 2 "
            "BEGIN SELECT RAISE(ABORT, 'no twos'); END");
    auto* report = NewReport(7, {1, 2});
    // The database's refusal comes back as false, with its text kept as the last error message,
    // not as an exception.
    EXPECT_FALSE(report->Save(true));
    EXPECT_STREQ(addIn.GetLastErrorMessage(), L"no twos");
    // The id has to return to 0. If the one given during the failed attempt stayed, the record
    // would look stored although its row is gone.
    EXPECT_EQ(report->GetReportId(), 0);
    EXPECT_EQ(Select("SELECT count(*) FROM TestReport UNION ALL SELECT count(*) FROM TestRslt"), "0;0");

    Execute("DROP TRIGGER refuse");
    // The same object tree is saved once more, so the failed attempt must have left all its parts
    // marked as unsaved.
    EXPECT_TRUE(report->Save(true));
    EXPECT_EQ(StoredValues(), "1|1;1|2");
}

TEST_F(Records, NothingIsStoredAfterTheDatabaseHasAbortedTheTransaction)
{
    // RAISE(ROLLBACK) ends the whole transaction inside SQLite, not just the statement, while the
    // add-in still believes that one is running.
    Execute("CREATE TRIGGER abort BEFORE INSERT ON TestRslt BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END");
    database.StartTransaction();
    EXPECT_FALSE(NewReport(7, {1})->Save(true));
    // This report has no values, so the trigger does not stop it. Written now, outside any
    // transaction, it would stay for good; the save must refuse it.
    EXPECT_FALSE(NewReport(7, {})->Save(true));
    // Commit has nothing left to commit and must say so, and the Rollback after it must still be
    // accepted so that the add-in can finish in order.
    EXPECT_THROW(database.Commit(), Exception);
    database.Rollback();
    EXPECT_EQ(StoredValues(), "");
}

TEST_F(Records, AHostWithoutClearCachesIsTolerated)
{
    functions.Omit("_CRoDatabase.ClearCaches");
    // Where the host lacks the function, the call does nothing: no error is raised and no other
    // host function is tried.
    EXPECT_THAT(CallsOf([&] { database.ClearCaches(); }), IsEmpty());
}

TEST_F(Records, PrintTheirKeysAndValues)
{
    Execute("INSERT INTO Customer (CUST_ID, CUST_NO) VALUES (7, 'K-1'); INSERT INTO Department VALUES (3, 'Lab')");
    const auto* department = database.LoadById<AwCDepartment>(3);
    // The report is not saved, so its list of steps belongs to a key that is still empty.
    const auto* steps = database.Create<AwCTestReport>()->GetTestReportItemList();

    EXPECT_EQ(Printed(*department, &ARoObject::Print), "Department : {K_ID:3,,F_NAME:\"Lab\"}\r\n");
    EXPECT_EQ(Printed(*department, &ARoObject::PrintKey), "Department : {PK : [\"3\"]}");
    // The customer has a second key, which is printed after the first; the department above has
    // none, and that part is left out.
    EXPECT_EQ(Printed(*database.LoadById<AwCCustomer>(7), &ARoObject::PrintKey),
              "Customer : {PK : [\"7\"], SK : [\"K-1\"]}");
    EXPECT_EQ(Printed(*steps, &ARoObject::PrintKey), "TestReportItem.L : {Key : [\"\"]}");
    EXPECT_THAT(Printed(*steps, &ARoObject::Print), testing::EndsWith(",Items : []}\r\n"));
    // The definition was read for the first print above and is kept, so printing again must not
    // ask for a field definition.
    EXPECT_THAT(CallsOf([&] { Printed(*department, &ARoObject::Print); }),
                testing::Not(Contains("_CRoObjectDef.GetFieldDef")));

    // The host now claims two items but gives null for each; the printer has to write NULL and not
    // follow the pointer.
    functions.Serve<Host::RoContainer::GetCount>([](HostHandle) { return 2; });
    functions.Serve<Host::RoContainer::GetItem>([](HostHandle, int) { return nullptr; });
    EXPECT_THAT(Printed(*steps, &ARoObject::Print), testing::EndsWith(",Items : [NULL,NULL]}\r\n"));
}

TEST_F(Records, ADefinitionTakesOnlyWhatTheHostsCountsCover)
{
    using Init = KW::CRoObjectDefInit;
    Init answer;
    // Each definition constructed from here on is filled from whatever answer holds at that
    // moment.
    functions.Serve<Host::RoObjectDef::Init>([&](HostHandle, Init* init) { *init = answer; });
    answer.ThirdName = L"third";
    answer.SixthName = L"sixth";
    // One entry is announced while the third table has two filled in, so the second 5 must be
    // ignored.
    answer.ReferenceCount = answer.ThirdTableCount = 1;
    answer.SecondReferenceValues[0] = answer.ThirdTable[0] = answer.ThirdTable[1] = 5;
    // The number is far too large, yet it does no harm because a count is looked at only when its
    // flag is set.
    answer.SecondTableCount = 999; // Without its flag.

    CRoObjectDef definition(0, true);
    const CRoObjectDefDetails& details = definition.GetDetails();
    // Joining the names also shows that the seventh, which was not given, stays empty.
    EXPECT_EQ(details.ThirdName + details.SixthName + details.SeventhName, L"thirdsixth");
    EXPECT_THAT(details.References, ElementsAre(testing::FieldsAre(0, 5)));
    EXPECT_THAT(details.SecondTable, IsEmpty());
    EXPECT_THAT(details.ThirdTable, ElementsAre(5));
    // No fields were announced, so even index 0 is out of range.
    EXPECT_THROW(definition.GetFieldDef(0), ERangeError);

    // Each count lies just beyond what its array can hold, such as 17 for 16 keys, or below zero.
    // Pointers to members let one loop set a different count each time.
    const std::pair<int Init::*, int> beyondRoom[] = {
        {&Init::PrimaryKeyCount, 17},   {&Init::SecondaryKeyCount, 17}, {&Init::ReferenceCount, 129},
        {&Init::SecondTableCount, 129}, {&Init::ThirdTableCount, 33},   {&Init::FieldCount, -1},
    };
    for (const auto& [count, value] : beyondRoom) {
        answer = {};
        // Without the flag the second table's count would be passed over, as it was above, and its
        // row would not raise.
        answer.HasSecondTable = 1;
        answer.*count = value;
        // The constructor has to reject the count before using it, or it would read past the end
        // of the array.
        EXPECT_THROW(CRoObjectDef(0, true), EHostError) << value;
    }
}

TEST_F(Records, TheCopiersStepsMakeTheirRoundTrip)
{
    struct Copier : CRoDbToDbDataCopier {
        using CRoDbToDbDataCopier::CRoDbToDbDataCopier;
        int DoCopyReference(ARoObject* source, ARoObject* target, int reference) override
        {
            // Reference 1 is reported as done without being copied, so the manufacturer stays
            // empty, while the others go on to the base class. This shows that the host's steps
            // come back to the override.
            return reference == 1 ? 1 : CRoDbToDbDataCopier::DoCopyReference(source, target, reference);
        }
    } copier(0, true);
    Execute("INSERT INTO DevType (TYPE_NAME, DEV_KIND_ID, MANUFACTURER_ID) VALUES ('Drill', 8, 6)");
    ARoObject* source = database.LoadById<AwCDevType>(1);
    const std::string name = "CRoDbToDbDataCopier";
    const auto copy = Export<int(void*, void*, int)>(name.c_str(), "DoCopyRecord");

    const auto calls = CallsOf([&] {
        // The last argument is a flag of which only the lowest byte counts: 0x0101 copies the
        // references, and 0x0100 further down leaves them out.
        EXPECT_EQ(copy(&copier, source, 0x0101), 1);
        EXPECT_EQ(Export<int(void*)>(name.c_str(), "BeforeCommit")(&copier), 1);
    });
    const std::string step = "_" + name + ".";
    // The exported function goes to the copier, which asks the host, which calls each step back.
    // DoCopyReference appears once because the override answers for reference 1 without going to
    // the host.
    EXPECT_THAT(calls, ElementsAre(step + "DoCopyRecord", "_CRoRecord.NewLink", step + "DoCopyFields",
                                   step + "DoCopyReferences", step + "DoCopyReference", step + "DoAfterCopyRecord",
                                   step + "BeforeCommit"));
    copy(&copier, source, 0x0100);
    // The first copy has the kind 8 but no manufacturer; the second has only the name, since its
    // references were left out.
    EXPECT_EQ(Select("SELECT TYPE_NAME, DEV_KIND_ID, MANUFACTURER_ID FROM DevType WHERE TYPE_ID > 1"),
              "Drill|8|NULL;Drill|NULL|NULL");
    // The base step reports success even when there is no target.
    EXPECT_EQ(copier.DoAfterCopyRecord(source, nullptr), 1);
}

// The statements are kept by class and shape: neither may serve another.
TEST_F(Records, EachLookUpAndChangeGetsTheStatementOfItsOwnShape)
{
    Execute("INSERT INTO TestReport (DEV_ID, K_DUE_DATE_ID) VALUES (7, 30), (8, 20), (7, 10)");
    CRoCursor cursor(database, EClass::AwCTestReport);
    // Matches field 1 and sorts by field 2, whereas the look-up below matches both. A statement
    // kept under the class alone would give the wrong record for one of them.
    ASSERT_TRUE(cursor.Open4(CRoKey(7), {1}, {2}));
    EXPECT_EQ(RoCast<AwCTestReport>(cursor.getCurRecord())->GetReportId(), 3);
    cursor.Close();
    const ARoObject* report = database.LoadRecord(EClass::AwCTestReport, CRoKey(7).Add(30), {1, 2});
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetInteger(0), 1);

    auto* first = database.LoadById<AwCTestReport>(1);
    auto* second = database.LoadById<AwCTestReport>(2);
    // The two records change different columns, and then the first changes the column that the
    // second did. Each update must write only its own columns: with the wrong statement, 31 or 9
    // would land in another field.
    first->SetInt64(first->GetFieldNo(L"K_DUE_DATE_ID"), 31);
    second->SetDevId(9);
    ASSERT_TRUE(first->Save(true) && second->Save(true));
    first->SetDevId(6);
    ASSERT_TRUE(first->Save(true));
    EXPECT_EQ(Select("SELECT REPORT_ID, DEV_ID, K_DUE_DATE_ID FROM TestReport"), "1|6|31;2|9|20;3|7|10");
}

TEST_F(Records, ObjectsOutOfUseAreReleasedAndThoseInUseStay)
{
    constexpr int kGeneration = DevHost::RecordDatabase::kGenerationSize;
    database.StartTransaction();
    // Never saved inside the loop, so if the release took it, its step or its value, the 42 would
    // be lost with no row to read it from.
    auto* inUse = NewReport(7, {42});
    for (int round = 0; round < kGeneration; ++round) {
        // Each round makes several objects, so without any release far more than the limit checked
        // below would be alive.
        ASSERT_TRUE(NewReport(8, {1})->Save(true));
        database.LoadById<AwCDevice>(1);
        // Only the report is touched, not its step or value; they have to be kept along with it.
        inUse->GetDevId();
    }
    EXPECT_LT(host.GetPeers().CountLive(), 2 * kGeneration + 100);
    ASSERT_TRUE(inUse->Save(true));
    EXPECT_EQ(Select("SELECT count(*) FROM TestRslt WHERE RSLT_VALUE = 42"), "1");
    // The fixture's destructor fails on an open transaction, so this one is ended here.
    database.Rollback();
}

TEST_F(Records, WhicheverHostCallFailsTheReportIsWholeOrAbsent)
{
    // One complete attempt with a database of its own, so that leaving by a return or by an
    // exception releases everything it made and ends its transaction.
    const auto store = [] {
        AwCDatabase own(0);
        own.StartTransaction();
        auto* report = own.Create<AwCTestReport>();
        auto* step = own.Create<AwCTestReportItem>();
        // A refused creation shows as null and must be checked before the objects are used.
        if (!report || !step)
            return false;
        step->SetAString(step->GetFieldNo(L"WS_DSCR"), "step");
        report->GetTestReportItemList()->AddItem(step);
        if (!report->Save(true))
            return false;
        own.Commit();
        return true;
    };
    for (const Failure failure : {Failure::Exception, Failure::Refusal}) {
        int call = 0;
        // Each pass makes a later host call fail: the first, then the second and so on. It ends
        // with the pass in which no call was left to fail, which is the one that runs through
        // undisturbed.
        do {
            // Every attempt starts from empty tables, or the remains of a successful one would
            // pass for the result of the next.
            Execute("DELETE FROM TestReport; DELETE FROM TestReportItem");
            functions.FailCall(++call, failure);
            bool stored = false;
            try {
                stored = store();
            } catch (const DevHost::HostError&) {
            }
            // Names the function that failed in any message from the checks below.
            SCOPED_TRACE(functions.GetFailedFunction());
            // A stored report gives exactly one row with its step, and an absent one gives no row.
            // A report without its step would give a row with NULL and fail.
            EXPECT_EQ(Select("SELECT WS_DSCR FROM TestReport LEFT JOIN TestReportItem"), stored ? "step" : "");
            EXPECT_EQ(host.GetPeers().CountLive(), 1); // The fixture's database
            // Stops at once, since an open transaction would spoil every later pass.
            ASSERT_FALSE(host.GetDatabase().InTransaction());
        } while (!functions.GetFailedFunction().empty());
        // Guards against a loop that ends early because no failure was ever brought about.
        EXPECT_GT(call, 10);
    }
}

// A generation ends at the first load after it has made its objects: then those that were last used before it go, in
// the order in which they were made, and only then.
TEST_F(Records, AnObjectGoesOnceAWholeGenerationHasPassedWithoutIt)
{
    Execute("INSERT INTO Device (DEV_NO) VALUES ('A')");
    const auto fillGeneration = [&] {
        for (std::size_t made = 0; made < DevHost::RecordDatabase::kGenerationSize; ++made)
            database.Create<AwCTestRslt>();
    };
    // Handles are given again, so finding a peer is not enough; it must also still belong to this
    // object. The object is only compared and never followed, which allows asking about one that
    // is gone.
    const auto isLive = [&](const ARoObject* object, HostHandle handle) {
        const auto* peer = host.GetPeers().Find<DevHost::RecordObject>(handle);
        return peer && peer->Proxy == object;
    };
    auto* used = database.LoadById<AwCDevice>(1);
    auto* unused = database.Create<AwCTestReport>();
    // Taken now, because a released object can no longer be asked for its handle.
    const HostHandle usedHandle = used->GetHandle(), unusedHandle = unused->GetHandle();

    fillGeneration();
    EXPECT_TRUE(isLive(unused, unusedHandle)) << "Objects only go at a load";
    // This load ends the first generation. Both objects were made in it, so both stay.
    database.LoadById<AwCTestEquipment>(1);
    EXPECT_TRUE(isLive(unused, unusedHandle)) << "It was used in the generation that has just ended";

    // Reading a value counts as use and carries the device over the coming end of the second
    // generation; the report gets no such use.
    EXPECT_EQ(used->GetDevNo(), "A");
    fillGeneration();
    // The second generation ends here, and the report, last used before it, goes.
    const auto* loaded = database.LoadById<AwCTestEquipment>(2);
    EXPECT_TRUE(isLive(used, usedHandle));
    EXPECT_FALSE(isLive(unused, unusedHandle));
    // Of the objects that went, the one made first was the report; its handle is the first to be given again.
    EXPECT_EQ(loaded->GetHandle(), unusedHandle);
    EXPECT_EQ(used->GetDevNo(), "A");
}

// While a record is alive every load gives it, with the values that it holds; once it is gone, its row is read afresh.
// The ids that a database gives one after another are kept apart from others.
TEST_F(Records, ARecordThatIsReadAfreshLeavesTheCacheToItsSuccessor)
{
    // Unlike the helper in the test before, this one includes the load, so each call completes a
    // generation and lets unused objects go.
    const auto fillGeneration = [&] {
        for (std::size_t made = 0; made < DevHost::RecordDatabase::kGenerationSize; ++made)
            database.Create<AwCTestRslt>();
        database.LoadById<AwCTestEquipment>(1);
    };
    // The first id is one that the database would give by itself; 1 << 40, which is 1099511627776,
    // and -3 are far from any such sequence and take the other way of being kept.
    for (const std::int64_t id : {std::int64_t{1}, std::int64_t{1} << 40, std::int64_t{-3}}) {
        SCOPED_TRACE(id);
        Execute("DELETE FROM Device; INSERT INTO Device (DEV_ID, DEV_NO) VALUES (" + std::to_string(id) + ", 'A')");
        auto* old = database.LoadById<AwCDevice>(id);
        // The row changes behind the record's back. The second load gives the same object, which
        // still says A.
        Execute("UPDATE Device SET DEV_NO = 'B'");
        EXPECT_EQ(database.LoadById<AwCDevice>(id), old);
        EXPECT_EQ(old->GetDevNo(), "A");

        // Emptying the cache does not destroy the old object; it only makes the next load read the
        // row, so two objects for one id exist side by side.
        database.ClearCaches();
        auto* current = database.LoadById<AwCDevice>(id);
        EXPECT_NE(current, old);
        EXPECT_EQ(current->GetDevNo(), "B");

        fillGeneration();
        // Using the current object in between keeps it alive, while the old one is left untouched
        // and ages.
        EXPECT_EQ(current->GetDevNo(), "B");
        fillGeneration(); // The old object goes, and with it the old record.
        Execute("UPDATE Device SET DEV_NO = 'C'");
        // When the old record goes, it must not take the cache entry of its successor with it. If
        // it did, this load would read the row again and give another object with C.
        EXPECT_EQ(database.LoadById<AwCDevice>(id), current);
        EXPECT_EQ(current->GetDevNo(), "B");

        // The first generation still contains the reading just above, so the object survives it.
        // Only the second passes without any use and lets it go, and the row is then read as C.
        fillGeneration();
        fillGeneration();
        EXPECT_EQ(database.LoadById<AwCDevice>(id)->GetDevNo(), "C");
    }
}

} // namespace
