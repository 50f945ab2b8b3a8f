#pragma once

#include "platform/rtl/api.h"

namespace System {
class TStrings;
}

namespace BTL {

/// Holds back a list's change notifications until the scope is left. The list may be null.
class BTL_API CStringsUpdate {
public:
    explicit CStringsUpdate(TStrings* strings);
    CStringsUpdate(const CStringsUpdate&) = delete;
    CStringsUpdate& operator=(const CStringsUpdate&) = delete;
    ~CStringsUpdate();

private:
    TStrings* fStrings;
};

} // namespace BTL
