#include "platform/data/database.h"
#include "platform/data/statement_watch.h"
#include "platform/rtl/format.h"
#include "platform/rtl/scope_exit.h"

#include "support/environment.h"
#include "support/printers.h"
#include "support/scoped_locale.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Database : public testing::Test {
protected:
    Database()
    {
        connection.SetProviderName(L"SQLite");
        connection.SetSpecificOption(L"ClientLibrary", StageFolder() + L"AddIns\\Quillon\\sqlite3.dll");
        connection.SetDatabase(folder.Write(L"prüf Ω.sqlite3", ""));
        query.SetConnection(&connection);
    }

    TField* Select(const UnicodeString& sql)
    {
        query.GetSQL()->SetText(sql);
        query.Execute();
        return query.GetField(0);
    }

    ScopedLocale german{ScopedLocale::kGerman};
    TempFolder folder;
    TUniConnection connection;
    TUniQuery query;
};

TEST_F(Database, ReadsOneMomentAsOneValueInEveryStoredForm)
{
    for (const UnicodeString value :
         {L"'2021-03-05 14:07:09'", L"'2021-03-05T14:07:09.000Z'", L"'2021-03-05T14:07:09+01:00'",
          L"'05.03.2021 14:07:09'", L"'5.3.2021 14:07:09'", L"44260.588298611", L"julianday('2021-03-05 14:07:09')"})
        EXPECT_EQ(Select(L"SELECT " + value)->GetAsDateTime(), EncodeDateTime(2021, 3, 5, 14, 7, 9, 0))
            << value.c_str();
    EXPECT_EQ(Select(L"SELECT '2021-03-05'")->GetAsDateTime(), EncodeDate(2021, 3, 5));
    EXPECT_EQ(Select(L"SELECT ''")->GetAsDateTime(), 0);
}

TEST_F(Database, AValueOfAnotherFormRaisesWithItsColumn)
{
    for (const UnicodeString value : {L"'soon'", L"'31.02.2021'", L"'2021-03-05 25:00'", L"'05.03.21'", L"1.7e9"})
        EXPECT_THAT([&] { Select(L"SELECT " + value + L" AS Due")->GetAsDateTime(); },
                    ThrowsMessage<EDatabaseError>(HasSubstr("Due")));
    for (const UnicodeString value : {L"'12a'", L"1.5", L"4294967297"})
        EXPECT_THROW(Select(L"SELECT " + value)->GetAsInteger(), EDatabaseError);
}

TEST_F(Database, AppendedRecordsReadBackThroughBoundParameters)
{
    connection.ExecSQL(L"CREATE TABLE \"a b\" (Name TEXT, Due DATE, Kept INTEGER DEFAULT 7)");
    TUniTable table;
    table.SetConnection(&connection);
    table.SetTableName(L"a b");
    table.Open();
    table.Append();
    table.FieldByName(L"name")->SetValue(L"O'Ω; --");
    table.FieldByName(L"Due")->SetValue(EncodeDateTime(2024, 2, 29, 1, 2, 3, 4));
    table.Post();

    query.SetParam(L"pName", L"O'Ω; --");
    EXPECT_EQ(Select(L"SELECT Due, Kept FROM \"a b\" WHERE Name = :pName")->GetAsString(), L"2024-02-29 01:02:03.004");
    EXPECT_EQ(query.GetField(0)->GetText(), L"29.02.2024 01:02:03");
    EXPECT_EQ(query.FieldByName(L"Kept")->GetAsInteger(), 7);
    EXPECT_THROW(Select(L"SELECT :pUnknown"), EDatabaseError);
}

TEST_F(Database, AFilterOutlivesARefreshAndLinksHearOfItOnce)
{
    TDataSource source;
    source.SetDataSet(&query);
    std::vector<TDataEvent> events;
    TDataLink link([&](TDataEvent event) { events.push_back(event); });
    link.SetDataSource(&source);
    const TField* number = Select(L"VALUES (1), (2), (3), (4)");

    events.clear();
    std::vector<int> seen;
    {
        const DisabledControls quiet(query);
        query.SetFilter([&](const TDataSet&) { return number->GetAsInteger() % 2 == 0; });
        query.Refresh();
        for (query.First(); !query.GetEof(); query.Next())
            seen.push_back(number->GetAsInteger());
    }
    EXPECT_THAT(seen, testing::ElementsAre(2, 4));
    EXPECT_THAT(events, testing::ElementsAre(deDataSetChange));
}

// A query keeps its statement prepared for the same text. Each run binds the values that the parameters have then, and
// reads the file that the connection has open then.
TEST_F(Database, AStatementKeptForItsTextTakesTheValuesAndTheFileOfEachRun)
{
    const auto makeTable = [&](const wchar_t* rows) {
        connection.ExecSQL(L"CREATE TABLE Names (Number INTEGER, Name TEXT)");
        connection.ExecSQL(UnicodeString(L"INSERT INTO Names VALUES ") + rows);
    };
    const auto name = [&](int number) {
        query.SetParam(L"pNumber", number);
        return Select(L"SELECT Name FROM Names WHERE Number = :pNumber")->GetAsString();
    };
    makeTable(L"(1, 'one'), (2, 'two')");
    EXPECT_EQ(name(1), L"one");
    EXPECT_EQ(name(2), L"two");
    connection.ExecSQL(L"UPDATE Names SET Name = 'deux' WHERE Number = 2");
    EXPECT_EQ(name(2), L"deux");
    // A line more is another text, though the first line is the same.
    query.GetSQL()->Add(L"OR Number = 1 ORDER BY Number");
    query.Execute();
    EXPECT_EQ(query.GetField(0)->GetAsString(), L"one");

    connection.Disconnect();
    connection.SetDatabase(folder.Write(L"other.sqlite3", ""));
    makeTable(L"(2, 'zwei')");
    EXPECT_EQ(name(2), L"zwei");
    EXPECT_EQ(name(1), L"");
    EXPECT_EQ(Select(L"SELECT Number FROM Names WHERE Name = 'zwei'")->GetAsInteger(), 2);
}

