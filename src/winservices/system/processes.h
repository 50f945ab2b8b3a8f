#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <functional>

namespace WIN {

/// The running process and the calling thread. A failure raises XLastError.
class BTL_API CSelfProcess {
public:
    static int SetPriorityClass(unsigned long priorityClass);
    static unsigned long GetPriorityClass();
    static int SetPriority(int priority);
    static int GetPriority();
    static unsigned long GetProcessId();
    static UnicodeString GetProcessFileName();
};

// Unless they say otherwise, the functions below report a failure through ThrowLastError.

/// The caller closes the handle.
BTL_API HANDLE OpenProcess(unsigned long access, int inherit, unsigned long processId);
BTL_API HANDLE CreateToolhelp32Snapshot(unsigned long flags, unsigned long processId);

BTL_API void K32GetProcessMemoryInfo(HANDLE process, PROCESS_MEMORY_COUNTERS& counters);
/// These give the working set in bytes.
BTL_API SIZE_T K32GetProcessMemoryInfo(HANDLE process);
BTL_API SIZE_T K32GetProcessMemoryInfo(unsigned long processId);
BTL_API SIZE_T K32GetProcessMemoryInfo();
/// 0 for a process that cannot be read.
BTL_API SIZE_T GetProcessMemoryInfoWithoutException(unsigned long processId);

/// Returns whether to go on.
using ProcessCallback = std::function<bool(const PROCESSENTRY32W&)>;
BTL_API void ForEachProcess(const ProcessCallback& callback);

// Of `exeName` only the file name counts, in any case. An empty one matches no process.
BTL_API void ForEachProcess(const UnicodeString& exeName, const ProcessCallback& callback);
BTL_API bool IsExeRunning(const UnicodeString& exeName);
BTL_API int CountProcesses(const UnicodeString& exeName);
/// Ends one matching process, or all. True when there was one and, with `all`, none resisted.
BTL_API bool KillProcess(const UnicodeString& exeName, bool all);

// Starting programs. The application may be null; the command line must be writable.

/// These report a failure by their result.
BTL_API bool CreateProcessW(char* application, char* commandLine, char* directory, int showWindow);
BTL_API bool CreateProcessW(wchar_t* application, wchar_t* commandLine, wchar_t* directory, int showWindow);
BTL_API bool CreateProcessW(char* application, char* commandLine, int showWindow);
BTL_API bool CreateProcessW(wchar_t* application, wchar_t* commandLine, int showWindow);
/// The caller closes the two handles in `process`.
BTL_API bool CreateProcessW(char* application, char* commandLine, PROCESS_INFORMATION& process);
BTL_API bool CreateProcessW(wchar_t* application, wchar_t* commandLine, PROCESS_INFORMATION& process);

/// Starts the program in the application's folder; without one, in the current folder.
BTL_API void ExecApplication(char* application, char* commandLine, int showWindow);
BTL_API void ExecApplication(wchar_t* application, wchar_t* commandLine, int showWindow);

/// These wait for the program's end without a time-out and without processing messages. Its exit code does not count.
BTL_API bool ExecAndWait(char* application, char* commandLine, int showWindow);
BTL_API bool ExecAndWait(wchar_t* application, wchar_t* commandLine, int showWindow);
BTL_API bool WinExecAndWait(char* commandLine, int showWindow);
BTL_API bool WinExecAndWait(wchar_t* commandLine, int showWindow);
BTL_API bool WinExecAndWait(char* commandLine);
BTL_API bool WinExecAndWait(wchar_t* commandLine);

} // namespace WIN

namespace BTL {

BTL_API bool CreateProcessW(char* application, char* commandLine, int showWindow);
BTL_API bool CreateProcessW(wchar_t* application, wchar_t* commandLine, int showWindow);
BTL_API bool CreateProcessW(char* application, char* commandLine, PROCESS_INFORMATION& process);
BTL_API bool CreateProcessW(wchar_t* application, wchar_t* commandLine, PROCESS_INFORMATION& process);
BTL_API bool WinExecAndWait(const UnicodeString& commandLine, int showWindow);
BTL_API bool WinExecAndWait(const UnicodeString& commandLine);

/// The file name of the process's program; empty when it cannot be read.
BTL_API UnicodeString GetProcessName(unsigned long processId);
/// Here case counts. An empty name matches no process.
BTL_API bool ProcessIsRunning(UnicodeString moduleName);
/// Starts the program again and terminates the application. Raises XWinError, and then keeps it running.
BTL_API void RestartApplication();

} // namespace BTL
