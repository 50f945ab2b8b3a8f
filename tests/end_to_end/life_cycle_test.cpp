/*
 * Runs the add-in inside the development host from loading to unloading and checks what a user
 * would see: dialogs, menu entries, warnings, the host's window and the form classes that it
 * keeps. The handler for a dialog is announced before the step that opens it, because it runs
 * while that step is still going on; a dialog within a dialog is announced inside the outer
 * handler. What one step saves reaches the next through the settings file in the data folder.
 */
#include "devhost/window/main_window.h"
#include "end_to_end/exchange_fixture.h"

#include "platform/forms/menus.h"

namespace {

/// The visible entries as "a(b,c),d", with a star behind one that has a picture.
UnicodeString EntriesOf(const TMenuItem& menu)
{
    UnicodeString text;
    for (TMenuItem* item : menu.GetItems()) {
        // A hidden entry takes its whole submenu with it, as the recursion below is not reached.
        if (!item->GetVisible())
            continue;
        text += (text.IsEmpty() ? L"" : L",") + item->GetCaption() + (item->GetBitmap()->IsEmpty() ? L"" : L"*");
        if (item->GetCount() > 0)
            text += L"(" + EntriesOf(*item) + L")";
    }
    return text;
}

TEST(LifeCycle, TheFirstUseDialogComesUntilItIsSwitchedOff)
{
    // The folder outlives the three hosts, each of which is gone at the end of its pass, so only
    // what was saved there links one start to the next.
    const TempFolder folder;
    for (const int start : {1, 2, 3}) {
        DevHost::Host host({.DataFolder = folder.Path()});
        host.LoadAddIn();
        if (start < 3) {
            ExpectAddInForm(L"TDLG_FirstUseInfo", [&](TCustomForm& dialog) {
                // Start 1 leaves the box clear, so the dialog must come again at start 2, which
                // ticks it; for start 3 no dialog is announced.
                Named<TCheckBox>(dialog, L"fCB_DontShowAgain")->SetChecked(start == 2);
                PressKey(VK_RETURN);
            });
        }
        host.InitAddIn();
    }
}

TEST_F(ExchangeTest, TheEntriesStandInTheMenusAndStayAtUnloading)
{
    const auto at = [&](int menu, int position) { return EntriesOf(host.GetMenuBar().GetPlace(menu, position)); };
    for (const int menu : {2, 5}) {
        EXPECT_EQ(at(menu, 7), L"App Quillon(&Help*,&About...*)"); // There is no manual.
        EXPECT_EQ(at(menu, 5), L"App Quillon - Settings");
    }
    // Each place is read by its own call, so no comma stands between the two texts, and the
    // missing star means that neither entry has a picture.
    EXPECT_EQ(at(5, 3) + at(5, 4), L"App Quillon…App Quillon…");

    // The recording holds the host functions called during the unloading; an empty one shows that
    // the add-in does not take its entries out itself.
    EXPECT_THAT(host.GetFunctions().Record([&] { host.UnloadAddIn(); }), testing::IsEmpty());
    EXPECT_EQ(GetModuleHandleW(L"AddIn_Quillon.dll"), nullptr);
}

TEST_F(ExchangeTest, AUserWithoutTheRightSeesOnlyAWarning)
{
    // The assignment replaces all rights: with 6 alone the import is refused, with 5 alone the
    // export.
    host.GetSettings().Rights = {6};
    ExpectMessage(L"right to import");
    host.RunCommand(204);
    host.GetSettings().Rights = {5};
    ExpectMessage(L"right to export");
    host.RunCommand(205);
}

/// The development host's window, as it opens at a start.
class HostWindow : public testing::TestWithParam<const char*> {
protected:
    HostWindow()
    {
        // This must be in place before the add-in starts, or its first use dialog would come up in
        // InitAddIn, where no handler awaits it.
        folder.Write(L"Ini\\AddIn_Quillon.ini", "[STANDARD]\r\nShow first use dialog=0\r\n");
        host.LoadAddIn();
        window->Attach(host);
        window->Show();
        host.InitAddIn();
    }

