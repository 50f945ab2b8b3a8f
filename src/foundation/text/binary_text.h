#pragma once

#include "foundation/text/twins.h"

// Binary data as text. An AnsiString named `bytes` is a byte buffer and may hold zeros.

namespace BTL {

// Two lower-case digits for each byte.

BTL_API UnicodeString BinaryDataToHexW(const void* data, int count);
BTL_API AnsiString BinaryDataToHexA(const void* data, int count);
BTL_API UnicodeString BinaryDataToHexW(const AnsiString& bytes);
BTL_API AnsiString BinaryDataToHexA(const AnsiString& bytes);
/// Fills at most `size` bytes and returns the number of characters considered. What is no hex digit counts as 0.
template <Twin Text>
BTL_API int HexToBinaryData(const Text& hex, void* buffer, int size);
template <Twin Text>
BTL_API AnsiString HexToBinaryData(const Text& hex);

// The printable form: a byte below 32 is written as character 1 and the byte + 33, and every other keeps its code.

BTL_API AnsiString BinaryDataToStringA(const AnsiString& bytes);
BTL_API UnicodeString BinaryDataToStringW(const AnsiString& bytes);
template <Twin Text>
BTL_API AnsiString StringToBinaryData(const Text& text);
BTL_API AnsiString StringToBinaryDataA(const AnsiString& text);
BTL_API AnsiString StringToBinaryDataW(const UnicodeString& text);

// The wide printable form in UTF-8.

BTL_API UTF8String BinaryDataToUTF8(const AnsiString& bytes);
BTL_API AnsiString UTF8ToBinaryData(const UTF8String& text);

} // namespace BTL
