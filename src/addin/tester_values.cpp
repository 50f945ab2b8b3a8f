#include "addin/tester_values.h"

#include "addin/settings/import_settings.h"
#include "addin/texts.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"

#include <array>
#include <span>

namespace CVAPP {

namespace {

/// The texts of the numbers from 0 on.
using Names = std::span<const std::wstring_view>;

constexpr std::wstring_view kProtectionClasses[] = {L"", L"SK I", L"SK II", L"SK III"};
constexpr std::wstring_view kRcdTypes[] = {L"A", L"", L"B"};
constexpr std::wstring_view kAppliedPartTypes[] = {L"", L"B", L"BF", L"CF"};
constexpr std::wstring_view kPowerUnits[] = {L"W", L"KW", L"MW", L"VA", L"KVA", L"MVA"};

UnicodeString TextOf(Names names, int number)
{
    return number >= 0 && number < std::ssize(names) ? UnicodeString(names[number]) : UnicodeString();
}

int NumberOf(Names names, const UnicodeString& text, int fallback)
{
    const auto found = std::ranges::find(names, text.view());
    return found == names.end() ? fallback : static_cast<int>(found - names.begin());
}

bool IsSeparator(wchar_t character)
{
    return character == L'.' || character == L',';
}

bool EndsWithMinus(std::wstring_view text)
{
    return text.ends_with(L'-') || text.ends_with(L'\u2212');
}

/// Where both separators occur, as in "1.250,5", the last one is the decimal separator and the other groups digits.
double ReadNumber(std::wstring_view digits)
{
    while (IsSeparator(digits.back())) // As in "0.5, stable", it is punctuation.
        digits.remove_suffix(1);
    const size_t last = digits.find_last_of(L".,");
    // Measured values are short; only a longer number takes room of its own.
    std::array<wchar_t, 32> room;
    std::wstring longer;
    wchar_t* const plain = digits.size() <= room.size() ? room.data() : (longer.resize(digits.size()), longer.data());
    size_t length = 0;
    for (const wchar_t character : digits) {
        if (!IsSeparator(character))
            plain[length++] = character;
        else if (character == digits[last])
            plain[length++] = L'.';
    }
    return StrToFloatDef({plain, length}, 0, TFormatSettings::Invariant());
}

} // namespace

int ProtectionClassFromText(const UnicodeString& text)
{
    if (text.Pos(L"SKIII") || text.Pos(L"SK III"))
        return 3;
    return text.Pos(L"II") ? 2 : text.Pos(L'I') ? 1 : 0;
}

UnicodeString ProtectionClassText(int protectionClass)
{
    return TextOf(kProtectionClasses, protectionClass);
}

int RcdTypeFromText(const UnicodeString& text)
{
    const UnicodeString upper = text.UpperCase();
    return upper.Pos(L'A') ? 0 : upper.Pos(L'B') ? 2 : -1;
}

UnicodeString RcdTypeText(int type)
{
    return TextOf(kRcdTypes, type);
}

int AppliedPartTypeFromText(const UnicodeString& text)
{
    return NumberOf(kAppliedPartTypes, text, 0);
}

UnicodeString AppliedPartTypeText(int type)
{
    return TextOf(kAppliedPartTypes, type);
}

int PowerUnitFromText(const UnicodeString& text)
{
    return NumberOf(kPowerUnits, text.UpperCase(), -1);
}

UnicodeString PowerUnitText(int unit)
{
    return TextOf(kPowerUnits, unit);
}

int FinalResultFromText(const UnicodeString& text)
{
    return IsResultOk(text) ? kFR_Passed : text == L"F" ? kFR_Failed : kFR_Unknown;
}

int StepResultFromText(const UnicodeString& text)
{
    return IsResultOk(text) ? 2 : text == L"F" ? 3 : 1;
}

bool IsResultOk(const UnicodeString& text)
{
    return text == L"OK";
}

double CValue::SignedValue() const
{
    return EndsWithMinus(Prefix) ? -Value : Value;
}

CValue ParseMeasuredValue(const UnicodeString& text)
{
    const UnicodeString trimmed = text.Trim();
    const std::wstring_view all = trimmed;
    size_t start = all.find_first_of(L"0123456789");
    // The parts are views of the text until they are taken: a value is parsed for every step.
    const auto afterFirst = [](std::wstring_view text) { return text.substr(std::min<size_t>(text.size(), 1)); };
    if (start == all.npos)
        return {trimmed.SubString(1, 1), 0, UnicodeString(TrimmedView(afterFirst(all)))};
    if (start > 0 && IsSeparator(all[start - 1]))
        --start;
    const size_t end = std::min(all.find_first_not_of(L"0123456789.,", start), all.size());

    const std::wstring_view before = all.substr(0, start);
    const double number = ReadNumber(all.substr(start, end - start));
    // In "< -5 V" the prefix is taken, so the sign has to stay with the number.
    const bool isNegative = EndsWithMinus(TrimmedView(afterFirst(before)));
    return {UnicodeString(before.substr(0, 1)), isNegative ? -number : number,
            UnicodeString(TrimmedView(all.substr(end)))};
}

TDateTime ParseTesterDateTime(const UnicodeString& text)
{
    if (text.IsEmpty())
        return 0.0;
    const auto part = [&](int position, int length) { return StrToIntDef(text.SubString(position, length), 0); };
    return EncodeDateTime(part(7, 4), part(4, 2), part(1, 2), part(12, 2), part(15, 2), part(18, 2), 0);
}

UnicodeString KeyValue(const UnicodeString& column, const UnicodeString& source)
{
    const UnicodeString named = source.IsEmpty() ? column : source + L"." + column;
    return column == L"TestNumber" ? L"ifnull(nullif(" + named + L", ''), 0)" : L"ifnull(" + named + L", '')";
}

UnicodeString KeyCondition(const UnicodeString& column, bool isEmpty)
{
    // The plain comparison can use an index; the empty value is matched in all its forms.
    return (isEmpty ? KeyValue(column) : column) + L" = :p" + column;
}

CWhereClause BuildWhereClause(const UnicodeString& customerNumber, const UnicodeString& idNumber, int testNumber)
{
    static constexpr const wchar_t* kKeys[] = {L"CustomerNumber", L"IDNumber", L"TestNumber"};
    // Every test asks for its filter, which has one text for each set of empty keys: bit i for key i.
    static const auto kTexts = [] {
        std::array<UnicodeString, 1 << std::size(kKeys)> texts;
        for (size_t empty = 0; empty < texts.size(); ++empty)
            for (size_t key = 0; key < std::size(kKeys); ++key)
                texts[empty] += (key == 0 ? L" WHERE " : L" AND ") + KeyCondition(kKeys[key], empty >> key & 1);
        return texts;
    }();
    static const auto kParameters = [] {
        std::array<UnicodeString, std::size(kKeys)> names;
        std::ranges::transform(kKeys, names.begin(), [](const wchar_t* key) { return L"p" + UnicodeString(key); });
        return names;
    }();

    const bool isEmpty[] = {customerNumber.IsEmpty(), idNumber.IsEmpty(), testNumber == 0};
    if (isEmpty[0] && isEmpty[1] && isEmpty[2])
        return {};
    return {kTexts[isEmpty[0] | isEmpty[1] << 1 | isEmpty[2] << 2],
            {{kParameters[0], customerNumber}, {kParameters[1], idNumber}, {kParameters[2], testNumber}}};
}

UnicodeString TextAfterBracketedTag(const UnicodeString& text)
{
    if (!text.Pos(L'[') || !text.Pos(L']'))
        return {};
    const UnicodeString bare = ReplaceFirst(ReplaceFirst(text, L"[", L""), L"]", L"");
    return bare.SubString(bare.Pos(L':') + 1);
}

int HazardClassOfInterval(int months, const CIniFile& settings)
{
    // The first class from the top whose interval is reached: no class above it was, so its upper bound holds too.
    int hazardClass = 7;
    while (hazardClass > 0 && months < settings.GetTestInterval(hazardClass))
        --hazardClass;
    return hazardClass;
}

int HazardClassOfInterval(int months)
{
    return HazardClassOfInterval(months, CIniFile());
}

int IntervalOfHazardClass(int hazardClass, const CIniFile& settings)
{
    return hazardClass >= 0 && hazardClass < kHazardClassCount ? settings.GetTestInterval(hazardClass) : 0;
}

bool SelectFolder(UnicodeString& folder)
{
    folder = BrowseForFolder(UiText(L"IDS_SELECT_FOLDER_Dsc"));
    return !folder.IsEmpty();
}

} // namespace CVAPP
