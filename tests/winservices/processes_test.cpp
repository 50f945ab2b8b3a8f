/*
 * Checks finding, starting, ending and restarting processes with real child programs. Probe places
 * a small program at a path; it can report the folder and command line it was started with. Names
 * are made unique or matched with the parent's id, so that processes of other tests do not disturb
 * the counts. A failed start is reported by false in the CreateProcessW wrapper but by an
 * exception in the others.
 */
#include "winservices/system/processes.h"

#include "platform/forms/application.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numbers.h"
#include "support/child_programs.h"
#include "support/environment.h"
#include "support/printers.h"
#include "winservices/errors.h"

#include <gmock/gmock.h>

TEST(Processes, AreFoundByNameAndKilled)
{
    const TempFolder folder;
    // The own process id makes the name unique, so the counts below cover just these three
    // children.
    const UnicodeString name = L"idle" + IntToStr(GetCurrentProcessId()) + L".exe";
    UnicodeString path = Probe(folder / name).Path();
    HANDLE children[3];
    std::vector<UniqueHandle> owners;
    for (HANDLE& child : children) {
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(BTL::CreateProcessW(path.data(), nullptr, process));
        // The owner closes the handle at the end, while the plain copy in children serves the
        // waits, which need an array of handles.
        owners.emplace_back(child = process.hProcess);
        owners.emplace_back(process.hThread);
    }
    // A started process may take a moment to be listed. The loop gives up after 1000 waits of 10
    // ms, about ten seconds.
    for (int attempt = 0; attempt < 1000 && !BTL::ProcessIsRunning(name); ++attempt)
        Sleep(10);

    // Counting ignores the folder and the case of the name, whereas ProcessIsRunning compares the
    // case exactly.
    EXPECT_EQ(WIN::CountProcesses(L"C:\\Elsewhere\\" + name.UpperCase()), 3);
    EXPECT_TRUE(BTL::ProcessIsRunning(name));
    EXPECT_FALSE(BTL::ProcessIsRunning(name.UpperCase()));
    int calls = 0;
    // Returning false ends the walk, so the third child is not visited.
    WIN::ForEachProcess(name, [&](const PROCESSENTRY32W&) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);

    // With false one process is ended, so the next line waits for any one of the three; with true
    // the rest go and the wait is for all.
    EXPECT_TRUE(WIN::KillProcess(name, false));
    WaitForMultipleObjects(3, children, FALSE, 30000);
    EXPECT_EQ(WIN::CountProcesses(name), 2);
    EXPECT_TRUE(WIN::KillProcess(name, true));
    EXPECT_EQ(WaitForMultipleObjects(3, children, TRUE, 30000), WAIT_OBJECT_0);
    EXPECT_FALSE(WIN::IsExeRunning(name));
    // Nothing is left to end, and that counts as failure.
    EXPECT_FALSE(WIN::KillProcess(name, true));

    EXPECT_FALSE(WIN::IsExeRunning({}));
    EXPECT_FALSE(BTL::ProcessIsRunning({}));
}

TEST(Processes, StartInTheRightFolderAndAreWaitedFor)
{
    const TempFolder folder;
    const Probe probe(folder / L"bin\\probe.exe");
    AnsiString application = Narrow(probe.Path());
    char commandLine[] = "probe one";
    WIN::ExecApplication(application.data(), commandLine, SW_HIDE);
    const Probe::Report report = probe.TakeReport();
    // The child runs in the folder of its own program, not in that of the caller.
    EXPECT_EQ(report.directory, folder / L"bin");
    EXPECT_EQ(report.commandLine, L"probe one");

    EXPECT_TRUE(BTL::WinExecAndWait(L"\"" + probe.Path() + L"\" two"));
    // Asked without waiting: the report is there already because WinExecAndWait returned after the
    // child had ended.
    EXPECT_TRUE(probe.HasReported());

    UnicodeString missing = folder / L"missing.exe";
    EXPECT_FALSE(WIN::CreateProcessW(missing.data(), nullptr, SW_HIDE));
    EXPECT_THROW(WIN::ExecApplication(missing.data(), nullptr, SW_HIDE), WIN::XLastError);
    EXPECT_THROW(BTL::WinExecAndWait(missing), WIN::XLastError);
}

TEST(Processes, RestartStartsTheProgramAgainAndTerminates)
{
    RunInInstallation(
        [](const UnicodeString& root) {
            const UnicodeString program = root + L"Bin\\restarted.exe";
            // Windows lets a running program be renamed. With its file gone the restart has to
            // fail, and the application must then stay alive instead of terminating without a
            // successor.
            ASSERT_TRUE(MoveFileW(program.c_str(), (root + L"Bin\\old.exe").c_str()));
            EXPECT_THROW(BTL::RestartApplication(), WIN::XWinError);
            EXPECT_FALSE(Application->GetTerminated());

            const Probe successor(program);
            BTL::RestartApplication();
            EXPECT_TRUE(Application->GetTerminated());
            int successors = 0;
            WIN::ForEachProcess([&](const PROCESSENTRY32W& entry) {
                // The parent's id tells this successor from a program of the same name started by
                // another test.
                if (entry.th32ParentProcessID == GetCurrentProcessId() && entry.szExeFile == ExtractFileName(program)) {
                    const UniqueHandle process(WIN::OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID));
                    // TerminateProcess returns 1 on success, so the sum counts the successors that
                    // were really ended.
                    successors += TerminateProcess(process.get(), 0);
                }
                return true;
            });
            EXPECT_EQ(successors, 1);
        },
        L"restarted.exe");
}

TEST(Processes, OwnProcessIsDescribed)
{
    EXPECT_EQ(BTL::GetProcessName(GetCurrentProcessId()), ExtractFileName(WIN::CSelfProcess::GetProcessFileName()));
    EXPECT_EQ(BTL::GetProcessName(0), L"");
    EXPECT_GT(WIN::K32GetProcessMemoryInfo(GetCurrentProcessId()), 0u);
    // For the same process id this form returns 0 where K32GetProcessMemoryInfo throws.
    EXPECT_EQ(WIN::GetProcessMemoryInfoWithoutException(0), 0u);
    EXPECT_THROW(WIN::K32GetProcessMemoryInfo(0ul), WIN::XLastError);

    WIN::CSelfProcess::SetPriority(THREAD_PRIORITY_BELOW_NORMAL);
    EXPECT_EQ(WIN::CSelfProcess::GetPriority(), THREAD_PRIORITY_BELOW_NORMAL);
    // Put back to normal before the refused value, so the thread does not stay slowed down.
    WIN::CSelfProcess::SetPriority(THREAD_PRIORITY_NORMAL);
    EXPECT_THROW(WIN::CSelfProcess::SetPriority(1000), WIN::XLastError);
}
