/*
 * Runs the add-in inside the host and checks what reaches Windows. The ShellStarts tests enter a
 * probe program as the open command of a file class or protocol, trigger the add-in and read the
 * command line that the probe reports. The tests of system dialogs call ExpectSystemDialog before
 * the action that opens the dialog; a timer then does the queued work while the dialog is open and
 * confirms it. That work sits in one shared slot, so one such dialog can be awaited at a time.
 */
#include "devhost/window/main_window.h"
#include "end_to_end/exchange_fixture.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/streams.h"
#include "support/child_programs.h"
#include "support/class_value.h"

#include <dlgs.h>

// What the add-in hands to Windows itself: the browser, the mail program and the system's own dialogs.
namespace {

class ShellStarts : public ExchangeTest {
protected:
    const Probe probe{folder / L"probe.exe"};
    // The quotes keep a path with spaces in one piece, and the shell puts the opened file or
    // address in place of %1. It is built from the probe's path, so it must stay declared after
    // the probe.
    const UnicodeString command = L"\"" + probe.Path() + L"\" %1";
};

TEST_F(ShellStarts, TheHelpEntryTheHostsHelpButtonAndF1OpenTheHelpPageInTheBrowser)
{
    const ClassValue type(L".html", L"htmlfile");
    const ClassValue browser(L"htmlfile\\shell\\open\\command", command);
    const auto expectHelp = [&] {
        const UnicodeString started = probe.TakeReport().commandLine;
        EXPECT_THAT(started, testing::AllOf(Says(L" file:///"), Says(L"/Docs/Help_English/HTML/Help_English.html")));
    };
    host.RunCommand(203);
    expectHelp();
    {
        const auto window = MakeComponent<DevHost::MainWindow>(nullptr);
        window->Attach(host);
        window->Show();
        ClickControl(&window->GetHelpButton());
        expectHelp();
    }
    WithGrid([&](TCustomForm& grid) {
        PressKey(VK_F1, {ssShift});
        expectHelp();
        ExpectAddInForm(L"TDLG_PREFS", [&](TCustomForm& options) {
            PressKey(VK_F1);
            expectHelp();
            options.Close();
        });
        Named<TButton>(grid, L"fB_ImpotOption")->Click();
    });
}

TEST_F(ShellStarts, TheSupportFileLandsOnTheDesktopAndInAMail)
{
    const ClassValue mail(L"mailto\\shell\\open\\command", command);
    // The old content must give way to the new archive. The folder's name has an ampersand, which
    // would split the mail address into another field if it were not written as %26.
    const UnicodeString archive = folder.Write(L"R&D\\Desktop\\AddIn_Quillon.msf", "older");
    SetEnvironmentVariableW(L"USERPROFILE", (folder / L"R&D").c_str());
    ExpectAddInForm(L"TINFO_DLG", [](TCustomForm& about) {
        ExpectMessage(L"AddIn_Quillon.msf");
        Named<TMenuItem>(about, L"fMenuItem_MailSupportData")->Click();
        about.Close();
    });
    host.RunCommand(201);
    EXPECT_THAT(ReadFileBytes(archive), testing::HasSubstr("AddIn_Quillon.ini"));
    EXPECT_THAT(probe.TakeReport().commandLine,
                testing::AllOf(Says(L"<support@example.com>?subject="), Says(L"R%26D%5CDesktop%5CAddIn_Quillon.msf")));
}

TEST_F(ShellStarts, ASupportFileThatIsNotWholeOrNotOnTheDesktopIsNotOffered)
{
    const auto expectRefusal = [&] {
        ExpectAddInForm(L"TINFO_DLG", [](TCustomForm& about) {
            ExpectMessage(L"could not");
            Named<TMenuItem>(about, L"fMenuItem_MailSupportData")->Click();
            about.Close();
        });
        host.RunCommand(201);
    };
    // The Environment key stands in for the user's registry root, so the desktop's folder is not
    // found there. The override holds for the whole process and must be taken back before anything
    // else reads the user's settings.
    HKEY withoutDesktop;
    ASSERT_EQ(RegOpenKeyW(HKEY_CURRENT_USER, L"Environment", &withoutDesktop), ERROR_SUCCESS);
    RegOverridePredefKey(HKEY_CURRENT_USER, withoutDesktop);
    expectRefusal();
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(withoutDesktop);

    const UnicodeString archive = folder.Write(L"Desktop\\AddIn_Quillon.msf", "older");
    SetEnvironmentVariableW(L"USERPROFILE", folder.Path().c_str());
    SetEnvironmentVariableW(L"TEMP", nullptr); // So that the huge log is not copied.
    // A size of 1 << 32 is 4 GiB, one byte more than 32 bits can express. The refusal must also
    // remove the archive that was there before, or an outdated one could be taken for the new.
    TFileStream(folder.Write(L"Log\\AddIn_Quillon.log", ""), fmOpenWrite).SetSize(std::int64_t{1} << 32);
    expectRefusal();
    EXPECT_FALSE(FileExists(archive));
}

std::function<void(HWND)> gSystemDialogWork;

// Fires until the active window is a visible one of the system's dialog class; until then it
// returns and the next tick tries again.
void CALLBACK WorkSystemDialogOnTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND window = GetActiveWindow();
    if (!IsWindowVisible(window) || GetClassLongPtrW(window, GCW_ATOM) != reinterpret_cast<ULONG_PTR>(WC_DIALOG))
        return;
    // Stopped before the work, so that messages handled meanwhile cannot start the work a second
    // time.
    KillTimer(nullptr, timer);
    gSystemDialogWork(window);
    // Posted rather than sent, so that this callback has returned before the dialog closes.
    PostMessageW(window, WM_COMMAND, IDOK, 0);
}

