#pragma once

#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"

// Dates and times from and to texts. Unless a pattern is given, texts are in the format of the user's locale.

namespace BTL {

/// Reads a serial number or a date and time. False, with `value` unchanged, for any other text.
BTL_API bool TextToDateTime(const UnicodeString& text, TDateTime& value);

// A serial number (all of it, its days, its fraction) or a locale text; 0 when the text is neither.

BTL_API TDateTime StrToDateTime(const UnicodeString& text);
BTL_API TDateTime StrToDate(const UnicodeString& text);
BTL_API TDateTime StrToTime(const UnicodeString& text);

// Reads the digits that stand under the letters of a pattern such as "yyyy-mm-dd hh:nn:ss.ccc", as far as the text
// goes. Anything else under a letter, and a value out of range, raises EConvertError.

BTL_API TDateTime StrToDateTime(const UnicodeString& pattern, const UnicodeString& text);
/// 0 when the year, the month or the day is 0.
BTL_API TDateTime StrToDate(const UnicodeString& pattern, const UnicodeString& text);
BTL_API TDateTime StrToTime(const UnicodeString& pattern, const UnicodeString& text);

/// Removes blanks, then date separators, from both ends.
BTL_API UnicodeString TrimDate(const UnicodeString& text);
/// Splits the text without checking the pieces. Those that it lacks are empty.
BTL_API void DecodeDate(const UnicodeString& text, UnicodeString& year, UnicodeString& month, UnicodeString& day);
BTL_API void DecodeDateTime(const UnicodeString& text, UnicodeString& year, UnicodeString& month, UnicodeString& day,
                            UnicodeString& hour, UnicodeString& minute, UnicodeString& second,
                            UnicodeString& millisecond);

/// The nearest valid date to any text. A two-digit year is taken as it stands.
BTL_API TDateTime GetValidDate(const UnicodeString& text);
/// Raises EConvertError for a bad time behind the date.
BTL_API TDateTime GetValidDateTime(const UnicodeString& text);
BTL_API UnicodeString GetValidDateString(const UnicodeString& text);
BTL_API UnicodeString GetValidDateTimeString(const UnicodeString& text);
/// Shows the milliseconds only when there are any.
BTL_API UnicodeString GetDateTimeStringWithMSec(const TDateTime& value);

// SQL literals from a locale text, whose pieces may be the wildcards '%' and '_': "%.3.23" gives "2023-03-%".

BTL_API UnicodeString GetSQLDateString(const UnicodeString& text, bool quoted);
BTL_API UnicodeString GetSQLDateTimeString(const UnicodeString& text, bool quoted);

// SQL literals from a value, such as "2023-3-5 9:5:7.005". Only the milliseconds are padded.

BTL_API UnicodeString GetSQLDateString(const TDateTime& value, bool quoted);
BTL_API UnicodeString GetSQLTimeString(const TDateTime& value, bool quoted);
BTL_API UnicodeString GetSQLDateTimeString(const TDateTime& value, bool quoted);

/// Such as "2023-3-5_9-5-7".
BTL_API UnicodeString GetValidFileName(const TDateTime& value);
/// "MMYY" of the date, whose month must stand in the middle, plus a number of months (12 when that is no number).
BTL_API UnicodeString GetShortDate(const UnicodeString& date, const UnicodeString& monthCount);

BTL_API UnicodeString GetCurrentDate();
BTL_API UnicodeString GetLocalTime();

} // namespace BTL
