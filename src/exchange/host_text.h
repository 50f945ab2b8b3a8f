#pragma once

#include "platform/rtl/strings.h"

namespace CVAPP {

/// The host takes texts in the system code page only. Left to Windows, 5 megaohm would be stored as "5 MO", "at most"
/// as "=", and two different ID numbers as the same "??". So what the code page lacks is spelled out: signs by name,
/// accented Latin letters without their accent, and anything else by its code ("#0416"). Other texts stay as they are.
UnicodeString StorableText(const UnicodeString& text);

inline AnsiString ToHostText(const UnicodeString& text)
{
    return AnsiString(StorableText(text));
}

} // namespace CVAPP
