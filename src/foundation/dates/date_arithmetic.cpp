#include "foundation/dates/date_arithmetic.h"

#include "platform/rtl/numbers.h"

namespace BTL {
namespace {

struct CalendarDay {
    explicit CalendarDay(TDateTime date) { DecodeDate(date, year, month, day); }

    Word year = 0;
    Word month = 0;
    Word day = 0;
};

struct Range {
    TDateTime first;
    TDateTime last;
};

Range WeekOf(TDateTime day)
{
    const int daysSinceMonday = (DayOfWeek(day) + 5) % 7;
    const TDateTime monday = day - daysSinceMonday;
    return {monday, monday + 6};
}

Range MonthOf(TDateTime day)
{
    const TDateTime first = EncodeDate(GetYearOf(day), GetMonthOf(day), 1);
    return {first, System::IncMonth(first, 1) - 1};
}

Range YearOf(TDateTime day)
{
    return {EncodeDate(GetYearOf(day), 1, 1), EncodeDate(GetYearOf(day), 12, 31)};
}

} // namespace

int To4DigitYear(int year)
{
    if (year >= 100)
        return year;
    return year + (year >= 50 ? 1900 : 2000);
}

UnicodeString To4DigitYear(const UnicodeString& year)
{
    return IntToStr(To4DigitYear(StrToIntDef(year, 0)));
}

TDateTime To4DigitYear(const TDateTime& date)
{
    TDateTime result = date;
    Set4DigitYear(result);
    return result;
}

void Set4DigitYear(TDateTime& date)
{
    if (const CalendarDay parts(date); parts.year < 100)
        ReplaceDate(date, EncodeDate(To4DigitYear(int{parts.year}), parts.month, parts.day));
}

unsigned short YearCorrection(unsigned short year)
{
    return year < 50 ? static_cast<Word>(year + 2000) : year;
}

void AddMonths(unsigned short& year, unsigned short& month, unsigned short& day, unsigned short count)
{
    const auto months = static_cast<Word>(year * 12 + std::min<int>(month, 12) + count - 1);
    year = months / 12;
    month = months % 12 + 1;
    day = static_cast<Word>(std::min<int>(day, DaysInAMonth(year, month)));
    year = YearCorrection(year);
}

TDateTime AddMonths(const TDateTime& date, unsigned short count)
{
    CalendarDay parts(date);
    AddMonths(parts.year, parts.month, parts.day, count);
    return EncodeDate(parts.year, parts.month, parts.day);
}

TDateTime IncYear(const TDateTime& date, int count)
{
    // So many years leave the calendar anyway; the limit only keeps the product from overflowing.
    constexpr int kMaxYears = 100'000;
    return System::IncMonth(date, 12 * std::clamp(count, -kMaxYears, kMaxYears));
}

TDateTime IncMonth(const TDateTime& date, int count)
{
    return System::IncMonth(date, count);
}

TDateTime IncWeek(const TDateTime& date, int count)
{
    return date + 7.0 * count;
}

TDateTime IncDay(const TDateTime& date, int count)
{
    return date + count;
}

TDateTime IncHour(const TDateTime& date, int count)
{
    return date + count / 24.0;
}

TDateTime IncMinute(const TDateTime& date, int count)
{
    return date + count / 1440.0;
}

TDateTime CalcNextDate(const TDateTime& date, int count, EDateIntervalUnit unit)
{
    switch (unit) {
    case diuYear: return IncYear(date, count);
    case diuMonth: return BTL::IncMonth(date, count);
    case diuWeek: return IncWeek(date, count);
    case diuDay: return IncDay(date, count);
    case diuHour: return IncHour(date, count);
    case diuMinute: return IncMinute(date, count);
    }
    return date;
}

void GetDateRange(ECurrentDate kind, const TDateTime& today, TDateTime& from, TDateTime& to)
{
    Range range{today, to};
    switch (kind) {
    case cdToday: range = {today, today}; break;
    case cdThisWeek: range = WeekOf(today); break;
    case cdThisMonth: range = MonthOf(today); break;
    case cdThisYear: range = YearOf(today); break;
    case cdYesterday: range = {today - 1, today - 1}; break;
    case cdLastWeek: range = WeekOf(today - 7); break;
    case cdLastMonth: range = MonthOf(System::IncMonth(today, -1)); break;
    case cdLastYear: range = YearOf(IncYear(today, -1)); break;
    }
    from = range.first;
    to = range.last;
}

void GetCurrentDate(ECurrentDate kind, TDateTime& from, TDateTime& to)
{
    GetDateRange(kind, Date(), from, to);
}

unsigned short GetDayOf(const TDateTime& date)
{
    return CalendarDay(date).day;
}

unsigned short GetMonthOf(const TDateTime& date)
{
    return CalendarDay(date).month;
}

unsigned short GetYearOf(const TDateTime& date)
{
    return CalendarDay(date).year;
}

} // namespace BTL
