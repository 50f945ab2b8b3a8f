// The writers and readers of dates and times that date_time.h declares.

#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/text_utils.h"

#include <optional>

namespace System {
namespace {

// An empty start does not match, so a setting that is left blank is not taken for a word that was
// found.
bool StartsWithText(std::wstring_view text, std::wstring_view start)
{
    return !start.empty() && SameText(text.substr(0, start.size()), start);
}

bool IsQuote(wchar_t character)
{
    return character == L'"' || character == L'\'';
}

bool IsHalfDayMark(std::wstring_view token)
{
    // TakeToken gives a lone "a" unless one of the marks matches, so a longer token with this
    // letter is a mark.
    return token.size() > 1 && AsciiLower(token[0]) == L'a';
}

/// Takes the next piece of a picture: a quoted text, a mark for the half of the day, a run of one letter, or any other
/// single character.
std::wstring_view TakeToken(std::wstring_view& picture)
{
    const wchar_t first = AsciiLower(picture.front());
    std::size_t length = 1;
    if (IsQuote(first)) {
        // The token includes both quotes. Without a closing one, find gives npos and the minimum
        // makes the token run to the end of the picture.
        length = std::min(picture.find(first, 1), picture.size() - 1) + 1;
    } else if (first == L'a') {
        // No mark is the beginning of another, so at most one matches and their order does not
        // matter. Without a match the "a" stands alone and is copied.
        for (const std::wstring_view mark : {L"am/pm", L"a/p", L"ampm"})
            if (StartsWithText(picture, mark))
                length = mark.size();
    } else if (first > L'a' && first <= L'z') {
        while (length < picture.size() && AsciiLower(picture[length]) == first)
            ++length;
    }
    const std::wstring_view token = picture.substr(0, length);
    // At least one character goes with each call, which is what ends the loops over a picture. The
    // picture must not be empty.
    picture.remove_prefix(length);
    return token;
}

// Works on its own copy of the view, so the caller's position in the picture stays where it is.
bool HasHalfDayMark(std::wstring_view picture)
{
    while (!picture.empty())
        if (IsHalfDayMark(TakeToken(picture)))
            return true;
    return false;
}

class DateTimeWriter {
public:
    DateTimeWriter(TDateTime value, const TFormatSettings& settings) : fValue(value), fSettings(settings)
    {
        // Outside the calendar all fields become zero; PutMonth has to allow for a month 0.
        DecodeDate(value, fYear, fMonth, fDay);
        DecodeTime(value, fHour, fMinute, fSecond, fMillisecond);
    }

    UnicodeString Write(std::wstring_view picture)
    {
        fText.Reserve(24);
        PutPicture(picture.empty() ? L"c" : picture);
        // The text is moved out, so a writer serves for one call.
        return std::move(fText);
    }

private:
    void PutPicture(std::wstring_view picture)
    {
        // A format of the settings may name a format itself.
        constexpr int kDeepestNesting = 3;
        // Counts the pictures that are open at once. "c" is the first, the short date format the
        // second, and a format named in that the third; a fourth writes nothing. Without the
        // limit, a format that names itself would recurse without end.
        if (fNesting == kDeepestNesting)
            return;
        ++fNesting;
        // Tells minutes from months. Only letters change it, so the colon in "h:mm" does not
        // matter and "mm" means minutes; in "h:mm mm" the first "mm" clears it and the second is
        // the month.
        bool behindHour = false;
        while (!picture.empty()) {
            const std::wstring_view token = TakeToken(picture);
            const wchar_t letter = AsciiLower(token[0]);
            // Only the rest of this picture is searched, so the mark has to follow the hour to
            // select the 12-hour clock. There 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 =
            // 1.
            if (letter == L'h')
                PutNumber(HasHalfDayMark(picture) ? (fHour + 11) % 12 + 1 : fHour, token.size());
            else
                PutToken(letter == L'm' && behindHour && token.size() <= 2 ? L'n' : letter, token);
            if (letter >= L'a' && letter <= L'z')
                behindHour = letter == L'h';
        }
        --fNesting;
    }

