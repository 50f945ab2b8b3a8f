#include "addin/support/system_info.h"

namespace AWU {

namespace {

UnicodeString EditionOfProduct(DWORD productType)
{
    switch (productType) {
    case 1: return L"Ultimate Edition";
    case 2: return L"Home Basic Edition";
    case 3: return L"Home Premium Edition";
    case 4:
    case 10: return L"Enterprise Edition";
    case 6: return L"Business Edition";
    case 7: return L"Standard Edition";
    case 8: return L"Datacenter Edition";
    case 9: return L"Small Business Server";
    case 11: return L"Starter Edition";
    case 12: return L"Datacenter Edition (core installation)";
    case 13: return L"Standard Edition (core installation)";
    case 14: return L"Enterprise Edition (core installation)";
    case 15: return L"Enterprise Edition for Itanium-based Systems";
    case 17: return L"Web Server Edition";
    case 18: return L"Cluster Server Edition";
    case 25: return L"Small Business Server Premium Edition";
    case 48: return L"Professional";
    default: return {};
    }
}

} // namespace

CSystemInfo::CSystemInfo()
{
    Version.dwOSVersionInfoSize = sizeof Version;
    IsValid = GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&Version));
    GetNativeSystemInfo(&Processor);
    GetProductInfo(Version.dwMajorVersion, Version.dwMinorVersion, 0, 0, &ProductType);
    IsSecondRelease = GetSystemMetrics(SM_SERVERR2);
}

int CSystemInfo::GetVersion() const
{
    const bool isNt = IsValid && Version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    return isNt ? static_cast<int>(Version.dwMajorVersion * 10 + Version.dwMinorVersion) : 0;
}

UnicodeString CSystemInfo::GetOSName() const
{
    switch (GetVersion()) {
    case 63: return IsWorkstation() ? L"Windows 8.1" : L"Windows Server 2012 R2";
    case 62: return IsWorkstation() ? L"Windows 8" : L"Windows Server 2012";
    case 61: return IsWorkstation() ? L"Windows 7" : L"Windows Server 2008 R2";
    case 60: return IsWorkstation() ? L"Windows Vista" : L"Windows Server 2008";
    case 52:
        if (!IsSecondRelease && Version.wSuiteMask == VER_SUITE_STORAGE_SERVER)
            return L"Windows Storage Server 2003";
        return !IsSecondRelease && IsXpOn64Bits() ? L"Windows XP" : L"Windows Server 2003";
    case 51: return L"Windows XP";
    case 50: return L"Windows 2000";
    default: return {};
    }
}

UnicodeString CSystemInfo::GetEditionName() const
{
    switch (GetVersion()) {
    case 63:
    case 62:
    case 61:
    case 60: return EditionOfProduct(ProductType);
    case 52: return EditionOf2003Family();
    case 51: return HasSuite(VER_SUITE_PERSONAL) ? L"Home Edition" : L"Professional";
    case 50:
        if (IsWorkstation())
            return L"Professional";
        if (HasSuite(VER_SUITE_DATACENTER))
            return L"Datacenter Server";
        return HasSuite(VER_SUITE_ENTERPRISE) ? L"Advanced Server" : L"Server";
    default: return {};
    }
}

UnicodeString CSystemInfo::EditionOf2003Family() const
{
    const UnicodeString release = IsSecondRelease ? L"R2" : L"";
    if (!IsWorkstation())
        return (release + L" " + ServerEditionOf2003()).Trim();
    return !IsSecondRelease && IsXpOn64Bits() ? L"Professional Edition" : release;
}

UnicodeString CSystemInfo::ServerEditionOf2003() const
{
    const bool isAmd64 = Processor.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
    const UnicodeString large = HasSuite(VER_SUITE_DATACENTER)   ? L"Datacenter Edition"
                                : HasSuite(VER_SUITE_ENTERPRISE) ? L"Enterprise Edition"
                                                                 : L"";
    if (Processor.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64)
        return large.IsEmpty() ? large : large + L" for Itanium-based Systems";
    if (!isAmd64 && HasSuite(VER_SUITE_COMPUTE_SERVER))
        return L"Compute Cluster Edition";
    if (!large.IsEmpty())
        return large;
    return !isAmd64 && HasSuite(VER_SUITE_BLADE) ? L"Web Edition" : L"Standard Edition";
}

bool CSystemInfo::IsXpOn64Bits() const
{
    return IsWorkstation() && Processor.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
}

UnicodeString CSystemInfo::GetServicePack() const
{
    return IsValid ? Version.szCSDVersion : L"";
}

UnicodeString CSystemInfo::GetBusWidth() const
{
    switch (IsValid ? Processor.wProcessorArchitecture : PROCESSOR_ARCHITECTURE_UNKNOWN) {
    case PROCESSOR_ARCHITECTURE_AMD64:
    case PROCESSOR_ARCHITECTURE_IA64: return L"x64";
    case PROCESSOR_ARCHITECTURE_INTEL: return L"x32";
    default: return {};
    }
}

int CSystemInfo::GetProcessorCount() const
{
    return IsValid ? static_cast<int>(Processor.dwNumberOfProcessors) : -1;
}

} // namespace AWU
