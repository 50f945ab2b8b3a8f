#include "foundation/dates/date_text.h"

#include "foundation/dates/date_arithmetic.h"
#include "foundation/text/composing.h"
#include "foundation/text/editing.h"
#include "foundation/text/number_conversion.h"
#include "foundation/text/quoting.h"
#include "foundation/text/searching.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"
#include "platform/rtl/win32.h"

#include <algorithm>
#include <cmath>

namespace BTL {
namespace {

template <typename Field>
struct Fields {
    Field year{};
    Field month{};
    Field day{};
    Field hour{};
    Field minute{};
    Field second{};
    Field millisecond{};

    /// The field that a pattern letter selects, or null.
    Field* Select(wchar_t letter)
    {
        switch (letter) {
        case L'y': return &year;
        case L'm': return &month;
        case L'd': return &day;
        case L'h': return &hour;
        case L'n': return &minute;
        case L's': return &second;
        case L'c': return &millisecond;
        default: return nullptr;
        }
    }
};

using Numbers = Fields<Word>;
using Pieces = Fields<UnicodeString>;

constexpr std::wstring_view kDateLetters = L"ymd";
constexpr std::wstring_view kTimeLetters = L"hnsc";

/// Reads the fields that `letters` name, and says whether the text reached any of them.
bool ReadPattern(const UnicodeString& pattern, const UnicodeString& text, std::wstring_view letters, Numbers& numbers)
{
    bool reached = false;
    for (int pos = 1; pos <= std::min(pattern.Length(), text.Length()); ++pos) {
        if (letters.find(pattern[pos]) == letters.npos)
            continue;
        if (!IsAsciiDigit(text[pos]))
            throw EConvertError(L"'" + text + L"' does not match the pattern '" + pattern + L"'");
        Word& field = *numbers.Select(pattern[pos]);
        field = static_cast<Word>(field * 10 + (text[pos] - L'0'));
        reached = true;
    }
    return reached;
}

TDateTime DatePart(const Numbers& numbers)
{
    return EncodeDate(numbers.year, numbers.month, numbers.day);
}

TDateTime TimePart(const Numbers& numbers)
{
    return EncodeTime(numbers.hour, numbers.minute, numbers.second, numbers.millisecond);
}

Numbers Decode(TDateTime value)
{
    Numbers numbers;
    System::DecodeDate(value, numbers.year, numbers.month, numbers.day);
    DecodeTime(value, numbers.hour, numbers.minute, numbers.second, numbers.millisecond);
    return numbers;
}

/// Such as "dmy".
UnicodeString DateFieldOrder()
{
    UnicodeString order;
    for (const wchar_t character : AnsiLowerCase(FormatSettings.ShortDateFormat)) {
        if (IsCharAlphaW(character) && !order.view().ends_with(character))
            order += character;
    }
    return order;
}

Pieces SplitDate(const UnicodeString& text)
{
    const UnicodeString order = DateFieldOrder();
    UnicodeString rest = TrimDate(text);
    Pieces pieces;
    for (int pos = 1; pos <= 3; ++pos) {
        if (kDateLetters.find(order[pos]) != kDateLetters.npos)
            *pieces.Select(order[pos]) = ConsumeLeftSubString(rest, FormatSettings.DateSeparator, true);
    }
    return pieces;
}

/// The texts before and behind the first space.
std::pair<UnicodeString, UnicodeString> SeparateDateAndTime(const UnicodeString& text)
{
    UnicodeString date;
    UnicodeString time;
    GetSubStrings(text.Trim(), L" ", date, time);
    return {date, time.Trim()};
}

Pieces SplitDateTime(const UnicodeString& text)
{
    auto [date, time] = SeparateDateAndTime(text);
    Pieces pieces = SplitDate(date);
    pieces.hour = ConsumeLeftSubString(time, FormatSettings.TimeSeparator, true);
    pieces.minute = ConsumeLeftSubString(time, FormatSettings.TimeSeparator, true);
    pieces.second = ConsumeLeftSubString(time, FormatSettings.DecimalSeparator, true);
    pieces.millisecond = ConsumeLeftSubString(time, L" ", true);
    return pieces;
}

int NearestValid(const UnicodeString& piece, int maximum)
{
    return std::clamp(StrToIntDef(DeleteChars(DeleteChars(piece, '_'), '%'), 1), 1, maximum);
}

UnicodeString QuotedIf(bool quoted, const UnicodeString& text)
{
    return quoted ? L"'" + text + L"'" : text;
}

/// The piece behind its separator, or nothing for an empty one. Wildcards are not padded.
UnicodeString SqlPiece(const wchar_t* separator, const UnicodeString& piece, int width = 2)
{
    if (piece.IsEmpty())
        return {};
    return separator + SQLValueDelim(piece.LastDelimiter(L"%_") > 0 ? piece : FillStringLeft(piece, width, '0'));
}

/// The digits after the decimal separator as three digits of the same value, as the time reader takes them: "5" and
/// "50" are 500 ms, "050" is 50 ms, and digits beyond the milliseconds are dropped. Anything but digits stays as typed.
UnicodeString Milliseconds(const UnicodeString& fraction)
{
    const std::wstring_view digits = fraction.view();
    if (digits.empty() || !std::ranges::all_of(digits, [](wchar_t character) { return IsAsciiDigit(character); }))
        return fraction;
    return FillString(UnicodeString(digits.substr(0, 3)), 3, '0');
}

UnicodeString SqlText(const Pieces& pieces)
{
    UnicodeString text = To4DigitYear(pieces.year) + SqlPiece(L"-", pieces.month) + SqlPiece(L"-", pieces.day);
    if (!pieces.hour.IsEmpty()) {
        text += SqlPiece(L" ", pieces.hour) + SqlPiece(L":", pieces.minute) + SqlPiece(L":", pieces.second) +
                SqlPiece(L".", Milliseconds(pieces.millisecond), 0);
    }
    return text;
}

UnicodeString DateNumbers(const Numbers& numbers)
{
    return FormatText(L"%d-%d-%d", numbers.year, numbers.month, numbers.day);
}

UnicodeString TimeNumbers(const Numbers& numbers, wchar_t separator)
{
    return FormatText(L"%d%c%d%c%d", numbers.hour, separator, numbers.minute, separator, numbers.second);
}

UnicodeString SqlTime(const Numbers& numbers, const wchar_t* forNoMilliseconds)
{
    return TimeNumbers(numbers, L':') +
           (numbers.millisecond == 0 ? forNoMilliseconds : FormatText(L".%03d", numbers.millisecond));
}

/// Leaves out a date or a time that is all zeros.
UnicodeString JoinDateAndTime(const Numbers& numbers, const wchar_t* separator, const UnicodeString& time)
{
    const bool hasDate = numbers.year + numbers.month + numbers.day > 0;
    const bool hasTime = numbers.hour + numbers.minute + numbers.second + numbers.millisecond > 0;
    return StrCatW(hasDate ? DateNumbers(numbers) : L"", hasTime ? time : L"", separator);
}

} // namespace

bool TextToDateTime(const UnicodeString& text, TDateTime& value)
{
    return ToDouble(text, value.Val) || TryStrToDateTime(text, value);
}

TDateTime StrToDateTime(const UnicodeString& text)
{
    TDateTime value;
    TextToDateTime(text, value);
    return value;
}

TDateTime StrToDate(const UnicodeString& text)
{
    TDateTime value = std::trunc(ToDoubleDef(text, 0));
    if (value == 0)
        TryStrToDateTime(text, value);
    return value;
}

TDateTime StrToTime(const UnicodeString& text)
{
    if (const double serial = ToDoubleDef(text, 0); serial != 0)
        return serial - std::trunc(serial);
    TDateTime value;
    TryStrToTime(text, value);
    return value;
}

TDateTime StrToDateTime(const UnicodeString& pattern, const UnicodeString& text)
{
    Numbers numbers;
    const bool hasDate = ReadPattern(pattern, text, kDateLetters, numbers);
    ReadPattern(pattern, text, kTimeLetters, numbers);
    return hasDate ? ComposeDateTime(DatePart(numbers), TimePart(numbers)) : TimePart(numbers);
}

TDateTime StrToDate(const UnicodeString& pattern, const UnicodeString& text)
{
    Numbers numbers;
    ReadPattern(pattern, text, kDateLetters, numbers);
    return numbers.year == 0 || numbers.month == 0 || numbers.day == 0 ? TDateTime() : DatePart(numbers);
}

TDateTime StrToTime(const UnicodeString& pattern, const UnicodeString& text)
{
    Numbers numbers;
    ReadPattern(pattern, text, kTimeLetters, numbers);
    return TimePart(numbers);
}

UnicodeString TrimDate(const UnicodeString& text)
{
    const UnicodeString trimmed = text.Trim();
    const std::wstring_view date = trimmed.view();
    const std::size_t first = date.find_first_not_of(FormatSettings.DateSeparator);
    if (first == date.npos)
        return {};
    return date.substr(first, date.find_last_not_of(FormatSettings.DateSeparator) - first + 1);
}

void DecodeDate(const UnicodeString& text, UnicodeString& year, UnicodeString& month, UnicodeString& day)
{
    const Pieces pieces = SplitDate(text);
    year = pieces.year;
    month = pieces.month;
    day = pieces.day;
}

void DecodeDateTime(const UnicodeString& text, UnicodeString& year, UnicodeString& month, UnicodeString& day,
                    UnicodeString& hour, UnicodeString& minute, UnicodeString& second, UnicodeString& millisecond)
{
    const Pieces pieces = SplitDateTime(text);
    year = pieces.year;
    month = pieces.month;
    day = pieces.day;
    hour = pieces.hour;
    minute = pieces.minute;
    second = pieces.second;
    millisecond = pieces.millisecond;
}

TDateTime GetValidDate(const UnicodeString& text)
{
    const Pieces pieces = SplitDate(text);
    const int year = NearestValid(pieces.year, 9999);
    const int month = NearestValid(pieces.month, 12);
    return EncodeDate(year, month, NearestValid(pieces.day, DaysInAMonth(year, month)));
}

TDateTime GetValidDateTime(const UnicodeString& text)
{
    const auto [date, time] = SeparateDateAndTime(text);
    return ComposeDateTime(GetValidDate(date), time.IsEmpty() ? TDateTime() : System::StrToTime(time));
}

UnicodeString GetValidDateString(const UnicodeString& text)
{
    return DateToStr(GetValidDate(text));
}

UnicodeString GetValidDateTimeString(const UnicodeString& text)
{
    return GetDateTimeStringWithMSec(GetValidDateTime(text));
}

UnicodeString GetDateTimeStringWithMSec(const TDateTime& value)
{
    if (Decode(value).millisecond == 0)
        return DateTimeToStr(value);
    UnicodeString format = FormatSettings.ShortDateFormat + L" " + FormatSettings.LongTimeFormat;
    if (format.Pos(L'z') == 0)
        format += UnicodeString(FormatSettings.DecimalSeparator) + L"zzz";
    return FormatDateTime(format, value);
}

UnicodeString GetSQLDateString(const UnicodeString& text, bool quoted)
{
    return QuotedIf(quoted, SqlText(SplitDate(text)));
}

UnicodeString GetSQLDateTimeString(const UnicodeString& text, bool quoted)
{
    return QuotedIf(quoted, SqlText(SplitDateTime(text)));
}

UnicodeString GetSQLDateString(const TDateTime& value, bool quoted)
{
    return QuotedIf(quoted, DateNumbers(Decode(value)));
}

UnicodeString GetSQLTimeString(const TDateTime& value, bool quoted)
{
    return QuotedIf(quoted, SqlTime(Decode(value), L""));
}

UnicodeString GetSQLDateTimeString(const TDateTime& value, bool quoted)
{
    const Numbers numbers = Decode(value);
    return QuotedIf(quoted, JoinDateAndTime(numbers, L" ", SqlTime(numbers, L".0")));
}

UnicodeString GetValidFileName(const TDateTime& value)
{
    const Numbers numbers = Decode(value);
    UnicodeString time = TimeNumbers(numbers, L'-');
    if (numbers.millisecond != 0)
        time += L"-" + IntToStr(numbers.millisecond);
    return JoinDateAndTime(numbers, L"_", time);
}

UnicodeString GetShortDate(const UnicodeString& date, const UnicodeString& monthCount)
{
    const int first = date.Pos(FormatSettings.DateSeparator);
    const int second = date.Pos(FormatSettings.DateSeparator, first + 1);
    if (second == 0)
        throw ERangeError(L"'" + date + L"' is not a complete date");
    const UnicodeString year = date.SubString(second + 1);
    const int yearInCentury = StrToInt(year.Length() == 2 ? year : year.SubString(3, 2));
    const int month = StrToInt(date.SubString(first + 1, second - first - 1));

    constexpr int kMonthsInCentury = 1200;
    const __int64 sum = yearInCentury * 12LL + month - 1 + StrToIntDef(monthCount, 12);
    const auto months = static_cast<int>((sum % kMonthsInCentury + kMonthsInCentury) % kMonthsInCentury);
    return FormatText(L"%02d%02d", months % 12 + 1, months / 12);
}

UnicodeString GetCurrentDate()
{
    return DateToStr(Date());
}

UnicodeString GetLocalTime()
{
    return DateOrTimeToStr(Now());
}

} // namespace BTL
