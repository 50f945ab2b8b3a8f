/*
 * Drives real windows with synthetic input and checks what forms, dialogs and their handlers do. A
 * modal call blocks in its own message loop, so a test first registers a callback with ExpectForm
 * or ExpectDialog and then opens the form; the callback runs while the form is shown and has to
 * end it. Modeless tests open a form with ShowForm and read its event log with TakeEvents. Dialogs
 * of Windows itself are answered from a timer instead. Application and Screen are globals shared
 * by the tests.
 */
#include "sample_forms.h"

#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/scope_exit.h"
#include "support/controls.h"
#include "support/dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace {

// EnumThreadWindows does not report message-only windows, so a second pass looks for them below
// HWND_MESSAGE and keeps those of the current thread.
int CountThreadWindows()
{
    int count = 0;
    // The count travels by address in the LPARAM. Its new value is also the callback's result: it
    // is at least 1, and a nonzero result keeps the enumeration going.
    const WNDENUMPROC add = [](HWND, LPARAM total)
                                WINAPI { return static_cast<BOOL>(++*reinterpret_cast<int*>(total)); };
    EnumThreadWindows(GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&count));
    // Each window found is the starting point of the next search; null ends the loop.
    for (HWND each = nullptr; (each = FindWindowExW(HWND_MESSAGE, each, nullptr, nullptr));)
        count += GetWindowThreadProcessId(each, nullptr) == GetCurrentThreadId();
    return count;
}

/// Asks every slot of the handle table, because Wine leaves GetGuiResources() unanswered.
int CountGdiObjects()
{
    // A result of 0 is taken as no answer. Then each value from 1 to 0xFFFF is tried as a handle,
    // and those with an object type count as 1.
    int count = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    if (count == 0)
        for (std::uintptr_t slot = 1; slot <= 0xFFFF; ++slot)
            count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
    return count;
}

/// Closes the next dialog of Windows itself with that button, from inside its message loop.
void PressInNativeDialog(int button)
{
    // Static because a callback without captures has no other way to learn the button. The one
    // value is shared, so only one native dialog can be awaited at a time.
    static int wanted;
    wanted = button;
    // The timer belongs to no window, so whichever message loop runs on this thread dispatches it,
    // the dialog's own included. It fires every 50 ms until the active window is visible and has
    // the button, then stops itself by the id that Windows chose.
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) WINAPI {
        if (const HWND dialog = GetActiveWindow(); IsWindowVisible(dialog) && GetDlgItem(dialog, wanted)) {
            KillTimer(nullptr, id);
            // Posted rather than sent, so that the timer callback returns before the dialog
            // reacts. The button id alone means a click, because BN_CLICKED is 0 in the high word.
            PostMessageW(dialog, WM_COMMAND, wanted, 0);
        }
    });
}

