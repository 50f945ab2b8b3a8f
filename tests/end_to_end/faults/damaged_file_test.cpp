#include "end_to_end/faults/fault_fixture.h"

#include <chrono>
#include <functional>
#include <random>

namespace {

/// Each variant ends in a message or in an import without complaint, and the user's file stays as it is.
class DamagedFile : public FaultTest {
protected:
    explicit DamagedFile(const UnicodeString& language = L"English") : FaultTest(language) { RememberRecords(); }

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

    /// The file as `script` changes it is refused with one message, which names what is wrong, nothing is stored, and
    /// the user's file stays as it is. Returns how long the import took.
    std::chrono::steady_clock::duration ExpectRefused(std::string_view file, const std::string& script,
                                                      const wchar_t* message)
    {
        SCOPED_TRACE(script);
        WriteTesterFile(file);
        DevHost::Connection(testerFile).ExecuteScript(script);
        return ExpectRefusedWith(Says(message));
    }

    /// The tester file as it is now.
    template <typename Matcher>
    std::chrono::steady_clock::duration ExpectRefusedWith(const Matcher& message)
    {
        RestoreRecords();
        const std::string before = Records();
        const std::string bytes = ReadFileBytes(testerFile);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(MakeUser().Import(testerFile));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(message));
        EXPECT_TRUE(Records() == before);
        EXPECT_TRUE(ReadFileBytes(testerFile) == bytes);
        ExpectNothingLeftOpen();
        return took;
    }

    /// The same for the sample.
    void ExpectRefused(const std::string& script, const wchar_t* message) { ExpectRefused(sample, script, message); }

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
        // Wherever SQLite meets the damage, the add-in names it in its own words.
        EXPECT_THAT(messages, testing::Each(testing::Not(testing::AnyOf(Says(L"malformed"), Says(L"not a database")))));
        const std::string reports = Select("SELECT count(*) FROM TestReport");
        if (reports != "0") {
            EXPECT_THAT(messages, testing::Contains(Says(L"imported: " + UnicodeString(reports))));
        } else if (!clean) {
            EXPECT_TRUE(Records() == before);
        }
        EXPECT_EQ(Select("SELECT count(DISTINCT REPORT_ID) FROM TestReportItem JOIN TestRslt USING (ITEM_ID)"),
                  reports);
    }

    /// Each step of each report, with the device and the test that it belongs to.
    std::string Steps()
    {
        return Select("SELECT DEV_ID, TEST_DATE, FINAL_RSLT, WS_DSCR, RSLT_VALUE, TEST_RSLT FROM TestReport"
                      " JOIN TestReportItem USING (REPORT_ID) JOIN TestRslt USING (ITEM_ID)"
                      " ORDER BY REPORT_ID, ITEM_ID, RSLT_ID");
    }

    const std::string sample = ReadFileBytes(StageFolder() + L"Samples\\sample.sqlite3");

private:
    std::mt19937 fChance{1};
};

/// A big-endian number of the file's format.
std::size_t BigEndian(std::string_view bytes, std::size_t offset, int width)
{
    std::size_t number = 0;
    for (int i = 0; i < width; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

std::size_t PageSize(std::string_view bytes)
{
    return BigEndian(bytes, 16, 2) == 1 ? 65536 : BigEndian(bytes, 16, 2);
}

/// The offset of the first leaf page of a table's or an index's tree. It is not the schema's, so its pages have no file
/// header before them.
std::size_t FirstLeafOf(const std::string& bytes, const UnicodeString& file, const std::string& tree)
{
    std::size_t page = DevHost::ToInteger(
        DevHost::Connection(file).SelectValue("SELECT rootpage FROM sqlite_schema WHERE name = ?", {tree}));
    for (;;) {
        const std::size_t offset = (page - 1) * PageSize(bytes);
        if (bytes.at(offset) == 0x0D || bytes.at(offset) == 0x0A)
            return offset;
        EXPECT_TRUE(bytes.at(offset) == 0x05 || bytes.at(offset) == 0x02) << tree << " page " << page;
        page = BigEndian(bytes, offset + BigEndian(bytes, offset + 12, 2), 4); // The left child of the first cell.
    }
}

// Damage that SQLite reads past without an error: each kind loses or garbles rows of a leaf page.

/// The count of cells loses a bit, so the last rows of the page are not read, and what remains still reads as sound.
void DropCellsFromCount(std::string& bytes, std::size_t leaf)
{
    const std::size_t count = BigEndian(bytes, leaf + 3, 2);
    const std::size_t fewer = count & (count - 1);
    bytes[leaf + 3] = static_cast<char>(fewer >> 8);
    bytes[leaf + 4] = static_cast<char>(fewer);
}

void ZeroBytesOfFirstCell(std::string& bytes, std::size_t leaf)
{
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(leaf + BigEndian(bytes, leaf + 8, 2)), 64, '\0');
}

void ZeroCellPointers(std::string& bytes, std::size_t leaf)
{
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(leaf + 8), 2 * BigEndian(bytes, leaf + 3, 2), '\0');
}

