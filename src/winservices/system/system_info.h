#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

namespace WIN {

/// These leave `name` alone when they fail.
BTL_API bool GetUserNameW(UnicodeString& name);
BTL_API bool GetUserNameW(AnsiString& name);
/// These give an empty name when they fail.
BTL_API UnicodeString GetUserNameW();
BTL_API AnsiString GetUserNameA();
/// These throw the last error.
BTL_API UnicodeString GetUserNameWTLE();
BTL_API AnsiString GetUserNameATLE();

/// The DNS host name.
BTL_API UnicodeString GetComputerNameW();
/// The NetBIOS name.
BTL_API AnsiString GetComputerNameA();

/// The user's DNS domain; false, or empty, outside a domain.
BTL_API bool GetDomainName(UnicodeString& domain);
BTL_API UnicodeString GetDomainNameW();

BTL_API bool IsNT();
/// True also for the later versions.
BTL_API bool IsVista();

BTL_API void GlobalMemoryStatus(MEMORYSTATUSEX& status);

} // namespace WIN
