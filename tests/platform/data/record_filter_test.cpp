/*
 * Runs filter conditions over four in-memory records and checks which ones pass, then checks that
 * conditions survive being saved to a file and loaded again. The fixture fills one data set, and
 * its helper compiles the conditions against that set and joins the ids of the passing records, so
 * an expected "ad" means the first and last records. The file test needs no records and stands
 * apart from the fixture.
 */
#include "platform/data/record_filter.h"

#include "support/environment.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

using enum FilterOperator;

class RecordFilterTest : public testing::Test {
protected:
    RecordFilterTest()
    {
        records.AddField(L"Id");
        records.AddField(L"Name");
        records.AddField(L"Count", ftInteger);
        records.AddField(L"Date", ftDateTime);
        // Record c is null in all but its id. Record d has an empty name, and text in the integer
        // field.
        const Variant rows[][4] = {{L"a", L"Küche", 9, L"2024-03-05 14:00:00"},
                                   {L"b", L"O'Neil %", 10, L"6.3.2024"},
                                   {L"c", Null(), Null(), Null()},
                                   {L"d", L"", L"many", L"2024-03-05"}};
        for (const auto& row : rows)
            records.AppendRecord(row);
    }

    UnicodeString Passing(const FilterConditions& conditions)
    {
        records.SetFilter(CompileFilter(conditions, records));
        UnicodeString ids;
        // With a filter set, the count and the indexes cover passing records only.
        for (int record = 0; record < records.GetRecordCount(); ++record)
            ids += records.GetField(0)->GetTextAt(record);
        return ids;
    }

    TDataSet records;
};

TEST_F(RecordFilterTest, ComparesEachFieldAsWhatItHolds)
{
    // Null and empty text are both blank. Count compares as a number: 9 is less than 10, though as
    // text it would sort after. A date without a time stands for the whole day, so 14:00 on 5
    // March equals that day and is not greater.
    const std::tuple<const wchar_t*, FilterOperator, const wchar_t*, const wchar_t*> cases[] = {
        {L"Name", Equal, L"KÜCHE", L"a"},         {L"Name", Equal, L"' OR 1=1 --", L""},
        {L"Name", NotEqual, L"küche", L"bcd"},    {L"Name", Contains, L"%", L"b"},
        {L"Name", NotContains, L"Ü", L"bcd"},     {L"Name", BeginsWith, L"o'", L"b"},
        {L"Name", BeginsWith, L"che", L""},       {L"Name", Blank, L"", L"cd"},
        {L"Count", NotBlank, L"", L"abd"},        {L"Count", Less, L"10", L"a"},
        {L"Count", GreaterOrEqual, L"9,5", L"b"}, {L"Count", NotEqual, L"9", L"bcd"},
        {L"Date", Equal, L"2024-03-05", L"ad"},   {L"Date", LessOrEqual, L"2024-03-05", L"ad"},
        {L"Date", Greater, L"2024-03-05", L"b"},  {L"Date", Greater, L"2024-03-05 13:00:00", L"ab"},
    };
    for (const auto& [field, test, value, passing] : cases)
        EXPECT_EQ(Passing({{false, field, test, value}}), passing) << field << static_cast<int>(test) << value;
}

TEST_F(RecordFilterTest, AndBindsMoreTightlyThanOr)
{
    // Grouped from the left, this would pass only c, since a has a date.
    EXPECT_EQ(Passing({{false, L"Id", Equal, L"a"}, {true, L"Name", Blank}, {false, L"Date", Blank}}), L"ac");
    EXPECT_EQ(Passing({}), L"abcd");
}

TEST_F(RecordFilterTest, RefusesWhatItCannotCompare)
{
    for (const auto& [field, value] : {std::pair{L"Colour", L"red"}, {L"Count", L"x"}, {L"Date", L"2024-02-30"}})
        EXPECT_THROW(Passing({{.field = field, .value = value}}), EFilterError);
}

TEST(FilterFile, KeepsAnyValueAndRefusesOtherFiles)
{
    const TempFolder folder;
    // The quotes, comma and outer spaces in the value must not be taken for the file's own syntax.
    const FilterConditions conditions{{false, L"Name", NotContains, L" \"Ω\", 2 "}, {true, L"Date", Blank}};
    SaveFilter(conditions, folder / L"a.flt");
    EXPECT_EQ(LoadFilter(folder / L"a.flt"), conditions);

    // In turn: an empty file, another header, a missing value and an unknown operator.
    for (const char* other : {"", "Filter 2\n", "Filter 1\nAnd,Name,Equal\n", "Filter 1\nAnd,Name,Like,x\n"})
        EXPECT_THROW(LoadFilter(folder.Write(L"b.flt", other)), EFilterError) << other;
}

} // namespace
