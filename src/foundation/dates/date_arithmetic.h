#pragma once

#include "platform/rtl/date_time.h"

namespace BTL {

/// The codes are those of the host's test intervals.
enum EDateIntervalUnit : int { diuYear = 1, diuMonth, diuWeek, diuDay, diuHour, diuMinute };

enum ECurrentDate : int {
    cdToday = 1,
    cdThisWeek,
    cdThisMonth,
    cdThisYear,
    cdYesterday,
    cdLastWeek,
    cdLastMonth,
    cdLastYear
};

/// 50 to 99 are 1950 to 1999; anything below is added to 2000.
BTL_API int To4DigitYear(int year);
/// A text that is no number is the year 2000.
BTL_API UnicodeString To4DigitYear(const UnicodeString& year);
BTL_API TDateTime To4DigitYear(const TDateTime& date);
BTL_API void Set4DigitYear(TDateTime& date);
/// Adds 2000 to a year below 50. Unlike To4DigitYear it leaves 50 to 99 alone.
BTL_API unsigned short YearCorrection(unsigned short year);

/// Counts in 16 bits, so 65535 is one month back. The day is limited to the month's length.
BTL_API void AddMonths(unsigned short& year, unsigned short& month, unsigned short& day, unsigned short count);
/// Drops the time of day.
BTL_API TDateTime AddMonths(const TDateTime& date, unsigned short count);

// Years and months keep the time of day, and limit the day to the month's length. Negative counts step back.

BTL_API TDateTime IncYear(const TDateTime& date, int count);
BTL_API TDateTime IncMonth(const TDateTime& date, int count);
BTL_API TDateTime IncWeek(const TDateTime& date, int count);
BTL_API TDateTime IncDay(const TDateTime& date, int count);
BTL_API TDateTime IncHour(const TDateTime& date, int count);
BTL_API TDateTime IncMinute(const TDateTime& date, int count);
/// An unknown unit gives the date unchanged.
BTL_API TDateTime CalcNextDate(const TDateTime& date, int count, EDateIntervalUnit unit);

/// The first and last day of a period as seen from `today`. Weeks run from Monday to Sunday. An unknown kind sets only
/// `from`, to today.
BTL_API void GetDateRange(ECurrentDate kind, const TDateTime& today, TDateTime& from, TDateTime& to);
/// GetDateRange for the present day.
BTL_API void GetCurrentDate(ECurrentDate kind, TDateTime& from, TDateTime& to);

BTL_API unsigned short GetDayOf(const TDateTime& date);
BTL_API unsigned short GetMonthOf(const TDateTime& date);
BTL_API unsigned short GetYearOf(const TDateTime& date);

} // namespace BTL
