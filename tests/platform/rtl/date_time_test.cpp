/*
 * Checks the conversion between serial day numbers, calendar fields and texts. A serial number
 * counts days from 1899-12-30, and its fraction is the time of day. The tests run under a German
 * locale set by the fixture, and many compare results through Iso, which shows a value down to the
 * millisecond.
 */
#include "platform/rtl/date_time.h"

#include "platform/rtl/exceptions.h"
#include "support/printers.h"
#include "support/scoped_locale.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

// As a member, the locale is in place before each test body and released after it.
class DateTime : public testing::Test {
    ScopedLocale fLocale{ScopedLocale::kGerman};
};

UnicodeString Iso(TDateTime value)
{
    return FormatDateTime(L"yyyy-mm-dd hh:nn:ss.zzz", value);
}

TEST_F(DateTime, SerialNumbers)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1970, 1, 1), 25569);
    // The fraction counts forwards even below zero: day -1 is 29 December, and .25 adds six hours
    // to it.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    // A fraction that rounds up to 24:00 moves on to the next day, but the last day of 9999 has
    // none and stops at 23:59:59.999. Values out of range and NaN give all zeros.
    const std::pair<double, const wchar_t*> cases[] = {
        {2.75, L"1900-01-01 18:00:00.000"},
        {-1.25, L"1899-12-29 06:00:00.000"},
        {-693593, L"0001-01-01 00:00:00.000"},
        {25569.999999999, L"1970-01-02 00:00:00.000"},
        {2958465.999999999, L"9999-12-31 23:59:59.999"},
        {-693594, L"0000-00-00 00:00:00.000"},
        {1e300, L"0000-00-00 00:00:00.000"},
        {NAN, L"0000-00-00 00:00:00.000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Iso(value), text);
    // Sunday is 1. The value -1.25 belongs to day -1, a Friday, and gives 6.
    EXPECT_EQ(DayOfWeek(EncodeDate(2023, 3, 5)), 1);
    EXPECT_EQ(DayOfWeek(-1.25), 6);
}

TEST_F(DateTime, EverySecondOfADaySurvivesEncoding)
{
    // Adding a date leaves the double fewer bits for the time, so decoding has to round, not
    // truncate. Total 45296, for example, is 12:34:56 with 296 ms.
    for (int total = 0; total < 86'400; ++total) {
        Word hour, minute, second, millisecond;
        DecodeTime(EncodeDate(2024, 2, 29) + EncodeTime(total / 3600, total / 60 % 60, total % 60, total % 1000), hour,
                   minute, second, millisecond);
        ASSERT_EQ((hour * 60 + minute) * 60 + second, total);
        ASSERT_EQ(millisecond, total % 1000);
    }
}

TEST_F(DateTime, RefusesFieldsOutOfRange)
{
    // 1900 is divisible by 100 but not by 400, so it has no 29 February.
    EXPECT_THAT([] { EncodeDate(1900, 2, 29); },
                testing::ThrowsMessage<EConvertError>(testing::HasSubstr("1900-02-29")));
    // Day 257 would become 1 if it were cut to eight bits.
    for (const auto [year, month, day] :
         {std::array{0, 1, 1}, {10000, 1, 1}, {2023, 0, 1}, {2023, 13, 1}, {2023, 4, 31}, {2023, 1, 257}})
        EXPECT_THROW(EncodeDate(year, month, day), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST_F(DateTime, IncMonthClipsTheDayAndKeepsTheTime)
{
    const TDateTime start = EncodeDateTime(2024, 1, 31, 9, 5, 7, 250);
    // Thirteen months after 31 January 2024 is February 2025, which ends on the 28th, so the day
    // is clipped. Negative steps cross the year in the same way.
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"2024-01-31"},  {1, L"2024-02-29"},   {11, L"2024-12-31"},    {13, L"2025-02-28"},
        {-1, L"2023-12-31"}, {-14, L"2022-11-30"}, {-2400, L"1824-01-31"},
    };
    for (const auto& [months, date] : cases)
        EXPECT_EQ(Iso(IncMonth(start, months)), UnicodeString(date) + L" 09:05:07.250");
    // INT32_MIN has no positive counterpart, so it cannot simply be negated.
    EXPECT_THROW(IncMonth(start, INT32_MAX), EConvertError);
    EXPECT_THROW(IncMonth(start, INT32_MIN), EConvertError);
    EXPECT_THROW(IncMonth(-1e9, 24), EConvertError);
}

TEST_F(DateTime, Pictures)
{
    const TDateTime value = EncodeDateTime(2023, 3, 5, 14, 3, 9, 7);
    // The slash and the colon stand for the locale's separators, so D/M/YY gives 5.3.23. An am/pm
    // mark turns 14 into 2, but inside quotes it is plain text and h stays 14. A quote left open
    // runs to the end, and an empty picture gives date and time.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"_yyyy-mm-dd_hh-mm-ss", L"_2023-03-05_14-03-09"},
        {L"D/M/YY h:n:s z", L"5.3.23 14:3:9 7"},
        {L"hh:nn dd.mm", L"14:03 05.03"},
        {L"dddd, mmmm", L"Sonntag, März"},
        {L"h:mm am/pm", L"2:03 pm"},
        {L"hh A/P", L"02 P"},
        {L"t", L"14:03"},
        {L"'day' d \"am/pm\" h 'open", L"day 5 am/pm 14 open"},
        {L"", L"05.03.2023 14:03:09"},
    };
    for (const auto& [picture, text] : cases)
        EXPECT_EQ(FormatDateTime(picture, value), text);
    EXPECT_EQ(DateTimeToStr(DateOf(value)), L"05.03.2023");
    EXPECT_EQ(DateOrTimeToStr(0.25), L"06:00:00");
    // 0.01 of a day is 864 seconds, which is 14 minutes and 24 seconds after midnight.
    EXPECT_EQ(DateTimeToStr(DateOf(value) + 0.01, TFormatSettings::Create(ScopedLocale::kAmerican)),
              L"3/5/2023 12:14:24 AM");
}

