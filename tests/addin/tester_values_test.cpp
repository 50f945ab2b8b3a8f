/*
 * Pins down how texts from the tester become typed values: measurements, codes, dates, tags, the
 * filter for result rows and the hazard class of a test interval. Most tests run a table of inputs
 * through one conversion. The filter is run on a real SQLite table, because its effect depends on
 * how the database compares texts and empty values.
 */
#include "addin/tester_values.h"

#include "addin/add_in_fixture.h"
#include "platform/data/database.h"

using namespace CVAPP;

namespace {

TEST(TesterValues, AMeasuredValueKeepsEveryDigitAndItsWholeUnit)
{
    const struct {
        const wchar_t *text, *prefix;
        double value;
        const wchar_t* unit;
        // Follows the value unless a case names it. Only "-0.5 V" does: a leading minus becomes
        // the prefix and the value stays 0.5, so the sign returns only through SignedValue. In ">
        // -5 V" the prefix is already taken, and the minus stays in the value.
        double signedValue = value;
    } cases[] = {
        {L"12", L"", 12, L""},
        {L" 0,25 mA ", L"", 0.25, L"mA"},
        {L".5 mA", L"", 0.5, L"mA"},
        {L"1.5mm2", L"", 1.5, L"mm2"},
        {L"1.250,5 W", L"", 1250.5, L"W"},
        {L"0.5, stable", L"", 0.5, L"stable"},
        {L"< 0.30 MΩ", L"<", 0.3, L"MΩ"},
        {L">= 1.0 MΩ", L">", 1, L"MΩ"},
        {L"-0.5 V", L"-", 0.5, L"V", -0.5},
        {L"> -5 V", L">", -5, L"V"},
        {L"OK", L"O", 0, L"K"},
        // Numbers of any length, on either side of the room that a short one gets.
        {L"00000000000000000000000000000"
         L"1.5 A",
         L"", 1.5, L"A"},
        {L"0.000.000.000.000.000.000.000.000.000.000.000,75 A", L"", 0.75, L"A"},
        {L"< 1.000.000.000.000.000.000.000.000.000.000,0 Ω", L"<", 1e30, L"Ω"},
        {L"", L"", 0, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const CValue parsed = ParseMeasuredValue(c.text);
        EXPECT_EQ(parsed.Prefix, c.prefix);
        // Compared without tolerance, so the parser must arrive at the very double that the
        // compiler makes of the literal.
        EXPECT_EQ(parsed.Value, c.value);
        EXPECT_EQ(parsed.Unit, c.unit);
        EXPECT_EQ(parsed.SignedValue(), c.signedValue);
    }
}

TEST(TesterValues, CodesAreReadByTheirRulesAndWrittenInTheirNormalForm)
{
    // Each case reads a text and then writes the number back, which need not restore the text:
    // "III" without "SK" is read as 2 and written as "SK II". Unknown texts give 0 for protection
    // classes and applied parts, but -1 for RCD types and power units, where 0 can be a real entry
    // such as type A.
    const struct {
        int (*read)(const UnicodeString&);
        UnicodeString (*write)(int);
        const wchar_t* text;
        int number;
        const wchar_t* normal;
    } cases[] = {
        {ProtectionClassFromText, ProtectionClassText, L"SKIII", 3, L"SK III"},
        {ProtectionClassFromText, ProtectionClassText, L"III", 2, L"SK II"},
        {ProtectionClassFromText, ProtectionClassText, L"I", 1, L"SK I"},
        {ProtectionClassFromText, ProtectionClassText, L"sk ii", 0, L""},
        {RcdTypeFromText, RcdTypeText, L"b/a", 0, L"A"},
        {RcdTypeFromText, RcdTypeText, L"B+", 2, L"B"},
        {RcdTypeFromText, RcdTypeText, L"F", -1, L""},
        {AppliedPartTypeFromText, AppliedPartTypeText, L"CF", 3, L"CF"},
        {AppliedPartTypeFromText, AppliedPartTypeText, L"bf", 0, L""},
        {PowerUnitFromText, PowerUnitText, L"kVA", 4, L"KVA"},
        {PowerUnitFromText, PowerUnitText, L"W ", -1, L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.read(c.text), c.number) << c.text;
        EXPECT_EQ(c.write(c.number), c.normal);
    }
}

TEST(TesterValues, DatesKeepTheirSecondsAndTagsGiveTheirValue)
{
    // A global time format without seconds, which must not make the parser drop the 9 seconds
    // below.
    FormatSettings.LongTimeFormat = L"hh:nn";
    EXPECT_EQ(ParseTesterDateTime(L"05.03.2021 14:07:09"), EncodeDateTime(2021, 3, 5, 14, 7, 9, 0));
    EXPECT_EQ(ParseTesterDateTime(L"05.03.2021"), EncodeDate(2021, 3, 5));
    EXPECT_THROW(ParseTesterDateTime(L"5.3.2021"), EConvertError);

    EXPECT_EQ(TextAfterBracketedTag(L"[Serial]: AB-12"), L" AB-12");
    // With the colon inside the brackets the value runs from the first colon to the bracket, so
    // later colons belong to it. Without an opening bracket there is no tag and no value.
    EXPECT_EQ(TextAfterBracketedTag(L"[Wiring:a:b]"), L"a:b");
    EXPECT_EQ(TextAfterBracketedTag(L"Wiring:a]"), L"");
}

TEST(TesterValues, TheResultsFilterTakesEachKeyAsItIsAndNothingForAnyValue)
{
    const TempFolder folder;
    TUniConnection connection;
    connection.SetProviderName(L"SQLite");
    connection.SetSpecificOption(L"ClientLibrary", StageFolder() + L"AddIns\\Quillon\\sqlite3.dll");
    connection.SetDatabase(folder.Write(L"a.sqlite3", ""));
    connection.ExecSQL(L"CREATE TABLE tblResults (CustomerNumber TEXT, IDNumber TEXT, TestNumber INTEGER)");
    // The rows get the rowids 1 to 8 in this order, and the expectations below name them. The
    // first four differ in one key each, by a wildcard character or by case. The next three hold
    // 0, NULL and an empty text as test number.
    connection.ExecSQL(L"INSERT INTO tblResults VALUES ('K_1', 'a%', 1), ('KX1', 'a%', 1), ('k_1', 'a%', 1),"
                       L"('K_1', 'ab', 1), ('', 'E', 0), (NULL, 'E', NULL), ('', 'E', ''), ('', 'E', -3)");
    TUniQuery query;
    query.SetConnection(&connection);
    const auto rows = [&](const UnicodeString& customer, const UnicodeString& id, int test) {
        const CWhereClause filter = BuildWhereClause(customer, id, test);
        query.GetSQL()->SetText(L"SELECT group_concat(rowid) FROM tblResults" + filter.Text);
        for (const auto& [name, value] : filter.Parameters)
            query.SetParam(name, value);
        query.Execute();
        return query.GetField(0)->GetAsString();
    };
    // Row 2 would join in if the underscore were a wildcard, row 4 if the percent sign were, and
    // row 3 if case were ignored.
    EXPECT_EQ(rows(L"K_1", L"a%", 1), L"1");
    EXPECT_EQ(rows(L"k_1", L"A%", 1), L"");
    // Test number 0 and an empty customer stand for a missing value, so NULL and empty text match
    // as well, but -3 remains a number of its own.
    EXPECT_EQ(rows({}, L"E", 0), L"5,6,7");
    EXPECT_EQ(rows({}, L"E", -3), L"8");
    // Rows without a key are no test's own.
    EXPECT_TRUE(BuildWhereClause({}, {}, 0).Text.IsEmpty());
}

TEST_F(AddInTest, AnIntervalBelongsToTheHighestClassThatItReaches)
{
    for (const auto& [months, hazardClass] : {std::pair{-1, 0}, {0, 0}, {2, 1}, {12, 4}, {59, 6}, {100, 7}})
        EXPECT_EQ(HazardClassOfInterval(months), hazardClass) << months;
    // Raising the limit of class 4 to 13 months puts 12 months below it, so the interval falls
    // back to class 3. The limits therefore come from the settings and not from fixed numbers.
    settingsFile.WriteInteger(L"SPECIFIC", L"Test interval for HC 4", 13);
    EXPECT_EQ(HazardClassOfInterval(12), 3);
}

} // namespace
