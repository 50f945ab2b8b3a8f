#include "winservices/system/system_info.h"

#include "winservices/errors.h"
#include "winservices/system/text_buffer.h"

#include <lmcons.h>

namespace WIN {
namespace {

/// The major version of Windows NT; 0 on another platform.
DWORD NtVersion()
{
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    return ::GetVersionExW(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT ? version.dwMajorVersion : 0;
}

UnicodeString ComputerName(COMPUTER_NAME_FORMAT format)
{
    DWORD size = 0;
    ::GetComputerNameExW(format, nullptr, &size);
    UnicodeString name;
    if (!::GetComputerNameExW(format, name.SetLength(size).data(), &size)) {
        ThrowLastError();
        return {};
    }
    return name.SetLength(size);
}

} // namespace

bool GetUserNameW(UnicodeString& name)
{
    wchar_t buffer[UNLEN + 1];
    DWORD size = std::size(buffer);
    if (!::GetUserNameW(buffer, &size))
        return false;
    name = buffer;
    return true;
}

bool GetUserNameW(AnsiString& name)
{
    UnicodeString wide;
    if (!GetUserNameW(wide))
        return false;
    name = Narrow(wide);
    return true;
}

UnicodeString GetUserNameW()
{
    UnicodeString name;
    GetUserNameW(name);
    return name;
}

AnsiString GetUserNameA()
{
    return Narrow(GetUserNameW());
}

UnicodeString GetUserNameWTLE()
{
    UnicodeString name;
    if (!GetUserNameW(name))
        ThrowLastError();
    return name;
}

AnsiString GetUserNameATLE()
{
    return Narrow(GetUserNameWTLE());
}

UnicodeString GetComputerNameW()
{
    return ComputerName(ComputerNameDnsHostname);
}

AnsiString GetComputerNameA()
{
    return Narrow(ComputerName(ComputerNameNetBIOS));
}

bool GetDomainName(UnicodeString& domain)
{
    domain = GetDomainNameW();
    return !domain.IsEmpty();
}

UnicodeString GetDomainNameW()
{
    return ReadEnvironmentVariable(L"USERDNSDOMAIN");
}

bool IsNT()
{
    return NtVersion() > 0;
}

bool IsVista()
{
    return NtVersion() > 5;
}

void GlobalMemoryStatus(MEMORYSTATUSEX& status)
{
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status))
        ThrowLastError();
}

} // namespace WIN
