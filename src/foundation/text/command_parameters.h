#pragma once

#include "foundation/text/twins.h"

// Switches such as "/file (a b)" in a command text. A parameter is the bracket behind its switch, as GetSubString
// reads it.

namespace BTL {

/// The 1-based position of the first occurrence that is not the beginning of a longer word, or 0.
template <Twin Text>
BTL_API int GetCommandPosition(const Text& text, TextArg<Text> command);

template <Twin Text>
BTL_API Text GetCommandParameter(const Text& text, TextArg<Text> command, CharOf<Text> open, CharOf<Text> close,
                                 CharOf<Text> escape);
/// Says whether the command is there; if not, `parameter` stays as it is.
BTL_API bool GetCommandParameter2(UnicodeString& parameter, const UnicodeString& text, const UnicodeString& command,
                                  wchar_t open, wchar_t close, wchar_t escape);

/// Also removes the command and its parameter, unless that is empty.
template <Twin Text>
BTL_API Text CutCommandParameter(Text& text, TextArg<Text> command, CharOf<Text> open, CharOf<Text> close,
                                 CharOf<Text> escape);
/// Removes a command that takes no parameter, and says whether it was there.
template <Twin Text>
BTL_API bool CutCommand(Text& text, TextArg<Text> command);
/// Removes the command with its parameter, even an empty one, and says whether it was there.
BTL_API bool CutCommand(UnicodeString& text, UnicodeString& parameter, const UnicodeString& command, wchar_t open,
                        wchar_t close, wchar_t escape);

} // namespace BTL
