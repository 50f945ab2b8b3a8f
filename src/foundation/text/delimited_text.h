#pragma once

#include "foundation/text/twins.h"

namespace System {
class TStrings;
}

namespace BTL {

// The lines joined with a delimiter, "," if none is given. Nothing is quoted, and a null list gives the empty text.

BTL_API UnicodeString GetDelimitedText(const TStrings* lines, const UnicodeString& delimiter);
BTL_API AnsiString GetDelimitedText(const TStrings* lines, const AnsiString& delimiter);
BTL_API UnicodeString CommaText(const TStrings* lines, const UnicodeString& delimiter);
BTL_API UnicodeString CommaText(const TStrings* lines);
BTL_API AnsiString CommaTextA(const TStrings* lines, const AnsiString& delimiter);
BTL_API AnsiString CommaTextA(const TStrings* lines);

/// Joins the lines, quoting those that hold the delimiter.
BTL_API UnicodeString GetDelimitedTextEx(const TStrings* lines, wchar_t delimiter, wchar_t quote);
BTL_API AnsiString GetDelimitedTextEx(const TStrings* lines, char delimiter, char quote);
/// Replaces the lines by the items of the text. Blanks end an unquoted item too; a final delimiter adds none.
template <Twin Text>
BTL_API void SetDelimitedTextEx(TStrings* lines, const Text& text, CharOf<Text> delimiter, CharOf<Text> quote);

/// The comma text of a text's lines. A text without CR LF comes back unchanged.
template <Twin Text>
BTL_API Text LinesToCommaText(const Text& text);

/// Reads up to four numbers separated by '.'; the missing ones are 0. False for a part that is no number, or a fifth.
BTL_API bool VersionStrToVersionNos(const UnicodeString& text, unsigned int& major, unsigned int& minor,
                                    unsigned int& release, unsigned int& build);
BTL_API bool VersionStrToVersionNos(const UnicodeString& text, unsigned int& major, unsigned int& minor,
                                    unsigned int& release);

} // namespace BTL