TEST_F(DamagedFile, IsRefusedWhenItsPagesAreDamaged)
{
    constexpr std::pair<const char*, void (*)(std::string&, std::size_t)> kDamages[] = {
        {"tblCustomer", DropCellsFromCount},        {"tblCustomer", ZeroBytesOfFirstCell},
        {"tblIDNumbers", DropCellsFromCount},       {"tblIDNumbers", ZeroBytesOfFirstCell},
        {"tblIDNumbers", ZeroCellPointers},         {"tblResultsHeader", DropCellsFromCount},
        {"tblResultsHeader", ZeroBytesOfFirstCell}, {"tblResults", DropCellsFromCount},
        {"tblResults", ZeroBytesOfFirstCell},       {"tblResults", ZeroCellPointers},
    };
    const std::string before = Records();
    for (int index = 0; const auto& [table, damage] : kDamages) {
        SCOPED_TRACE(std::string(table) + ", damage " + std::to_string(index++));
        std::string bytes = sample;
        damage(bytes, FirstLeafOf(bytes, StageFolder() + L"Samples\\sample.sqlite3", table));
        WriteTesterFile(bytes);
        EXPECT_FALSE(MakeUser().Import(testerFile));
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(Says(L"The tester file is damaged")));
        EXPECT_TRUE(Records() == before);
        ExpectNothingLeftOpen();
    }
}

/// Wherever SQLite meets the damage, the user reads the add-in's words for it, in the user's language.
class DamagedFileInLanguage : public DamagedFile,
                              public testing::WithParamInterface<std::pair<const wchar_t*, const wchar_t*>> {
protected:
    DamagedFileInLanguage() : DamagedFile(GetParam().first) {}
};

INSTANTIATE_TEST_SUITE_P(
    , DamagedFileInLanguage,
    testing::Values(std::pair(L"English",
                              L"error: The database cannot be read. Nothing was imported. The tester file is"
                              " damaged: parts of it do not fit together. Its data could be incomplete or"
                              " wrong."),
                    std::pair(L"German", L"error: Die Datenbank kann nicht gelesen werden. Es wurde nichts importiert."
                                         " Die Datei der Pr\u00FCf-App ist besch\u00E4digt: Teile davon passen nicht"
                                         " zusammen. Ihre Daten k\u00F6nnten unvollst\u00E4ndig oder falsch sein.")),
    [](const auto& info) { return std::string(UTF8String(info.param.first).c_str()); });

TEST_P(DamagedFileInLanguage, IsRefusedAsDamagedWhereverSQLiteMeetsTheDamage)
{
    const std::size_t pageSize = PageSize(sample);
    const auto withNumber = [](std::string bytes, std::size_t offset, std::size_t number) {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<char>(number >> (24 - 8 * i));
        return bytes;
    };
    const auto withPageCount = [&](const std::string& bytes, std::size_t count) {
        return withNumber(bytes, 28, count);
    };
    const auto swapped = [&](std::size_t first, std::size_t second) {
        std::string bytes = sample;
        std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>((first - 1) * pageSize),
                         bytes.begin() + static_cast<std::ptrdiff_t>(first * pageSize),
                         bytes.begin() + static_cast<std::ptrdiff_t>((second - 1) * pageSize));
        return bytes;
    };
    const auto changed = [&](const std::string& script) {
        WriteTesterFile(sample);
        Tester(script);
        return ReadFileBytes(testerFile);
    };
    std::string schemaFlipped = sample;
    schemaFlipped[schemaFlipped.find("CREATE TABLE") + 11] ^= 1;
    // Dropping the index meets the damage, while the file still has a column that it computes.
    std::string indexDamaged = changed("CREATE INDEX ResultKey ON tblResults (CustomerNumber, IDNumber, TestNumber);"
                                       " ALTER TABLE tblResults ADD COLUMN Padding GENERATED ALWAYS AS (1) VIRTUAL");
    std::fill_n(indexDamaged.begin() + static_cast<std::ptrdiff_t>(FirstLeafOf(indexDamaged, testerFile, "ResultKey")),
                12, '\0');
    // A column that the file computes, which a constraint keeps, would refuse the file too.
    std::string keptAndDamaged = changed("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql ="
                                         " substr(sql, 1, length(sql) - 1) || ', Cost INTEGER GENERATED ALWAYS AS (1)"
                                         " VIRTUAL, CHECK (Cost > 0))' WHERE name = 'tblResultsHeader'");
    const std::string kept = keptAndDamaged;
    DropCellsFromCount(keptAndDamaged, FirstLeafOf(keptAndDamaged, testerFile, "tblCustomer"));
    // A known column that the file computes refuses it, but the check reads the column's table and every page first.
    const std::string computesRemark = changed("ALTER TABLE tblIDNumbers RENAME COLUMN Remark TO Note;"
                                               " ALTER TABLE tblIDNumbers ADD COLUMN Remark VARCHAR2(100)"
                                               " GENERATED ALWAYS AS (Note) VIRTUAL");
    std::string remarkDamaged = computesRemark;
    DropCellsFromCount(remarkDamaged, FirstLeafOf(remarkDamaged, testerFile, "tblIDNumbers"));
    const std::pair<const char*, std::string> kFiles[] = {
        {"cut short", sample.substr(0, 5 * pageSize + 100)},
        {"too few pages in its header", withPageCount(sample, 3)},
        {"too many pages in its header", withPageCount(sample, sample.size() / pageSize + 1)},
        {"a bit flipped in its schema", schemaFlipped},
        {"its first two pages swapped", swapped(1, 2)},
        {"two pages of a table swapped", swapped(7, 8)},
        {"a table's tree on a page that is none",
         changed("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = 99 WHERE name = 'tblIDNumbers'")},
        {"no database", std::string(2 * pageSize, 'x')},
        {"an index damaged", indexDamaged},
        {"a table damaged beside a column that stays computed", keptAndDamaged},
        {"its free pages miscounted beside a column that stays computed", withNumber(kept, 36, 1)},
        {"a table damaged that computes a known column", remarkDamaged},
        {"a page that no table uses, beside a known column that is computed",
         withPageCount(computesRemark + std::string(pageSize, '\0'), computesRemark.size() / pageSize + 1)},
    };
    for (const auto& [name, bytes] : kFiles) {
        SCOPED_TRACE(name);
        WriteTesterFile(bytes);
        ExpectRefusedWith(GetParam().second);
    }

    // As the user sees it.
    WriteTesterFile(kFiles[0].second);
    ExpectPath();
    ExpectDialog([&](Dialog& dialog) {
        SaveScreenshot(dialog.form, UnicodeString(L"damaged_file_") + GetParam().first);
        dialog.result = mrOk;
    });
    host.RunCommand(204);
}

