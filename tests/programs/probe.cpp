// Without arguments, waits a minute to be killed. Otherwise it leaves "probe.txt" beside itself, with its current
// folder and its command line as two lines of UTF-16.

#include "platform/rtl/unique_handle.h"

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* arguments, int)
{
    if (!*arguments) {
        Sleep(60000);
        return 0;
    }
    wchar_t path[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, path);
    const std::wstring report = L"\xFEFF" + std::wstring(path) + L"\r\n" + GetCommandLineW();
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    wcsrchr(path, L'\\')[1] = L'\0';
    const std::wstring folder = path;

    // Late, so that a caller that fails to wait is found out; and under another name, so that it appears whole.
    Sleep(100);
    UniqueHandle file(
        CreateFileW((folder + L"probe.tmp").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    WriteFile(file.get(), report.data(), report.size() * sizeof(wchar_t), &written, nullptr);
    file.reset();
    return !MoveFileW((folder + L"probe.tmp").c_str(), (folder + L"probe.txt").c_str());
}
