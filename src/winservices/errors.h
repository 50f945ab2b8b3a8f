#pragma once

#include "platform/rtl/exceptions.h"

namespace WIN {

/// One Windows error code with its text.
class BTL_API XWinError : public Exception {
public:
    explicit XWinError(unsigned long code);
    /// The text is that of GetErrorMessage(code, section).
    XWinError(unsigned long code, const UnicodeString& section);
    /// `extra` follows the text on a line of its own.
    XWinError(unsigned long code, const UnicodeString& section, const UnicodeString& extra);
    XWinError(const XWinError&) = default;
    ~XWinError() override;

    const UnicodeString& GetSection() const { return fSection; }
    unsigned long GetCode() const { return fCode; }

private:
    UnicodeString fSection;
    unsigned long fCode;
};

/// The calling thread's last error.
class BTL_API XLastError : public XWinError {
public:
    XLastError();
    explicit XLastError(const UnicodeString& extra);
    XLastError(const XLastError&) = default;
    ~XLastError() override;
};

/// The system's text, with its final line break.
BTL_API UnicodeString GetSystemMessage(unsigned long code);
BTL_API UnicodeString GetErrorMessage(unsigned long code);

/// For functions with result codes of their own: the text from that function's section of "WIN_Error_<language>.ids".
/// An empty section means the system's text.
BTL_API UnicodeString GetErrorMessage(unsigned long code, const UnicodeString& section);

/// The system's text for the calling thread's last error.
BTL_API UnicodeString GetLastError();

/// Throws XLastError; to be called right after the call that failed. It RETURNS when no error is set, and after showing
/// a message box while the application terminates, so the caller must still leave its work undone.
BTL_API void ThrowLastError();
BTL_API void ThrowLastError(const UnicodeString& file, int line);

[[noreturn]] BTL_API void ThrowSystemError(unsigned long code);
[[noreturn]] BTL_API void ThrowSystemError(unsigned long code, const UnicodeString& section);

} // namespace WIN

namespace BTL {

BTL_API UnicodeString GetSystemMessage(unsigned long code);
BTL_API UnicodeString GetLastError();
BTL_API void ThrowLastError(const char* file, int line);

} // namespace BTL
