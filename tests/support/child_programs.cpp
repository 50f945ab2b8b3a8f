/*
 * Starts copies of test programs from chosen folders, for tests that depend on where a program
 * lies. RunInInstallation is entered twice for one test: the first process copies itself, names
 * the root folder in an environment variable and starts the copy with a filter for the same test;
 * the copy finds the variable and runs the body instead. Probe copies another program and reads
 * the report file that appears beside it.
 */
#include "support/child_programs.h"

#include "platform/rtl/files.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/string_list.h"
#include "support/environment.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kRootVariable[] = L"QUILLON_TEST_INSTALLATION";

void CopyProgram(const UnicodeString& source, const UnicodeString& target)
{
    ForceDirectories(ExtractFilePath(target));
    ASSERT_TRUE(CopyFileW(source.c_str(), target.c_str(), FALSE));
}

} // namespace

Probe::Probe(const UnicodeString& path) : fPath(path), fReport(ExtractFilePath(path) + L"probe.txt")
{
    CopyProgram(StageFolder() + L"..\\tests\\probe.exe", path);
}

bool Probe::HasReported() const
{
    // The name appears while the probe still holds the file to rename it.
    return static_cast<bool>(
        UniqueHandle(CreateFileW(fReport.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)));
}

Probe::Report Probe::TakeReport() const
{
    // Up to 3000 waits of 10 ms, about 30 seconds.
    for (int attempt = 0; attempt < 3000 && !HasReported(); ++attempt)
        Sleep(10);
    if (!HasReported())
        return {};
    TStringList lines;
    lines.LoadFromFile(fReport);
    // Removed so that the next call waits for a new report.
    DeleteFile(fReport);
    return {lines.GetString(0), lines.GetString(1).Trim()};
}

void RunInInstallation(const std::function<void(const UnicodeString& root)>& body, const UnicodeString& exeName)
{
    if (const wchar_t* const variable = _wgetenv(kRootVariable)) {
        const UnicodeString root = variable;
        body(root);
        // Written only when the body returns. An exit code of 0 could also mean that the filter
        // matched no test.
        WriteFileBytes(root + L"finished", "");
        return;
    }

    const TempFolder folder;
    const UnicodeString root = folder / L"Prog\\";
    const UnicodeString program = root + L"Bin\\" + exeName;
    CopyProgram(GetModuleName(nullptr), program);
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    UnicodeString commandLine =
        L"\"" + program + L"\" --gtest_filter=" + Widen(test->test_suite_name()) + L"." + Widen(test->name());

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    SetEnvironmentVariableW(kRootVariable, root.c_str());
    const bool started =
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child);
    // Removed before the assertion can return, or later tests in this process would take the
    // branch meant for the copy.
    SetEnvironmentVariableW(kRootVariable, nullptr);
    ASSERT_TRUE(started);
    const UniqueHandle process(child.hProcess);
    const UniqueHandle thread(child.hThread);
    WaitForSingleObject(process.get(), INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(FileExists(root + L"finished"));
}

void WriteFileBytes(const UnicodeString& path, std::string_view bytes)
{
    ForceDirectories(ExtractFilePath(path));
    TFileStream(path, fmCreate).WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
}
