/*
 * Loads the statement's whole result at once: its column names become string fields, and its
 * values are added as variants, row after row.
 */
#include "devhost/database/query.h"

#include "devhost/database/values.h"

namespace DevHost {

void Query::Load()
{
    std::vector<FieldDefinition> definitions;
    // Names come from the statement, so an empty result still has fields.
    for (const UnicodeString& name : fDatabase.GetColumnNames(fSql))
        definitions.push_back({name, ftString});
    DefineFields(definitions);

    for (const Row& row : fDatabase.Select(fSql, fParameters)) {
        for (const Value& value : row)
            Rows().Add(ToVariant(value));
    }
}

} // namespace DevHost