/// Each file is refused before anything is read, with one message that names what is wrong.
TEST_F(DamagedFile, IsRefusedWhenItLacksWhatTheImportStores)
{
    constexpr std::pair<const char*, const wchar_t*> kChanges[] = {
        {"ALTER TABLE tblResults RENAME COLUMN Result TO Resulu", L"tblResults lacks the column Result"},
        {"ALTER TABLE tblResults DROP COLUMN OK", L"tblResults lacks the column OK"},
        {"ALTER TABLE tblResults DROP COLUMN FunctionName", L"tblResults lacks the column FunctionName"},
        {"ALTER TABLE tblResultsHeader DROP COLUMN TestResult", L"tblResultsHeader lacks the column TestResult"},
        {"ALTER TABLE tblIDNumbers RENAME COLUMN CustomerNumber TO Customer",
         L"tblIDNumbers lacks the column CustomerNumber"},
        // A customer is found by its name: without it, all of them would be one.
        {"ALTER TABLE tblCustomer DROP COLUMN Name", L"tblCustomer lacks the column Name"},
        {"ALTER TABLE tblCustomer RENAME TO Customers; CREATE VIEW tblCustomer AS WITH RECURSIVE Counter(n) AS"
         " (SELECT 1 UNION ALL SELECT n + 1 FROM Counter) SELECT Customers.* FROM Counter, Customers",
         L"table tblCustomer is missing"},
        {"ALTER TABLE tblResults RENAME TO Steps; CREATE VIEW tblResults AS SELECT * FROM Steps",
         L"table tblResults is missing"},
        {"DROP TABLE tblCompany; CREATE VIEW tblCompany AS SELECT 1 AS Serial", L"table tblCompany is missing"},
    };
    for (const auto& [script, message] : kChanges)
        ExpectRefused(script, message);
}

/// The structure check would compute such a column for every row, each in one call of the file's expression, which
/// neither SQLite nor the user's Cancel can stop. The file is refused before any of it is computed.
TEST_F(DamagedFile, IsRefusedAtOnceWhenItComputesAColumnThatCannotBeDropped)
{
    const std::string file = ReadFileBytes(testerFile);
    static constexpr char kResultColumns[] =
        "ProcedureName VARCHAR2(50), CustomerNumber VARCHAR2(50), IDNumber VARCHAR2(50), TestNumber INTEGER,"
        " ResultNumber INTEGER, ProcedureStepNumber INTEGER, FunctionName VARCHAR2(50), Picture VARCHAR2(50),"
        " Protocol BOOLEAN TRUE, WorstCase BOOLEAN, TestTime INTEGER, Parameter1 VARCHAR2(101),"
        " Parameter2 VARCHAR2(101), Parameter3 VARCHAR2(64), Parameter4 VARCHAR2(64), Min VARCHAR2(30),"
        " Max VARCHAR2(30), First VARCHAR2(30), Expected VARCHAR2(30), Result VARCHAR2(50), OK VARCHAR2(10)";
    // The results without a remark, and `rows` more, each with its TestTime.
    const auto results = [](int rows) {
        return std::string("ALTER TABLE tblResults RENAME TO Written; CREATE TABLE tblResults (") + kResultColumns +
               "); INSERT INTO tblResults (IDNumber, CustomerNumber, TestNumber, FunctionName, Result, OK)"
               " SELECT IDNumber, CustomerNumber, TestNumber, FunctionName, Result, OK FROM Written;"
               " DROP TABLE Written; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
               std::to_string(rows) +
               ") INSERT INTO tblResults (IDNumber, CustomerNumber, TestNumber, TestTime)"
               " SELECT 'X', '9', i, i FROM n;";
    };
    // Declared once the rows are written, which would otherwise compute it for each, and named by a constraint, so
    // that it cannot be dropped.
    const auto computed = [](const std::string& table, const std::string& column, const std::string& constraint) {
        return "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = substr(sql, 1, length(sql) - 1) || ', " +
               column + " GENERATED ALWAYS AS " + constraint + ")' WHERE name = '" + table + "'";
    };
    const std::pair<std::string, const wchar_t*> kFiles[] = {
        // Some milliseconds for each of many rows.
        {results(4000) + computed("tblResults", "Remark VARCHAR2(128)",
                                  "(length(replace(hex(zeroblob(100000 + TestTime)), ''0'', ''ab''))) VIRTUAL,"
                                  " CHECK (Remark > 0)"),
         L"In tblResults, the column Remark is computed"},
        // Beside a table whose name would be taken for the count of findings of a check of the whole file.
        {"CREATE TABLE \"1 more\" (x); " + results(4000) +
             computed("tblResults", "Remark VARCHAR2(128)",
                      "(length(replace(hex(zeroblob(100000 + TestTime)), ''0'', ''ab''))) VIRTUAL,"
                      " CHECK (Remark > 0)"),
         L"In tblResults, the column Remark is computed"},
        // Half a second for each row.
        {results(40) + computed("tblResults", "Remark VARCHAR2(128)",
                                "(length(trim(printf(''%.*c'', 10000 + TestTime, ''a''),"
                                " printf(''%.10000c'', ''b'') || ''a''))) VIRTUAL, CHECK (Remark >= 0)"),
         L"In tblResults, the column Remark is computed"},
        // Ten seconds for each test.
        {computed("tblResultsHeader", "Cost INTEGER NOT NULL",
                  "(length(trim(printf(''%.500000c'', ''a''), printf(''%.10000c'', ''b'') || ''a''))) VIRTUAL,"
                  " CHECK (Cost >= 0)"),
         L"In tblResultsHeader, the column Cost is computed"},
        // Neither typed nor NOT NULL, so that the check would not compute it, and in a table that is not read.
        {computed("tblCompany", "Twice", "(1) VIRTUAL, CHECK (Twice > 0)"),
         L"In tblCompany, the column Twice is computed"},
    };
    for (const auto& [script, message] : kFiles)
        EXPECT_LT(ExpectRefused(file, script, message), std::chrono::seconds(2));
}