// Rows are kept in blocks, of which a result that runs again reuses the first. Rows of five cells lie across the
// blocks' ends, and a result that fails part of the way leaves nothing of its rows for the next one.
TEST_F(Database, EveryRowOfALargeResultAndOfTheNextOneKeepsItsValues)
{
    const auto run = [&](int count, int failingRow) {
        query.SetParam(L"pCount", count);
        query.SetParam(L"pFailing", failingRow);
        Select(L"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :pCount)"
               " SELECT i, 'text ' || i, CASE WHEN i % 3 THEN i * 0.5 END, CASE WHEN i % 2 THEN i END,"
               " CASE WHEN i = :pFailing THEN abs(-9223372036854775808) ELSE -i END FROM n");
    };
    const auto numbers = [&](int count) {
        run(count, 0);
        std::vector<UnicodeString> wrong;
        for (; !query.GetEof(); query.Next()) {
            const int i = query.GetRecordIndex() + 1;
            if (query.GetField(0)->GetAsInteger() != i ||
                query.GetField(1)->GetAsString() != FormatText(L"text %d", i) ||
                query.GetField(2)->GetAsString() != (i % 3 ? FloatToStr(i * 0.5, TFormatSettings::Invariant()) : L"") ||
                query.GetField(3)->GetAsInteger() != (i % 2 ? i : 0) ||
                query.GetField(3)->GetAsBoolean() != (i % 2 == 1) || query.GetField(4)->GetAsLargeInt() != -i)
                wrong.push_back(query.GetField(1)->GetAsString());
        }
        EXPECT_EQ(query.GetRecordCount(), count);
        return wrong;
    };
    EXPECT_THAT(numbers(20'000), testing::IsEmpty());
    EXPECT_THAT(numbers(1'500), testing::IsEmpty());
    EXPECT_THROW(run(5'000, 4'000), EDatabaseError);
    EXPECT_EQ(query.GetRecordCount(), 0);
    EXPECT_THAT(numbers(5'000), testing::IsEmpty());
    EXPECT_THAT(numbers(3), testing::IsEmpty());
}

TEST_F(Database, ConnectingSaysWhatIsWrong)
{
    const auto connect = [&] { connection.Connect(); };
    // A caller may say so in its own words.
    const auto isDamaged = testing::Throws<EDatabaseError>(testing::Property(&EDatabaseError::IsFileDamaged, true));
    connection.SetDatabase(folder / L"absent");
    EXPECT_THAT(connect, ThrowsMessage<EDatabaseError>(HasSubstr("absent: unable to open")));
    EXPECT_THAT(connect, testing::Not(isDamaged));
    connection.SetDatabase(folder.Write(L"text", std::string(200, 'x')));
    EXPECT_THAT(connect, ThrowsMessage<EDatabaseError>(HasSubstr("not a database")));
    EXPECT_THAT(connect, isDamaged);
    connection.SetSpecificOption(L"ClientLibrary", folder / L"none.dll");
    EXPECT_THAT(connect, ThrowsMessage<EDatabaseError>(HasSubstr("none.dll")));
    EXPECT_FALSE(connection.GetConnected());
}

struct Cancelled {};

/// Stands in for a progress window: each time the waiting messages are handled, a window tries to read the same
/// database, and the user cancels at the second time.
class UserAtWork : public StatementWatch {
public:
    explicit UserAtWork(TUniConnection& connection)
    {
        fQuery.SetConnection(&connection);
        fQuery.GetSQL()->SetText(L"SELECT 6 * 7");
    }

    void HandleMessages() noexcept override
    {
        ++handled;
        try {
            fQuery.Execute();
            answers += fQuery.GetField(0)->GetAsString() + L";";
        } catch (const EDatabaseError& error) {
            answers += error.Message.Pos(L"busy") ? L"busy;" : error.Message + L";";
        }
        cancelled = handled >= 2;
    }

    bool IsCancelled() const noexcept override { return cancelled; }
    void RaiseCancel() const override { throw Cancelled(); }

    int handled = 0;
    bool cancelled = false;
    UnicodeString answers;

private:
    TUniQuery fQuery;
};

/// Some seconds' work, unless it is stopped.
UnicodeString Counting(int to)
{
    return FormatText(L"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %d)"
                      L" INSERT INTO Kept SELECT count(*) FROM n",
                      to);
}

// SQLite forbids a statement on the connection from inside one of its own, so a window's is refused there. The
// statement during which the user cancels ends with the watch's cancel, and what begins after the cancel, as the way
// out does, runs to its end.
TEST_F(Database, AWatchStopsTheStatementDuringWhichTheUserCancelsAndNoneAfterIt)
{
    connection.ExecSQL(L"CREATE TABLE Kept (n INTEGER)");
    UserAtWork user(connection);
    StatementWatch* const outer = StatementWatch::Exchange(&user);
    const ScopeExit restore([&] { StatementWatch::Exchange(outer); });

    EXPECT_THROW(connection.ExecSQL(Counting(200'000'000)), Cancelled);
    EXPECT_EQ(user.handled, 2);
    EXPECT_EQ(user.answers, L"busy;busy;");

    connection.ExecSQL(Counting(3'000'000));
    EXPECT_EQ(Select(L"SELECT group_concat(n) FROM Kept")->GetAsString(), L"3000000");
    EXPECT_EQ(user.handled, 2);
}

} // namespace
