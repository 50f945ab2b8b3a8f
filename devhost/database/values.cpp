/*
 * Converts between the values that the database stores and the framework's texts, numbers and
 * date-times. Texts are stored as UTF-8, and dates as texts whose alphabetical order is also their
 * order in time. Both directions of a date go through TimeOfDay: DateTimeValue looks for the
 * fewest decimals with which TimeOfDay::On gives the same double, and ToDateTime ends in that same
 * function.
 */
#include "devhost/database/values.h"

#include "platform/rtl/format.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace DevHost {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

/// With more decimals, the units of a day would no longer be exact as a double.
constexpr int kMaxDecimals = 11;

/// A time of day in units of 10^-Decimals seconds.
struct TimeOfDay {
    std::int64_t Units = 0;
    int Decimals = 0;

    std::int64_t UnitsPerSecond() const
    {
        std::int64_t units = 1;
        for (int decimal = 0; decimal < Decimals; ++decimal)
            units *= 10;
        return units;
    }

    // At most 86400 * 10^11 = 8.64e15, just below 2^53, about 9.01e15, up to which a double holds
    // every integer.
    std::int64_t UnitsPerDay() const { return kSecondsPerDay * UnitsPerSecond(); }

    // Before day 0 the fraction counts away from zero, as in the framework's date-times: -1.25 is
    // 06:00 of day -1, so the time is subtracted.
    double On(double day) const
    {
        const double fraction = static_cast<double>(Units) / static_cast<double>(UnitsPerDay());
        return day < 0 ? day - fraction : day + fraction;
    }
};

// Tries ever finer steps until the same double comes back: 45720.5 gives 43200 whole seconds and
// stops at once, while a quarter of a second needs three decimals. If no step fits, the finest one
// stays.
TimeOfDay ShortestExactTime(double dateTime)
{
    const double day = std::trunc(dateTime);
    TimeOfDay time;
    for (const int decimals : {0, 3, 6, 9, kMaxDecimals}) {
        time.Decimals = decimals;
        const std::int64_t units = std::llround(std::abs(dateTime - day) * static_cast<double>(time.UnitsPerDay()));
        // Rounding could reach the next midnight: 0.999999 is 86399.9136 seconds, which rounds to
        // 86400. The limit keeps it at 23:59:59, which is no match, so more decimals are tried.
        time.Units = std::min(units, time.UnitsPerDay() - 1);
        if (time.On(day) == dateTime)
            break;
    }
    return time;
}

/// The number that fills exactly `length` characters from `start`; -1 when there is none.
std::int64_t NumberAt(std::string_view text, std::size_t start, std::size_t length)
{
    if (start + length > text.size())
        return -1;
    // Stays -1 when from_chars finds no digits or the number overflows. A minus sign is read too,
    // so callers take any negative result for a failure.
    std::int64_t number = -1;
    const char* end = text.data() + start + length;
    return std::from_chars(text.data() + start, end, number).ptr == end ? number : -1;
}

/// "09:30:00" or "09:30:00.250"
std::optional<TimeOfDay> ParseTime(std::string_view text)
{
    const std::int64_t hour = NumberAt(text, 0, 2);
    const std::int64_t minute = NumberAt(text, 3, 2);
    const std::int64_t second = NumberAt(text, 6, 2);
    // Eight characters leave no decimals, and the twelve of "09:30:00.250" leave 3, which makes
    // 34200250 units. Digits beyond the eleventh decimal are ignored.
    TimeOfDay time{.Decimals = std::clamp(static_cast<int>(text.size()) - 9, 0, kMaxDecimals)};
    const std::int64_t fraction = time.Decimals > 0 ? NumberAt(text, 9, time.Decimals) : 0;
    if (std::min({hour, minute, second, fraction}) < 0)
        return std::nullopt;
    time.Units = ((hour * 60 + minute) * 60 + second) * time.UnitsPerSecond() + fraction;
    return time;
}

bool IsAscii(std::string_view text)
{
    // As plain char, bytes from 0x80 up could be negative and pass for ASCII.
    return std::ranges::all_of(text, [](unsigned char character) { return character < 0x80; });
}

} // namespace

Value TextValue(const UnicodeString& text)
{
    return std::string(UTF8String(text).view());
}

Value TextValue(const AnsiString& text)
{
    // ASCII bytes are the same in UTF-8, so only other texts need the way through UTF-16.
    return IsAscii(text) ? std::string(text.view()) : TextValue(UnicodeString(text));
}

Value DateTimeValue(double dateTime)
{
    const double day = std::trunc(dateTime);
    // Put as a negation so that NaN, which fails both comparisons, is refused as well.
    if (!(day >= EncodeDate(1, 1, 1) && day <= EncodeDate(9999, 12, 31)))
        throw EConvertError(FormatText(L"The day number %g is no date.", dateTime));
    Word year, month, dayOfMonth;
    DecodeDate(day, year, month, dayOfMonth);

    const TimeOfDay time = ShortestExactTime(dateTime);
    const int seconds = static_cast<int>(time.Units / time.UnitsPerSecond());
    // Written digit by digit: it is done for every date that is stored.
    std::string text = "0000-00-00T00:00:00";
    // Fills in digits backwards from the end position, and the zeros of the template remain in
    // front: 9 with end 13 becomes "09".
    const auto put = [&text](std::size_t end, std::int64_t number) {
        for (; number > 0; number /= 10)
            text[--end] = static_cast<char>('0' + number % 10);
    };
    put(4, year);
    put(7, month);
    put(10, dayOfMonth);
    put(13, seconds / 3600);
    put(16, seconds / 60 % 60);
    put(19, seconds % 60);
    // The appended zeros keep a small fraction in its place: 5 units at 3 decimals become ".005".
    if (time.Decimals > 0) {
        text.append(".").append(time.Decimals, '0');
        put(text.size(), time.Units % time.UnitsPerSecond());
    }
    return text;
}

Variant ToVariant(const Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* text = std::get_if<std::string>(&value))
        return Widen(*text, kUtf8CodePage);
    return Null();
}

UnicodeString ToText(const Value& value)
{
    return VarToStr(ToVariant(value));
}

AnsiString ToAnsiText(const Value& value)
{
    const auto* text = std::get_if<std::string>(&value);
    return text && IsAscii(*text) ? AnsiString(*text) : AnsiString(ToText(value));
}

std::int64_t ToInteger(const Value& value)
{
    // Ids and numbers are stored as such; only a text takes the framework's conversion.
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    return IsNull(value) ? 0 : static_cast<std::int64_t>(ToVariant(value));
}

double ToFloat(const Value& value)
{
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    return IsNull(value) ? 0 : static_cast<double>(ToVariant(value));
}

double ToDateTime(const Value& value)
{
    const auto* stored = std::get_if<std::string>(&value);
    // A number is taken as the day number itself, and null as 0.
    if (!stored)
        return ToFloat(value);

    constexpr std::size_t kDateLength = 10;
    const std::string_view text = *stored;
    const auto part = [text](int start, int length) { return static_cast<int>(NumberAt(text, start, length)); };
    // The character behind the date is skipped unread. Ten characters or fewer mean midnight,
    // while a separator with nothing behind it makes ParseTime fail.
    const auto time = text.size() > kDateLength ? ParseTime(text.substr(kDateLength + 1)) : TimeOfDay();
    TDateTime day;
    if (!time || !TryEncodeDate(part(0, 4), part(5, 2), part(8, 2), day))
        throw EConvertError(L"\"" + ToText(value) + L"\" is no date.");
    return time->On(day);
}

} // namespace DevHost
