/*
 * Pins down date arithmetic and the conversions between dates and text, in both directions.
 * Computed dates are mostly compared as text: Iso renders a TDateTime in a fixed format, so a
 * failed row shows a readable date. Where separators or the order of day and month matter, the
 * test puts a locale in force before it calls the converters. Most tests are tables run through
 * one loop, so a new case is usually one more row.
 */
#include "foundation/dates/date_arithmetic.h"
#include "foundation/dates/date_text.h"
#include "foundation/twins.h"
#include "platform/rtl/exceptions.h"

namespace {

constexpr wchar_t kPattern[] = L"yyyy-mm-dd hh:nn:ss.ccc";

// Invariant settings keep the result independent of the locale a test has in force. The default
// format stops at minutes, so a difference in seconds or milliseconds goes unnoticed unless a
// caller passes a longer format.
UnicodeString Iso(TDateTime value, const wchar_t* format = L"yyyy-mm-dd hh:nn")
{
    return FormatDateTime(format, value, TFormatSettings::Invariant());
}

TEST(DateArithmetic, StepsByCalendarUnits)
{
    const TDateTime start = EncodeDateTime(2024, 2, 29, 10, 30, 0, 0);
    // Unit numbers 1 to 6 step by years, months, weeks, days, hours and minutes; 0 and 7 lie
    // outside and leave the date as it is. Starting on a leap day shows the clamping: one year on
    // gives 28 February 2025, four years on gives the 29th again.
    const std::tuple<int, int, const wchar_t*> cases[] = {
        {1, 1, L"2025-02-28 10:30"},  {1, 4, L"2028-02-29 10:30"}, {2, -3, L"2023-11-29 10:30"},
        {3, 2, L"2024-03-14 10:30"},  {4, 1, L"2024-03-01 10:30"}, {5, 14, L"2024-03-01 00:30"},
        {6, 90, L"2024-02-29 12:00"}, {0, 5, L"2024-02-29 10:30"}, {7, 5, L"2024-02-29 10:30"},
    };
    for (const auto& [unit, count, expected] : cases)
        EXPECT_EQ(Iso(BTL::CalcNextDate(start, count, static_cast<BTL::EDateIntervalUnit>(unit))), expected);

    // The time of day is dropped: 08:00 on 31 December plus two months equals plain 29 February,
    // at midnight.
    EXPECT_EQ(BTL::AddMonths(EncodeDateTime(2023, 12, 31, 8, 0, 0, 0), 2), EncodeDate(2024, 2, 29));
    // A count of 65535 acts as -1, as it does in 16 signed bits, so January 2023 goes back to
    // December 2022.
    EXPECT_EQ(BTL::AddMonths(EncodeDate(2023, 1, 15), 65535), EncodeDate(2022, 12, 15));
    unsigned short year = 23;
    unsigned short month = 14;
    unsigned short day = 5;
    // This overload changes its three arguments in place. Year 23 becomes 2023, and month 14
    // counts as 12 before the step, which gives January 2024; carrying 14 + 1 over the year would
    // give March.
    BTL::AddMonths(year, month, day, 1);
    EXPECT_EQ(EncodeDate(year, month, day), EncodeDate(2024, 1, 5));
}

TEST(DateArithmetic, CompletesTwoDigitYears)
{
    // The pivot is 50: 49 becomes 2049 and 50 becomes 1950. From 100 on a year stands as given,
    // and -1 counts back from 2000.
    for (const auto& [year, expected] : {std::pair{49, 2049}, {50, 1950}, {99, 1999}, {100, 100}, {-1, 1999}})
        EXPECT_EQ(BTL::To4DigitYear(year), expected);
    EXPECT_EQ(BTL::To4DigitYear(UnicodeString()), L"2000");
    EXPECT_EQ(Iso(BTL::To4DigitYear(EncodeDateTime(75, 3, 5, 6, 0, 0, 0))), L"1975-03-05 06:00");
    // Unlike To4DigitYear, YearCorrection leaves 75 alone although it moves 49 into this century.
    EXPECT_EQ(BTL::YearCorrection(49), 2049);
    EXPECT_EQ(BTL::YearCorrection(75), 75);
}

TEST(DateArithmetic, GivesThePeriodsAroundADay)
{
    // The last day of March 2024 is a Sunday, so it ends a week and a month at once. Weeks run
    // from Monday to Sunday: the day itself belongs to 25 to 31 March, the next day opens 1 to 7
    // April.
    const TDateTime sunday = EncodeDate(2024, 3, 31);
    const std::tuple<BTL::ECurrentDate, TDateTime, const wchar_t*> cases[] = {
        {BTL::cdToday, sunday, L"240331-240331"},     {BTL::cdYesterday, sunday, L"240330-240330"},
        {BTL::cdThisWeek, sunday, L"240325-240331"},  {BTL::cdThisWeek, sunday + 1, L"240401-240407"},
        {BTL::cdLastWeek, sunday, L"240318-240324"},  {BTL::cdThisMonth, sunday, L"240301-240331"},
        {BTL::cdLastMonth, sunday, L"240201-240229"}, {BTL::cdThisYear, sunday, L"240101-241231"},
        {BTL::cdLastYear, sunday, L"230101-231231"},  {BTL::ECurrentDate{}, sunday, L"240331-000101"},
    };
    for (const auto& [kind, today, expected] : cases) {
        TDateTime from;
        // The preset end date makes an untouched output visible. For the value-initialized kind,
        // from receives today while to keeps 1 January 2000, hence 240331-000101.
        TDateTime to = EncodeDate(2000, 1, 1);
        BTL::GetDateRange(kind, today, from, to);
        EXPECT_EQ(Iso(from, L"yymmdd-") + Iso(to, L"yymmdd"), expected);
    }
}

TEST(DateText, ReadsPatterns)
{
    EXPECT_EQ(BTL::StrToDateTime(kPattern, L"2023-03-05 09:05:07.250"), EncodeDateTime(2023, 3, 5, 9, 5, 7, 250));
    // Dates before 30 December 1899 have negative serial numbers whose fraction still counts
    // forward from midnight. Simply adding 0.25 for 06:00 would therefore land on another moment.
    EXPECT_EQ(Iso(BTL::StrToDateTime(kPattern, L"1850-03-05 06:00")), L"1850-03-05 06:00");
    EXPECT_EQ(BTL::StrToDateTime(kPattern, L"2023-03-05"), EncodeDate(2023, 3, 5));
    EXPECT_EQ(BTL::StrToDateTime(kPattern, L""), 0);
    // StrToDate ignores the unreadable time and takes the zero date as 0, whereas StrToDateTime
    // below refuses a zero date. StrToTime in turn skips the date part, and 18:00 is 18/24 = 0.75.
    EXPECT_EQ(BTL::StrToDate(kPattern, L"0000-00-00 xx"), 0);
    EXPECT_EQ(BTL::StrToTime(kPattern, L"xxxx-xx-xx 18:00"), 0.75);
    // ':' follows '9' in the code table, and must not pass for the digit 10.
    for (const wchar_t* text : {L"2023-0:-05", L"202x-01-05", L"0000-00-00", L"2023-04-31", L"2023-04-30 24"})
        EXPECT_THROW(BTL::StrToDateTime(kPattern, text), EConvertError) << text;
}

TEST(DateText, ReadsSerialNumbersAndLocaleTexts)
{
    InBothLocales([] {
        const TDateTime moment = EncodeDateTime(2023, 3, 5, 18, 0, 0, 0);
        EXPECT_EQ(BTL::StrToDateTime(DateTimeToStr(moment)), moment);
        // For a locale text StrToDate keeps the time of day, but for the serial number 2.75
        // further down it returns the whole day 2.
        EXPECT_EQ(BTL::StrToDate(DateTimeToStr(moment)), moment);
        EXPECT_EQ(BTL::StrToTime(TimeToStr(moment)), 0.75);
        EXPECT_EQ(BTL::StrToDateTime(L"2,75"), 2.75);
        EXPECT_EQ(BTL::StrToDate(L"2.75"), 2);
        EXPECT_EQ(BTL::StrToTime(L"2.75"), 0.75);
        // Without a pattern, unreadable text yields 0 instead of an exception.
        EXPECT_EQ(BTL::StrToDateTime(L"soon"), 0);
        EXPECT_EQ(BTL::GetValidDateTime(DateTimeToStr(moment)), moment);
        EXPECT_EQ(BTL::GetDateTimeStringWithMSec(moment), DateTimeToStr(moment));
    });
}

TEST(DateText, MendsInvalidDates)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    // Parts out of range move to the nearest valid value: 31 February becomes the 28th, and 0.13.0
    // becomes day 1, month 12, year 1. Missing parts count as 1, stray characters and surplus dots
    // are skipped, and year 99999 is cut to 9999. Year 23 stays 0023, since no century is added
    // here.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"31.02.2023", L"2023-02-28 00:00"},      {L"0.13.0", L"0001-12-01 00:00"},       {L"", L"0001-01-01 00:00"},
        {L" ..1_.%3.99999.", L"9999-03-01 00:00"}, {L"5.3.23  6:15", L"0023-03-05 06:15"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Iso(BTL::GetValidDateTime(text)), expected);
    // Mending covers the date part; a time that cannot be read still raises an exception.
    EXPECT_THROW(BTL::GetValidDateTime(L"5.3.2023 noon"), EConvertError);
    EXPECT_EQ(BTL::GetDateTimeStringWithMSec(EncodeDateTime(2023, 3, 5, 10, 5, 7, 5)), L"05.03.2023 10:05:07,005");
}

