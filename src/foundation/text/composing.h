#pragma once

#include "foundation/text/twins.h"

// Joining texts, fitting them to a length and putting numbers into them.

namespace BTL {

template <Twin Text>
BTL_API void TrimEnd(Text& text);
/// A negative length changes nothing.
template <Twin Text>
BTL_API void ReduceLength(Text& text, int length);
/// Marks a cut by adding the suffix behind the `length` characters, and says whether it cut.
BTL_API bool ReduceLength(UnicodeString& text, int length, const UnicodeString& suffix);
BTL_API UnicodeString ShrinkString(const UnicodeString& text, int length, const UnicodeString& suffix);

/// Appends the value, behind the separator unless the text is empty.
template <Twin Text>
BTL_API Text& AddString(Text& text, TextArg<Text> value, TextArg<Text> separator);
/// Joins with the separator only when both texts are present.
BTL_API UnicodeString StrCatW(const UnicodeString& first, const UnicodeString& second, const UnicodeString& separator);
/// Joins both; to keep within `maxLength`, the end of `first` gives way to the filler.
template <Twin Text>
BTL_API Text ConcatenateStrings(const Text& first, TextArg<Text> second, int maxLength, TextArg<Text> filler);

/// Pads on the right. A longer text is not cut.
template <Twin Text>
BTL_API Text FillString(const Text& text, int width, CharOf<Text> filler);
template <Twin Text>
BTL_API Text FillStringLeft(const Text& text, int width, CharOf<Text> filler);
/// Pads with zeros to as many digits as `maxValue` has.
BTL_API UnicodeString FillNumberLeftW(int value, int maxValue);
BTL_API AnsiString FillNumberLeftA(int value, int maxValue);

/// Writes the number over the placeholder, padded to its length; the whole text serves as a FormatFloat pattern.
/// Without the placeholder the number is appended.
template <Twin Text>
BTL_API Text InsertNumber(const Text& text, TextArg<Text> placeholder, int number);

/// Uses a string resource as a printf format.
BTL_API UnicodeString LoadSPrintf(int id, ...);
BTL_API AnsiString LoadSPrintfA(int id, ...);

} // namespace BTL
