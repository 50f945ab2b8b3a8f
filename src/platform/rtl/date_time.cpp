/*
 * Packs calendar fields into the day count of TDateTime and takes them out again. StampOf splits a
 * value into a whole day and a millisecond, ValueOf joins such a pair, and the functions that
 * decode or compose go through them. The Encode functions wrap the Try ones and raise where those
 * give false. For a value outside the calendar DecodeDate and DecodeTime give zeros, while
 * ComposeDateTime and IncMonth raise through ValidStampOf.
 */
#include "platform/rtl/date_time.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/win32.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace System {
namespace {

namespace chrono = std::chrono;

constexpr int kMillisecondsPerDay = 86'400'000;
constexpr int kLastYear = 9999;

constexpr chrono::sys_days CalendarDay(int year, unsigned month, unsigned day)
{
    return chrono::year(year) / chrono::month(month) / chrono::day(day);
}

constexpr chrono::sys_days kEpoch = CalendarDay(1899, 12, 30);
// The first and last day are -693593 and 2958465, counted from kEpoch.
constexpr int kFirstDay = (CalendarDay(1, 1, 1) - kEpoch).count();
constexpr int kLastDay = (CalendarDay(kLastYear, 12, 31) - kEpoch).count();

struct Stamp {
    int day = 0;
    int millisecond = 0;
};

/// Nothing outside the calendar. Day and time are rounded together, so that they never disagree around midnight.
std::optional<Stamp> StampOf(double value)
{
    // The time of a negative day leads away from zero, so the first day reaches down to just above
    // kFirstDay - 1. The negated test also refuses NaN, before the cast to int.
    if (!(value > kFirstDay - 1 && value < kLastDay + 1))
        return std::nullopt;
    // The cast cuts toward zero: -1.25 gives day -1 and a distance of 0.25, which is 21,600,000 ms
    // or 06:00.
    const int day = static_cast<int>(value);
    const int millisecond = static_cast<int>(std::fabs(value - day) * kMillisecondsPerDay + 0.5);
    if (millisecond < kMillisecondsPerDay)
        return Stamp{day, millisecond};
    // The time was rounded up to a full day, so it becomes midnight of the next. The last day has
    // no next one and stops at 23:59:59.999.
    return day < kLastDay ? Stamp{day + 1, 0} : Stamp{day, kMillisecondsPerDay - 1};
}

TDateTime ValueOf(Stamp stamp)
{
    const double time = static_cast<double>(stamp.millisecond) / kMillisecondsPerDay;
    // For day -1 at 06:00 this gives -1.25; adding would give -0.75, which reads as day 0 at
    // 18:00.
    return stamp.day < 0 ? stamp.day - time : stamp.day + time;
}

Stamp ValidStampOf(double value)
{
    if (const auto stamp = StampOf(value))
        return *stamp;
    throw EConvertError(L"'" + FloatToStr(value) + L"' is not a valid date and time");
}

bool InRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!InRange(month, 1, 12))
        throw EConvertError(FormatText(L"'%d' is not a valid month", month));
    return kDays[month - 1] + (month == 2 && IsLeapYear(year));
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date)
{
    // The month is tested before DaysInAMonth is called, which would raise for a bad one.
    if (!InRange(year, 1, kLastYear) || !InRange(month, 1, 12) || !InRange(day, 1, DaysInAMonth(year, month)))
        return false;
    date = static_cast<double>((CalendarDay(year, month, day) - kEpoch).count());
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time)
{
    if (!InRange(hour, 0, 23) || !InRange(minute, 0, 59) || !InRange(second, 0, 59) || !InRange(millisecond, 0, 999))
        return false;
    // The sum is at most 86,399,999, one millisecond short of a full day.
    time = ValueOf({0, ((hour * 60 + minute) * 60 + second) * 1000 + millisecond});
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime date;
    if (!TryEncodeDate(year, month, day, date))
        throw EConvertError(FormatText(L"'%04d-%02d-%02d' is not a valid date", year, month, day));
    return date;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    TDateTime time;
    if (!TryEncodeTime(hour, minute, second, millisecond, time))
        throw EConvertError(
            FormatText(L"'%02d:%02d:%02d.%03d' is not a valid time", hour, minute, second, millisecond));
    return time;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, millisecond));
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time)
{
    // The time of `date` and the day of `time` are dropped: 45000.75 and 2.25 give 45000.25.
    return ValueOf({ValidStampOf(date).day, ValidStampOf(time).millisecond});
}

void ReplaceDate(TDateTime& value, TDateTime date)
{
    value = ComposeDateTime(date, value);
}

void DecodeDate(TDateTime value, Word& year, Word& month, Word& day)
{
    year = month = day = 0;
    if (const auto stamp = StampOf(value)) {
        const chrono::year_month_day date(kEpoch + chrono::days(stamp->day));
        year = static_cast<Word>(static_cast<int>(date.year()));
        month = static_cast<Word>(static_cast<unsigned>(date.month()));
        day = static_cast<Word>(static_cast<unsigned>(date.day()));
    }
}

void DecodeTime(TDateTime value, Word& hour, Word& minute, Word& second, Word& millisecond)
{
    const int total = StampOf(value).value_or(Stamp()).millisecond;
    // For 13:45:30.250 the total is 49,530,250: 13 whole hours, 825 minutes % 60 = 45, 49,530
    // seconds % 60 = 30, and 250 left over.
    hour = static_cast<Word>(total / 3'600'000);
    minute = static_cast<Word>(total / 60'000 % 60);
    second = static_cast<Word>(total / 1000 % 60);
    millisecond = static_cast<Word>(total % 1000);
}

TDateTime DateOf(TDateTime value)
{
    const auto stamp = StampOf(value);
    // The rounded day counts, so a value less than half a millisecond before midnight gives the
    // next day. Outside the calendar only the fraction is cut off.
    return stamp ? stamp->day : std::trunc(value.Val);
}

int DayOfWeek(TDateTime value)
{
    // The encoding has 0 for Sunday. A value outside the calendar counts as day 0, a Saturday, so
    // the result stays within 1 to 7.
    return chrono::weekday(kEpoch + chrono::days(StampOf(value).value_or(Stamp()).day)).c_encoding() + 1;
}

TDateTime IncMonth(TDateTime value, int months)
{
    Word year, month, day;
    DecodeDate(ValidStampOf(value).day, year, month, day);
    // Months are counted from year 0, in 64 bits so that no `months` overflows. 31 January 2024
    // plus 1 gives 24289, hence year 2024 and month 1 + 1 = 2, where the day drops to 29. A
    // negative target gives a year below 1, which EncodeDate refuses; std::abs keeps the month
    // valid until then.
    const std::int64_t target = std::int64_t{year} * 12 + (month - 1) + months;
    const int targetYear = static_cast<int>(target / 12);
    const int targetMonth = static_cast<int>(std::abs(target % 12)) + 1;
    return ComposeDateTime(
        EncodeDate(targetYear, targetMonth, std::min<int>(day, DaysInAMonth(targetYear, targetMonth))), value);
}

TDateTime Now()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return EncodeDateTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

TDateTime Date()
{
    return DateOf(Now());
}

} // namespace System
