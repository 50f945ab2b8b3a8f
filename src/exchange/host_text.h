#pragma once

#include "platform/rtl/strings.h"

namespace CVAPP {

/// The host takes texts in the system code page only. Left to Windows, 5 megaohm would be stored as "5 MO", "at most"
/// as "=", and two different ID numbers as the same "??". So what the code page lacks is spelled out. Texts stay as
/// they are where the code page holds them. Both spellings first compose the text (Unicode form C), so that texts that
/// are canonically equal, such as "é" written as one character or as "e" and a combining accent, are one text.

/// Names, units and remarks, which users read: signs by name ("MOhm"), accented Latin letters without their accent,
/// and anything else by its code ("#0416").
UnicodeString StorableText(const UnicodeString& text);

/// ID numbers and customer numbers, which tell records apart: every character that the code page lacks by its code
/// ("Z#0151ld-1"), so that "Zőld-1" does not meet "Zold-1", nor "RΩ1" the "ROhm1" that an ordinary number may hold.
UnicodeString StorableNumber(const UnicodeString& text);

/// `AnsiString(StorableText(text))`, for the host's fields.
AnsiString ToHostText(const UnicodeString& text);

/// `AnsiString(StorableNumber(text))`.
AnsiString ToHostNumber(const UnicodeString& text);

} // namespace CVAPP