    void PutToken(wchar_t letter, std::wstring_view token)
    {
        const std::size_t length = token.size();
        switch (letter) {
        // One or two letters give two digits, 2024 as 24; three or more give the full year.
        case L'y': length <= 2 ? PutDigits(fYear % 100, 2) : PutDigits(fYear, 4); break;
        case L'm': PutMonth(length); break;
        case L'd': PutDay(length); break;
        case L'n': PutNumber(fMinute, length); break;
        case L's': PutNumber(fSecond, length); break;
        // Seven milliseconds are "7" for "z" and "007" for any longer run.
        case L'z': PutDigits(fMillisecond, length == 1 ? 1 : 3); break;
        case L't': PutPicture(length == 1 ? fSettings.ShortTimeFormat : fSettings.LongTimeFormat); break;
        case L'c': PutDateAndTime(); break;
        case L'/': fText += fSettings.DateSeparator; break;
        case L':': fText += fSettings.TimeSeparator; break;
        case L'"':
        // Copies what is between the quotes. If the closing one is missing, the count becomes huge
        // and substr stops at the end of the token.
        case L'\'': fText += token.substr(1, token.find(letter, 1) - 1); break;
        default: fText += IsHalfDayMark(token) ? HalfDayText(token) : token;
        }
    }

    void PutMonth(std::size_t length)
    {
        // Month 0, from a value outside the calendar, has no name and would index before the
        // array; it is written as "00".
        if (length <= 2 || fMonth == 0)
            PutNumber(fMonth, length);
        else
            fText += (length == 3 ? fSettings.ShortMonthNames : fSettings.LongMonthNames)[fMonth - 1];
    }

    void PutDay(std::size_t length)
    {
        // Unlike the month, the weekday needs no guard, because DayOfWeek stays within 1 to 7 for
        // every value.
        if (length <= 2)
            PutNumber(fDay, length);
        else if (length <= 4)
            fText += (length == 3 ? fSettings.ShortDayNames : fSettings.LongDayNames)[DayOfWeek(fValue) - 1];
        else
            PutPicture(length == 5 ? fSettings.ShortDateFormat : fSettings.LongDateFormat);
    }

    void PutDateAndTime()
    {
        PutPicture(fSettings.ShortDateFormat);
        // The rounded fields are tested, not the fraction, so a value that rounds to midnight
        // shows no time.
        if (fHour != 0 || fMinute != 0 || fSecond != 0 || fMillisecond != 0) {
            fText += L' ';
            PutPicture(fSettings.LongTimeFormat);
        }
    }

    std::wstring_view HalfDayText(std::wstring_view mark) const
    {
        // "am/pm" and "a/p" write their own half as it stands in the picture, letter case
        // included; "ampm" takes the texts of the settings.
        const std::size_t slash = mark.find(L'/');
        if (slash == mark.npos)
            return fHour < 12 ? fSettings.TimeAMString : fSettings.TimePMString;
        return fHour < 12 ? mark.substr(0, slash) : mark.substr(slash + 1);
    }

    void PutNumber(int number, std::size_t letters) { PutDigits(number, letters == 1 ? 1 : 2); }

    void PutDigits(int number, int leastDigits)
    {
        // The higher digits are written first, by recursion, and leastDigits pads with zeros: 7
        // with 3 goes through 0 and 0 to "007". A longer number is not cut. The number must not be
        // negative.
        if (number >= 10 || leastDigits > 1)
            PutDigits(number / 10, leastDigits - 1);
        fText += static_cast<wchar_t>(L'0' + number % 10);
    }

    TDateTime fValue;
    const TFormatSettings& fSettings;
    Word fYear, fMonth, fDay, fHour, fMinute, fSecond, fMillisecond;
    int fNesting = 0;
    UnicodeString fText;
};

/// The letters "d", "m" and "y" in the order in which a date format has these fields.
std::wstring FieldOrder(std::wstring_view picture)
{
    std::wstring order;
    while (!picture.empty()) {
        const std::wstring_view token = TakeToken(picture);
        const wchar_t letter = AsciiLower(token[0]);
        // Three or more "d" are a weekday or a whole format, not a field: "dddd, d mmmm yyyy"
        // gives "dmy".
        const bool isField = letter == L'y' || letter == L'm' || (letter == L'd' && token.size() <= 2);
        if (isField && order.find(letter) == order.npos)
            order += letter;
    }
    // The result has all three letters in every case, and ReadDate relies on that when it uses
    // their positions as indexes.
    return order.size() == 3 ? order : L"dmy";
}

int CurrentYear()
{
    Word year, month, day;
    DecodeDate(Date(), year, month, day);
    return year;
}

int NearestYearEndingIn(int twoDigits)
{
    const int earliest = CurrentYear() - 50;
    // Picks the one year with this ending among the hundred from `earliest`. In 2024 that is 1974:
    // 30 gives 1974 + 56 = 2030, 74 gives 1974, and 73 gives 2073.
    return earliest + (twoDigits - earliest % 100 + 100) % 100;
}

// Reads from the front of fRest and drops what it has read. A failed read does not put the text
// back, so another attempt needs a new reader. Text and settings are only referred to and must
// outlive it.
class DateTimeReader {
public:
    DateTimeReader(std::wstring_view text, const TFormatSettings& settings) : fRest(text), fSettings(settings) {}

