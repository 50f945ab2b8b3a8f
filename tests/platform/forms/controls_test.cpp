/*
 * Drives controls as a user and a program would, and compares what Windows shows with what the
 * properties say. MakeComponent leaves a form without being shown, and ShowForm puts it on the
 * screen; some tests run both ways because a control must behave alike with and without a window.
 * Input goes in as messages or through the helpers for keys and pointer. TakeEvents returns the
 * events noted since its last call, so a test calls it once to drop those of its preparation.
 * Menus run a message loop of their own, so whatever is to answer one is set up before it opens.
 */
#include "sample_forms.h"

#include "platform/forms/application.h"
#include "platform/rtl/scope_exit.h"
#include "support/controls.h"
#include "support/dialogs.h"

#include <richedit.h>

#include <cstring>

namespace {

// The position lies far outside the form, so a panel that alignment failed to place would show up
// in the bounds, and a new one sorts after its predecessors on the same side. Of the size, only
// the measure across the edge counts: a top panel of 10 keeps its height and is stretched in
// width. The parent comes last, when bounds and alignment are ready for the layout.
TPanel* AddPanel(TWinControl* parent, TAlign align, int size)
{
    auto* panel = NewComponent<TPanel>(parent);
    panel->SetBounds(999, 999, size, size);
    panel->SetAlign(align);
    panel->SetParent(parent);
    return panel;
}

/// Top-down, as premultiplied 0xAARRGGBB values.
std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap)
{
    BITMAP size{};
    GetObjectW(bitmap, sizeof size, &size);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.bmWidth) * size.bmHeight);
    // The negative height asks for the top row first. At 32 bits a pixel the rows have no padding,
    // so width times height values are enough.
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), size.bmWidth, -size.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    const HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, size.bmHeight, pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return pixels;
}

COLORREF ColorOnScreen(TWinControl* control, int x, int y)
{
    // Carries out pending painting first; otherwise the pixel could still show the state before
    // the change. The coordinates are those of the control's client area.
    control->GetParentForm()->Update();
    const HDC window = GetDC(control->GetHandle());
    const ScopeExit release([&] { ReleaseDC(control->GetHandle(), window); });
    return GetPixel(window, x, y);
}

TEST(Layout, AlignedControlsShareTheClientArea)
{
    const auto form = MakeComponent<TForm>(nullptr);
    form->SetClientWidth(200);
    form->SetClientHeight(100);
    const TPanel* rest = AddPanel(form.get(), alClient, 1);
    TPanel* first = AddPanel(form.get(), alTop, 10);
    TPanel* second = AddPanel(form.get(), alTop, 20);
    AddPanel(form.get(), alBottom, 5);
    AddPanel(form.get(), alLeft, 8);
    AddPanel(form.get(), alRight, 9);
    // The client panel gets what the others leave, though it was added first: 10 + 20 from the
    // top, 100 - 5 at the bottom, 8 from the left and 200 - 9 at the right.
    EXPECT_EQ(rest->GetBoundsRect(), TRect(8, 30, 191, 95));

    // Panels on one side are ordered by position. Moved to 0, the second goes ahead of the first,
    // which then starts below its height of 20.
    second->SetTop(0);
    EXPECT_EQ(first->GetTop(), 20);
    // A hidden panel gives up its space, so the rest starts right below the first panel's 10.
    second->Hide();
    EXPECT_EQ(rest->GetTop(), 10);
    second->Show();
    EXPECT_EQ(first->GetTop(), 20) << "a control returns to its place";
}

