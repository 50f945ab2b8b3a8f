#pragma once

#include "platform/rtl/variant.h"

#include <vector>

// The tester app's texts and the host's numbers. An unknown text gives the stated default, an unknown number no text.
namespace CVAPP {

class CIniFile;

/// 1 to 3 for a text that holds "SK I" to "SK III"; default 0.
int ProtectionClassFromText(const UnicodeString& text);
UnicodeString ProtectionClassText(int protectionClass);

/// 0 for a text that holds an A, else 2 for one that holds a B; default -1.
int RcdTypeFromText(const UnicodeString& text);
UnicodeString RcdTypeText(int type);

/// 1 to 3 for "B", "BF" and "CF"; default 0.
int AppliedPartTypeFromText(const UnicodeString& text);
UnicodeString AppliedPartTypeText(int type);

/// 0 to 5 for "W", "KW", "MW", "VA", "KVA" and "MVA" in any case; default -1.
int PowerUnitFromText(const UnicodeString& text);
UnicodeString PowerUnitText(int unit);

/// A report's overall result, as the host stores it.
enum EFinalResult { kFR_Unknown = -1, kFR_Passed = 0, kFR_Failed = 3 };

/// 0 for "OK", 3 for "F"; default -1.
int FinalResultFromText(const UnicodeString& text);
/// 2 for "OK", 3 for "F"; default 1.
int StepResultFromText(const UnicodeString& text);
bool IsResultOk(const UnicodeString& text);

/// A measured value or a limit, such as "< 0.30 mA".
struct CValue {
    /// The first character, unless the number begins there. A minus sign in that place is a prefix too.
    UnicodeString Prefix;
    double Value = 0;
    UnicodeString Unit;

    /// The number with its sign, for a place that stores no prefix.
    double SignedValue() const;
};

/// Reads the first number of the text, with either decimal separator; the unit is what follows it. Without a number
/// the value is 0, and all but the prefix is the unit.
CValue ParseMeasuredValue(const UnicodeString& text);

/// Reads "05.03.2021 14:07:09" by position; 0 for an empty text. An impossible date or time raises EConvertError.
TDateTime ParseTesterDateTime(const UnicodeString& text);

/// A WHERE clause with a blank in front, or no text; and the values of its parameters.
struct CWhereClause {
    UnicodeString Text;
    std::vector<std::pair<UnicodeString, Variant>> Parameters;
};

/// A key column of the tester file (CustomerNumber, IDNumber or TestNumber) as the readers take it: NULL is the empty
/// text, and a test number that is NULL or an empty text is 0. Every statement that matches keys, or groups by them,
/// compares these. `source` qualifies the column, as a table's name or alias does.
UnicodeString KeyValue(const UnicodeString& column, const UnicodeString& source = {});

/// That a key column of the tester file holds the value of the parameter ":p" followed by the column's name, compared
/// as it is. For the empty value, an empty text or the test number 0, NULL and an empty text match too (`KeyValue`).
UnicodeString KeyCondition(const UnicodeString& column, bool isEmpty);

/// Selects exactly the results of one test: those with its customer number, ID number and test number. No text for a
/// test that has none of the three, whose rows cannot be told from those of any other test without them.
CWhereClause BuildWhereClause(const UnicodeString& customerNumber, const UnicodeString& idNumber, int testNumber);

/// The value of "[label:value]" or "[label]:value"; empty for a text without brackets.
UnicodeString TextAfterBracketedTag(const UnicodeString& text);

/// The hazard class, 0 to 7, that the settings give to a test interval.
int HazardClassOfInterval(int months, const CIniFile& settings);
int HazardClassOfInterval(int months);

/// The test interval that the settings give to a hazard class; 0 for one that they do not list. A device's class stays
/// while its interval is that of the class: the settings may give two classes one interval.
int IntervalOfHazardClass(int hazardClass, const CIniFile& settings);

/// Lets the user choose a folder. False, and an empty folder, when the user cancels.
bool SelectFolder(UnicodeString& folder);

} // namespace CVAPP
