#include "end_to_end/faults/fault_fixture.h"

#include <random>

namespace {

/// Each variant ends in a message or in an import without complaint, and the user's file stays as it is.
class DamagedFile : public FaultTest {
protected:
    DamagedFile() { RememberRecords(); }

    /// The engine gives the same numbers everywhere, which the library's distributions do not.
    std::size_t Below(std::size_t limit) { return fChance() % limit; }

    void WriteTesterFile(std::string_view bytes) { folder.Write(ExtractFileName(testerFile), bytes); }

    /// `columns` is a condition on a column's name and type.
    void SetColumns(const std::string& tables, const std::string& columns, const std::string& value)
    {
        DevHost::Connection file(testerFile);
        std::string script = "PRAGMA synchronous = OFF; BEGIN;";
        for (const DevHost::Row& row : file.Select("SELECT 'UPDATE ' || tbl_name || ' SET [' || name || '] = ' FROM"
                                                   " (SELECT tbl_name FROM sqlite_schema), pragma_table_info(tbl_name)"
                                                   " WHERE instr(? || ' ', tbl_name || ' ') AND " +
                                                       columns,
                                                   {tables}))
            script += std::get<std::string>(row[0]) + value + ";";
        file.ExecuteScript(script + "COMMIT");
    }

    void ExpectMessageOrCleanImport()
    {
        const std::string bytes = ReadFileBytes(testerFile);
        RestoreRecords();
        const std::string before = Records();
        bool clean = false;
        EXPECT_NO_THROW(clean = MakeUser().Import(testerFile));
        ExpectNothingLeftOpen();
        EXPECT_TRUE(ReadFileBytes(testerFile) == bytes);

        const std::vector<UnicodeString> messages = TakeMessages();
        const std::string reports = Select("SELECT count(*) FROM TestReport");
        if (reports != "0") {
            EXPECT_THAT(messages, testing::Contains(Says(L"imported: " + UnicodeString(reports))));
        } else if (!clean) {
            EXPECT_TRUE(Records() == before);
        }
        EXPECT_EQ(Select("SELECT count(DISTINCT REPORT_ID) FROM TestReportItem JOIN TestRslt USING (ITEM_ID)"),
                  reports);
    }

    const std::string sample = ReadFileBytes(StageFolder() + L"Samples\\sample.sqlite3");

private:
    std::mt19937 fChance{1};
};

TEST_F(DamagedFile, WithFlippedBits)
{
    for (int variant = 0; variant < 70 && !HasFailure(); ++variant) {
        SCOPED_TRACE(variant);
        std::string bytes = sample;
        for (std::size_t flips = 1 + Below(6); flips > 0;)
            if (char& byte = bytes[Below(bytes.size())]; byte != 0) {
                byte ^= static_cast<char>(1 << Below(8));
                --flips;
            }
        WriteTesterFile(bytes);
        ExpectMessageOrCleanImport();
    }
}

TEST_F(DamagedFile, CutShort)
{
    for (std::size_t length = 0; length < sample.size() && !HasFailure(); length += 1 + Below(sample.size() / 20)) {
        SCOPED_TRACE(length);
        WriteTesterFile(sample.substr(0, length));
        ExpectMessageOrCleanImport();
    }
}

TEST_F(DamagedFile, WithWrongTypesAndOddTexts)
{
    constexpr const char* kValues[] = {
        "NULL",
        "''",
        "-1",
        "2147483647",
        "-9223372036854775808",
        "1e308",
        "9e999",
        "'9999-12-31 23:59:59.999'",
        "'0001-01-01'",
        "'2023-02-29 25:61'",
        "'-1e99999 k'",
        "x'00FFFE80C0ED00'",
        "'a' || char(0, 13, 10, 0xD800, 0x1F50C, 0xFFFF)",
        "'%s%n%1 '' \" ; -- :pIDNumber [x:]'",
        "printf('%.200000c', '9')",
        "printf('%.50000c', char(0x416))",
    };
    static constexpr char kAllTables[] = "tblCustomer tblIDNumbers tblResultsHeader tblResults";
    // An unreadable number or date ends the import early, so each kind of column gets a turn of its own.
    constexpr std::pair<const char*, const char*> kTargets[] = {
        {kAllTables, "type LIKE 'VARCHAR%' AND name NOT LIKE '%Number'"},
        {kAllTables, "name IN ('CustomerNumber', 'IDNumber', 'TestNumber')"},
        {"tblIDNumbers", "name IN ('TestInterval', 'Status')"},
        {"tblResultsHeader", "name = 'TestDate'"},
        {"tblCustomer", "type NOT LIKE 'VARCHAR%'"},
        {"tblResults", "type NOT LIKE 'VARCHAR%' AND name <> 'TestNumber'"},
    };
    const std::string sound = ReadFileBytes(testerFile);
    for (const std::string value : kValues) {
        for (const auto& [tables, columns] : kTargets) {
            SCOPED_TRACE(value + " in " + tables + " where " + columns);
            WriteTesterFile(sound);
            SetColumns(tables, columns, value);
            ExpectMessageOrCleanImport();
        }
    }
}

} // namespace
