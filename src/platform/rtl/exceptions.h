#pragma once

#include "platform/rtl/strings.h"

#include <exception>

namespace System {

/// The base of every exception whose message is fit to be shown to the user. Thrown by value, caught by reference.
class FRAMEWORK_API Exception : public std::exception {
public:
    explicit Exception(UnicodeString message = {}, int helpContext = 0);
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override;

    /// The message in UTF-8, valid until the next call.
    const char* what() const noexcept override;

    UnicodeString Message;
    int HelpContext;

private:
    mutable UTF8String fWhat;
};

/// Declares an exception class that adds nothing to its base but its type.
#define DECLARE_EXCEPTION(Name, Base)                                                                                  \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }

DECLARE_EXCEPTION(EAbort, Exception); ///< Ends an operation without a message to the user.
DECLARE_EXCEPTION(EArgumentException, Exception);
DECLARE_EXCEPTION(EConvertError, Exception);
DECLARE_EXCEPTION(EEncodingError, Exception);
DECLARE_EXCEPTION(EInOutError, Exception);
DECLARE_EXCEPTION(EInvalidCast, Exception);
DECLARE_EXCEPTION(EInvalidOperation, Exception);
DECLARE_EXCEPTION(EOSError, Exception);
DECLARE_EXCEPTION(ERangeError, Exception);
DECLARE_EXCEPTION(EVariantError, Exception);

DECLARE_EXCEPTION(EListError, Exception);
DECLARE_EXCEPTION(EStringListError, EListError);

DECLARE_EXCEPTION(EStreamError, Exception);
DECLARE_EXCEPTION(EFCreateError, EStreamError);
DECLARE_EXCEPTION(EFOpenError, EStreamError);
DECLARE_EXCEPTION(EReadError, EStreamError);
DECLARE_EXCEPTION(EWriteError, EStreamError);
DECLARE_EXCEPTION(EResNotFound, Exception);

DECLARE_EXCEPTION(EIniFileException, Exception);
DECLARE_EXCEPTION(ERegistryException, Exception);

/// Callers may qualify the run-time library's names with this.
namespace Sysutils = ::System;

} // namespace System
