#include "winservices/files/system_folders.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/registry.h"
#include "platform/rtl/scope_exit.h"
#include "settings/environment/paths.h"
#include "winservices/system/text_buffer.h"

namespace BTL {

UnicodeString GetCurrentDirectoryW()
{
    return WIN::ReadWholeText([](wchar_t* buffer, DWORD size) { return ::GetCurrentDirectoryW(size, buffer); });
}

UnicodeString GetCurrentPath()
{
    return GetCurrentDirectoryW() + L"\\";
}

UnicodeString GetWindowsDirectoryW()
{
    return WIN::ReadWholeText([](wchar_t* buffer, DWORD size) { return ::GetWindowsDirectoryW(buffer, size); });
}

UnicodeString GetWindowsPath()
{
    return GetWindowsDirectoryW() + L"\\";
}

UnicodeString GetWindowsTempPath()
{
    const UnicodeString folder = WIN::ReadEnvironmentVariable(L"TEMP");
    if (!folder.IsEmpty())
        return folder + L"\\";
    return WIN::ReadWholeText([](wchar_t* buffer, DWORD size) { return ::GetTempPathW(size, buffer); });
}

UnicodeString GetModuleFileName2(std::uintptr_t module)
{
    return GetModuleFileNameW(reinterpret_cast<HINSTANCE>(module));
}

UnicodeString GetModuleFileNameW(HINSTANCE module)
{
    return GetFullPath(GetModuleName(module));
}

UnicodeString GetModulePath(HINSTANCE module)
{
    return System::ExtractFilePath(GetModuleFileNameW(module));
}

UnicodeString GetShellPath(int folder)
{
    PIDLIST_ABSOLUTE item = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, folder, &item)))
        return {};
    const ScopeExit release([item] { ::CoTaskMemFree(item); });
    wchar_t path[MAX_PATH];
    return ::SHGetPathFromIDListW(item, path) ? AddPathDelimiter(path) : UnicodeString();
}

UnicodeString GetCommonAppDataPath()
{
    return GetShellPath(CSIDL_COMMON_APPDATA);
}

} // namespace BTL

namespace WIN {
namespace {

UnicodeString ExpandVariables(const UnicodeString& text)
{
    const UnicodeString terminated = ReadWholeText(
        [&](wchar_t* buffer, DWORD size) { return ::ExpandEnvironmentStringsW(text.c_str(), buffer, size); });
    return terminated.c_str();
}

} // namespace

UnicodeString GetUserShellFolderPathW(const wchar_t* name)
{
    try {
        TRegistry registry;
        if (!registry.OpenKey(L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"))
            return {};
        TStringList names;
        names.SetCaseSensitive(true);
        registry.GetValueNames(&names);
        return names.IndexOf(name) < 0 ? UnicodeString() : ExpandVariables(registry.ReadString(name));
    } catch (const Exception&) {
        return {};
    }
}

AnsiString GetUserShellFolderPathA(const AnsiString& name)
{
    return Narrow(GetUserShellFolderPathW(Widen(name).c_str()));
}

} // namespace WIN
