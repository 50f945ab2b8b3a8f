#include "winservices/system/processes.h"

#include "platform/rtl/files.h"
#include "platform/rtl/text_utils.h"
#include "winservices/errors.h"
#include "winservices/shell/shell_call.h"
#include "winservices/system/text_buffer.h"

#include <optional>

namespace WIN {
namespace {

constexpr DWORD kQueryAccess = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

template <typename Result>
Result Checked(Result result, Result failure = 0)
{
    if (result == failure)
        throw XLastError();
    return result;
}

/// A program to be started, for either kind of characters.
template <typename Char>
struct Launch {
    Char* application;
    Char* commandLine;
    const Char* directory = nullptr;
    std::optional<int> showWindow = {};
    DWORD startFlags = 0;
    DWORD creationFlags = CREATE_NEW_PROCESS_GROUP;

    bool Start(PROCESS_INFORMATION& process) const
    {
        constexpr bool kWide = std::same_as<Char, wchar_t>;
        std::conditional_t<kWide, STARTUPINFOW, STARTUPINFOA> startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = startFlags | (showWindow ? STARTF_USESHOWWINDOW : 0);
        startup.wShowWindow = static_cast<WORD>(showWindow.value_or(0));
        const auto create = [&](auto function) {
            return function(application, commandLine, nullptr, nullptr, FALSE, creationFlags, nullptr, directory,
                            &startup, &process);
        };
        if constexpr (kWide)
            return create(::CreateProcessW);
        else
            return create(::CreateProcessA);
    }

    /// The new process, or none.
    UniqueHandle Start() const
    {
        PROCESS_INFORMATION process{};
        if (!Start(process))
            return {};
        ::CloseHandle(process.hThread);
        return UniqueHandle(process.hProcess);
    }
};

template <typename Char>
void StartInOwnFolder(Char* application, Char* commandLine, int showWindow)
{
    using Text = std::conditional_t<std::same_as<Char, wchar_t>, UnicodeString, AnsiString>;
    const Text folder(ExtractFileDir(application));
    if (!Launch<Char>{application, commandLine, folder.IsEmpty() ? nullptr : folder.c_str(), showWindow}.Start())
        ThrowLastError();
}

template <typename Char>
bool StartAndWait(Char* application, Char* commandLine, int showWindow)
{
    const UniqueHandle process =
        Launch<Char>{application, commandLine, nullptr, showWindow, STARTF_FORCEONFEEDBACK, NORMAL_PRIORITY_CLASS}
            .Start();
    if (!process) {
        ThrowLastError();
        return false;
    }
    return ::WaitForSingleObject(process.get(), INFINITE) != WAIT_FAILED;
}

} // namespace

int CSelfProcess::SetPriorityClass(unsigned long priorityClass)
{
    return Checked(::SetPriorityClass(::GetCurrentProcess(), priorityClass));
}

unsigned long CSelfProcess::GetPriorityClass()
{
    return Checked(::GetPriorityClass(::GetCurrentProcess()));
}

int CSelfProcess::SetPriority(int priority)
{
    return Checked(::SetThreadPriority(::GetCurrentThread(), priority));
}

int CSelfProcess::GetPriority()
{
    return Checked<int>(::GetThreadPriority(::GetCurrentThread()), THREAD_PRIORITY_ERROR_RETURN);
}

unsigned long CSelfProcess::GetProcessId()
{
    return ::GetCurrentProcessId();
}

UnicodeString CSelfProcess::GetProcessFileName()
{
    return GetModuleName(nullptr);
}

HANDLE OpenProcess(unsigned long access, int inherit, unsigned long processId)
{
    const HANDLE process = ::OpenProcess(access, inherit, processId);
    if (!process)
        ThrowLastError();
    return process;
}

HANDLE CreateToolhelp32Snapshot(unsigned long flags, unsigned long processId)
{
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(flags, processId);
    if (snapshot == INVALID_HANDLE_VALUE)
        ThrowLastError();
    return snapshot;
}

void K32GetProcessMemoryInfo(HANDLE process, PROCESS_MEMORY_COUNTERS& counters)
{
    counters = {};
    counters.cb = sizeof counters;
    if (!::GetProcessMemoryInfo(process, &counters, sizeof counters))
        ThrowLastError();
}

SIZE_T K32GetProcessMemoryInfo(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS counters;
    K32GetProcessMemoryInfo(process, counters);
    return counters.WorkingSetSize;
}

SIZE_T K32GetProcessMemoryInfo(unsigned long processId)
{
    const UniqueHandle process(OpenProcess(kQueryAccess, FALSE, processId));
    return process ? K32GetProcessMemoryInfo(process.get()) : 0;
}

SIZE_T K32GetProcessMemoryInfo()
{
    return K32GetProcessMemoryInfo(::GetCurrentProcess());
}

SIZE_T GetProcessMemoryInfoWithoutException(unsigned long processId)
{
    const UniqueHandle process(::OpenProcess(kQueryAccess, FALSE, processId));
    PROCESS_MEMORY_COUNTERS counters{};
    return process && ::GetProcessMemoryInfo(process.get(), &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

void ForEachProcess(const ProcessCallback& callback)
{
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = ::Process32FirstW(snapshot.get(), &entry);
    while (found && callback(entry))
        found = ::Process32NextW(snapshot.get(), &entry);
}

void ForEachProcess(const UnicodeString& exeName, const ProcessCallback& callback)
{
    const UnicodeString wanted = AnsiLowerCase(ExtractFileName(exeName));
    if (wanted.IsEmpty())
        return;
    ForEachProcess(
        [&](const PROCESSENTRY32W& entry) { return AnsiLowerCase(entry.szExeFile) != wanted || callback(entry); });
}

bool IsExeRunning(const UnicodeString& exeName)
{
    return CountProcesses(exeName) > 0;
}

int CountProcesses(const UnicodeString& exeName)
{
    int count = 0;
    ForEachProcess(exeName, [&](const PROCESSENTRY32W&) {
        ++count;
        return true;
    });
    return count;
}

bool KillProcess(const UnicodeString& exeName, bool all)
{
    bool anyEnded = false;
    bool anyResisted = false;
    ForEachProcess(exeName, [&](const PROCESSENTRY32W& entry) {
        const UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID));
        if (process && ::TerminateProcess(process.get(), 0))
            anyEnded = true;
        else
            anyResisted = true;
        return all || !anyEnded;
    });
    return anyEnded && !(all && anyResisted);
}

bool CreateProcessW(char* application, char* commandLine, char* directory, int showWindow)
{
    return static_cast<bool>(Launch<char>{application, commandLine, directory, showWindow}.Start());
}

bool CreateProcessW(wchar_t* application, wchar_t* commandLine, wchar_t* directory, int showWindow)
{
    return static_cast<bool>(Launch<wchar_t>{application, commandLine, directory, showWindow}.Start());
}

bool CreateProcessW(char* application, char* commandLine, int showWindow)
{
    return CreateProcessW(application, commandLine, nullptr, showWindow);
}

bool CreateProcessW(wchar_t* application, wchar_t* commandLine, int showWindow)
{
    return CreateProcessW(application, commandLine, nullptr, showWindow);
}

bool CreateProcessW(char* application, char* commandLine, PROCESS_INFORMATION& process)
{
    return Launch<char>{application, commandLine}.Start(process);
}

bool CreateProcessW(wchar_t* application, wchar_t* commandLine, PROCESS_INFORMATION& process)
{
    return Launch<wchar_t>{application, commandLine}.Start(process);
}

void ExecApplication(char* application, char* commandLine, int showWindow)
{
    StartInOwnFolder(application, commandLine, showWindow);
}

void ExecApplication(wchar_t* application, wchar_t* commandLine, int showWindow)
{
    StartInOwnFolder(application, commandLine, showWindow);
}

bool ExecAndWait(char* application, char* commandLine, int showWindow)
{
    return StartAndWait(application, commandLine, showWindow);
}

bool ExecAndWait(wchar_t* application, wchar_t* commandLine, int showWindow)
{
    return StartAndWait(application, commandLine, showWindow);
}

bool WinExecAndWait(char* commandLine, int showWindow)
{
    return ExecAndWait(nullptr, commandLine, showWindow);
}

bool WinExecAndWait(wchar_t* commandLine, int showWindow)
{
    return ExecAndWait(nullptr, commandLine, showWindow);
}

bool WinExecAndWait(char* commandLine)
{
    return WinExecAndWait(commandLine, SW_SHOWNORMAL);
}

bool WinExecAndWait(wchar_t* commandLine)
{
    return WinExecAndWait(commandLine, SW_SHOWNORMAL);
}

} // namespace WIN