TEST(Layout, AnchorsAndConstraintsFollowTheUsersResizing)
{
    const auto form = ShowForm<TNameForm>();
    TRect client;
    GetClientRect(form->GetHandle(), &client);
    EXPECT_EQ(client, TRect(0, 0, 300, 110));

    const int width = form->GetWidth();
    // The limit is on the outer width, so the 500 asked for beyond it below become 50.
    form->GetConstraints()->SetMaxWidth(width + 50);
    // The height grows by 10 in each of the two rounds, from 110 to 130 inside. The narrow round
    // comes first, to show that anchors recover their distances after there was no room for them.
    for (const int wanted : {1, width + 500})
        SetWindowPos(form->GetHandle(), nullptr, 0, 0, wanted, form->GetHeight() + 10, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(form->fName->GetWidth(), 232 + 50) << "squeezing it to nothing has lost nothing";
    EXPECT_EQ(form->fButtons->GetTop(), 130 - 41);
    TRect window;
    GetWindowRect(form->fOk->GetHandle(), &window);
    // The button moves with the right edge by 50 and lies 8 below the top of its panel, which is
    // 41 high and sits at the bottom.
    EXPECT_EQ(TPoint(window.left, window.top), form->ClientToScreen({136 + 50, 130 - 41 + 8}));
}

TEST(Label, FollowsItsTextAndItsParentsFont)
{
    const auto form = MakeComponent<TNameForm>(nullptr);
    TLabel* label = form->fPrompt;
    const TRect before = label->GetBoundsRect();
    // Aligned to the right, the label keeps its right edge and grows to the left.
    label->SetAlignment(taRightJustify);
    label->SetCaption(L"A much longer text");
    EXPECT_EQ(label->GetBoundsRect().right, before.right);
    EXPECT_GT(label->GetWidth(), before.Width());

    form->GetFont()->SetSize(16);
    EXPECT_GT(label->GetHeight(), before.Height());
    // Changing anything in its own font cuts the label off from its parent's: it stays at 16,
    // while fOk still follows the form down to 8.
    label->GetFont()->SetStyle({fsBold});
    form->GetFont()->SetSize(8);
    EXPECT_EQ(label->GetFont()->GetSize(), 16);
    EXPECT_EQ(form->fOk->GetFont()->GetSize(), 8);
}

TEST(Mouse, ReachesControlsWithAndWithoutAWindow)
{
    const auto form = ShowForm<TGalleryForm>();
    // The speed button and the image have no window, so their parent must pass the mouse on to
    // them; the third has one and is reached directly.
    for (TControl* control : std::initializer_list<TControl*>{form->fSpeedButton, form->fImage, form->fBitButton})
        ClickControl(control);
    EXPECT_EQ(form->TakeEvents(), L"fSpeedButton:click fImage:click fBitButton:click ");

    SendMessageW(form->fGeneral->GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 12));
    // The button goes up outside the sheet that it went down on, which must not count as a click.
    SendMessageW(form->fGeneral->GetHandle(), WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
    EXPECT_EQ(form->TakeEvents(), L"") << "released elsewhere";

    TShiftState seen;
    const auto down = [&](TObject*, TMouseButton, TShiftState shift, int, int) { seen = shift; };
    form->fImage->OnMouseDown = Bind(down);
    // Must be in place before the right click, because the popup menu opens within it. The hook
    // clicks the first item and ends the menu.
    ExpectDialog([](Dialog& dialog) {
        dialog.menu->GetItems()->GetItem(0)->Click();
        dialog.result = mrOk;
    });
    ClickControl(form->fImage, mbRight, {ssCtrl});
    // The pressed button is itself part of the shift state, next to the key held down.
    EXPECT_EQ(seen, (TShiftState{ssCtrl, ssRight}));
    EXPECT_EQ(form->TakeEvents(), L"fCopy:click ");
}

TEST(Notifications, APackedOneAtAnOddAddressIsLeftToTheSystem)
{
    const auto form = ShowForm<TGalleryForm>();
    // The buffer is aligned and the header starts 2 bytes into it, which makes its address unfit
    // for an NMHDR. The 2 extra bytes keep the shifted structure inside.
    alignas(NMHDR) std::byte buffer[sizeof(NMTCKEYDOWN) + 2]{};
    const NMHDR header{form->fPages->GetHandle(), 0, static_cast<UINT>(TCN_KEYDOWN)};
    // Copied bytewise, since writing through a misaligned pointer is undefined.
    std::memcpy(buffer + 2, &header, sizeof header);
    EXPECT_EQ(SendMessageW(form->fPages->GetParent()->GetHandle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(buffer + 2)),
              0);
    EXPECT_EQ(form->TakeEvents(), L"");
}

TEST(Mouse, OverAControlWithAHintShowsIt)
{
    const auto form = ShowForm<TGalleryForm>();
    const TPoint middle = form->fSpeedButton->ClientToScreen({12, 12});
    const auto hintIsUp = [] { return IsWindowVisible(FindWindowW(TOOLTIPS_CLASSW, nullptr)) != FALSE; };
    Application->ProcessMessages();
    SetCursorPos(middle.x, middle.y);
    // The speed button has no window, so the message goes to its panel in the panel's coordinates:
    // the button's corner at (104, 8) plus 12 each way. The real pointer is put on the same spot
    // first.
    PostMessageW(form->fButtons->GetHandle(), WM_MOUSEMOVE, 0, MAKELPARAM(104 + 12, 8 + 12));
    // A hint comes up after a delay, so messages are handled until it is visible.
    EXPECT_TRUE(PumpUntil(hintIsUp));
    SetCursorPos(0, 0);
}

TEST(Edit, RaisesOneChangeWithAndWithoutAWindow)
{
    const auto form = MakeComponent<TNameForm>(nullptr);
    // The first round runs without a window and ends by showing the form, so the second runs with
    // one.
    for (const wchar_t* text : {L"before", L"after"}) {
        form->fName->SetText(text);
        // The same text again is no change, hence a single event for the two calls.
        form->fName->SetText(text);
        EXPECT_EQ(form->TakeEvents(), L"fName:change ");
        EXPECT_FALSE(form->fName->GetModified());
        form->Show();
    }
    form->fName->SetNumbersOnly(true);
    form->fName->SetMaxLength(3);
    // The letter is refused and the limit of 3 drops the last digit, which leaves 123. Typing
    // marks the text as modified, unlike the assignments above.
    TypeText(form->fName, L"1a234");
    EXPECT_EQ(form->fName->GetText(), L"123");
    EXPECT_TRUE(form->fName->GetModified());
}

TEST(Memo, LinesAndTextAreOneThing)
{
    for (const bool shown : {false, true}) {
        const auto form = MakeComponent<TGalleryForm>(nullptr);
        form->SetVisible(shown);
        TStrings* lines = form->fMemo->GetLines();
        lines->Add(L"three");
        // Of the designed lines the first goes and "two" stays. The empty line added next appears
        // as the comma at the end.
        lines->Delete(0);
        lines->Add(L"");
        EXPECT_EQ(lines->GetCommaText(), L"two,three,");
        // A lone line feed comes back as the pair that Windows uses, and still divides the lines.
        form->fMemo->SetText(L"a\nb");
        EXPECT_EQ(form->fMemo->GetText(), L"a\r\nb");
        EXPECT_EQ(lines->GetString(1), L"b");

        // Drops the events of the edits above, so that replacing all the lines at once can be seen
        // to raise just one.
        form->TakeEvents();
        lines->SetCommaText(L"x,y,z");
        EXPECT_EQ(form->fMemo->GetText(), L"x\r\ny\r\nz");
        EXPECT_EQ(form->TakeEvents(), L"fMemo:change ");
    }
}

TEST(ComboBox, KeepsIndexAndTextTogether)
{
    const auto form = ShowForm<TGalleryForm>();
    TComboBox* box = form->fKind;
    box->GetItems()->Insert(0, L"Cable");
    // The selected item has moved from 1 to 2 with the insertion. The choice is the same, so no
    // event is raised.
    EXPECT_EQ(box->GetItemIndex(), 2);
    EXPECT_EQ(form->TakeEvents(), L"");

    box->SetFocus();
    PressKey(VK_DOWN);
    EXPECT_EQ(box->GetText(), L"Lamp");
    EXPECT_EQ(form->TakeEvents(), L"fKind:change ");
    TypeText(box, L"Saw");
    EXPECT_EQ(box->GetText(), L"Saw");
    // No item has the typed text, so none is selected.
    EXPECT_EQ(box->GetItemIndex(), -1);

    // Text equal to an item's selects that item: Drill is at 1 behind Cable.
    box->SetText(L"Drill");
    EXPECT_EQ(SendMessageW(box->GetHandle(), CB_GETCURSEL, 0, 0), 1);
    box->DeleteSelected();
    EXPECT_EQ(box->GetText(), L"");
    // Three items are left, 0 to 2, so 3 is out of range and leaves nothing selected.
    box->SetItemIndex(3);
    EXPECT_EQ(box->GetItemIndex(), -1);
}

// However the keys and the mouse close the list, what the box shows afterwards is what its owner reads, and a change
// of it raises OnChange. The pointer rests on "Lamp" first, which selects it in the open list but chooses nothing.
TEST(ComboBox, ShowsWhatItsOwnerReadsHoweverTheListCloses)
{
    struct Way {
        const char* name;
        std::function<void(TGalleryForm&)> close;
        const wchar_t* shows;
    };
    // Moves the real pointer, hence the conversion to screen coordinates. The open list then sees
    // the click just as it would a user's.
    const auto clickOn = [](TWinControl* control) {
        POINT middle{control->GetWidth() / 2, control->GetHeight() / 2};
        ClientToScreen(control->GetHandle(), &middle);
        MovePointer(middle);
        ClickPointer();
    };
    // The ways that abandon the list keep Drill, those that choose end with Lamp. Lamp is the last
    // item, so Down has nowhere further to go and takes it.
    const Way ways[] = {
        {"Escape", [](TGalleryForm&) { TypeKey(VK_ESCAPE); }, L"Drill"},
        {"Alt+Up", [](TGalleryForm&) { TypeKey(VK_UP, {ssAlt}); }, L"Drill"},
        {"F4", [](TGalleryForm&) { TypeKey(VK_F4); }, L"Drill"},
        {"Tab", [](TGalleryForm&) { TypeKey(VK_TAB); }, L"Drill"},
        {"a click elsewhere", [&](TGalleryForm& form) { clickOn(form.fName); }, L"Drill"},
        {"a click on the form", [&](TGalleryForm& form) { clickOn(form.fButtons); }, L"Drill"},
        {"a click on the box", [&](TGalleryForm& form) { clickOn(form.fKind); }, L"Drill"},
        {"Enter", [](TGalleryForm&) { TypeKey(VK_RETURN); }, L"Lamp"},
        {"a click on the item", [](TGalleryForm&) { ClickPointer(); }, L"Lamp"},
        // The arrow key chooses while the list is open.
        {"Down, Escape", [](TGalleryForm&) { TypeKey(VK_DOWN), TypeKey(VK_ESCAPE); }, L"Lamp"},
    };
    for (const TComboBoxStyle style : {csDropDownList, csDropDown}) {
        for (const Way& way : ways) {
            const auto form = ShowForm<TGalleryForm>();
            TComboBox* box = form->fKind;
            box->SetStyle(style);
            box->SetItemIndex(0);
            box->SetFocus();
            // Selecting and focusing may have noted events; those that follow belong to the list
            // alone.
            form->TakeEvents();

            // Alt+Down opens the list, and the pointer is then laid on item 2, Lamp, while item 0,
            // Drill, is the one chosen.
            TypeKey(VK_DOWN, {ssAlt});
            ASSERT_TRUE(SendMessageW(box->GetHandle(), CB_GETDROPPEDSTATE, 0, 0)) << way.name;
            PointAtListItem(box, 2);
            way.close(*form);

            const auto context = std::string(way.name) + (style == csDropDown ? ", typing allowed" : "");
            // Window and properties are asked separately, since either could be right while the
            // other is stale. An event is due just where the text has changed.
            EXPECT_FALSE(SendMessageW(box->GetHandle(), CB_GETDROPPEDSTATE, 0, 0)) << context;
            EXPECT_EQ(WindowText(box), way.shows) << context;
            EXPECT_EQ(SendMessageW(box->GetHandle(), CB_GETCURSEL, 0, 0), box->GetItemIndex()) << context;
            EXPECT_EQ(box->GetText(), way.shows) << context;
            EXPECT_EQ(form->TakeEvents(), way.shows == UnicodeString(L"Drill") ? L"" : L"fKind:change ") << context;
        }
    }
}

TEST(Menu, OfWindowsFollowsTheItems)
{
    const auto form = ShowForm<TGalleryForm>();
    // Looked up anew at each use, so a menu rebuilt after a change is not read through an old
    // handle.
    const auto fileMenu = [&] { return GetSubMenu(GetMenu(form->GetHandle()), 0); };
    form->fSave->SetCaption(L"&Speichern");
    wchar_t caption[40];
    GetMenuStringW(fileMenu(), 0, caption, 40, MF_BYPOSITION);
    EXPECT_STREQ(caption, L"&Speichern\tCtrl+S");
    const auto bitmapOfSave = [&] {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_BITMAP;
        GetMenuItemInfoW(fileMenu(), 0, TRUE, &info);
        return PixelsOf(info.hbmpItem);
    };
    const std::span<const std::uint32_t> listed = form->fImages->GetImage(0)->GetPixels();
    EXPECT_EQ(bitmapOfSave(), std::vector(listed.begin(), listed.end()));
    // Takes the image from the list away, so that the item's own bitmap is shown.
    form->fSave->SetImageIndex(-1);
    TBitmap own;
    // Rows run from the top, so the bottom-left pixel is the third value, white. All white pixels
    // therefore turn clear and the red one stays.
    own.SetPixels(2, 2, std::vector<std::uint32_t>{0xFFFF0000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
    form->fSave->SetBitmap(&own);
    EXPECT_EQ(bitmapOfSave(), (std::vector<std::uint32_t>{0xFFFF0000, 0, 0, 0})) << "its bottom-left colour is clear";
    SendMessageW(form->GetHandle(), WM_COMMAND, GetMenuItemID(fileMenu(), 0), 0);
    // Disabled, the item must ignore its shortcut: the one click noted comes from the command sent
    // before.
    form->fSave->SetEnabled(false);
    PressKey('S', {ssCtrl});
    EXPECT_EQ(form->TakeEvents(), L"fSave:click ");

    // Without the hook the real menu opens, and Popup does not return until it is closed. The
    // timer ticks inside the menu's loop and posts the key that picks the item.
    SetDialogHook(nullptr);
    const auto choose = [&](TObject*) { PostMessageW(form->GetHandle(), WM_CHAR, L'c', 0); };
    form->fTimer->OnTimer = Bind(choose);
    form->fTimer->SetInterval(300);
    form->fTimer->SetEnabled(true);
    form->fPopup->Popup(100, 100);
    EXPECT_EQ(form->TakeEvents(), L"fCopy:click ");
}

TEST(Menu, ASubmenuShowsWhatItsItemsClickHasChanged)
{
    SetDialogHook(nullptr);
    const auto form = ShowForm<TGalleryForm>();
    TMenuItem* file = form->fSave->GetParent();
    // Opening a submenu clicks its item first. The handler enables Save there, and the key that
    // follows can pick it only if the menu shows that change.
    const auto enable = [&](TObject*) { form->fSave->SetEnabled(true); };
    file->OnClick = Bind(enable);
    std::wstring keys;
    const auto type = [&](TObject*) {
        // Taking the keys and leaving none behind makes later ticks of the timer post nothing.
        for (const wchar_t key : std::exchange(keys, {}))
            PostMessageW(form->GetHandle(), WM_CHAR, key, 0);
    };
    form->fTimer->OnTimer = Bind(type);
    form->fTimer->SetInterval(300);
    form->fTimer->SetEnabled(true);

    form->fSave->SetEnabled(false);
    keys = L"s";
    SendMessageW(form->GetHandle(), WM_SYSCOMMAND, SC_KEYMENU, L'f');
    // The menu posts its command instead of sending it, so it arrives with the next messages.
    Application->ProcessMessages();
    EXPECT_EQ(form->TakeEvents(), L"fSave:click ");

    form->fSave->SetEnabled(false);
    // The same item now hangs in the popup menu: f opens its submenu and s picks Save.
    form->fPopup->GetItems()->Add(file);
    keys = L"fs";
    form->fPopup->Popup(100, 100);
    EXPECT_EQ(form->TakeEvents(), L"fSave:click ");
}

TEST(ShortCut, ConvertsToTextAndBack)
{
    for (const wchar_t* text : {L"Ctrl+Q", L"Esc", L"Shift+Ctrl+Alt+F11"})
        EXPECT_EQ(ShortCutToText(TextToShortCut(text)), text);
    // Names are read in either case and modifiers in any order, while the text written has a fixed
    // order.
    EXPECT_EQ(TextToShortCut(L"ctrl+shift+s"), ShortCut('S', {ssShift, ssCtrl}));
    // A modifier without a known key is no shortcut at all.
    for (const wchar_t* text : {L"", L"Ctrl+", L"Ctrl+Nothing"})
        EXPECT_EQ(TextToShortCut(text), scNone) << text;
}

TEST(Style, RecoloursOpenFormsWhoseNewWindowsKeepTheirState)
{
    const auto form = ShowForm<TGalleryForm>();
    SaveScreenshot(form.get(), L"gallery");
    EXPECT_EQ(ColorOnScreen(form->fButtons, 150, 20), GetSysColor(COLOR_BTNFACE));
    TypeText(form->fName, L"Berta");
    // Selects "er" in "Berta", a selection that is neither empty nor the whole text and so cannot
    // come back by chance.
    form->fName->SetSelStart(1);
    form->fName->SetSelLength(2);
    form->TakeEvents();
    // Kept to prove below that the window was really replaced, without which the checks of its
    // state would show nothing.
    const HWND oldWindow = form->fName->GetHandle();

    // Puts the default palette back even when an exception ends the test early, since it is shared
    // by all forms.
    const ScopeExit restore([] { SetStylePalette({}); });
    SetStylePalette(DarkPalette());
    // The palette has to be set first, because this makes the open forms take up the colours in
    // force.
    RestyleForms();
    SaveScreenshot(form.get(), L"gallery_dark");
    EXPECT_EQ(ColorOnScreen(form->fButtons, 150, 20), static_cast<COLORREF>(DarkPalette()[clBtnFace]));
    EXPECT_EQ(ColorOnScreen(form->fName, 200, 8), static_cast<COLORREF>(DarkPalette()[clWindow]));

    EXPECT_NE(form->fName->GetHandle(), oldWindow);
    EXPECT_TRUE(form->fName->Focused());
    EXPECT_EQ(form->fName->GetSelText(), L"er");
    // Check mark, selected item and progress live in the windows, so they must be carried over to
    // the new ones, and without raising events.
    EXPECT_EQ(SendMessageW(form->fRemember->GetHandle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(form->fKind->GetHandle(), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessageW(form->fBar->GetHandle(), PBM_GETPOS, 0, 0), 60);
    EXPECT_EQ(form->TakeEvents(), L"");
}

TEST(RichEdit, ShowsRichTextUntilItIsGivenPlainText)
{
    const auto form = ShowForm<TGalleryForm>();
    TRichEdit* edit = form->fDocument;
    // Selects characters 5 to 8, "bold" in "Rich bold text", and asks for their format. The
    // selection stays, which the check of the selected text relies on.
    const auto isBold = [edit] {
        edit->SetSelStart(5);
        edit->SetSelLength(4);
        CHARFORMATW format{};
        format.cbSize = sizeof format;
        SendMessageW(edit->GetHandle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return (format.dwEffects & CFE_BOLD) != 0;
    };
    // The new window must get the text with its formatting, not just the characters.
    edit->RecreateWnd();
    EXPECT_EQ(edit->GetText(), L"Rich bold text\r\nGrüße");
    EXPECT_TRUE(isBold());
    EXPECT_EQ(edit->GetSelText(), L"bold");

    TStringStream plain(L"No rich text at all");
    // Loading plain text drops the old formatting as well: the same four positions are no longer
    // bold.
    edit->GetLines()->LoadFromStream(&plain);
    EXPECT_EQ(edit->GetText(), L"No rich text at all");
    EXPECT_FALSE(isBold());
}

} // namespace
