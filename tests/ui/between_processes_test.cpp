/*
 * Checks the shared progress block and the single start of a program across real process borders.
 * A partner program is started with a role and a name, plays the other side and answers through
 * its exit code. The names it gets carry this process's id, so that test runs side by side do not
 * meet in the same objects.
 */
#include "form_fixture.h"
#include "platform/rtl/numbers.h"
#include "settings/environment/start_once.h"
#include "ui/dialogs/message_receiver.h"
#include "ui/progress/shared_progress.h"

namespace {

/// A run of tests/programs/partner.cpp.
class Partner {
public:
    Partner(const UnicodeString& role, const UnicodeString& name)
    {
        // CreateProcessW may write into its command line, so it gets a string that can be changed.
        UnicodeString command = L"\"" + StageFolder() + L"..\\tests\\partner.exe\" " + role + L" " + name;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION child{};
        EXPECT_TRUE(
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child));
        fProcess.reset(child.hProcess);
        CloseHandle(child.hThread);
    }

    int Result() const
    {
        DWORD code = STILL_ACTIVE;
        // Messages are pumped because the partner may be sending to a window of this thread, and
        // both would hang if it merely waited. If the time runs out first, the code stays
        // STILL_ACTIVE, which is 259 and matches no expected result.
        PumpUntil([&] { return !GetExitCodeProcess(fProcess.get(), &code) || code != STILL_ACTIVE; }, 60000);
        return static_cast<int>(code);
    }

private:
    UniqueHandle fProcess;
};

UnicodeString OwnName(const UnicodeString& prefix)
{
    return prefix + IntToStr(GetCurrentProcessId());
}

} // namespace

TEST(SharedProgress, AReaderSeesWhatAnotherProcessWrites)
{
    BTL::CSharedProgressInfo first(L"P", 0);
    // The reader takes the prefix and the process id apart; OwnName joins the same two for the
    // partner.
    BTL::CSharedProgressInfo reader(true, L"P", GetCurrentProcessId());
    ASSERT_EQ(Partner(L"progress", OwnName(L"P")).Result(), 0);

    EXPECT_EQ(reader.getMax(), 10'000'000'000);
    EXPECT_EQ(reader.getPosition(), 1);
    EXPECT_EQ(reader.getCaption(), std::wstring(100, L'c').c_str());
    EXPECT_EQ(reader.getText(1) + reader.getText(2) + reader.getTextLines() + reader.getMessage(), L"AΩLM");
    first.SetProgressEndPosition();
    EXPECT_EQ(reader.getPosition(), 10'000'000'000);
    EXPECT_THROW(reader.IncPosition(), EInvalidOperation);

    BTL::CSharedProgressInfoData snapshot = reader.getData();
    EXPECT_EQ(snapshot.ProcessId, GetCurrentProcessId());
    EXPECT_EQ(snapshot.getCommandLine(), GetCommandLineW());
    EXPECT_NEAR(snapshot.StartTime, Now().Val, 0.01);
    // The caption fills its 100 characters, so this overwrites the place behind them. The getter
    // has to stop at its own limit rather than look for a terminator.
    snapshot.Caption[100] = L'!';
    EXPECT_EQ(snapshot.getCaption().Length(), 100);
}

TEST(SharedProgress, AReaderWithoutBlockGivesDefaults)
{
    BTL::CSharedProgressInfo reader(true, L"Nobody", 1);
    EXPECT_EQ(reader.getMax(), 0);
    EXPECT_EQ(reader.getMessage(), L"");
    EXPECT_THROW(reader.setText1(L"x"), EInvalidOperation);
}

TEST(StartOnce, ALaterProcessSendsToTheFirst)
{
    const LibraryTexts texts;
    const UnicodeString name = OwnName(L"Once");
    BTL::CStartOnce first(name);
    EXPECT_FALSE(first.ShowMessageIfNotSingular());
    EXPECT_EQ(first.SendMessageToMainProcess(L"-IsReady"), 0);

    UnicodeString received;
    const auto receive = [&](const UnicodeString& text) {
        received = text;
        return 7;
    };
    first.OnCopyData = Bind(receive);
    // The partner starts before there is a window to send to. The 7 that the handler returns
    // travels back to it and becomes its exit code.
    const Partner sender(L"send", name);
    PumpUntil([] { return false; }, 700); // It has to wait for the window.
    first.CreateMessageWindow();
    EXPECT_EQ(sender.Result(), 7);
    EXPECT_EQ(received, L"open Ω");
    EXPECT_FALSE(IsWindowVisible(BTL_MessageReceiverDLG->GetHandle()));

    // Seven bytes are three whole characters and a half, with no terminator among them, so "abc"
    // is all that may be taken.
    wchar_t unterminated[] = L"abcdef";
    const COPYDATASTRUCT block{1, 7, unterminated};
    BTL_MessageReceiverDLG->Perform(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&block));
    EXPECT_EQ(received, L"abc");

    const BTL::CStartOnce second(name);
    EXPECT_TRUE(second.ExistsMainProcess());
    ExpectMessage(L"already running");
    EXPECT_TRUE(second.ShowMessageIfNotSingular());
}

TEST(StartOnce, OneOfTwoThatStartTogetherIsTheMainProcess)
{
    const UnicodeString name = OwnName(L"Race");
    const UniqueHandle arrived(CreateSemaphoreW(nullptr, 0, 4, (name + L".arrived").c_str()));
    const UniqueHandle start(CreateEventW(nullptr, TRUE, FALSE, (name + L".start").c_str()));
    const UniqueHandle end(CreateEventW(nullptr, TRUE, FALSE, (name + L".end").c_str()));
    const Partner partners[] = {{L"race", name}, {L"race", name}};
    // Both partners report at each gate before it opens, which uses up the semaphore's four
    // places. The second gate keeps the winner alive until the other has decided too. The events
    // are reset by hand, so one signal lets both through.
    for (const HANDLE gate : {start.get(), end.get()}) {
        for (int each = 0; each < 2; ++each)
            ASSERT_EQ(WaitForSingleObject(arrived.get(), 60000), WAIT_OBJECT_0);
        SetEvent(gate);
    }
    // Either partner may win, so just the sum is fixed; if both came to the same result, it would
    // be 0 or 2.
    EXPECT_EQ(partners[0].Result() + partners[1].Result(), 1);
}

TEST(StartOnce, RecognisesItsSwitches)
{
    // Where a line holds two switches, the later one is the answer here. Neither -10 nor the -1
    // within brackets may pass for -1.
    const std::pair<const char*, int> cases[] = {{"x.exe -1 -Initialize", 2},
                                                 {"x.exe -IsReady -1", 1},
                                                 {"x.exe -IsReady", 3},
                                                 {"x.exe -10 -y", 0},
                                                 {"x.exe (a (b) -1)", 0}};
    for (const auto& [line, command] : cases)
        EXPECT_EQ(BTL::GetStartOnceCommand(line), command) << line;
}
