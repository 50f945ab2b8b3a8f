#pragma once

#include "platform/data/data_set.h"

namespace System {

DECLARE_EXCEPTION(EFilterError, Exception);

enum class FilterOperator {
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Contains,
    NotContains,
    BeginsWith,
    Blank,
    NotBlank,
};

/// In the order of the enumeration: as filter files and the localizer name them.
inline constexpr const wchar_t* kFilterOperatorNames[] = {L"Equal",      L"NotEqual",       L"Less",     L"LessOrEqual",
                                                          L"Greater",    L"GreaterOrEqual", L"Contains", L"NotContains",
                                                          L"BeginsWith", L"Blank",          L"NotBlank"};

struct FilterCondition {
    /// Joined to the condition before it by "or" instead of "and", which binds more tightly.
    bool isAlternative = false;
    UnicodeString field = {};
    FilterOperator test = FilterOperator::Equal;
    /// A date is ISO 8601 text, so that a saved filter means the same in every locale.
    UnicodeString value = {};

    bool operator==(const FilterCondition&) const = default;
};

using FilterConditions = std::vector<FilterCondition>;

/// Whether the operator puts the field's values in order with the condition's, as opposed to looking at their text.
constexpr bool IsComparison(FilterOperator test)
{
    return test <= FilterOperator::GreaterOrEqual;
}

/// Whether the condition's value is a date: ISO 8601 text in the condition, and the locale's form where a user reads or
/// types it.
inline bool TakesDate(const TField& field, FilterOperator test)
{
    return field.GetDataType() == ftDateTime && IsComparison(test);
}

/// For TDataSet::SetFilter; empty without conditions. Texts match in any case, and a date without a time stands for
/// its whole day. Raises EFilterError for a field that the data set lacks, and for a value that does not suit its
/// field.
FRAMEWORK_API std::function<bool(const TDataSet&)> CompileFilter(const FilterConditions& conditions,
                                                                 const TDataSet& dataSet);

/// The conditions as a user reads them, in the localizer's words: the fields by their labels, dates as the locale
/// writes them, as in `Result equals "F" or Test date is at most "01.12.2024"`.
FRAMEWORK_API UnicodeString DescribeFilter(const FilterConditions& conditions, const TDataSet& dataSet);

/// What a user reads and types for the value of a condition: a date in the locale's form, any other value as it is.
FRAMEWORK_API UnicodeString ShownFilterValue(const TField& field, const FilterCondition& condition);

/// Reads the value of a condition on a date field.
FRAMEWORK_API std::optional<TDateTime> ParseFilterDate(const UnicodeString& value);

/// A filter file is UTF-8: the line "Filter 1", then one line of comma text for each condition, as in
/// `And,TestResult,Equal,OK`. Loading any other file raises EFilterError.
FRAMEWORK_API void SaveFilter(const FilterConditions& conditions, const UnicodeString& fileName);
FRAMEWORK_API FilterConditions LoadFilter(const UnicodeString& fileName);

} // namespace System