    bool AtEnd()
    {
        SkipBlanks();
        return fRest.empty();
    }

    std::optional<TDateTime> ReadDate()
    {
        Number fields[3];
        std::size_t count = 0;
        while (count < 3 && (ReadNumber(fields[count]) || ReadMonthName(fields[count]))) {
            ++count;
            // A date ends where no separator follows, which leaves the rest for ReadTime or AtEnd.
            if (!Skip(fSettings.DateSeparator))
                break;
        }
        if (count < 2)
            return std::nullopt;

        // With "m/d/yyyy" the order is "mdy", and each letter's position is the index of its
        // field. For two fields the "y" is taken out, so "md" still fits.
        std::wstring order = FieldOrder(fSettings.ShortDateFormat);
        if (count == 2)
            std::erase(order, L'y');
        const Number month = fields[order.find(L'm')];
        // A name may stand only in the month's place: the count has to be 1 if the month is a name
        // and 0 if not. A name for the day, or two names, fails here.
        if (std::ranges::count(fields, true, &Number::isName) != month.isName)
            return std::nullopt;
        const int year = count == 2 ? CurrentYear() : YearOf(fields[order.find(L'y')]);

        TDateTime date;
        if (!TryEncodeDate(year, month.value, fields[order.find(L'd')].value, date))
            return std::nullopt;
        return date;
    }

    std::optional<TDateTime> ReadTime()
    {
        Number fields[3];
        std::size_t count = 0;
        // A separator promises another number, so "10:" fails while "10" is ten o'clock; fields
        // that are not given stay 0.
        do {
            if (!ReadNumber(fields[count]))
                return std::nullopt;
        } while (++count < 3 && Skip(fSettings.TimeSeparator));
        // A fraction is read only behind the seconds, after the separator of the settings or a
        // point.
        const int millisecond = count == 3 && (Skip(fSettings.DecimalSeparator) || Skip(L'.')) ? ReadMilliseconds() : 0;

        int hour = fields[0].value;
        // The texts of the settings are tried first, then the English ones. Once a morning mark is
        // found, the afternoon ones are not tried.
        const bool morning = SkipWord(fSettings.TimeAMString) || SkipWord(L"AM");
        if (morning || SkipWord(fSettings.TimePMString) || SkipWord(L"PM")) {
            if (hour > 12)
                return std::nullopt;
            // 12 AM becomes 0 and 12 PM stays 12, while 1 PM becomes 13.
            hour = hour % 12 + (morning ? 0 : 12);
        }

        TDateTime time;
        if (!TryEncodeTime(hour, fields[1].value, fields[2].value, millisecond, time))
            return std::nullopt;
        return time;
    }

private:
    struct Number {
        int value = 0;
        // Counts leading zeros too, so "0024" is the year 24 and not a year of two digits.
        int digits = 0;
        bool isName = false;
    };

    static int YearOf(Number year) { return year.digits <= 2 ? NearestYearEndingIn(year.value) : year.value; }

    bool AtDigit() const { return !fRest.empty() && IsAsciiDigit(fRest.front()); }

    void SkipBlanks()
    {
        while (Skip(L' ')) {
        }
    }

    bool Skip(wchar_t expected)
    {
        const bool found = fRest.starts_with(expected);
        fRest.remove_prefix(found ? 1 : 0);
        return found;
    }

