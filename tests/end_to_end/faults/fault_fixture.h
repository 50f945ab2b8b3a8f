#pragma once

#include "devhost/unattended_user.h"
#include "end_to_end/exchange_fixture.h"

/// For tests that run a command many times. The tester file has three tests of two devices, the last one failed.
class FaultTest : public ExchangeTest {
protected:
    explicit FaultTest(const UnicodeString& language = L"English") : ExchangeTest(language)
    {
        Execute("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
        AddCustomer("1", "Acme");
        AddDevice("A", "1");
        AddDevice("B", "1");
        AddTest("A", "1", 1, "2024-01-01 08:00:00");
        AddTest("B", "1", 2, "2024-01-02 08:00:00");
        AddTest("A", "1", 3, "2024-01-03 08:00:00", "F");
    }

    void RememberRecords()
    {
        for (const std::string& table : Tables())
            Execute("CREATE TEMP TABLE Kept" + table + " AS SELECT * FROM " + table);
    }

    void RestoreRecords()
    {
        std::string script = "BEGIN;";
        for (const std::string& table : Tables())
            script += "DELETE FROM " + table + "; INSERT INTO " + table + " SELECT * FROM Kept" + table + ";";
        Execute(script + "COMMIT");
    }

    void ExpectNothingLeftOpen()
    {
        EXPECT_EQ(host.GetPeers().CountLive(), 0);
        EXPECT_FALSE(host.GetDatabase().InTransaction());
    }

    /// The lines that the unattended users have printed since the last call.
    std::vector<UnicodeString> TakeMessages() { return std::exchange(fMessages, {}); }

    DevHost::UnattendedUser MakeUser()
    {
        return {host, [this](const UnicodeString& line) { fMessages.push_back(line); }};
    }

private:
    std::vector<UnicodeString> fMessages;
};