/// As an older tester's file: what it lacks is empty, and never what another table holds under that name.
TEST_F(DamagedFile, ImportsInFullWithoutColumnsThatTheKeysAndVerdictsDoNotNeed)
{
    WriteTesterFile(sample);
    DevHost::Connection(testerFile)
        .ExecuteScript(
            "UPDATE tblIDNumbers SET Remark = 'Lead mended';"
            "ALTER TABLE tblCustomer DROP COLUMN Timestamp; ALTER TABLE tblCustomer DROP COLUMN ArchiveDate;"
            "ALTER TABLE tblCustomer DROP COLUMN ArchiveInterval; ALTER TABLE tblIDNumbers DROP COLUMN Status;"
            "ALTER TABLE tblIDNumbers DROP COLUMN Wiring; ALTER TABLE tblIDNumbers DROP COLUMN Hyperlink;"
            "ALTER TABLE tblIDNumbers DROP COLUMN TestInterval; ALTER TABLE tblResults DROP COLUMN Expected;"
            "ALTER TABLE tblResults DROP COLUMN ResultNumber; ALTER TABLE tblResultsHeader DROP COLUMN Remark;"
            "ALTER TABLE tblResultsHeader DROP COLUMN ProcedureName;"
            "ALTER TABLE tblResultsHeader DROP COLUMN LineVoltage; DROP TABLE tblCompany");
    EXPECT_TRUE(MakeUser().Import(testerFile));
    EXPECT_THAT(TakeMessages(), testing::ElementsAre(Says(L"imported: 48")));
    EXPECT_EQ(Select("SELECT count(*), count(NULLIF(MEMO, '')), count(NULLIF(TEST_SPEC_NAME, '')) FROM TestReport"),
              "48|0|0");
    EXPECT_EQ(Select("SELECT count(*) FROM TestRslt"), "288");
}

/// Each file is read by the columns that it has, whatever the file that was imported before it had.
TEST_F(DamagedFile, ReadsTheColumnsOfEachFileWhateverTheFileBeforeIt)
{
    const auto numberedSteps = [&](const std::string& script) {
        RestoreRecords();
        WriteTesterFile(sample);
        if (!script.empty())
            DevHost::Connection(testerFile).ExecuteScript(script);
        EXPECT_TRUE(MakeUser().Import(testerFile));
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(Says(L"imported: 48")));
        return Select("SELECT count(*), count(NULLIF(ITEM_NO, 0)) FROM TestRslt");
    };
    const std::string withoutNumbers = "ALTER TABLE tblResults DROP COLUMN ResultNumber";
    EXPECT_EQ(numberedSteps(withoutNumbers), "288|0");
    EXPECT_EQ(numberedSteps(""), "288|288");
    EXPECT_EQ(numberedSteps(withoutNumbers), "288|0");
}