    // The order of these members matters: the host takes its path from the folder, and at the end
    // the window goes first, then the host, then the folder.
    TempFolder folder;
    DevHost::Host host{{.DataFolder = folder.Path(), .Language = GetParam()}};
    const std::unique_ptr<DevHost::MainWindow> window = MakeComponent<DevHost::MainWindow>(nullptr);
};
INSTANTIATE_TEST_SUITE_P(, HostWindow, testing::Values("German", "English"), [](auto info) { return info.param; });

TEST_P(HostWindow, ListsTheAddInAsItReportsItselfAndOpensItsOptions)
{
    const TStringGrid& list = window->GetAddIns();
    // Row 0 holds the headings, so two rows mean one add-in.
    EXPECT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(list.GetCell(0, 1) + L" | " + list.GetCell(1, 1) + L" | " + list.GetCell(2, 1),
              L"CORVANTA - App Quillon | Version 12.115.2601.12 | 0"); // Its file version is no integer.
    SaveScreenshot(window.get(), L"development_host_" + UnicodeString(GetParam()));

    const UnicodeString settings = folder / L"Ini\\AddIn_Quillon.ini";
    // The key has to match the add-in's spelling letter for letter; another one would read as the
    // default, false, before and after the click.
    constexpr wchar_t kKey[] = L"Referesh import customer data";
    EXPECT_FALSE(TIniFile(settings).ReadBool(L"SPECIFIC", kKey, false));
    ExpectAddInForm(L"TDLG_PREFS", [](TCustomForm& options) {
        ClickControl(Named<TCheckBox>(options, L"fCB_RefreshCustData"));
        ClickControl(Named<TButton>(options, L"Fbtn_Ok"));
    });
    ClickControl(&window->GetOptionsButton());
    EXPECT_TRUE(TIniFile(settings).ReadBool(L"SPECIFIC", kKey, false));
}

TEST_F(ExchangeTest, WithoutAHelpFileTheHostOffersNoHelp)
{
    folder.Write(L"Ini\\Language.ini", "[MAIN]\r\nLanguage=Latin\r\n"); // No document is written in it.
    const auto window = MakeComponent<DevHost::MainWindow>(nullptr);
    window->Attach(host);
    EXPECT_FALSE(window->GetHelpButton().GetEnabled());
    EXPECT_TRUE(window->GetOptionsButton().GetEnabled());
    // The direct call goes past the disabled button, so the host itself has to refuse.
    EXPECT_THAT([&] { host.ShowAddInHelp(); }, testing::Throws<DevHost::HostError>());
}

/// The names of the form classes that the host keeps.
std::vector<UnicodeString> FormClassesOf(DevHost::Host& host)
{
    std::vector<UnicodeString> names;
    for (const TMetaClass* formClass : host.GetFormClasses().GetAll())
        names.emplace_back(formClass->ClassName());
    return names;
}

TEST_F(ExchangeTest, TheHostKeepsEachFormClassOnceAndRefusesWhatIsNoFormOrTakesAKeptName)
{
    // Three are handed over at the start; the path dialog's class comes again with the dialog.
    const UnicodeString kept[] = {L"TDLG_PREFS", L"TDLG_PROGBAR", L"TDLG_ReadDBPath", L"TINFO_DLG"};
    // The class of this dialog is added at its first showing, which puts it last in the list; the
    // second showing must not add it again.
    for (int shown = 0; shown < 2; ++shown) {
        ExpectAddInForm(L"TINFO_DLG", [](TCustomForm& about) { about.Close(); });
        host.RunCommand(201);
    }
    ExpectAddInForm(L"TDLG_ReadDBPath", [](TCustomForm& path) { path.Close(); });
    host.RunCommand(204);
    EXPECT_THAT(FormClassesOf(host), testing::ElementsAreArray(kept));

    using Register = void(AW::HostContext, const TMetaClass*);
    // The cast checks nothing, so the alias above has to agree with the host function's real
    // signature.
    const auto registerFormClass =
        reinterpret_cast<Register*>(host.GetFunctions().Fetch("CAddIn", "RegisterFormClass"));
    const AW::HostContext context = host.GetAddIn().GetBlock().Context;
    // It descends from TForm, so only its name can be the reason for a refusal; it differs from
    // the kept TINFO_DLG in case alone.
    TMetaClass namesake(L"tinfo_dlg", TForm::Class(), nullptr);
    // Each pair is wrong in one point: no class, a class that is no form, a kept name, and a
    // context that is not the add-in's.
    const std::pair<AW::HostContext, const TMetaClass*> refused[] = {
        {context, nullptr},
        {context, TButton::Class()},
        {context, &namesake},
        {&namesake, TForm::Class()},
    };
    for (const auto& [givenContext, formClass] : refused)
        EXPECT_THAT([&] { registerFormClass(givenContext, formClass); }, testing::Throws<DevHost::HostError>());
    EXPECT_THAT(FormClassesOf(host), testing::ElementsAreArray(kept));

    host.UnloadAddIn();
    EXPECT_THAT(FormClassesOf(host), testing::IsEmpty()); // They lay in the DLL.
}

TEST_F(ExchangeTest, ASettingsFileThatCannotBeWrittenIsReportedOncePerCommand)
{
    AddCustomer("1", "A");
    AddDevice("E1", "1");
    AddTest("E1", "1", 1, "2024-01-05 10:00:00");
    host.GetSettings().SupportsTaskKinds = true;
    SetOption(L"Use task kinds", true);
    // While this stream is open, until the end of the test, others can read the file but not open
    // it for writing, so every save below fails.
    const TFileStream otherProgram(folder / L"Ini\\AddIn_Quillon.ini", fmOpenRead | fmShareDenyWrite);
    const auto failures = [](const MessageRecorder& messages) {
        return std::ranges::count_if(messages.Texts(),
                                     [](const auto& text) { return text.Pos(L"could not be saved"); });
    };

    // The hazard classes and the options save one after the other.
    for (int command = 0; command < 2; ++command) {
        // A new recorder in each pass counts for one command only; the second pass shows that the
        // report is not held back after the first.
        const MessageRecorder messages;
        ExpectAddInForm(L"TDLG_PREFS", [&](TCustomForm& options) {
            ExpectAddInForm(L"TDLG_HazardClass", [](TCustomForm&) { PressKey(VK_RETURN); });
            ClickControl(Named<TButton>(options, L"fB_HazardClass"));
            ClickControl(Named<TButton>(options, L"Fbtn_Ok"));
        });
        host.RunCommand(206);
        EXPECT_EQ(failures(messages), 1);
    }

    // The path is saved first, the task kind later, and the run goes on.
    const MessageRecorder messages;
    ExpectPath();
    ExpectMessage(L"could not be saved");
    ExpectAddInForm(L"TDLG_ReadDBGrid", [&](TCustomForm& grid) {
        ExpectAddInForm(L"TDLG_TaskKind", [](TCustomForm&) { PressKey(VK_RETURN); });
        Named<TButton>(grid, L"fB_StartImport")->Click();
        // The options that the user confirms there are not taken for saved.
        ExpectAddInForm(L"TDLG_PREFS", [](TCustomForm& options) {
            ExpectAddInForm(L"TDLG_HazardClass", [](TCustomForm&) { PressKey(VK_RETURN); });
            ClickControl(Named<TButton>(options, L"fB_HazardClass"));
            ClickControl(Named<TButton>(options, L"Fbtn_Ok"));
        });
        Named<TButton>(grid, L"fB_ImpotOption")->Click();
        Named<TButton>(grid, L"fB_Close")->Click();
    });
    host.RunCommand(204);
    // The path, the task kind and the options confirmed from the grid all failed to save within
    // this one command, and still there is a single message.
    EXPECT_EQ(failures(messages), 1);
    EXPECT_EQ(Select("SELECT COUNT(*) FROM TestReport"), "1");
}

} // namespace
