/*
 * Checks the text form in which date-times are stored: its exact look, a lossless way back and the
 * refusal of bad input.
 */
#include "devhost/database/values.h"

#include <gmock/gmock.h>

#include <random>

using namespace DevHost;

namespace {

TEST(StoredDates, AreIsoTextWithNoMoreDecimalsThanNeeded)
{
    // Before day zero the fraction still counts forward within the day: -1.25 is day -1,
    // 1899-12-29, at a quarter past midnight's start, 06:00.
    const std::pair<double, std::string> cases[] = {
        {EncodeDate(2024, 2, 29), "2024-02-29T00:00:00"},
        {EncodeDateTime(2025, 12, 31, 23, 59, 59, 0), "2025-12-31T23:59:59"},
        {EncodeDateTime(2025, 3, 4, 9, 30, 15, 7), "2025-03-04T09:30:15.007"},
        {EncodeTime(6, 0, 0, 0), "1899-12-30T06:00:00"},
        {-1.25, "1899-12-29T06:00:00"},
        {EncodeDate(1, 1, 1), "0001-01-01T00:00:00"},
    };
    for (const auto& [dateTime, text] : cases) {
        EXPECT_EQ(std::get<std::string>(DateTimeValue(dateTime)), text);
        EXPECT_EQ(ToDateTime(text), dateTime) << text;
    }
    EXPECT_EQ(ToDateTime("1900-01-01"), 2.0);
    EXPECT_EQ(ToDateTime("1900-01-01 12:00:00"), 2.5);
}

// The import recognises a test that it already has by the exact equality of two date-times.
TEST(StoredDates, ReadBackExactly)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> days(1, 80'000);
    for (int round = 0; round < 20'000; ++round) {
        // Every other round takes the last double before a whole day, where rounding the text
        // could slip into the next date.
        const double dateTime = round % 2 ? days(random) : std::nextafter(std::ceil(days(random)), 0);
        ASSERT_EQ(ToDateTime(DateTimeValue(dateTime)), dateTime) << std::get<std::string>(DateTimeValue(dateTime));
    }
}

TEST(StoredDates, RefuseWhatIsNoDate)
{
    // The numbers lie beyond year 9999 and before year 1.
    for (const double dateTime : {3e6, -1e6, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(DateTimeValue(dateTime), EConvertError) << dateTime;
    // Half a time or trailing letters must raise, not be read as far as they make sense.
    for (const char* text : {"", "soon", "2025-02-30", "2025-02-03T9", "2025-02-03T09:00:00.x"})
        EXPECT_THROW(ToDateTime(text), EConvertError) << text;
}

} // namespace