    bool SkipWord(std::wstring_view word)
    {
        SkipBlanks();
        const bool found = StartsWithText(fRest, word);
        fRest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    /// A number too long for any field is read to its end and stays too large.
    bool ReadNumber(Number& number)
    {
        SkipBlanks();
        // The limit keeps the product within an int however many digits follow, and 99,999 is
        // above the range of every field.
        for (; AtDigit(); fRest.remove_prefix(1), ++number.digits)
            number.value = std::min(number.value * 10 + (fRest.front() - L'0'), 99'999);
        return number.digits > 0;
    }

    /// Some short date formats write the month by name.
    bool ReadMonthName(Number& month)
    {
        // Long names come first; otherwise "March" would match as "Mar" and leave "ch" unread.
        for (const auto* names : {&fSettings.LongMonthNames, &fSettings.ShortMonthNames}) {
            for (int index = 0; index < 12; ++index) {
                if (SkipWord((*names)[index])) {
                    month = {.value = index + 1, .isName = true};
                    return true;
                }
            }
        }
        return false;
    }

    int ReadMilliseconds()
    {
        int milliseconds = 0;
        // ".25" gives 200 + 50 = 250. From the fourth digit on the weight is 0, so further digits
        // are consumed but cut off, not rounded.
        for (int weight = 100; AtDigit(); fRest.remove_prefix(1), weight /= 10)
            milliseconds += weight * (fRest.front() - L'0');
        return milliseconds;
    }

    std::wstring_view fRest;
    const TFormatSettings& fSettings;
};

bool Accept(const std::optional<TDateTime>& read, DateTimeReader& reader, TDateTime& value)
{
    // Text left over after a good read is a failure as well, and `value` is written only after
    // both tests.
    if (!read || !reader.AtEnd())
        return false;
    value = *read;
    return true;
}

// Takes one of the three TryStrTo functions, which share a signature; `expected` ends the message.
TDateTime ReadOrRaise(decltype(TryStrToDate)& read, std::wstring_view text, const TFormatSettings& settings,
                      const wchar_t* expected)
{
    TDateTime value;
    if (!read(text, value, settings))
        throw EConvertError(L"'" + UnicodeString(text) + L"' is not a valid " + expected);
    return value;
}

} // namespace

UnicodeString FormatDateTime(std::wstring_view format, TDateTime value, const TFormatSettings& settings)
{
    return DateTimeWriter(value, settings).Write(format);
}

UnicodeString DateToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(L"ddddd", value, settings);
}

UnicodeString TimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(L"tt", value, settings);
}

UnicodeString DateTimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(L"c", value, settings);
}

UnicodeString DateOrTimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return value >= 0 && value < 1 ? TimeToStr(value, settings) : DateTimeToStr(value, settings);
}

bool TryStrToDate(std::wstring_view text, TDateTime& value, const TFormatSettings& settings)
{
    DateTimeReader reader(text, settings);
    return Accept(reader.ReadDate(), reader, value);
}

bool TryStrToTime(std::wstring_view text, TDateTime& value, const TFormatSettings& settings)
{
    DateTimeReader reader(text, settings);
    return Accept(reader.ReadTime(), reader, value);
}

bool TryStrToDateTime(std::wstring_view text, TDateTime& value, const TFormatSettings& settings)
{
    DateTimeReader reader(text, settings);
    const auto date = reader.ReadDate();
    // The time is read from the whole text again, because ReadDate has already consumed part of
    // it: in "10:30" it takes the 10 before it gives up.
    if (!date)
        return TryStrToTime(text, value, settings);
    // Stays 0, which is midnight, when the text ends after the date.
    TDateTime time;
    if (!reader.AtEnd() && !Accept(reader.ReadTime(), reader, time))
        return false;
    value = ComposeDateTime(*date, time);
    return true;
}

TDateTime StrToDate(std::wstring_view text, const TFormatSettings& settings)
{
    return ReadOrRaise(TryStrToDate, text, settings, L"date");
}

TDateTime StrToTime(std::wstring_view text, const TFormatSettings& settings)
{
    return ReadOrRaise(TryStrToTime, text, settings, L"time");
}

TDateTime StrToDateTime(std::wstring_view text, const TFormatSettings& settings)
{
    return ReadOrRaise(TryStrToDateTime, text, settings, L"date and time");
}

} // namespace System
