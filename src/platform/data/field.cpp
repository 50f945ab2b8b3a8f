/*
 * Reads and writes one column of a data set, converting between the forms in which a value may be
 * stored and the type asked for. Values come from the rows at the current record or, during
 * editing, from the edit buffer, which is also where SetValue writes. The helpers at the top
 * report what they cannot read as no value; the getters for whole numbers and dates turn that into
 * an EDatabaseError, while AsDeclared passes the stored value on.
 */
#include "platform/data/field.h"

#include "platform/data/data_set.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"

#include <cmath>

namespace System {

namespace {

/// Takes a date's text apart from left to right.
class DateScanner {
public:
    explicit DateScanner(std::wstring_view text) : fRest(text) {}

    bool AtEnd() const { return fRest.empty(); }

    bool Skip(std::wstring_view oneOf)
    {
        if (AtEnd() || oneOf.find(fRest.front()) == oneOf.npos)
            return false;
        fRest.remove_prefix(1);
        return true;
    }

    bool Number(int& value, int fewestDigits, int mostDigits)
    {
        int digits = 0;
        for (value = 0; digits < mostDigits && AtDigit(); ++digits)
            value = value * 10 + TakeDigit();
        return digits >= fewestDigits;
    }

    /// The digits behind a second's decimal separator.
    int Milliseconds()
    {
        int value = 0;
        // The weight reaches 0 after three digits, so later ones are passed over without rounding:
        // "5" gives 500, "1239" gives 123.
        for (int weight = 100; AtDigit(); weight /= 10)
            value += weight * TakeDigit();
        return value;
    }

private:
    bool AtDigit() const { return !AtEnd() && IsAsciiDigit(fRest.front()); }

    int TakeDigit()
    {
        const int digit = fRest.front() - L'0';
        fRest.remove_prefix(1);
        return digit;
    }