/// SQLite reads a table through any index that fits, and an index that disagrees with its table gives other rows.
TEST_F(DamagedFile, IsImportedAsItsTablesSayWhateverItsIndexesHold)
{
    // Indexes of this kind are made from the table's rows, and then declared to be of another.
    const auto declare = [](const std::string& index, const std::string& declared) {
        return index + "; PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = '" + declared +
               "' WHERE type = 'index' AND sql LIKE 'CREATE INDEX ResultKey %'; PRAGMA writable_schema = OFF";
    };
    static constexpr char kResultKey[] = "CREATE INDEX ResultKey ON tblResults (CustomerNumber, IDNumber, TestNumber)";
    WriteTesterFile(sample);
    // The index of a constraint cannot be dropped.
    const std::string customers = std::get<std::string>(
        DevHost::Connection(testerFile).SelectValue("SELECT sql FROM sqlite_schema WHERE name = 'tblCustomer'"));
    const std::string kVariants[] = {
        std::string(kResultKey) +
            "; CREATE UNIQUE INDEX TestKey ON tblResultsHeader (CustomerNumber, IDNumber, TestNumber);"
            " CREATE INDEX DeviceKey ON tblIDNumbers (IDNumber, CustomerNumber);"
            " ALTER TABLE tblCustomer RENAME TO Customers;" +
            customers.substr(0, customers.rfind(')')) +
            ", UNIQUE (CustomerNumber)); INSERT INTO tblCustomer SELECT * FROM Customers; DROP TABLE Customers",
        // It lacks the entry of one step.
        declare(std::string(kResultKey) + " WHERE rowid <> 5", kResultKey),
        // It gives the steps of one device's first test to its second.
        declare("CREATE INDEX ResultKey ON tblResults (CustomerNumber, IDNumber, CASE WHEN IDNumber = 'G-0001' AND"
                " CustomerNumber = '1001' AND TestNumber = 1 THEN 2 ELSE TestNumber END)",
                kResultKey),
    };
    ASSERT_TRUE(MakeUser().Import(testerFile));
    TakeMessages();
    const std::string steps = Steps();
    ASSERT_EQ(Select("SELECT count(*) FROM TestRslt"), "288");
    for (const std::string& script : kVariants) {
        SCOPED_TRACE(script);
        RestoreRecords();
        WriteTesterFile(sample);
        DevHost::Connection(testerFile).ExecuteScript(script);
        EXPECT_TRUE(MakeUser().Import(testerFile));
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(Says(L"imported: 48")));
        EXPECT_TRUE(Steps() == steps);
        ExpectNothingLeftOpen();
    }
}

/// Dropping an index frees its pages, and so reads them before the structure check does.
TEST_F(DamagedFile, IsRefusedOrImportedAsItsTablesSayWhenItsIndexPagesAreDamaged)
{
    ASSERT_EQ(BigEndian(sample, 36, 4), 0u); // No free pages: those of the new indexes follow the sample's.
    const std::size_t pageSize = PageSize(sample);
    WriteTesterFile(sample);
    DevHost::Connection(testerFile)
        .ExecuteScript("CREATE INDEX ResultKey ON tblResults (CustomerNumber, IDNumber, TestNumber, FunctionName,"
                       " Parameter1, Result); CREATE INDEX TestKey ON tblResultsHeader (CustomerNumber, IDNumber)");
    const std::string indexed = ReadFileBytes(testerFile);
    ASSERT_TRUE(MakeUser().Import(testerFile));
    TakeMessages();
    const std::string steps = Steps();

    using Damage = std::function<void(std::string&, std::size_t)>;
    const Damage kDamages[] = {
        [](std::string& bytes, std::size_t page) { std::fill_n(bytes.begin() + page, 12, '\0'); },
        [](std::string& bytes, std::size_t page) { ZeroCellPointers(bytes, page); },
        // The cells, which fill the page from its end.
        [&](std::string& bytes, std::size_t page) { std::fill_n(bytes.begin() + page + pageSize / 2, 64, '\0'); },
    };
    int refused = 0;
    for (std::size_t page = sample.size(); page < indexed.size(); page += pageSize) {
        for (int index = 0; const Damage& damage : kDamages) {
            SCOPED_TRACE("page " + std::to_string(page / pageSize + 1) + ", damage " + std::to_string(index++));
            std::string bytes = indexed;
            damage(bytes, page);
            WriteTesterFile(bytes);
            RestoreRecords();
            const std::string before = Records();
            const bool imported = MakeUser().Import(testerFile);
            if (imported) {
                EXPECT_THAT(TakeMessages(), testing::ElementsAre(Says(L"imported: 48")));
                EXPECT_TRUE(Steps() == steps);
            } else {
                ++refused;
                EXPECT_THAT(TakeMessages(), testing::ElementsAre(Says(L"The tester file is damaged")));
                EXPECT_TRUE(Records() == before);
            }
            EXPECT_TRUE(ReadFileBytes(testerFile) == bytes);
            ExpectNothingLeftOpen();
        }
    }
    EXPECT_GT(refused, 0);
}

