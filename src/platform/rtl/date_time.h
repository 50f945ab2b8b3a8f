#pragma once

#include "platform/rtl/format_settings.h"

// The Try forms leave their result alone when they fail; the others raise EConvertError with a message that names the
// value. Values are taken apart to the nearest millisecond.

namespace System {

using Word = unsigned short;

/// Days since 30 December 1899. The fraction is the time of day, also before that day: -1.25 is 29 December, 06:00.
struct TDateTime {
    constexpr TDateTime() = default;
    constexpr TDateTime(double days) : Val(days) {}
    constexpr operator double() const { return Val; }

    constexpr TDateTime& operator+=(double days) { return *this = Val + days; }
    constexpr TDateTime& operator-=(double days) { return *this = Val - days; }

    // Templates, so that they win against the built-in operators and the result stays a TDateTime.
    template <std::convertible_to<double> Days>
    constexpr TDateTime operator+(Days days) const
    {
        return Val + static_cast<double>(days);
    }
    template <std::convertible_to<double> Days>
    constexpr TDateTime operator-(Days days) const
    {
        return Val - static_cast<double>(days);
    }

    double Val = 0;
};

FRAMEWORK_API bool IsLeapYear(int year);
FRAMEWORK_API int DaysInAMonth(int year, int month);

/// The years run from 1 to 9999, the hours from 0 to 23.
FRAMEWORK_API bool TryEncodeDate(int year, int month, int day, TDateTime& date);
FRAMEWORK_API bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time);
FRAMEWORK_API TDateTime EncodeDate(int year, int month, int day);
FRAMEWORK_API TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
FRAMEWORK_API TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);

/// The day of `date` at the time of day of `time`. Unlike a sum, this is also right before 30 December 1899.
FRAMEWORK_API TDateTime ComposeDateTime(TDateTime date, TDateTime time);

/// Gives `value` the day of `date` and keeps its time of day.
FRAMEWORK_API void ReplaceDate(TDateTime& value, TDateTime date);

/// A value outside the years 1 to 9999 gives zeros.
FRAMEWORK_API void DecodeDate(TDateTime value, Word& year, Word& month, Word& day);
FRAMEWORK_API void DecodeTime(TDateTime value, Word& hour, Word& minute, Word& second, Word& millisecond);

/// The value at midnight.
FRAMEWORK_API TDateTime DateOf(TDateTime value);

/// 1 for Sunday to 7 for Saturday.
FRAMEWORK_API int DayOfWeek(TDateTime value);

/// Keeps the time of day; a day that the target month lacks becomes its last.
FRAMEWORK_API TDateTime IncMonth(TDateTime value, int months = 1);

/// In local time.
FRAMEWORK_API TDateTime Now();
FRAMEWORK_API TDateTime Date();

/// Writes a value after a picture whose letters may have either case:
///   d dd ddd dddd   day, day's name         ddddd dddddd   short and long date format
///   m mm mmm mmmm   month, month's name     yy yyyy        year
///   h hh, n nn, s ss, z zzz                 hour, minute, second, millisecond; "m" and "mm" behind an hour: minute
///   t tt            short and long time     c              as DateTimeToStr, like an empty picture
///   am/pm a/p ampm  the 12-hour clock       / :            the date and the time separator
/// Everything else, and what stands in quotes, is copied.
FRAMEWORK_API UnicodeString FormatDateTime(std::wstring_view format, TDateTime value,
                                           const TFormatSettings& settings = FormatSettings);

FRAMEWORK_API UnicodeString DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);
FRAMEWORK_API UnicodeString TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);

/// The short date and, unless it is midnight, a blank and the long time.
FRAMEWORK_API UnicodeString DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);

/// As DateTimeToStr, but the time alone for a value that has no day (from 0 up to 1).
FRAMEWORK_API UnicodeString DateOrTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);

/// A date has its fields in the order of the short date format. Without a year it is in this year; a year of one or two
/// digits is the one from 50 years ago to 49 years ahead. A time may end after any field, and with AM or PM.
/// The date-time forms read a date, a time, or both with a blank between them.
FRAMEWORK_API bool TryStrToDate(std::wstring_view text, TDateTime& value,
                                const TFormatSettings& settings = FormatSettings);
FRAMEWORK_API bool TryStrToTime(std::wstring_view text, TDateTime& value,
                                const TFormatSettings& settings = FormatSettings);
FRAMEWORK_API bool TryStrToDateTime(std::wstring_view text, TDateTime& value,
                                    const TFormatSettings& settings = FormatSettings);
FRAMEWORK_API TDateTime StrToDate(std::wstring_view text, const TFormatSettings& settings = FormatSettings);
FRAMEWORK_API TDateTime StrToTime(std::wstring_view text, const TFormatSettings& settings = FormatSettings);
FRAMEWORK_API TDateTime StrToDateTime(std::wstring_view text, const TFormatSettings& settings = FormatSettings);

} // namespace System
