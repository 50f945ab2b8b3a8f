#pragma once

#include "devhost/database/connection.h"

#include <string_view>

namespace DevHost {

/// The values are the type codes that the add-in is told.
enum class FieldType {
    Integer = 1,
    Float = 2,
    Text = 3,
    DateTime = 4,
    Unused = 15, ///< Has no column: it only keeps the fields behind it at the numbers that the add-in knows.
};

struct Field {
    std::string Column;
    UnicodeString Name;
    FieldType Type;
};

enum class ReferenceKind { Record, Set, List };

/// Leads from a record to another record, or to a container of records.
struct Reference {
    int Number;
    ReferenceKind Kind;
    int TargetClassNo;
    /// Holds the id: a column of this class for a record, and one of the target class for a container.
    std::string Column;
    int ContainerClassNo = 0;
};

/// A class of records and its table. Field 0 is the id.
struct RecordClass {
    static constexpr int kMaxFields = 64;

    int Number;
    std::string Table;
    std::vector<Field> Fields;
    std::vector<Reference> References;
    /// Columns, separated by commas, for each index.
    std::vector<std::string> Indexes;
    /// The field that names a record for people; 0 for none.
    int SecondaryKey = 0;

    /// Reads all fields of the row with the id ?1.
    std::string SelectSql;
    /// Takes the values of all fields.
    std::string InsertSql;

    /// -1 for a column that the class does not have.
    int FindField(std::string_view column) const;
    /// These raise for a number that the class does not have.
    const Field& GetField(int number) const;
    const Reference& GetReference(int number) const;
};

/// Null for a class that the development host does not keep.
const RecordClass* FindRecordClass(int number);
/// Raises for such a class.
const RecordClass& GetRecordClass(int number);

/// Gives a new database its tables and its look-up records. Leaves any other alone.
void CreateSchema(Connection& database);

} // namespace DevHost
