#pragma once

#include "platform/rtl/strings.h"

#include <istream>

// The readers of stream_utilities.h for a standard stream. Only the differences are noted.

namespace BTL {

BTL_API __int64 GetReadPosition(std::istream& stream);
BTL_API __int64 GetSize(std::istream& stream);
/// Clears the stream's state first.
BTL_API int CountLines(std::istream& stream, int maxChars);
/// Up to the LF, so a CR before it stays; at most 10,239 characters.
BTL_API AnsiString GetCurrStrLine(std::istream& stream);
BTL_API UTF8String GetCurU8StrLine(std::istream& stream);

BTL_API void SkipLine(std::istream& stream);
/// Says whether the stream is still good.
BTL_API bool SkipUntil(std::istream& stream, char delimiter);
/// A plain relative seek.
BTL_API void SkipBytes(std::istream& stream, __int64 count);
BTL_API void SkipWhitespaces(std::istream& stream);

BTL_API AnsiString ReadStringUntil(std::istream& stream, char delimiter);
BTL_API UTF8String ReadUTF8Until(std::istream& stream, char delimiter);
/// Stops at any one of the delimiters.
BTL_API AnsiString ReadStringUntil(std::istream& stream, const AnsiString& delimiters);
BTL_API UTF8String ReadUTF8Until(std::istream& stream, const AnsiString& delimiters);
BTL_API RawByteString ReadBytes(std::istream& stream, int count);

BTL_API int ReadInteger(std::istream& stream);
BTL_API int ReadIntegerDef(std::istream& stream, int defaultValue);
BTL_API int ReadIntegerUnget(std::istream& stream, int defaultValue);
BTL_API __int64 ReadInt64(std::istream& stream);
BTL_API __int64 ReadInt64Def(std::istream& stream, __int64 defaultValue);
BTL_API __int64 ReadInt64Unget(std::istream& stream, __int64 defaultValue);

} // namespace BTL
