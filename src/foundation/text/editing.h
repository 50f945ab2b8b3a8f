#pragma once

#include "foundation/text/twins.h"

namespace System {
class TStrings;
}

// Removing and replacing. An empty search text or mark matches nowhere.

namespace BTL {

template <Twin Text>
BTL_API Text DeleteChars(const Text& text, CharOf<Text> character);
/// Trims the text and removes every space in it.
template <Twin Text>
BTL_API Text ClearBlanks(const Text& text);
template <Twin Text>
BTL_API Text CharReplace(const Text& text, CharOf<Text> oldCharacter, CharOf<Text> newCharacter);

template <Twin Text>
BTL_API bool IsQuotedStr(const Text& text, CharOf<Text> quote);
/// Removes a quote from each end. Doubled quotes inside stay doubled.
template <Twin Text>
BTL_API Text ExtractQuotedStr(const Text& text, CharOf<Text> quote);

/// Replaces what may not stand in an identifier, or deletes it when the replacement is 0.
template <Twin Text>
BTL_API Text TransformToValidIdent(const Text& text, CharOf<Text> replacement);
/// When nothing is left, invents a name of the prefix and a running number.
template <Twin Text>
BTL_API Text TransformToValidIdent(const Text& text, CharOf<Text> replacement, TextArg<Text> prefix);

/// Removes the regions between the marks, which may nest. Marks between `quoteChars` do not count.
BTL_API UnicodeString DelDelimitedSubStrings(const UnicodeString& text, const UnicodeString& beginMark,
                                             const UnicodeString& endMark, const UnicodeString& quoteChars);

/// Replaces the first occurrence, then cuts the text to `maxLength` if that is above 0.
template <Twin Text>
BTL_API Text Exchange1stSubStr(const Text& text, TextArg<Text> oldText, TextArg<Text> newText, int maxLength);
/// The same, ignoring case.
BTL_API UnicodeString Exchange1stSubStrIC(const UnicodeString& text, const UnicodeString& oldText,
                                          const UnicodeString& newText, int maxLength);
/// Exchange1stSubStr for each line.
template <Twin Text>
BTL_API void Exchange1stSubStrs(TStrings* lines, const Text& oldText, TextArg<Text> newText, int maxLength);

template <Twin Text>
BTL_API Text ExchangeAll(const Text& text, TextArg<Text> oldText, TextArg<Text> newText);
template <Twin Text>
BTL_API Text ExchangeAll(const Text& text, CharOf<Text> character, TextArg<Text> newText);
/// Leaves alone what stands between `quoteChars`.
BTL_API UnicodeString ExchangeAll(const UnicodeString& text, const UnicodeString& oldText, const UnicodeString& newText,
                                  const UnicodeString& quoteChars);

/// Expands a macro: the head "SQR(x)" with the body "(%x*%x)" turns "SQR(b)" into "(b*b)". Expansions are not
/// rescanned.
template <Twin Text>
BTL_API Text ApplyMacro(const Text& text, TextArg<Text> macroHead, TextArg<Text> body);

} // namespace BTL
