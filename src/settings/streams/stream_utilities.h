#pragma once

#include "platform/rtl/streams.h"
#include "platform/rtl/strings.h"

#include <memory>

// Unbuffered text reading and writing at a stream's position. Nothing here converts between encodings. The end of the
// stream ends a text without an error; a short write raises the framework's write error.

namespace BTL {

enum EFileOpenMode : int {
    /// Creates the file, or empties it.
    fomCreate,
    /// Opens the file at its end, or creates it.
    fomAppend,
    fomRead,
    /// The file must exist, and is not emptied.
    fomWrite,
    fomReadWrite
};

enum EFileShareMode : int { fsmDenyNone, fsmDenyWrite, fsmExclusive };

BTL_API std::unique_ptr<TFileStream> CreateFileStream(const UnicodeString& path, EFileOpenMode openMode,
                                                      EFileShareMode shareMode);

BTL_API bool Eof(TStream* stream);
BTL_API __int64 GetSize(TStream* stream);
/// The line feeds among the first `maxBytes` bytes, or among all if that is negative. Moves the position.
BTL_API __int64 CountLines(TStream* stream, __int64 maxBytes);
/// The line that holds the position, which stays.
BTL_API AnsiString GetCurrStrLine(TStream* stream);

/// 0 at the end.
BTL_API char ReadChar(TStream* stream);
BTL_API char PeekChar(TStream* stream);

BTL_API void SkipLine(TStream* stream);
BTL_API void SkipUntil(TStream* stream, char delimiter);
/// Goes no further than to the last byte.
BTL_API void SkipBytes(TStream* stream, __int64 count);
BTL_API void SkipWhitespaces(TStream* stream);

// Up to a delimiter, which is consumed and not returned.

/// Skips, and says whether the delimiter was found.
BTL_API bool ReadUntil(TStream* stream, char delimiter);
BTL_API AnsiString ReadStringUntil(TStream* stream, char delimiter);
BTL_API UTF8String ReadUTF8StringUntil(TStream* stream, char delimiter);
BTL_API AnsiString ReadStringUntil2(TStream* stream, char delimiter1, char delimiter2);
/// An empty `endText` reads one byte.
BTL_API AnsiString ReadStringUntil(TStream* stream, const AnsiString& endText);
BTL_API AnsiString ReadNextDelimitedAnsiText(TStream* stream, char delimiter);
/// Reads UTF-16 units.
BTL_API UnicodeString ReadNextDelimitedUnicodeText(TStream* stream, wchar_t delimiter);
/// Reads up to a CR and skips the rest of the line. An LF alone does not end a line.
BTL_API AnsiString ReadLine(TStream* stream);
/// Up to `count` bytes, followed by a zero that counts in the length.
BTL_API AnsiString ReadBytes(TStream* stream, int count);

// An optional '-' and digits, right at the position. The byte that ends them is consumed, except that the Unget forms
// give it back when it was the first.

/// The only one that raises, EConvertError, when there is no number.
BTL_API int ReadInteger(TStream* stream);
BTL_API int ReadIntegerDef(TStream* stream, int defaultValue);
BTL_API int ReadIntegerUnget(TStream* stream, int defaultValue);
BTL_API __int64 ReadInt64(TStream* stream);
BTL_API __int64 ReadInt64Def(TStream* stream, __int64 defaultValue);
BTL_API __int64 ReadInt64Unget(TStream* stream, __int64 defaultValue);

BTL_API void WriteString(TStream* stream, const AnsiString& text);
BTL_API void WriteAnsiString(TStream* stream, const AnsiString& text);
BTL_API void WriteUTF8String(TStream* stream, const UTF8String& text);
BTL_API void WriteEndOfLine(TStream* stream);

/// Writes at position 0 and does not truncate. The stream may be null.
BTL_API void SaveStringToStream(TStream* stream, const AnsiString& text);
/// The whole content. The stream may be null.
BTL_API AnsiString LoadStringFromStream(TStream* stream);
BTL_API void SaveStringToFile(const UnicodeString& path, const AnsiString& text);
BTL_API AnsiString LoadStringFromFile(const UnicodeString& path);

} // namespace BTL
