/*
 * Exercises the diagnostic log and the redirection of standard output. The log opens when its
 * stream is first fetched with logging on, and from then on its file is fixed for the process.
 * File name and logging switch must therefore be set before that first fetch.
 */
#include "foundation/core/diagnostic_log.h"

#include "support/child_programs.h"
#include "support/environment.h"

#include <gmock/gmock.h>

#include <iostream>

namespace {

TEST(DiagnosticLog, AppendsOneHeaderForEachProcess)
{
    const TempFolder folder;
    UTL::set_log_file(folder.Write(L"\u0141.txt", "earlier"));
    UTL::set_logging(false);
    EXPECT_EQ(UTL::get_log_stream(), nullptr);
    EXPECT_EQ(folder.Read(L"\u0141.txt"), "earlier");

    UTL::set_logging(true);
    *UTL::get_log_stream() << "one ";
    // The stream is already open, so the new name has no effect and "two" follows "one " in the
    // first file.
    UTL::set_log_file(folder / L"too late.txt");
    *UTL::get_log_stream() << "two";
    UTL::get_log_stream()->close();
    EXPECT_THAT(folder.Read(L"\u0141.txt"),
                testing::MatchesRegex("earlier\r\n\\d.*\\w " + std::string(52, '-') + "\r\none two"));
}

TEST(DiagnosticLog, GoesToTheLogFolderUnlessTold)
{
    RunInInstallation([](const UnicodeString& root) {
        *UTL::get_log_stream() << "one" << std::flush;
        EXPECT_THAT(ReadFileBytes(root + L"UserData\\Log\\Log.txt"), testing::EndsWith("-\r\none"));
    });
}

TEST(DiagnosticLog, StandardOutputComesBackAfterARedirection)
{
    const TempFolder folder;
    std::streambuf* const original = std::cout.rdbuf();
    // The second path lies in a missing folder, so that redirection cannot open its file; cout
    // must come back usable even then.
    for (const wchar_t* name : {L"out.txt", L"missing\\out.txt"}) {
        const UTL::CCoutToFile redirection(Narrow(folder / name).c_str(), true);
        std::cout << "text" << std::flush;
    }
    EXPECT_EQ(std::cout.rdbuf(), original);
    EXPECT_TRUE(std::cout.good());
    EXPECT_EQ(folder.Read(L"out.txt"), "text");
}

} // namespace
