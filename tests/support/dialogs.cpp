/*
 * Answers dialogs for tests and keeps tests that open windows from running at the same time.
 * Before each test the listener sets Answer as the dialog hook; Answer gives a dialog to the
 * oldest handler in gExpected, else a message to the innermost MessageRecorder, and otherwise
 * fails the test and cancels. Handlers left over when a test ends fail it too. The turn on the
 * desktop is taken on demand, by a window hook or a direct call of WaitForTurnOnTheDesktop, and
 * kept until the process ends.
 */
#include "support/dialogs.h"

#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"

#include <deque>

namespace {

constexpr const wchar_t* kDesktopLock = L"QUILLON_TEST_DESKTOP";

std::deque<DialogHook> gExpected;
MessageRecorder* gRecorder = nullptr;
bool gNeedsTurn = false;

std::string Describe(const Dialog& dialog)
{
    const UnicodeString kind = dialog.form ? dialog.form->ClassName() : dialog.menu ? L"menu" : L"dialog";
    return UTF8String(kind + L" \"" + dialog.caption + L"\": " + dialog.text).c_str();
}

/// When a form is hidden and at once shown again, a display without window manager reports the loss of the focus only
/// afterwards. A form that was not active to begin with stays so.
void KeepActive(TCustomForm& form)
{
    if (GetActiveWindow() != form.GetHandle())
        return;
    MessageLoop::ProcessAll();
    if (!GetActiveWindow())
        SetForegroundWindow(form.GetHandle());
}

void Answer(Dialog& dialog)
{
    if (!gExpected.empty()) {
        // Taken off the queue before it runs, so that a dialog opened from within the handler
        // meets the next one.
        const DialogHook handler = std::move(gExpected.front());
        gExpected.pop_front();
        if (dialog.form)
            KeepActive(*dialog.form);
        handler(dialog);
        // A handler answers through the result or through the form's modal result. With neither,
        // the dialog is cancelled so that the test can go on.
        if (dialog.result == mrNone && (!dialog.form || dialog.form->GetModalResult() == mrNone)) {
            ADD_FAILURE() << "Left open: " << Describe(dialog);
            dialog.result = mrCancel;
        }
    } else if (gRecorder && dialog.kind == Dialog::Kind::Message) {
        dialog.result = gRecorder->answer;
        gRecorder->messages.push_back(dialog);
        // The copy outlives the dialog, so it must not keep the pointer to its form.
        gRecorder->messages.back().form = nullptr;
    } else {
        ADD_FAILURE() << "Unexpected " << Describe(dialog);
        dialog.result = mrCancel;
    }
}

LRESULT CALLBACK WaitBeforeFirstWindow(int code, WPARAM window, LPARAM details)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW& created = *reinterpret_cast<CBT_CREATEWNDW*>(details)->lpcs;
        // Child and message-only windows do not come up on the desktop by themselves, so they need
        // no turn.
        if (!(created.style & WS_CHILD) && created.hwndParent != HWND_MESSAGE)
            WaitForTurnOnTheDesktop();
    }
    return CallNextHookEx(nullptr, code, window, details);
}

/// Tests run in parallel on one desktop, where a new window would take the focus from another test. So those that make
/// windows take turns. A process that a test starts shares that test's turn.
void TakeTurnsOnTheDesktop()
{
    // A started process inherits the variable, so it returns here and never waits for the mutex
    // that its parent holds.
    if (GetEnvironmentVariableW(kDesktopLock, nullptr, 0) > 0)
        return;
    SetEnvironmentVariableW(kDesktopLock, L"1");
    gNeedsTurn = true;
    SetWindowsHookExW(WH_CBT, WaitBeforeFirstWindow, nullptr, GetCurrentThreadId());
}

class DialogListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        fApplication = std::make_unique<TApplication>();
        SetDialogHook(Answer);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        fApplication.reset();
        // The exchange also empties the queue, so that nothing left over answers a dialog of the
        // next test.
        if (const std::size_t missing = std::exchange(gExpected, {}).size())
            ADD_FAILURE() << missing << " expected dialog(s) did not appear";
    }

    std::unique_ptr<TApplication> fApplication;
};

} // namespace

void ExpectDialog(DialogHook handler)
{
    gExpected.push_back(std::move(handler));
}

void ExpectMessage(const UnicodeString& text, int answer)
{
    ExpectDialog([=](Dialog& dialog) {
        EXPECT_TRUE(dialog.kind == Dialog::Kind::Message && dialog.text.view().find(text) != std::wstring_view::npos)
            << "Expected a message with \"" << UTF8String(text).c_str() << "\", but got " << Describe(dialog);
        dialog.result = answer;
    });
}

void ExpectFileDialog(const UnicodeString& fileName)
{
    ExpectDialog([=](Dialog& dialog) {
        ASSERT_NE(dialog.fileDialog, nullptr) << "Expected a file dialog, but got " << Describe(dialog);
        if (!fileName.IsEmpty())
            dialog.fileDialog->SetFileName(fileName);
        dialog.result = fileName.IsEmpty() ? mrCancel : mrOk;
    });
}

MessageRecorder::MessageRecorder(int answer) : answer(answer), fOuter(std::exchange(gRecorder, this)) {}

MessageRecorder::~MessageRecorder()
{
    // Recorders nest, so they must end in the reverse order of their creation.
    gRecorder = fOuter;
}

std::vector<UnicodeString> MessageRecorder::Texts() const
{
    std::vector<UnicodeString> texts;
    for (const Dialog& message : messages)
        texts.push_back(message.text);
    return texts;
}

void WaitForTurnOnTheDesktop()
{
    // The mutex is released when the process ends.
    if (std::exchange(gNeedsTurn, false))
        WaitForSingleObject(CreateMutexW(nullptr, FALSE, kDesktopLock), INFINITE);
}

void InstallDialogSupport()
{
    TakeTurnsOnTheDesktop();
    // The list of listeners takes ownership of this object.
    testing::UnitTest::GetInstance()->listeners().Append(new DialogListener);
}
