#pragma once

#include "platform/rtl/strings.h"

namespace BTL {

/// Hands a plain text to the user's mail program and waits for it. The second recipient counts only with an address.
/// Returns the Simple MAPI result; any but 0, a cancel included, is explained to the user when there is a text service.
BTL_API int SendEMail(const AnsiString& subject, const AnsiString& text, const AnsiString& senderName,
                      const AnsiString& senderAddress, const AnsiString& recipientName,
                      const AnsiString& recipientAddress, const AnsiString& secondName, const AnsiString& secondAddress,
                      bool showDialog);

} // namespace BTL
