#pragma once

#include "foundation/text/twins.h"

// Texts inside other texts: backslash escapes, SQL and CSV.

namespace BTL {

/// Writes backslash, line feed, carriage return and tab as escape sequences.
template <Twin Text>
BTL_API Text InsertEscapeSequences(const Text& text);
/// The exact reverse. A backslash that starts no sequence stays.
template <Twin Text>
BTL_API Text ApplyEscapeSequences(const Text& text);
/// Also escapes apostrophes and double quotes.
template <Twin Text>
BTL_API Text InsertEscapeSequences2(const Text& text);
template <Twin Text>
BTL_API Text ApplyEscapeSequences2(const Text& text);

/// Doubles the apostrophes, for the inside of an SQL string literal. It does not enclose the text.
template <Twin Text>
BTL_API Text SQLValueDelim(const Text& text);
/// The token at the 1-based `pos`, which moves over white space to the token's start; the caller then adds the token's
/// length. Empty at the end.
BTL_API UnicodeString GetNextSqlToken(const UnicodeString& sql, int& pos);

/// Appends one field, quoted where needed. An empty first field is written as two quotes, to keep its column.
BTL_API UnicodeString& AddCSVString(UnicodeString& line, const UnicodeString& value, wchar_t separator);

} // namespace BTL
