/*
 * Sends mail through the system's MAPI library to a recording library that takes the place of the
 * mail program. The test and the recorder talk through environment variables: MAPI_RESULT sets the
 * code to return, MAPI_MESSAGE holds what was sent. SetUp must register the recorder before
 * mapi32.dll is loaded, because the choice is made at that moment.
 */
#include "winservices/shell/mail.h"

#include "platform/rtl/files.h"
#include "support/dialogs.h"
#include "support/environment.h"
#include "winservices/system/text_buffer.h"

namespace {

struct Mail : testing::Test {
    void SetUp() override
    {
        // The recording library becomes the default mail program, in a registry that only this process looks at.
        UniqueKey machine;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\QuillonMailTest", 0, nullptr, REG_OPTION_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, machine.put(), nullptr),
                  ERROR_SUCCESS);
        // A null name sets the default value of the key. The size is in bytes and counts the
        // terminating null.
        const auto set = [&machine](const wchar_t* key, const wchar_t* name, const UnicodeString& text) {
            UniqueKey created;
            RegCreateKeyExW(machine.get(), key, 0, nullptr, REG_OPTION_VOLATILE, KEY_WRITE, nullptr, created.put(),
                            nullptr);
            RegSetKeyValueW(created.get(), nullptr, name, REG_SZ, text.c_str(), (text.Length() + 1) * sizeof(wchar_t));
        };
        set(L"Software\\Clients\\Mail", nullptr, L"Recorder");
        set(L"Software\\Clients\\Mail\\Recorder", L"DLLPath",
            ExtractFilePath(GetModuleName(nullptr)) + L"recording_mapi.dll");

        // The system's library looks the program up when it is loaded.
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.get());
        LoadLibraryW(L"mapi32.dll");
        // The redirection of HKEY_LOCAL_MACHINE holds for the whole process, so it ends as soon as
        // the library has made its choice.
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        // Without this check a failed registration could hand the test mail to a real mail
        // program. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(GetModuleHandleW(L"recording_mapi.dll"));
    }

    static int Send(int result, const AnsiString& secondAddress = {}, bool showDialog = false)
    {
        SetEnvironmentVariableW(L"MAPI_RESULT", IntToStr(result).c_str());
        return BTL::SendEMail("Subject", "Text", "Ann", "ann@a", "Bob", "bob@b", "", secondAddress, showDialog);
    }
};

TEST_F(Mail, GoesToOneOrTwoRecipients)
{
    const LibraryTexts texts;
    EXPECT_EQ(Send(0), 0);
    EXPECT_EQ(WIN::ReadEnvironmentVariable(L"MAPI_MESSAGE"), L"0|Subject|Text|0 Ann <ann@a>|1 Bob <bob@b>");
    EXPECT_EQ(Send(0, "cy@c", true), 0);
    // The first field changes from 0 to 9 when the dialog is asked for. In the list 0 marks the
    // sender and 1 a recipient. The second address has no name, hence the two spaces.
    EXPECT_EQ(WIN::ReadEnvironmentVariable(L"MAPI_MESSAGE"), L"9|Subject|Text|0 Ann <ann@a>|1 Bob <bob@b>|1  <cy@c>");
}

TEST_F(Mail, AFailureIsExplainedWhenThereAreTexts)
{
    // No LibraryTexts exist yet, so the code is returned without a box.
    EXPECT_EQ(Send(3), 3);
    const LibraryTexts texts;
    // Codes 1 and 21 have texts of their own, while 6 gets the general one. The code is returned
    // in each case.
    for (const auto& [result, text] : {std::pair{1, L"cancelled"}, {21, L"ambiguous"}, {6, L"could not be sent"}}) {
        ExpectMessage(text);
        EXPECT_EQ(Send(result), result);
    }
}

} // namespace