/// A known column that the file declares as computed. A stored one holds its value in the row, and is read as SQLite
/// reads it; a virtual one would be computed by the file's formula for every row, and refuses the file at once.
TEST_F(DamagedFile, ReadsTheKnownColumnsThatItStoresAndIsRefusedForThoseThatItComputes)
{
    // Declared so once the rows are written: each keeps its value, and the formula, which gives none, is not computed.
    const auto stored = [](const std::string& table, const std::string& declared) {
        return "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, '" + declared + "', '" +
               declared + " GENERATED ALWAYS AS (NULL) STORED') WHERE name = '" + table +
               "'; PRAGMA writable_schema = OFF";
    };
    const auto devices = [&] { return Select("SELECT DEV_NO, MEMO FROM Device ORDER BY DEV_NO"); };
    static constexpr char kRemarks[] = "UPDATE tblIDNumbers SET Remark = 'Lead mended at ' || IDNumber;";
    WriteTesterFile(sample);
    Tester(kRemarks);
    ASSERT_TRUE(MakeUser().Import(testerFile));
    const std::vector<UnicodeString> messages = TakeMessages();
    const std::string steps = Steps();
    const std::string remarks = devices();
    ASSERT_THAT(remarks, testing::HasSubstr("G-0001|Lead mended at G-0001"));
    for (const std::string& script :
         {stored("tblIDNumbers", "\"Remark\" VARCHAR2(100)"), stored("tblResults", "\"OK\" VARCHAR2(10)"),
          stored("tblResultsHeader", "\"TestResult\" VARCHAR2(5)")}) {
        SCOPED_TRACE(script);
        RestoreRecords();
        WriteTesterFile(sample);
        Tester(kRemarks + script);
        EXPECT_TRUE(MakeUser().Import(testerFile));
        EXPECT_EQ(TakeMessages(), messages);
        EXPECT_TRUE(Steps() == steps);
        EXPECT_EQ(devices(), remarks);
        ExpectNothingLeftOpen();
    }

    const std::pair<std::string, const wchar_t*> kComputed[] = {
        {"ALTER TABLE tblIDNumbers RENAME COLUMN Remark TO Note; ALTER TABLE tblIDNumbers ADD COLUMN Remark"
         " VARCHAR2(100) GENERATED ALWAYS AS ('Lead mended at ' || IDNumber) VIRTUAL",
         L"In tblIDNumbers, the column Remark is computed"},
        // SQLite finds a column whatever the case of its name.
        {"ALTER TABLE tblIDNumbers DROP COLUMN Remark; ALTER TABLE tblIDNumbers ADD COLUMN remark"
         " GENERATED ALWAYS AS (IDNumber) VIRTUAL",
         L"In tblIDNumbers, the column remark is computed"},
        {"ALTER TABLE tblResults RENAME COLUMN OK TO Verdict;"
         " ALTER TABLE tblResults ADD COLUMN OK VARCHAR2(10) GENERATED ALWAYS AS ('OK') VIRTUAL",
         L"In tblResults, the column OK is computed"},
        {"ALTER TABLE tblResultsHeader RENAME COLUMN TestResult TO Verdict; ALTER TABLE tblResultsHeader ADD COLUMN"
         " TestResult VARCHAR2(5) GENERATED ALWAYS AS (Verdict) VIRTUAL",
         L"In tblResultsHeader, the column TestResult is computed"},
    };
    for (const auto& [script, message] : kComputed)
        ExpectRefused(script, message);
}

/// They are never computed.
TEST_F(DamagedFile, ImportsAtOnceWhateverColumnsAndConstraintsItAdds)
{
    static constexpr char kSlow[] = "length(hex(zeroblob(20000000 + ifnull(TestNumber, 0))))";
    const std::string kScripts[] = {
        std::string("ALTER TABLE tblResults ADD COLUMN Padding TEXT GENERATED ALWAYS AS (") + kSlow +
            ") VIRTUAL;"
            "ALTER TABLE tblResultsHeader ADD COLUMN Padding TEXT GENERATED ALWAYS AS (" +
            kSlow + ") VIRTUAL",
        std::string("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = substr(sql, 1, length(sql) - 1) ||"
                    " ', CHECK (") +
            kSlow + " > 0))' WHERE name = 'tblResults'",
    };
    for (const std::string& script : kScripts) {
        SCOPED_TRACE(script);
        RestoreRecords();
        WriteTesterFile(sample);
        DevHost::Connection(testerFile).ExecuteScript(script);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(MakeUser().Import(testerFile));
        // Computed once for each row, either took half a minute.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(Says(L"imported: 48")));
        EXPECT_EQ(Select("SELECT count(*) FROM TestRslt"), "288");
    }
}

/// The first device of customer 1001, its first test and that test's steps.
constexpr std::pair<const char*, const char*> kFirstTest[] = {
    {"tblIDNumbers", "CustomerNumber = '1001' AND IDNumber = 'G-0001'"},
    {"tblResultsHeader", "CustomerNumber = '1001' AND IDNumber = 'G-0001' AND TestNumber = 1"},
    {"tblResults", "CustomerNumber = '1001' AND IDNumber = 'G-0001' AND TestNumber = 1"},
};

