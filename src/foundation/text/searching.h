#pragma once

#include "foundation/text/twins.h"

// Finding and cutting out parts of texts. Positions count from 1, and 0 means not found.

namespace BTL {

BTL_API int CharPos(const wchar_t* text, wchar_t character);
BTL_API int CharPos(const char* text, char character);
template <Twin Text>
BTL_API int Pos(const Text& text, CharOf<Text> character);
/// The first occurrence at or after `start`.
template <Twin Text>
BTL_API int Pos(const Text& text, TextArg<Text> sub, int start);
/// The first occurrence that is not one of a pair.
template <Twin Text>
BTL_API int Pos_N2(const Text& text, CharOf<Text> character);
/// Ignores case.
template <Twin Text>
BTL_API int PosIC(const Text& text, TextArg<Text> sub);

/// Searches backwards from `start`; a negative one means the end.
template <Twin Text>
BTL_API int CharRPos(const Text& text, CharOf<Text> character, int start);
/// The last occurrence within the first `end` characters; a negative `end` means the whole text.
template <Twin Text>
BTL_API int RPos(const Text& text, TextArg<Text> sub, int end);
/// RPos that ignores case.
template <Twin Text>
BTL_API int RIPos(const Text& text, TextArg<Text> sub, int end);

/// Whether `sub` stands at `pos`.
BTL_API bool BeginsWith(const UnicodeString& text, const UnicodeString& sub, int pos);
/// The position of `sub` when the text ends with it.
BTL_API int EndsWith(const UnicodeString& text, const UnicodeString& sub);
BTL_API int IEndsWith(const UnicodeString& text, const UnicodeString& sub);

BTL_API wchar_t CharUpperW(wchar_t character);
BTL_API char CharUpperW(char character);

/// The position of a menu caption's shortcut marker. A doubled marker, or one at the very end, is none.
template <Twin Text>
BTL_API int ShortCutPos(const Text& text, CharOf<Text> marker);
/// Removes the markers that are not doubled.
template <Twin Text>
BTL_API Text ClearShortCut(const Text& text, CharOf<Text> marker);

/// Cuts off and returns what stands before the delimiter, of which only the first character is removed. Without a
/// delimiter it takes everything or nothing, as `takeAll` says.
template <Twin Text>
BTL_API Text ConsumeLeftSubString(Text& text, TextArg<Text> delimiter, bool takeAll);
/// Splits as ConsumeLeftSubString does when it takes all.
template <Twin Text>
BTL_API void GetSubStrings(const Text& text, TextArg<Text> delimiter, Text& left, Text& right);

template <Twin Text>
BTL_API Text& DeleteLeft(Text& text, int count);
template <Twin Text>
BTL_API Text LeftSubString(const Text& text, int count);
/// The whole text when the character is missing.
template <Twin Text>
BTL_API Text LeftSubStringUntil(const Text& text, CharOf<Text> character);
template <Twin Text>
BTL_API Text& DeleteRight(Text& text, int count);
template <Twin Text>
BTL_API Text RightSubString(const Text& text, int count);
/// Removes everything from `pos` on.
template <Twin Text>
BTL_API Text& DeleteRightAt(Text& text, int pos);
/// Everything from `pos` on.
template <Twin Text>
BTL_API Text RightSubStringAt(const Text& text, int pos);
/// Removes the first occurrence and returns a copy of what is left.
BTL_API UnicodeString Delete1stSubString(UnicodeString& text, const UnicodeString& sub);

// The following functions raise ERangeError for a start position below 1.

/// What stands between the first `open` from `start` on and the next `close`. Nesting is not counted.
template <Twin Text>
BTL_API Text DelimSubString2(const Text& text, CharOf<Text> open, CharOf<Text> close, int start);
template <Twin Text>
BTL_API Text DelimSubString(const Text& text, CharOf<Text> delimiter, int start);

/// The next delimiter with the word behind it, such as ":id". `pos` moves behind the word, at most to the last
/// character.
template <Twin Text>
BTL_API Text GetWord(const Text& text, int& pos, CharOf<Text> delimiter);
template <Twin Text>
BTL_API Text GetWord(const Text& text, CharOf<Text> delimiter);

/// The content of the next bracket, with nesting counted and the escape characters (0 for none) removed. With
/// `skipBlanks` only blanks may stand before the bracket. `pos` moves behind the closing character.
template <Twin Text>
BTL_API Text GetSubString(const Text& text, int& pos, bool skipBlanks, CharOf<Text> open, CharOf<Text> close,
                          CharOf<Text> escape);
template <Twin Text>
BTL_API Text GetSubString(const Text& text, bool skipBlanks, CharOf<Text> open, CharOf<Text> close,
                          CharOf<Text> escape);

/// Empties the outermost brackets: "a(b(c)d)e" becomes "a()e".
template <Twin Text>
BTL_API Text DeleteSubStrings(const Text& text, CharOf<Text> open, CharOf<Text> close);

} // namespace BTL