/// The next file dialog is the system's own. `work` gets its window, which is then confirmed.
void ExpectSystemDialog(std::function<void(HWND)> work)
{
    gSystemDialogWork = std::move(work);
    ExpectDialog([](Dialog& dialog) {
        // With the hook still set, the real dialog would not come up from within the hook's own
        // work. It is put back even if Execute throws.
        const DialogHook hook = SetDialogHook(nullptr);
        const ScopeExit restore([&] { SetDialogHook(hook); });
        SetTimer(nullptr, 0, 100, WorkSystemDialogOnTimer);
        dialog.result = dialog.fileDialog->Execute() ? mrOk : mrCancel;
    });
}

TEST_F(ExchangeTest, TheSystemsOpenDialogStartsBesideTheLastFile)
{
    ExpectAddInForm(L"TDLG_ReadDBPath", [&](TCustomForm& dialog) {
        auto* path = Named<TControl>(dialog, L"fEdit_ImportDB");
        // The folder of this path is what counts: the bare name entered below becomes testerFile
        // only if the dialog starts there.
        path->SetText(folder / L"gone.sqlite3");
        ExpectSystemDialog([](HWND window) {
            // The name field is an edit or a combo box, depending on the dialog's style. Setting
            // the text of a control that the dialog lacks merely fails.
            for (const int nameField : {edt1, cmb13})
                SetDlgItemTextW(window, nameField, L"tester.sqlite3");
        });
        Named<TButton>(dialog, L"fBtn_OpenFile")->Click();
        EXPECT_EQ(path->GetText(), testerFile);
        dialog.Close();
    });
    host.RunCommand(204);
}

TEST(FolderChooser, GivesThePathOfTheChosenFolder)
{
    // Not a temporary folder: other tests change what the chooser would have to list on the way there.
    wchar_t target[MAX_PATH];
    GetWindowsDirectoryW(target, MAX_PATH);
    // TRUE says that the last parameter is a path and not an item identifier list.
    ExpectSystemDialog(
        [&](HWND window) { SendMessageW(window, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(target)); });
    EXPECT_EQ(BrowseForFolder(L"Choose").LowerCase(), UnicodeString(target).LowerCase());
}

} // namespace
