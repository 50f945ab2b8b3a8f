/*
 * Turns query results into one line of text that a test can compare with a literal.
 */
#pragma once

#include "devhost/database/connection.h"
#include "devhost/database/values.h"

/// A row as "a|b".
inline std::string TextOf(const DevHost::Row& row)
{
    std::string text;
    for (const DevHost::Value& value : row)
        text += std::string(DevHost::IsNull(value) ? "NULL" : UTF8String(DevHost::ToText(value)).view()) + "|";
    // Cuts off the last separator. For an empty row the length wraps round to the largest value,
    // and substr returns the empty text.
    return text.substr(0, text.size() - 1);
}

/// The rows of a statement as "a|b;c|d".
inline std::string RowsOf(DevHost::Connection& database, const std::string& sql)
{
    std::string text;
    for (const DevHost::Row& row : database.Select(sql))
        text += TextOf(row) + ";";
    return text.substr(0, text.size() - 1);
}
