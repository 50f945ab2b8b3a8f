#pragma once

#include "platform/rtl/strings.h"

// Functions over zero-terminated texts of either width. Each accepts null; positions count from 0, and -1 is none.

namespace UTL {

/// Stores the leading number, and says whether that was the whole text. A null or empty text stores nothing.
template <typename Char>
BTL_API bool GetLong(const Char* text, long& value);
/// Like GetLong; the decimal point is always '.'.
template <typename Char>
BTL_API bool GetDouble(const Char* text, double& value);
/// The leading number; 0 when there is none or it is out of range.
template <typename Char>
BTL_API int ToInt(const Char* text);
template <typename Char>
BTL_API float ToFloat(const Char* text);

/// Whether the text holds nothing but digits, and what else is allowed. It need not hold a digit, but is not empty.
template <typename Char>
BTL_API bool IsDigitString(const Char* text, bool allowSign, bool allowSpaces);
/// True for a number in the user's format and for the empty text. Otherwise it can show a warning.
BTL_API bool IsDoubleString(const UnicodeString& text, bool showMessage);

// Null equals only null, and is less than every text.

template <typename Char>
BTL_API bool IsEqual(const Char* a, const Char* b);
template <typename Char>
BTL_API bool IsEqual(const Char* a, const Char* b, int count);
template <typename Char>
BTL_API bool IsIEqual(const Char* a, const Char* b, int count);
template <typename Char>
BTL_API bool IsLess(const Char* a, const Char* b);
template <typename Char>
BTL_API bool IsLess(const Char* a, const Char* b, int count);

template <typename Char>
BTL_API int find_first_of(Char character, const Char* text, int start);
template <typename Char>
BTL_API int find_first_not_of(Char character, const Char* text, int start);
template <typename Char>
BTL_API int find_first_of2(Char first, Char second, const Char* text, int start);

/// Finds the first colon, and the length of ":name" there. True when a name follows that colon.
template <typename Char>
BTL_API bool FindSQLParam(const Char* text, int& pos, int& length);

/// A copy in an array of at least `minimumSize` characters, which the caller frees with delete[].
template <typename Char>
BTL_API Char* strnewdup(const Char* text, unsigned minimumSize);

// Tables of 256 entries, 1 for the characters that may start a word; the "2" tables add the digits, which continue one.

BTL_API const unsigned char* GetWordCharsA();
BTL_API const unsigned char* GetWordChars2A();
BTL_API const unsigned char* GetWordCharsW();
BTL_API const unsigned char* GetWordChars2W();

// The first word of a text. Without one, `pos` is the text's length and `length` 0.

BTL_API bool GetWord(const char* text, unsigned& pos, unsigned& length);
/// Uses no table: a word is a letter followed by letters and digits, so '_' ends it.
BTL_API bool GetWord(const wchar_t* text, unsigned& pos, unsigned& length);
BTL_API bool GetWord(const char* text, unsigned& pos, unsigned& length, const unsigned char* table);
BTL_API bool GetWord(const char* text, unsigned& pos, unsigned& length, const unsigned char* startTable,
                     const unsigned char* wordTable);

/// The span of the first `count` words. Returns how many there were; with none, the outputs stay as they are.
template <typename Char>
BTL_API int GetWords(const Char* text, int count, unsigned& pos, unsigned& length);

} // namespace UTL
