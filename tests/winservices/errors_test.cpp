/*
 * Checks how Windows error codes turn into exceptions or message boxes, and where their texts come
 * from. A failure normally throws, but once the application is terminating it shows one box and
 * returns instead. Texts for a named function are read from a file chosen by language, with fixed
 * English wording when the file or the entry is missing.
 */
#include "winservices/errors.h"

#include "platform/forms/application.h"
#include "settings/environment/language.h"
#include "support/child_programs.h"
#include "support/dialogs.h"
#include "support/environment.h"
#include "support/printers.h"
#include "support/thrown.h"
#include "winservices/system/processes.h"

#include <gmock/gmock.h>

TEST(WindowsErrors, LastErrorIsThrownWithItsTextAndPosition)
{
    // A last error of zero means success, so there is nothing to throw.
    SetLastError(0);
    EXPECT_NO_THROW(WIN::ThrowLastError());

    const auto error = Thrown<WIN::XLastError>([] {
        SetLastError(ERROR_ACCESS_DENIED);
        BTL::ThrowLastError("x.cpp", 12);
    });
    EXPECT_EQ(error.GetCode(), 5u);
    EXPECT_EQ(error.Message, WIN::GetSystemMessage(5) + L"\nFile:x.cpp\nLine: 12\n");
    EXPECT_NE(WIN::GetSystemMessage(5), WIN::GetSystemMessage(2));
    EXPECT_EQ(Thrown<WIN::XWinError>([] { WIN::ThrowSystemError(0x2ABCDEF0); }).Message,
              L"The function 'FormatMessage' fails.");
}

TEST(WindowsErrors, WhileTerminatingOneBoxIsShownAndTheCallerStops)
{
    MessageRecorder recorder;
    Application->Terminate();

    // No process has this id. With termination under way the failure comes back as 0 after the
    // box, so callers must accept 0 as a result.
    EXPECT_EQ(WIN::K32GetProcessMemoryInfo(0xFFFFFFF0ul), 0u);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, WIN::GetSystemMessage(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(recorder.messages[0].flags & MB_ICONMASK, UINT{MB_ICONERROR});
}

TEST(WindowsErrors, SectionTextsComeFromTheFileOfTheLanguage)
{
    RunInInstallation([](const UnicodeString& root) {
        EXPECT_EQ(WIN::GetErrorMessage(2, L"ShellExecute"), L"WIN-Error-IDS File is missing.");

        const UnicodeString texts = root + L"ProgramData\\IDS\\";
        WriteFileBytes(texts + L"WIN_Error_de.ids",
                       ReadFileBytes(StageFolder() + L"ProgramData\\IDS\\WIN_Error_de.ids"));
        EXPECT_EQ(WIN::XWinError(11, L"ShellExecute", L"a.exe").Message,
                  L"Die Programmdatei ist ungültig oder beschädigt.\na.exe");

        // The key is the code as an unsigned decimal: E_FAIL is 0x80004005, which is 2147500037.
        // The two characters \n in the file become a line break.
        WriteFileBytes(texts + L"WIN_Error_fr.ids", "[F]\r\n2147500037=a\\nb\r\n");
        BTL::WriteLanguage(L"fr");
        EXPECT_EQ(WIN::GetErrorMessage(E_FAIL, L"F"), L"a\nb");
        // Section G does not exist, so the fallback text is used, and that prints the same code
        // signed.
        EXPECT_EQ(WIN::GetErrorMessage(E_FAIL, L"G"), L"Unexpected error -2147467259 in G.");
    });
}