    std::wstring_view fRest;
};

bool ScanDate(DateScanner& scanner, TDateTime& date)
{
    int year, month, day;
    // Tried on a copy, since Number keeps the digits it took even when it fails: "5.3.2024" must
    // still be whole for the second form.
    DateScanner iso = scanner;
    if (iso.Number(year, 4, 4) && iso.Skip(L"-") && iso.Number(month, 2, 2) && iso.Skip(L"-") && iso.Number(day, 2, 2))
        scanner = iso;
    else if (!(scanner.Number(day, 1, 2) && scanner.Skip(L".") && scanner.Number(month, 1, 2) && scanner.Skip(L".") &&
               scanner.Number(year, 4, 4)))
        return false;
    return TryEncodeDate(year, month, day, date);
}

bool ScanTime(DateScanner& scanner, TDateTime& time)
{
    int hour, minute, second = 0;
    if (!(scanner.Skip(L" T") && scanner.Number(hour, 1, 2) && scanner.Skip(L":") && scanner.Number(minute, 2, 2)))
        return false;
    if (scanner.Skip(L":") && !scanner.Number(second, 2, 2))
        return false;
    return TryEncodeTime(hour, minute, second, scanner.Skip(L".,") ? scanner.Milliseconds() : 0, time);
}

/// The zone is passed over: a test keeps the time that the tester's clock showed.
bool SkipZone(DateScanner& scanner)
{
    int ignored;
    if (!scanner.Skip(L"+-")) {
        scanner.Skip(L"Z");
        return true;
    }
    // Accepts "+02", "+0200" and "+02:00". Skip runs before Number is entered, so a colon makes
    // both digits of the minutes compulsory.
    return scanner.Number(ignored, 2, 2) && scanner.Number(ignored, scanner.Skip(L":") ? 2 : 0, 2);
}

std::optional<double> NumberOf(const Variant& value)
{
    if (!VarIsStr(value))
        return static_cast<double>(value);
    double number;
    return TryStrToFloat(VarToStr(value), number, TFormatSettings::Invariant()) ? std::optional(number) : std::nullopt;
}

std::optional<TDateTime> DateOfDayCount(double days)
{
    // SQLite's own date functions count Julian days. Taken as our days, those would lie beyond the year 6600.
    constexpr double kJulianDayOfYear1 = 1721425.5;
    constexpr double kJulianDayOfDay0 = 2415018.5;
    // A Julian 2460000.5 becomes 44982, which is 2023-02-25; a stored 44982 is below the limit and
    // taken as it is.
    if (days >= kJulianDayOfYear1)
        days -= kJulianDayOfDay0;
    Word year, month, day, hour, minute, second, millisecond;
    DecodeDate(days, year, month, day);
    if (year == 0)
        return std::nullopt;
    // Encoded again, so that one moment is one value in whichever form it was stored.
    DecodeTime(days, hour, minute, second, millisecond);
    return EncodeDateTime(year, month, day, hour, minute, second, millisecond);
}

std::optional<TDateTime> DateTimeOf(const Variant& value)
{
    if (value.Type() == varDate)
        return VarToDateTime(value);
    if (VarIsStr(value)) {
        const UnicodeString text = VarToStr(value).Trim();
        DateScanner scanner(text);
        TDateTime date, time;
        // A date alone stands for midnight. Text left over at the end rejects the whole, which is
        // then tried as a number: "44982" fails here and is read as a day count.
        if (ScanDate(scanner, date) &&
            (scanner.AtEnd() || (ScanTime(scanner, time) && SkipZone(scanner) && scanner.AtEnd())))
            return ComposeDateTime(date, time);
    }
    const auto days = NumberOf(value);
    return days ? DateOfDayCount(*days) : std::nullopt;
}

std::optional<int64_t> IntegerOf(const Variant& value)
{
    // Not by way of double, whose 53 bits of precision would turn 9007199254740993 into
    // 9007199254740992.
    if (value.Type() == varInt64)
        return static_cast<int64_t>(value);
    const auto number = NumberOf(value);
    // NaN is caught by the first comparison, being unequal even to itself, and infinity by the
    // bound, without which the cast would be undefined.
    if (!number || *number != std::trunc(*number) || std::abs(*number) >= 0x1p63)
        return std::nullopt;
    return static_cast<int64_t>(*number);
}

bool IsBlank(const Variant& value)
{
    return value.IsNull() || (VarIsStr(value) && VarToStr(value).IsEmpty());
}

} // namespace

TField::TField(TDataSet& dataSet, int index, const UnicodeString& name, TFieldType type)
    : fDataSet(dataSet), fIndex(index), fName(name), fLabel(name), fType(type)
{}

Variant TField::GetValue() const
{
    if (!fDataSet.IsEditing())
        return fDataSet.StoredValue(fDataSet.fRecord, fIndex);
    const Variant& value = fDataSet.fEditBuffer[fIndex];
    // Never set is Empty in the buffer, which lets Store tell it from a Null that was set. Readers
    // get Null for both, and IsBlank relies on that.
    return value.IsEmpty() ? Null() : value;
}

UnicodeString TField::GetAsString() const
{
    // Most cells that are read hold a text or nothing, which need no Variant between.
    if (!fDataSet.IsEditing())
        if (std::optional<UnicodeString> text = fDataSet.StoredText(fDataSet.fRecord, fIndex))
            return std::move(*text);
    const Variant value = GetValue();
    return value.Type() == varDouble ? FloatToStr(static_cast<double>(value), TFormatSettings::Invariant())
                                     : VarToStr(value);
}

int TField::GetAsInteger() const
{
    const int64_t value = GetAsLargeInt();
    if (!std::in_range<int>(value))
        ThrowNotA(L"32-bit integer");
    return static_cast<int>(value);
}

int64_t TField::GetAsLargeInt() const
{
    if (!fDataSet.IsEditing())
        if (const std::optional<int64_t> integer = fDataSet.StoredInteger(fDataSet.fRecord, fIndex))
            return *integer;
    const Variant value = GetValue();
    const auto integer = IsBlank(value) ? 0 : IntegerOf(value);
    if (!integer)
        ThrowNotA(L"whole number");
    return *integer;
}

bool TField::GetAsBoolean() const
{
    if (!fDataSet.IsEditing())
        if (const std::optional<int64_t> integer = fDataSet.StoredInteger(fDataSet.fRecord, fIndex))
            return *integer != 0;
    const Variant value = GetValue();
    // Text that is no number gives no value, which is unequal to 0.0. So "yes" is true, "0" and
    // "0.00" are false, and "false" needs its own test.
    return !IsBlank(value) && NumberOf(value) != 0.0 && !(VarIsStr(value) && SameText(VarToStr(value), L"false"));
}

TDateTime TField::GetAsDateTime() const
{
    const Variant value = GetValue();
    const auto date = IsBlank(value) ? TDateTime() : DateTimeOf(value);
    if (!date)
        ThrowNotA(L"date");
    return *date;
}

Variant TField::GetValueAt(int record) const
{
    // Reads the stored row even while the record is being edited, unlike GetText.
    return AsDeclared(fDataSet.StoredValue(record, fIndex));
}

UnicodeString TField::GetTextAt(int record) const
{
    return VarToStr(GetValueAt(record));
}

UnicodeString TField::GetText() const
{
    return VarToStr(AsDeclared(GetValue()));
}

void TField::SetValue(const Variant& value)
{
    fDataSet.RequireEditing();
    fDataSet.fEditBuffer[fIndex] = value;
    // Told after the buffer is written, so that a control which reads the field in its handler
    // gets the new value.
    fDataSet.Notify(deRecordChange);
}

void TField::SetAsString(const UnicodeString& text)
{
    // Indexed by the field's type, so the entries must keep the order of TFieldType. Empty text
    // sets Null, except in a string field, where it is a value like others.
    constexpr TVarType kVariantTypes[] = {varUString, varInt64, varDouble, varBoolean, varDate};
    SetValue(text.IsEmpty() && fType != ftString ? Null() : VarAsType(text, kVariantTypes[fType]));
}

Variant TField::AsDeclared(const Variant& stored) const
{
    // A date that cannot be read is handed on as stored, so GetText shows the raw value where
    // GetAsDateTime raises.
    const auto date = fType == ftDateTime && !IsBlank(stored) ? DateTimeOf(stored) : std::nullopt;
    return date ? Variant(*date) : stored;
}

void TField::ThrowNotA(const wchar_t* form) const
{
    // Must not return, since the callers go on to use the value they failed to get.
    throw EDatabaseError(FormatText(L"Column %s holds \"%.80s\", which is no %s.", fName, GetAsString(), form));
}

UnicodeString ToIsoDateTime(TDateTime value)
{
    const UnicodeString text = FormatDateTime(L"yyyy-mm-dd hh:nn:ss.zzz", value, TFormatSettings::Invariant());
    // Whole seconds lose the four characters of ".000", while ".250" stays. DateTimeOf reads both
    // forms.
    return text.view().ends_with(L".000") ? text.SubString(1, text.Length() - 4) : text;
}

} // namespace System