TEST(DateText, MakesSqlLiteralsOfTexts)
{
    const ScopedLocale german(ScopedLocale::kGerman);
    // The parts are reordered to year, month, day and padded, and short years gain a century. The
    // wildcards % and _ survive, and a fraction holding one is not padded. Quotes inside a part
    // are doubled before the outer ones are added, so the last row remains one literal: its day is
    // 1'or'1, and its time, a lone quote, is padded to 0'.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"5.3.23", L"'2023-03-05'"},
        {L"%._.2023", L"'2023-_-%'"},
        {L"05.03.2023 10", L"'2023-03-05 10'"},
        // A fraction of a second keeps its value whatever its length, as the time reader takes it.
        {L"5.3.99 9:5:7,5", L"'1999-03-05 09:05:07.500'"},
        {L"5.3.99 9:5:7,50", L"'1999-03-05 09:05:07.500'"},
        {L"5.3.99 9:5:7,050", L"'1999-03-05 09:05:07.050'"},
        {L"5.3.99 9:5:7,250", L"'1999-03-05 09:05:07.250'"},
        {L"5.3.99 9:5:7,2509", L"'1999-03-05 09:05:07.250'"},
        {L"5.3.99 9:5:7,%", L"'1999-03-05 09:05:07.%'"},
        {L"5.3.99 9:5:7,5_", L"'1999-03-05 09:05:07.5_'"},
        {L"1'or'1.3.23 '", L"'2023-03-1''or''1 0'''"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(BTL::GetSQLDateTimeString(UnicodeString(text), true), expected);

    const ScopedLocale american(ScopedLocale::kAmerican);
    EXPECT_EQ(BTL::GetSQLDateString(UnicodeString(L"3/5/23"), false), L"2023-03-05");
    // A short date format without a year leaves the reader one part short, which is a range error
    // and not something to mend.
    FormatSettings.ShortDateFormat = L"dd/MM";
    EXPECT_THROW(BTL::GetValidDate(L"1/2"), ERangeError);
}

TEST(DateText, MakesSqlLiteralsAndFileNamesOfValues)
{
    // Literals made from values are not padded, except for milliseconds: 5 becomes .005 in SQL but
    // plain -5 in a file name. At midnight the time is left out of the date-time text and the file
    // name, while the time literal still reads 0:0:0.
    const struct {
        TDateTime value;
        const wchar_t* dateTime;
        const wchar_t* time;
        const wchar_t* fileName;
    } cases[] = {
        {EncodeDate(2023, 3, 5), L"2023-3-5", L"'0:0:0'", L"2023-3-5"},
        {EncodeDateTime(2023, 3, 5, 9, 5, 7, 0), L"2023-3-5 9:5:7.0", L"'9:5:7'", L"2023-3-5_9-5-7"},
        {EncodeDateTime(2023, 3, 5, 9, 5, 7, 5), L"2023-3-5 9:5:7.005", L"'9:5:7.005'", L"2023-3-5_9-5-7-5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BTL::GetSQLDateString(c.value, true), L"'2023-3-5'");
        EXPECT_EQ(BTL::GetSQLDateTimeString(c.value, false), c.dateTime);
        EXPECT_EQ(BTL::GetSQLTimeString(c.value, true), c.time);
        EXPECT_EQ(BTL::GetValidFileName(c.value), c.fileName);
    }
}

TEST(DateText, ShortDateAddsMonths)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    // The result is month and year in two digits each after adding the given months. An empty
    // count adds twelve: March 2023 gives 0324.
    EXPECT_EQ(BTL::GetShortDate(L"15.03.2023", L""), L"0324");
    EXPECT_EQ(BTL::GetShortDate(L"15.11.99", L"2"), L"0100");
    EXPECT_EQ(BTL::GetShortDate(L"15.1.2000", L"-1"), L"1299");
    EXPECT_THROW(BTL::GetShortDate(L"03.2023", L"1"), ERangeError);
    EXPECT_THROW(BTL::GetShortDate(L"1.x.2023", L"1"), EConvertError);
}

} // namespace
