#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/rtl/variant.h"

namespace System {

/// A failure of the data layer, or of SQLite.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;

    struct FileDamaged {};
    EDatabaseError(UnicodeString message, FileDamaged) : Exception(std::move(message)), fFileDamaged(true) {}

    /// SQLite found the file's pages or schema malformed, or no database in it. A caller may say so in its own words.
    bool IsFileDamaged() const { return fFileDamaged; }

private:
    bool fFileDamaged = false;
};

class TDataSet;

/// What a column is declared to hold. SQLite lets a row hold something else.
enum TFieldType { ftString, ftInteger, ftFloat, ftBoolean, ftDateTime };

/// One column of a data set, and its value in the current record.
///
/// The typed getters give zero or the empty text for NULL and for an empty text, whatever the locale. A value that is
/// not of the form asked for raises EDatabaseError, which names the column and the value.
class FRAMEWORK_API TField {
public:
    TField(TDataSet& dataSet, int index, const UnicodeString& name, TFieldType type);

    TDataSet* GetDataSet() const { return &fDataSet; }
    /// Its place among the data set's fields.
    int GetIndex() const { return fIndex; }
    const UnicodeString& GetFieldName() const { return fName; }
    TFieldType GetDataType() const { return fType; }

    bool GetVisible() const { return fVisible; }
    void SetVisible(bool visible) { fVisible = visible; }
    /// The name, until another label is set.
    const UnicodeString& GetDisplayLabel() const { return fLabel; }
    void SetDisplayLabel(const UnicodeString& label) { fLabel = label; }

    /// The value as it is stored.
    Variant GetValue() const;
    bool IsNull() const { return GetValue().IsNull(); }
    UnicodeString GetAsString() const;
    int GetAsInteger() const;
    int64_t GetAsLargeInt() const;
    /// False for zero and for the text "false".
    bool GetAsBoolean() const;
    /// Reads ISO 8601 text, day.month.year text, and a count of days (from 30 December 1899, or a Julian day).
    TDateTime GetAsDateTime() const;

    /// Any record's value, as the declared type where it can be read as that: for sorting, filtering and showing.
    Variant GetValueAt(int record) const;
    /// The same as a text in the user's formats.
    UnicodeString GetTextAt(int record) const;
    UnicodeString GetText() const;

    /// Only while the data set is being edited.
    void SetValue(const Variant& value);
    /// Reads the text as the declared type, in the user's formats; an empty one is NULL unless that type is text.
    void SetAsString(const UnicodeString& text);

private:
    Variant AsDeclared(const Variant& stored) const;
    [[noreturn]] void ThrowNotA(const wchar_t* form) const;

    TDataSet& fDataSet;
    int fIndex;
    UnicodeString fName;
    UnicodeString fLabel;
    TFieldType fType;
    bool fVisible = true;
};

/// The form in which dates are stored: "2024-03-05 14:07:09", with milliseconds only where there are any.
FRAMEWORK_API UnicodeString ToIsoDateTime(TDateTime value);

} // namespace System