TEST(ModalForm, EndsByButtonEnterEscapeOrTheCloseBox)
{
    // Each action runs inside the shown form and is paired with the result that ShowModal must
    // then return.
    const std::pair<std::function<void(TNameForm&)>, TModalResult> cases[] = {
        {[](TNameForm& form) { ClickControl(form.fOk); }, mrOk},
        {[](TNameForm&) { PressKey(VK_RETURN); }, mrOk},
        {[](TNameForm&) { PressKey(VK_ESCAPE); }, mrCancel},
        {[](TNameForm& form) { SendMessageW(form.GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, mrCancel},
        {[](TNameForm& form) {
             // Enter presses the focused button before the default one: with the focus on fCancel
             // the result is mrCancel, not the mrOk of the second case.
             form.fCancel->SetFocus();
             PressKey(VK_RETURN);
         },
         mrCancel},
        {[](TNameForm& form) {
             // With fOk disabled, Enter must leave the form open. The case then ends it by setting
             // mrRetry, a result that no other case gives.
             form.fOk->SetEnabled(false);
             PressKey(VK_RETURN);
             EXPECT_EQ(form.GetModalResult(), mrNone);
             form.SetModalResult(mrRetry);
         },
         mrRetry},
    };
    for (const auto& [act, result] : cases) {
        ExpectForm<TNameForm>(act);
        const auto form = MakeComponent<TNameForm>(nullptr);
        EXPECT_EQ(form->ShowModal(), result);
        EXPECT_FALSE(IsWindowVisible(form->GetHandle()));
    }
}

TEST(ModalForm, DisablesTheOthersAndGivesTheFocusBackAlsoAfterAnException)
{
    const auto below = ShowForm<TNameForm>();
    // This focus and the cursor set next are the state that must be found again after the modal
    // form has gone.
    below->fRemember->SetFocus();
    Screen->SetCursor(crHourGlass);
    ExpectForm<TNameForm>([&](TNameForm& form) {
        EXPECT_FALSE(IsWindowEnabled(below->GetHandle()));
        EXPECT_EQ(GetWindow(form.GetHandle(), GW_OWNER), below->GetHandle());
        EXPECT_EQ(Screen->GetActiveForm(), &form);
        EXPECT_EQ(Screen->GetCursor(), crDefault);
        // A form that is already modal refuses a second ShowModal, and the outer call goes on.
        EXPECT_THROW(form.ShowModal(), EInvalidOperation);
        // EAbort has to leave through the modal loop and come out of the outer ShowModal. The
        // checks after it therefore see the state restored on the exception path.
        throw EAbort();
    });
    EXPECT_THROW(MakeComponent<TNameForm>(nullptr)->ShowModal(), EAbort);
    EXPECT_TRUE(IsWindowEnabled(below->GetHandle()));
    EXPECT_TRUE(below->fRemember->Focused());
    EXPECT_EQ(Screen->GetCursor(), crHourGlass);
}

TEST(ModalForm, StaysOpenWhileItRefusesToClose)
{
    const auto form = MakeComponent<TGalleryForm>(nullptr);
    int questions = 0;
    // The counter rises before the comparison: request 1 gives false, request 2 gives true.
    const auto refuseOnce = [&](TObject*, bool& canClose) { canClose = ++questions > 1; };
    const auto cancel = [&](TObject*) { form->Close(); };
    form->OnCloseQuery = Bind(refuseOnce);
    form->fTimer->OnTimer = Bind(cancel);
    ExpectForm<TGalleryForm>([](TGalleryForm& shown) {
        // The click uses up the refused request, so its mrOk must be dropped. Only then is the
        // timer started; its Close makes the second request, which is allowed and ends the form
        // with mrCancel.
        ClickControl(shown.fOk);
        shown.fTimer->SetEnabled(true);
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(questions, 2);
}

TEST(Keyboard, TabVisitsTheUsableControlsInOrder)
{
    const auto form = ShowForm<TGalleryForm>();
    EXPECT_EQ(form->fName->GetSelText(), L"Anna");
    // A disabled control and one without a tab stop must be skipped, so neither fCancel nor
    // fDocument is in the expected tour. Tab order 0 puts fBitButton ahead of fOk.
    form->fCancel->SetEnabled(false);
    form->fDocument->SetTabStop(false);
    form->fBitButton->SetTabOrder(0);

    UnicodeString visited;
    // Seven presses make one full round that ends on fName, so Shift+Tab from there must wrap back
    // to fMemo.
    for (int i = 0; i < 7; ++i) {
        PressKey(VK_TAB);
        EXPECT_TRUE(form->GetActiveControl()->Focused());
        visited += form->GetActiveControl()->GetName() + L" ";
    }
    EXPECT_EQ(visited, L"fRemember fBitButton fOk fPages fKind fMemo fName ");
    PressKey(VK_TAB, {ssShift});
    EXPECT_EQ(form->GetActiveControl(), form->fMemo);
    PressKey(VK_RETURN);
    EXPECT_EQ(form->TakeEvents(), L"fMemo:change ") << "a memo keeps Enter for itself";
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(form->GetVisible());
}

TEST(Keyboard, MnemonicsAndShortCutsReachTheirControls)
{
    const auto form = ShowForm<TGalleryForm>();
    PressMnemonic(L'r');
    EXPECT_FALSE(form->fRemember->GetChecked());
    // P comes without Alt, so it has to be pressed before the next mnemonic moves the focus to
    // fName, where it would be typed as text.
    PressKey('P');
    PressMnemonic(L'N');
    EXPECT_TRUE(form->fName->Focused());
    // Both shortcuts are pressed with the focus in fName: Ctrl+S reaches the menu item without a
    // menu being opened, and Ctrl+Tab turns the page.
    PressKey('S', {ssCtrl});
    PressKey(VK_TAB, {ssCtrl});
    EXPECT_EQ(form->fPages->GetActivePage(), form->fMore);
    EXPECT_EQ(form->TakeEvents(), L"fRemember:click fBitButton:click fSave:click fPages:change ");
}

TEST(Keyboard, APreviewingFormSeesKeysFirstAndMayChangeOrConsumeThem)
{
    const auto form = ShowForm<TNameForm>();
    // A handler consumes a key by setting it to 0.
    const auto swallowEscape = [](TObject*, WORD& key, TShiftState) { key = key == VK_ESCAPE ? 0 : key; };
    const auto raise = [](TObject*, wchar_t& key) { key = key == L'x' ? 0 : towupper(key); };
    form->OnKeyDown = Bind(swallowEscape);
    form->OnKeyPress = Bind(raise);
    // Without key preview the form's handlers are not asked, and the text stays as typed. With it,
    // a becomes A, x is dropped and e becomes E, which leaves AE.
    TypeText(form->fName, L"axe");
    EXPECT_EQ(form->fName->GetText(), L"axe");

    form->SetKeyPreview(true);
    TypeText(form->fName, L"axe");
    EXPECT_EQ(form->fName->GetText(), L"AE");
    // Escape would otherwise press fCancel; mrNone shows that the handler's 0 stopped it.
    PressKey(VK_ESCAPE);
    EXPECT_EQ(form->GetModalResult(), mrNone);
}

TEST(Handler, ThatThrowsIsReportedAndTheFormLivesOn)
{
    const auto form = ShowForm<TNameForm>();
    const auto fail = [](TObject*) { throw EConvertError(L"No number"); };
    const auto abort = [](TObject*) { throw EAbort(); };
    MessageRecorder recorder;

    // Enter and the click both run fail, which gives two messages. EAbort from fCancel ends its
    // handler without a message, so the list stays at two.
    form->fOk->OnClick = Bind(fail);
    form->fCancel->OnClick = Bind(abort);
    PressKey(VK_RETURN);
    ClickControl(form->fOk);
    ClickControl(form->fCancel);
    EXPECT_THAT(recorder.Texts(), testing::ElementsAre(L"No number", L"No number"));

    form->fName->SetFocus();
    // Tab makes fName lose the focus, its OnExit throws, and the third message is reported.
    form->fName->OnExit = Bind(fail);
    PressKey(VK_TAB);
    EXPECT_EQ(recorder.messages.size(), 3u);
    EXPECT_TRUE(form->fName->Focused()) << "a rejected input keeps the focus";
    // Unbound first, because the handler would otherwise fail again and keep the focus from
    // reaching fRemember.
    form->fName->OnExit = nullptr;
    ClickControl(form->fRemember);
    EXPECT_EQ(form->TakeEvents(), L"fRemember:click ");
}

TEST(Form, ClosesAsItsHandlerSaysAndIsHiddenBeforeItIsFreed)
{
    // A raw pointer, since caFree lets the form delete itself and a smart pointer would delete it
    // again.
    auto* form = NewComponent<TNameForm>(Application);
    TCloseAction wanted = caNone;
    int hidden = 0;
    const auto close = [&](TObject*, TCloseAction& action) { action = wanted; };
    // The cast fails once the TNameForm part has been destroyed, so an OnHide raised too late,
    // from a base destructor, would not be counted.
    const auto hide = [&](TObject* sender) { hidden += dynamic_cast<TNameForm*>(sender) != nullptr; };
    form->OnClose = Bind(close);
    form->OnHide = Bind(hide);
    form->Show();
    const auto owned = ShowForm<TNameForm>();
    const HWND ownedWindow = owned->GetHandle();

    form->Close();
    EXPECT_TRUE(form->GetVisible());
    wanted = caFree;
    form->Close();
    // Freeing may wait for a posted message, so the queue is emptied before the components are
    // counted. The form must not be touched from here on.
    Application->ProcessMessages();
    EXPECT_EQ(Application->GetComponentCount(), 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(IsWindowVisible(ownedWindow));
}

TEST(Application, RunsUntilItsMainFormCloses)
{
    TNameForm* form = nullptr;
    Application->CreateForm(form);
    // Posted before Run, so the message waits in the queue for Run's own loop. Without it nothing
    // would end that loop.
    PostMessageW(form->GetHandle(), WM_CLOSE, 0, 0);
    Application->Run();
    EXPECT_TRUE(Application->GetTerminated());
}

TEST(Form, WorksWithoutAnApplicationObject)
{
    const ScopedValue<TApplication*> noApplication(Application, nullptr);
    const ScopedValue<TScreen*> noScreen(Screen, nullptr);
    ExpectForm<TGalleryForm>([](TGalleryForm&) { PressKey(VK_RETURN); });
    EXPECT_EQ(MakeComponent<TGalleryForm>(nullptr)->ShowModal(), mrOk);
}

TEST(Form, LeavesNoWindowOrGdiHandleBehind)
{
    const auto cycle = [] {
        ShowForm<TGalleryForm>()->Update();
        Application->ProcessMessages();
    };
    // One cycle runs uncounted, so that whatever is created once and then kept belongs to the
    // baseline.
    cycle();
    const int windows = CountThreadWindows();
    const int objects = CountGdiObjects();
    {
        // Shows that the counter notices a single new object; otherwise equal counts would prove
        // nothing. The inner scope frees the brush before the cycles start.
        const UniqueGdiObject<HBRUSH> probe(CreateSolidBrush(1));
        ASSERT_EQ(CountGdiObjects(), objects + 1) << "the count cannot be trusted";
    }
    // A leak of one handle per cycle would raise the count by 200.
    for (int i = 0; i < 200; ++i)
        cycle();
    EXPECT_EQ(CountThreadWindows(), windows);
    EXPECT_EQ(CountGdiObjects(), objects);
    EXPECT_TRUE(AllForms().empty());
}

TEST(MessageDlg, AnswersEnterAndEscapeWithTheFittingButton)
{
    // Escape picks Cancel if there is one, otherwise No, and a lone OK button answers it too.
    // Enter picks Yes even with three other buttons beside it.
    const std::tuple<TMsgDlgButtons, WORD, TModalResult> cases[] = {
        {{mbOK}, VK_ESCAPE, mrOk},
        {{mbYes, mbNo}, VK_ESCAPE, mrNo},
        {{mbYes, mbNo, mbCancel}, VK_ESCAPE, mrCancel},
        {{mbYes, mbNo, mbCancel, mbHelp}, VK_RETURN, mrYes},
    };
    for (const auto& [buttons, key, result] : cases) {
        ExpectDialog([key](Dialog& dialog) {
            EXPECT_EQ(dialog.text, L"Replace the test of A & B?\nIt was made today.");
            SaveScreenshot(dialog.form, L"message");
            PressKey(key);
        });
        EXPECT_EQ(MessageDlg(L"Replace the test of A & B?\nIt was made today.", mtConfirmation, buttons), result);
    }
}

TEST(InputQuery, ChangesTheValueOnlyWhenConfirmed)
{
    // Only Enter returns true and writes the new text; after Escape the caller's variable must
    // still hold the old one.
    for (const WORD key : {VK_ESCAPE, VK_RETURN}) {
        ExpectForm<TForm>([key](TForm& form) {
            TypeText(form.GetActiveControl(), L"Jörg");
            SaveScreenshot(&form, L"input");
            PressKey(key);
        });
        UnicodeString value = L"old";
        EXPECT_EQ(InputQuery(L"Tester", L"Name:", value), key == VK_RETURN);
        EXPECT_EQ(value, key == VK_RETURN ? L"Jörg" : L"old");
    }
}

TEST(NativeDialogs, OpenWhenNoHookAnswers)
{
    // Without the hook the calls open real dialogs and block, so each needs PressInNativeDialog
    // before it.
    SetDialogHook(nullptr);
    PressInNativeDialog(IDNO);
    EXPECT_EQ(Application->MessageBox(L"Text", L"Caption", MB_YESNO), IDNO);

    TSaveDialog dialog(nullptr);
    dialog.SetFilter(L"Filters|*.flt");
    dialog.SetInitialDir(L"C:\\windows");
    dialog.SetFileName(L"unnamed");
    dialog.SetDefaultExt(L"flt");
    PressInNativeDialog(IDCANCEL);
    EXPECT_FALSE(dialog.Execute());
    // The same object is executed again after a cancel and must still have its settings: folder,
    // name and default extension together give the expected path. It is compared in lower case, so
    // the spelling of the folder does not matter.
    PressInNativeDialog(IDOK);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GetFileName().LowerCase(), L"c:\\windows\\unnamed.flt");
}

TEST(DialogSupport, FailsATestInsteadOfWaiting)
{
    // The macro passes only if its statement raises exactly one nonfatal failure containing the
    // text. The cases are a message box and a form that no test expected, and a callback that
    // returns without closing its form.
    EXPECT_NONFATAL_FAILURE(Application->MessageBox(L"Surprise", L""), "Surprise");
    EXPECT_NONFATAL_FAILURE(MakeComponent<TNameForm>(nullptr)->ShowModal(), "Unexpected TNameForm");
    ExpectForm<TNameForm>([](TNameForm&) {});
    EXPECT_NONFATAL_FAILURE(MakeComponent<TNameForm>(nullptr)->ShowModal(), "Left open");
}

} // namespace
