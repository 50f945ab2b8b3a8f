#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

namespace AWU {

/// Windows and the processor, as they are reported to this process. The texts are empty where that is not known.
struct CSystemInfo {
    /// Asks Windows.
    CSystemInfo();

    UnicodeString GetOSName() const;
    UnicodeString GetEditionName() const;
    UnicodeString GetServicePack() const;
    UnicodeString GetBusWidth() const;
    /// -1 when it is not known.
    int GetProcessorCount() const;
    /// 61 for Windows NT 6.1; 0 when it is not known.
    int GetVersion() const;

    OSVERSIONINFOEXW Version{};
    SYSTEM_INFO Processor{};
    DWORD ProductType = 0;
    bool IsSecondRelease = false;
    bool IsValid = false;

private:
    bool IsWorkstation() const { return Version.wProductType == VER_NT_WORKSTATION; }
    bool HasSuite(WORD suite) const { return Version.wSuiteMask & suite; }
    bool IsXpOn64Bits() const;
    UnicodeString EditionOf2003Family() const;
    UnicodeString ServerEditionOf2003() const;
};

} // namespace AWU