namespace BTL {
namespace {

std::vector<DWORD> ListProcessIds()
{
    for (std::vector<DWORD> ids(1024);; ids.resize(2 * ids.size())) {
        DWORD bytes = 0;
        if (!::EnumProcesses(ids.data(), ids.size() * sizeof(DWORD), &bytes))
            return {};
        // A full array may have been too small.
        if (bytes / sizeof(DWORD) < ids.size()) {
            ids.resize(bytes / sizeof(DWORD));
            return ids;
        }
    }
}

} // namespace

bool CreateProcessW(char* application, char* commandLine, int showWindow)
{
    return WIN::CreateProcessW(application, commandLine, showWindow);
}

bool CreateProcessW(wchar_t* application, wchar_t* commandLine, int showWindow)
{
    return WIN::CreateProcessW(application, commandLine, showWindow);
}

bool CreateProcessW(char* application, char* commandLine, PROCESS_INFORMATION& process)
{
    return WIN::CreateProcessW(application, commandLine, process);
}

bool CreateProcessW(wchar_t* application, wchar_t* commandLine, PROCESS_INFORMATION& process)
{
    return WIN::CreateProcessW(application, commandLine, process);
}

bool WinExecAndWait(const UnicodeString& commandLine, int showWindow)
{
    return WIN::WinExecAndWait(std::wstring(commandLine.view()).data(), showWindow);
}

bool WinExecAndWait(const UnicodeString& commandLine)
{
    return WinExecAndWait(commandLine, SW_SHOWNORMAL);
}

UnicodeString GetProcessName(unsigned long processId)
{
    const UniqueHandle process(::OpenProcess(WIN::kQueryAccess, FALSE, processId));
    HMODULE program = nullptr;
    DWORD needed = 0;
    if (!process || !::EnumProcessModules(process.get(), &program, sizeof program, &needed))
        return {};
    return WIN::ReadBoundedText(MAX_PATH, [&](wchar_t* buffer, unsigned size) {
        return ::GetModuleBaseNameW(process.get(), program, buffer, size);
    });
}

bool ProcessIsRunning(UnicodeString moduleName)
{
    const auto matches = [&](DWORD id) { return id != 0 && AnsiCompareStr(GetProcessName(id), moduleName) == 0; };
    return !moduleName.IsEmpty() && std::ranges::any_of(ListProcessIds(), matches);
}

void RestartApplication()
{
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(WIN::MainWindow(), nullptr, GetModuleName(nullptr).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= WIN::kLastShellError)
        throw WIN::XWinError(result, L"ShellExecute");
    if (Application)
        Application->Terminate();
}

} // namespace BTL
