#include "platform/data/record_filter.h"

#include "platform/data/localizer.h"
#include "platform/data/value_order.h"
#include "platform/rtl/encoding.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/string_list.h"

namespace System {

namespace {

constexpr wchar_t kFileHead[] = L"Filter 1";

[[noreturn]] void Refuse(const wchar_t* reasonKey, const UnicodeString& what)
{
    throw EFilterError(TLocalizer::Text(reasonKey) + L": " + what);
}

/// One condition, made ready for the records of a data set.
class RecordTest {
public:
    RecordTest(const FilterCondition& condition, const TDataSet& dataSet) : fTest(condition.test)
    {
        const TField* field = dataSet.FindField(condition.field);
        if (!field)
            Refuse(L"UnknownField", condition.field);
        fFieldIndex = field->GetIndex();
        fOperand = IsComparison(fTest) ? OperandFor(*field, condition.value) : AnsiUpperCase(condition.value);
    }

    bool Passes(const TDataSet& dataSet) const
    {
        const Variant value = dataSet.GetField(fFieldIndex)->GetValueAt(dataSet.GetRecordIndex());
        return IsComparison(fTest) ? PassesComparison(value) : PassesAsText(VarToStr(value));
    }

private:
    static Variant OperandFor(const TField& field, const UnicodeString& text)
    {
        if (field.GetDataType() == ftString)
            return text;
        if (field.GetDataType() == ftDateTime) {
            if (const auto date = ParseFilterDate(text))
                return *date;
            Refuse(L"NotADate", text);
        }
        double number;
        if (!TryStrToFloat(StringReplace(text, L",", L".", {}), number, TFormatSettings::Invariant()))
            Refuse(L"NotANumber", text);
        return number;
    }

    bool PassesComparison(Variant value) const
    {
        if (VarIsStr(fOperand))
            value = VarToStr(value);
        else if (value.IsNull() || VarIsStr(value))
            return fTest == FilterOperator::NotEqual;
        else if (value.Type() == varDate && DateOf(VarToDateTime(fOperand)) == VarToDateTime(fOperand))
            value = DateOf(VarToDateTime(value));

        const int order = CompareColumnValues(value, fOperand);
        switch (fTest) {
        case FilterOperator::Equal: return order == 0;
        case FilterOperator::NotEqual: return order != 0;
        case FilterOperator::Less: return order < 0;
        case FilterOperator::LessOrEqual: return order <= 0;
        case FilterOperator::Greater: return order > 0;
        default: return order >= 0;
        }
    }

    bool PassesAsText(const UnicodeString& text) const
    {
        const auto position = [&] { return AnsiUpperCase(text).view().find(VarToStr(fOperand).view()); };
        switch (fTest) {
        case FilterOperator::Contains: return position() != std::wstring_view::npos;
        case FilterOperator::NotContains: return position() == std::wstring_view::npos;
        case FilterOperator::BeginsWith: return position() == 0;
        case FilterOperator::Blank: return text.IsEmpty();
        default: return !text.IsEmpty();
        }
    }

    FilterOperator fTest;
    int fFieldIndex;
    Variant fOperand;
};

std::optional<FilterCondition> ParseCondition(const UnicodeString& line)
{
    TStringList parts;
    parts.SetCommaText(line);
    if (parts.GetCount() != 4 || (parts.GetString(0) != L"And" && parts.GetString(0) != L"Or"))
        return std::nullopt;
    const auto name = std::ranges::find_if(kFilterOperatorNames, [&](auto each) { return parts.GetString(2) == each; });
    if (name == std::end(kFilterOperatorNames))
        return std::nullopt;
    return FilterCondition{parts.GetString(0) == L"Or", parts.GetString(1),
                           static_cast<FilterOperator>(name - kFilterOperatorNames), parts.GetString(3)};
}

} // namespace

std::function<bool(const TDataSet&)> CompileFilter(const FilterConditions& conditions, const TDataSet& dataSet)
{
    if (conditions.empty())
        return nullptr;
    std::vector<std::vector<RecordTest>> alternatives;
    for (const FilterCondition& condition : conditions) {
        if (condition.isAlternative || alternatives.empty())
            alternatives.emplace_back();
        alternatives.back().emplace_back(condition, dataSet);
    }
    return [alternatives](const TDataSet& records) {
        const auto passes = [&](const RecordTest& test) { return test.Passes(records); };
        return std::ranges::any_of(alternatives, [&](const auto& tests) { return std::ranges::all_of(tests, passes); });
    };
}

UnicodeString DescribeFilter(const FilterConditions& conditions, const TDataSet& dataSet)
{
    UnicodeString text;
    for (const FilterCondition& condition : conditions) {
        if (!text.IsEmpty())
            text += L" " + TLocalizer::Text(condition.isAlternative ? L"Or" : L"And") + L" ";
        const TField* field = dataSet.FindField(condition.field);
        text += (field ? field->GetDisplayLabel() : condition.field) + L" " +
                TLocalizer::Text(kFilterOperatorNames[static_cast<int>(condition.test)]);
        if (condition.test < FilterOperator::Blank)
            text += L" \"" + (field ? ShownFilterValue(*field, condition) : condition.value) + L"\"";
    }
    return text;
}

UnicodeString ShownFilterValue(const TField& field, const FilterCondition& condition)
{
    const auto date = TakesDate(field, condition.test) ? ParseFilterDate(condition.value) : std::nullopt;
    return date ? DateTimeToStr(*date) : condition.value;
}

std::optional<TDateTime> ParseFilterDate(const UnicodeString& value)
{
    TFormatSettings iso = TFormatSettings::Invariant();
    iso.ShortDateFormat = L"yyyy/mm/dd";
    iso.DateSeparator = L'-';
    TDateTime date;
    return value.Pos(L"-") == 5 && TryStrToDateTime(value, date, iso) ? std::optional(date) : std::nullopt;
}

void SaveFilter(const FilterConditions& conditions, const UnicodeString& fileName)
{
    TStringList lines;
    lines.Add(kFileHead);
    for (const FilterCondition& condition : conditions) {
        TStringList parts;
        parts.Add(condition.isAlternative ? L"Or" : L"And");
        parts.Add(condition.field);
        parts.Add(kFilterOperatorNames[static_cast<int>(condition.test)]);
        lines.Add(parts.GetCommaText() + L"," + AnsiQuotedStr(condition.value, L'"'));
    }
    lines.SaveToFile(fileName, TEncoding::UTF8());
}

FilterConditions LoadFilter(const UnicodeString& fileName)
{
    TStringList lines;
    lines.LoadFromFile(fileName, TEncoding::UTF8());
    if (lines.GetCount() == 0 || lines.GetString(0) != kFileHead)
        Refuse(L"NotAFilterFile", fileName);
    FilterConditions conditions;
    for (int line = 1; line < lines.GetCount(); ++line) {
        const auto condition = ParseCondition(lines.GetString(line));
        if (!condition)
            Refuse(L"NotAFilterFile", fileName);
        conditions.push_back(*condition);
    }
    return conditions;
}

} // namespace System
