/*
 * Decides which texts may stand in a field during typing and how they are completed on leaving it.
 * The call operators are lenient, so that half-typed input survives, while ExitText() produces the
 * final form and reports whether it differs. Number verifiers build on one another from integer to
 * float to unit to currency, sharing the range test and the treatment of lone signs. Time and date
 * verifiers split the text at a separator and look at the parts.
 */
#include "ui/input/text_verifiers.h"

#include "foundation/dates/date_text.h"
#include "foundation/text/editing.h"
#include "foundation/text/measured_values.h"
#include "foundation/text/number_conversion.h"
#include "foundation/text/raw_text.h"
#include "platform/rtl/numbers.h"
#include "platform/texts/text_service.h"

#include <cmath>

namespace BTL {

namespace {

// Index of the third and last part, and therefore also the largest number of separators in a date.
constexpr int kLastPart = 2;

bool HasWildcard(const UnicodeString& text)
{
    // Positions in these strings count from 1, so 0 means that neither character occurs.
    return text.LastDelimiter(L"%_") != 0;
}

std::optional<int> ReadInteger(const UnicodeString& text)
{
    long value = 0;
    return UTL::GetLong(text.c_str(), value) ? std::optional<int>(value) : std::nullopt;
}

/// The limit of the verifier's range that the value lies beyond, if any.
std::optional<double> ViolatedLimit(const CNumberTextVerifier& range, double value)
{
    // Equal limits mean no range, as in the verifiers built with (0, 0).
    if (range.min == range.max)
        return std::nullopt;
    if (value < range.min)
        return range.min;
    return value > range.max ? std::optional(range.max) : std::nullopt;
}

UnicodeString WholeNumberText(double value)
{
    // The fraction is cut off before formatting, which would otherwise round: 2.7 gives 2 and not
    // 3.
    return FloatToStrF(std::trunc(value), ffFixed, 18, 0);
}

bool Replace(UnicodeString& text, const UnicodeString& replacement)
{
    // The exchange stores the new text and returns the old one, so the result is true only for a
    // real change.
    return std::exchange(text, replacement) != replacement;
}

} // namespace

bool CNumberTextVerifier::PlusMinusCheck(const UnicodeString& text)
{
    return text == L"+" || text == L"-";
}

bool CNumberTextVerifier::operator()(const UnicodeString& text)
{
    return ReadInteger(text) || PlusMinusCheck(text);
}

bool CNumberTextVerifier::ExitText(UnicodeString& text)
{
    if (text.IsEmpty())
        return false;
    // A lone sign counts as 0 and is then subject to the range: with 5 to 10, "-" ends as "5".
    const UnicodeString number = PlusMinusCheck(text) ? UnicodeString(L"0") : text;
    const std::optional<int> value = ReadInteger(number);
    // With a range of 10 to 50, "7" becomes "10", "99" becomes "50" and "12" stays. A text that
    // cannot be read takes the minimum even when the limits are equal.
    const std::optional<double> limit = value ? ViolatedLimit(*this, *value) : min;
    return Replace(text, limit ? WholeNumberText(*limit) : number);
}

CFloatTextVerifier::CFloatTextVerifier(double minimum, double maximum)
    : CNumberTextVerifier(minimum, maximum), decimalSeparator(static_cast<char>(FormatSettings.DecimalSeparator))
{}

bool CFloatTextVerifier::operator()(const UnicodeString& text)
{
    return IsDouble(text) || PlusMinusCheck(text);
}

bool CFloatTextVerifier::ExitText(UnicodeString& text)
{
    UnicodeString number = text;
    // The separator goes before the test for a sign, so that with a decimal comma "12," becomes
    // "12" and "-," ends as 0.
    if (number.view().ends_with(FormatSettings.DecimalSeparator))
        number.SetLength(number.Length() - 1);
    if (PlusMinusCheck(number))
        return Replace(text, FloatToStr(0));
    double value = 0;
    // Unlike in the integer verifier, a text that cannot be read has no limit here and keeps its
    // wording.
    const std::optional<double> limit = ToDouble(number, value) ? ViolatedLimit(*this, value) : std::nullopt;
    return Replace(text, limit ? FloatToStr(*limit) : number);
}

void CFloatTextVerifier::ClearDecimalSeparator(UnicodeString& text) const
{
    // The qualifier reaches the free function, which the member of the same name hides.
    text = BTL::SetDecimalSeparator(text, static_cast<wchar_t>(decimalSeparator));
}

void CFloatTextVerifier::SetDecimalSeparator(UnicodeString& text) const
{
    if (const int point = text.Pos(L'.'))
        text[point] = decimalSeparator;
}

bool CUnitTextVerifier::operator()(const UnicodeString& text)
{
    // Works on a copy, so the field keeps its unit. With the unit "kg", "5 kg" is tested as "5 ",
    // including the space.
    UnicodeString number = text;
    ClearUnit(number);
    return CFloatTextVerifier::operator()(number);
}

void CUnitTextVerifier::ClearUnit(UnicodeString& text) const
{
    text.Delete(text.Pos(unit), unit.Length());
}

void CUnitTextVerifier::SetUnit(UnicodeString& text) const
{
    if (!unit.IsEmpty())
        text += L" " + unit;
}

// The unit is looked up at construction; an existing verifier does not follow a later change of
// the text.
CCurrencyTextVerifier::CCurrencyTextVerifier() : CUnitTextVerifier(I18N_Value(L"ids_BTL", L"kIDS_Currency")) {}

CTimeTextVerifier::CTimeTextVerifier() : CTimeTextVerifier(FormatSettings.TimeSeparator) {}

bool CTimeTextVerifier::operator()(const UnicodeString& text)
{
    if (HasWildcard(text))
        return true;
    const auto isPart = [this](const UnicodeString& part, int index) {
        const std::optional<int> value = ReadInteger(part);
        return value && IsValueOk(*value, index);
    };
    UnicodeString rest = text;
    int index = 0;
    // "12:30" passes 12 as part 0 and leaves 30 for the test after the loop as part 1. A separator
    // at the very start ends the loop, as there is no part before it.
    for (; index < kLastPart && rest.Pos(separator) > 1; ++index) {
        const int end = rest.Pos(separator);
        if (!isPart(rest.SubString(1, end - 1), index))
            return false;
        rest = rest.SubString(end + separator.Length());
    }
    // An empty rest is accepted so that "12:" may stand while the user types on.
    return rest.IsEmpty() || isPart(rest, index);
}

bool CTimeTextVerifier::IsValueOk(int value, int index) const
{
    constexpr int kMaxima[] = {23, 59, 999};
    // The index is tested before it is used on the array.
    return index >= 0 && index <= kLastPart && value >= 0 && value <= kMaxima[index];
}

CDateTextVerifier::CDateTextVerifier() : CTimeTextVerifier(FormatSettings.DateSeparator) {}

bool CDateTextVerifier::operator()(const UnicodeString& text)
{
    const auto isPart = [](const UnicodeString& part) {
        // "1_" is tested as "1", and "__" leaves nothing and passes. Ranges are not tested here: a
        // day of 45 may stand until ExitText().
        const UnicodeString digits = DeleteChars(DeleteChars(part, L'%'), L'_');
        return digits.IsEmpty() || StrToIntDef(digits, -1) != -1;
    };
    UnicodeString year, month, day;
    DecodeDate(text, year, month, day);
    return CountChar(text, FormatSettings.DateSeparator) <= kLastPart && isPart(year) && isPart(month) && isPart(day);
}

bool CDateTextVerifier::ExitText(UnicodeString& text)
{
    // Has to come before the completion, which would turn a search pattern into a real date.
    if (HasWildcard(text))
        return Replace(text, TrimDate(text));

    UnicodeString yearText, monthText, dayText;
    DecodeDate(text, yearText, monthText, dayText);
    Word thisYear = 0, thisMonth = 0, today = 0;
    System::DecodeDate(Date(), thisYear, thisMonth, today);
    const auto complete = [](const UnicodeString& part, int present, int last) {
        // A missing part takes today's value, an unreadable one becomes 1, and the rest is
        // clamped: month 13 gives 12. February 31 of 2023 thus ends as February 28.
        return std::clamp(part.IsEmpty() ? present : StrToIntDef(part, 1), 1, last);
    };
    // The day comes last, because its limit is that of the completed month and year.
    const int year = complete(yearText, thisYear, 9999);
    const int month = complete(monthText, thisMonth, 12);
    const int day = complete(dayText, today, DaysInAMonth(year, month));
    return Replace(text, DateToStr(EncodeDate(year, month, day)));
}

bool CDateTextVerifier::IsValueOk(int value, int index) const
{
    // Year 0 is accepted here, whereas ExitText() raises it to 1.
    constexpr std::pair<int, int> kRanges[] = {{1, 31}, {1, 12}, {0, 9999}};
    return index >= 0 && index <= kLastPart && value >= kRanges[index].first && value <= kRanges[index].second;
}

} // namespace BTL
