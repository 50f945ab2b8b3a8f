#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"

namespace UTL {

/// An internal condition failed. The message is a localized heading with the condition, then the file, then the line.
class BTL_API XAssert : public Exception {
public:
    XAssert(const char* condition, const char* file, int line);
    XAssert(const wchar_t* condition, const char* file, int line);
    ~XAssert() override;

    /// The message, composed anew by the wide Msg. The parameter only tells it from std::exception's what().
    const wchar_t* what(std::nullptr_t = nullptr) const;

    /// The result is valid until the next call of the same overload.
    static const wchar_t* Msg(const char* condition, const char* file, int line);
    /// Passes through the system's code page.
    static const wchar_t* Msg(const wchar_t* condition, const char* file, int line);

private:
    UnicodeString fCondition;
    AnsiString fFile;
    int fLine;
};

} // namespace UTL
