#include "platform/data/database.h"
#include "platform/data/statement_watch.h"
#include "platform/rtl/format.h"

#include "support/environment.h"

#include <gmock/gmock.h>

namespace {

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

class StatementWatchTest : public testing::Test {
protected:
    StatementWatchTest()
    {
        connection.SetProviderName(L"SQLite");
        connection.SetSpecificOption(L"ClientLibrary", StageFolder() + L"AddIns\\Quillon\\sqlite3.dll");
        connection.SetDatabase(folder.Write(L"watched.sqlite3", ""));
        connection.ExecSQL(L"CREATE TABLE Kept (n INTEGER)");
    }

    ~StatementWatchTest() override { StatementWatch::Exchange(fOuter); }

    /// Some seconds' work, unless it is stopped.
    static UnicodeString Counting(int to)
    {
        return FormatText(L"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %d)"
                          L" INSERT INTO Kept SELECT count(*) FROM n",
                          to);
    }

    TempFolder folder;
    TUniConnection connection;
    UserAtWork user{connection};
    StatementWatch* fOuter = StatementWatch::Exchange(&user);
};

// SQLite forbids a statement on the connection from inside one of its own, so a window's is refused there. The
// statement during which the user cancels ends with the watch's cancel, and what begins after the cancel, as the way
// out does, runs to its end.
TEST_F(StatementWatchTest, StopsTheStatementDuringWhichTheUserCancelsAndNoneAfterIt)
{
    EXPECT_THROW(connection.ExecSQL(Counting(200'000'000)), Cancelled);
    EXPECT_EQ(user.handled, 2);
    EXPECT_EQ(user.answers, L"busy;busy;");

    connection.ExecSQL(Counting(3'000'000));
    TUniQuery kept;
    kept.SetConnection(&connection);
    kept.GetSQL()->SetText(L"SELECT group_concat(n) FROM Kept");
    kept.Execute();
    EXPECT_EQ(kept.GetField(0)->GetAsString(), L"3000000");
    EXPECT_EQ(user.handled, 2);
}

} // namespace