TEST_F(DateTime, ReadsTheLocalesTexts)
{
    // A time alone falls on day 0, 1899-12-30. Year 23 means 2023, whereas 0023 is taken
    // literally, and ,25 is a fraction of a second, thus 250 ms.
    const std::pair<const wchar_t*, const wchar_t*> valid[] = {
        {L" 5.3.2023 ", L"2023-03-05 00:00:00.000"},        {L"05.03.2023 9:05", L"2023-03-05 09:05:00.000"},
        {L"5.3.23 9:05:07,25", L"2023-03-05 09:05:07.250"}, {L"5.3.0023", L"0023-03-05 00:00:00.000"},
        {L"1.1.1800 06:00", L"1800-01-01 06:00:00.000"},    {L"12:30 am", L"1899-12-30 00:30:00.000"},
    };
    for (const auto& [text, iso] : valid)
        EXPECT_EQ(Iso(StrToDateTime(text)), iso);
    EXPECT_EQ(DateToStr(StrToDate(L"5.3.")), FormatDateTime(L"05.03.yyyy", Now()));

    // 4294969319 is 2^32 + 2023, so a year that wrapped at 32 bits would pass as 2023.
    for (const wchar_t* text : {L"", L"abc", L"31.2.2023", L"3/5/2023", L"2023-03-05", L"5.3.2023x", L"5.3.2023 24:00",
                                L"5.3.4294969319", L"9:60", L"9:", L"13:00 PM", L"Mai.3.2023"})
        EXPECT_THROW(StrToDateTime(text), EConvertError) << text;
    EXPECT_THROW(StrToDate(L"5.3.2023 9:05"), EConvertError);
    EXPECT_THROW(StrToTime(L"5.3.2023"), EConvertError);
}

TEST_F(DateTime, ReadsWhatItWritesInOtherLocales)
{
    // Day and month are both below 13, so swapping them would give another valid date and show up.
    // The milliseconds are 0 because the text ends at the seconds.
    const TDateTime value = EncodeDateTime(2023, 11, 5, 12, 3, 9, 0);
    for (const unsigned locale : {0x0409, 0x0809, 0x040B, 0x040C, 0x040E, 0x0411, 0x0413, 0x041D, 0x007F}) {
        const TFormatSettings settings = TFormatSettings::Create(locale);
        EXPECT_EQ(StrToDateTime(DateTimeToStr(value, settings), settings), value) << locale;
    }
    // A month name and a two-digit year have to be readable too.
    FormatSettings.ShortDateFormat = L"dd.MMM.yy";
    EXPECT_EQ(StrToDateTime(DateTimeToStr(value)), value);
}

} // namespace