/// A tester file holds its rows as they stand, and only those count: the table's key order, collations, triggers,
/// views and columns of its own steer no read, and cost no time.
TEST_F(DamagedFile, IsImportedAsItsRowsSayWhateverItDeclaresBesideThem)
{
    const std::string results =
        std::get<std::string>(DevHost::Connection(StageFolder() + L"Samples\\sample.sqlite3")
                                  .SelectValue("SELECT sql FROM sqlite_schema WHERE name = 'tblResults'"));
    // Ordered by its key alone, and the key compared by `collation`.
    const auto withoutRowid = [&](const std::string& collation, const std::string& constraints = "") {
        std::string declared = results.substr(0, results.rfind(')')) +
                               ", PRIMARY KEY (CustomerNumber, IDNumber, TestNumber, ResultNumber)" + constraints +
                               ") WITHOUT ROWID";
        const std::string id = "\"IDNumber\" VARCHAR2(50)";
        declared.replace(declared.find(id), id.size(), id + collation);
        return "ALTER TABLE tblResults RENAME TO Steps; " + declared +
               "; INSERT INTO tblResults SELECT * FROM Steps; DROP TABLE Steps";
    };
    // One more device of customer 1001 with a test, whose steps tell themselves apart by their remark.
    const auto another = [](const std::string& id) {
        std::string script;
        for (const auto& [table, test] : kFirstTest)
            script += std::string("CREATE TEMP TABLE Copied AS SELECT * FROM ") + table + " WHERE " + test +
                      "; UPDATE temp.Copied SET IDNumber = '" + id + "'; INSERT INTO " + table +
                      " SELECT * FROM temp.Copied; DROP TABLE temp.Copied;";
        // Numbered apart, as a key with the collation must be.
        return script + "UPDATE tblResults SET Remark = 'Other', ResultNumber = ResultNumber + 100 WHERE IDNumber = '" +
               id + "';";
    };
    // The key of one step changed in its page, which SQLite finds in the place of its old key.
    const auto moveStep = [&] {
        std::string bytes = ReadFileBytes(testerFile);
        for (std::size_t at = bytes.find("Moved"); at != bytes.npos; at = bytes.find("Moved", at + 1))
            bytes.replace(bytes.rfind("G-0004", at), 6, "G-0002");
        WriteTesterFile(bytes);
    };
    // The index of a constraint holds every column of the table, and so SQLite reads it in the table's place even where
    // a read names no index. One step's value is changed in that index alone.
    static constexpr char kCovering[] =
        ", UNIQUE (CustomerNumber, IDNumber, TestNumber, ResultNumber, ProcedureName, ProcedureStepNumber, "
        "FunctionName,"
        " Picture, Remark, Protocol, WorstCase, TestTime, Parameter1, Parameter2, Parameter3, Parameter4, Min, Max,"
        " First, Expected, Result, OK)";
    static constexpr char kValued[] = "UPDATE tblResults SET Result = '0.0917 Ω' WHERE CustomerNumber = '1001'"
                                      " AND IDNumber = 'G-0001' AND TestNumber = 1 AND ResultNumber = 2;";
    const auto changeIndexedValue = [&] {
        std::string bytes = ReadFileBytes(testerFile);
        const std::size_t leaf = FirstLeafOf(bytes, testerFile, "sqlite_autoindex_tblResults_2");
        const std::size_t at = bytes.find("0.0917", leaf);
        ASSERT_LT(at, leaf + PageSize(bytes));
        bytes[at] = '9';
        WriteTesterFile(bytes);
    };
    static constexpr char kMarked[] = "UPDATE tblResults SET Remark = 'Moved' WHERE CustomerNumber = '1001'"
                                      " AND IDNumber = 'G-0004' AND TestNumber = 1 AND ResultNumber = 3;";
    // About a second for each row where SQLite computes it.
    static constexpr char kCostly[] = "ALTER TABLE tblResults ADD COLUMN Padding TEXT GENERATED ALWAYS AS"
                                      " (length(hex(zeroblob(40000000 + ifnull(TestNumber, 0))))) VIRTUAL;";
    struct Variant {
        std::string rows;      // In the sound file and in the odd one.
        std::string soundRows; // In the sound file alone: what the odd one holds in its pages.
        std::string declared;  // In the odd file alone.
        std::function<void()> changePages = [] {};
    };
    const Variant kVariants[] = {
        {"", "", std::string(kCostly) + "CREATE VIEW Paddings AS SELECT Padding FROM tblResults"},
        {"", "",
         std::string(kCostly) + "CREATE TRIGGER Padded AFTER DELETE ON tblResults BEGIN SELECT old.Padding; END"},
        {"", "",
         std::string(kCostly) + "ALTER TABLE tblResults ADD COLUMN Padded TEXT GENERATED ALWAYS AS (Padding) VIRTUAL"},
        {kMarked, "UPDATE tblResults SET IDNumber = 'G-0002' WHERE Remark = 'Moved'", withoutRowid(""), moveStep},
        {another("g-0001"), "", withoutRowid(" COLLATE NOCASE")},
        {another("G-0001 "), "", withoutRowid(" COLLATE RTRIM")},
        {kValued, "", withoutRowid("", kCovering), changeIndexedValue},
        {"", "", "ALTER TABLE tblResults ADD COLUMN \"rowid\" INTEGER; UPDATE tblResults SET \"rowid\" = ResultNumber"},
        {"", "", "ALTER TABLE tblResults ADD COLUMN \"rowid\" INTEGER; UPDATE tblResults SET \"rowid\" = 1000 - oid"},
        {"", "", "ALTER TABLE tblResults ADD COLUMN \"rowid\" INTEGER"},
        {"", "", "CREATE TRIGGER tblResults AFTER INSERT ON tblCompany BEGIN SELECT 1; END"},
    };
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(variant.rows + variant.soundRows + " | " + variant.declared);
        RestoreRecords();
        WriteTesterFile(sample);
        DevHost::Connection(testerFile).ExecuteScript(variant.rows + variant.soundRows);
        ASSERT_TRUE(MakeUser().Import(testerFile));
        const std::vector<UnicodeString> messages = TakeMessages();
        const std::string steps = Steps();

        RestoreRecords();
        WriteTesterFile(sample);
        DevHost::Connection(testerFile).ExecuteScript(variant.rows + variant.declared);
        variant.changePages();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(MakeUser().Import(testerFile));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        EXPECT_EQ(TakeMessages(), messages);
        EXPECT_TRUE(Steps() == steps);
        ExpectNothingLeftOpen();
    }
}

/// A key column that the file declares otherwise than the tester, here without a type and so not compared by the schema
/// check, holds a number and a text that read alike. Both are the one key that the tester's column would hold.
TEST_F(DamagedFile, TakesEachKeyAsTheTestersColumnHoldsIt)
{
    // A test that passed, under the key of the failed test A/1/3.
    Tester("INSERT INTO tblResultsHeader (IDNumber, CustomerNumber, TestNumber, TestDate, TestResult, TestingPerson,"
           " DravimorIDString, TesterSerialNumber) VALUES ('A', '1', 3, '2024-01-04 08:00:00', 'OK', 'Ann', 'T', 'S');"
           "INSERT INTO tblResults (IDNumber, CustomerNumber, TestNumber, FunctionName, Result, OK)"
           " VALUES ('A', '1', 3, 'S3PU', '230 V', 'OK'), ('A', '1', 3, 'S3PI', '0.2 mA', 'OK')");
    const std::string sound = ReadFileBytes(testerFile);
    ASSERT_TRUE(MakeUser().Import(testerFile));
    const std::vector<UnicodeString> messages = TakeMessages();
    ASSERT_THAT(messages, testing::ElementsAre(Says(L"passed over, as their customer, ID and test numbers")));
    const std::string steps = Steps();

    const std::string header = std::get<std::string>(
        DevHost::Connection(testerFile).SelectValue("SELECT sql FROM sqlite_schema WHERE name = 'tblResultsHeader'"));
    struct Variant {
        std::string declared; // As the tester declares the column,
        std::string odd;      // and as the file does.
        std::string column;
        std::string value; // The passed test's key, as that column holds it.
    };
    const Variant kVariants[] = {
        {"\"CustomerNumber\" VARCHAR2(50)", "customerNumber", "customerNumber", "CAST(customerNumber AS INTEGER)"},
        {"\"TestNumber\" INTEGER", "testNumber", "testNumber", "'3'"},
        {"\"TestNumber\" INTEGER", "\"testNumber\" BLOB", "testNumber", "'3'"},
    };
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(variant.odd);
        std::string declared = header;
        declared.replace(declared.find(variant.declared), variant.declared.size(), variant.odd);
        RestoreRecords();
        WriteTesterFile(sound);
        DevHost::Connection(testerFile)
            .ExecuteScript("ALTER TABLE tblResultsHeader RENAME TO Tests; " + declared +
                           "; INSERT INTO tblResultsHeader SELECT * FROM Tests; DROP TABLE Tests;"
                           " UPDATE tblResultsHeader SET " +
                           variant.column + " = " + variant.value + " WHERE TestDate = '2024-01-04 08:00:00'");
        EXPECT_TRUE(MakeUser().Import(testerFile));
        EXPECT_EQ(TakeMessages(), messages);
        EXPECT_EQ(Steps(), steps);
        ExpectNothingLeftOpen();
    }
}

/// Two keys that differ in their bytes are two keys: a file whose keys are not text would have them read alike.
TEST_F(DamagedFile, IsRefusedWhenItsKeysAreNotText)
{
    // Copies the first test under other keys.
    const auto copies = [](const std::string& customer, const std::vector<std::string>& ids) {
        std::string script;
        for (const std::string& id : ids)
            for (const auto& [table, test] : kFirstTest)
                script += std::string("CREATE TEMP TABLE Copied AS SELECT * FROM ") + table + " WHERE " + test +
                          "; UPDATE temp.Copied SET IDNumber = " + id + ", CustomerNumber = " + customer +
                          "; INSERT INTO " + table + " SELECT * FROM temp.Copied; DROP TABLE temp.Copied;";
        return script;
    };
    constexpr const char* kAllTables[] = {"tblCustomer", "tblIDNumbers", "tblResultsHeader", "tblResults"};
    std::string blobCustomers;
    for (const char* table : kAllTables)
        blobCustomers += std::string("UPDATE ") + table +
                         " SET CustomerNumber = CAST(CustomerNumber AS BLOB)"
                         " WHERE CustomerNumber = '1002';";
    const std::pair<std::string, const wchar_t*> kFiles[] = {
        {copies("'1001'", {"CAST(x'472dff3031' AS TEXT)", "CAST(x'472dfe3031' AS TEXT)"}),
         L"tblIDNumbers, the IDNumber \"G-\\xFF01\""},
        // Too long a form of "0": the same character, as a reader that mends it sees.
        {copies("'1001'", {"CAST(x'472dc0b03031' AS TEXT)"}), L"tblIDNumbers, the IDNumber \"G-\\xC0\\xB001\""},
        {blobCustomers, L"tblCustomer, the CustomerNumber \"1002\""},
        {"UPDATE tblResults SET IDNumber = CAST(x'472dff3031' AS TEXT) WHERE IDNumber = 'G-0003' AND TestNumber = 1",
         L"tblResults, the IDNumber \"G-\\xFF01\""},
        {"UPDATE tblResults SET TestNumber = CAST(TestNumber AS BLOB) WHERE IDNumber = 'G-0003'",
         L"tblResults, the TestNumber \"1\""},
        // A test's number is a whole number of 32 bits: read as one, such steps would be of no test.
        {"UPDATE tblResults SET TestNumber = 1.5 WHERE IDNumber = 'G-0003' AND TestNumber = 1",
         L"tblResults, the TestNumber \"1.5\""},
        {"UPDATE tblResults SET TestNumber = 4294967297 WHERE IDNumber = 'G-0003' AND TestNumber = 1",
         L"tblResults, the TestNumber \"4294967297\""},
        {"UPDATE tblResultsHeader SET TestNumber = 1.5 WHERE IDNumber = 'G-0003' AND TestNumber = 1",
         L"tblResultsHeader, the TestNumber \"1.5\""},
    };
    for (const auto& [script, message] : kFiles)
        ExpectRefused(script, message);
}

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
