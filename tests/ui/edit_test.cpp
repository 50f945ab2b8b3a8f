#include "ui/controls/edit.h"

#include "platform/forms/components/reader.h"
#include "support/scoped_locale.h"
#include "ui/form_fixture.h"

#include <cstring>

namespace {

class LibraryEdit : public FormFixture {
protected:
    TCTL_Edit* AddEdit(EEditValueType type, double min = 0, double max = 0)
    {
        auto* edit = Add<TCTL_Edit>(10, 5 + 25 * form->GetControlCount());
        edit->setValueType(type);
        edit->setMinValue(min);
        edit->setMaxValue(max);
        return edit;
    }

    static void Drop(TWinControl* target, const std::vector<std::wstring>& files)
    {
        std::wstring names;
        for (const std::wstring& file : files)
            names += file + L'\0';
        const std::size_t bytes = (names.size() + 1) * sizeof(wchar_t);
        const HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + bytes);
        auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
        header->pFiles = sizeof(DROPFILES);
        header->fWide = TRUE;
        std::memcpy(header + 1, names.c_str(), bytes);
        GlobalUnlock(memory);
        SendMessageW(target->GetHandle(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    }

    ScopedLocale locale{ScopedLocale::kGerman};
};

} // namespace

TEST_F(LibraryEdit, ChecksTypingAndLeavingByItsOwnRules)
{
    const struct {
        TCTL_Edit* edit;
        const wchar_t *typed, *left;
    } cases[] = {{AddEdit(kEVT_String), L"12a", L"12a"},
                 {AddEdit(kEVT_Int, 1, 5), L"1a2", L"5"},
                 {AddEdit(kEVT_Int, 10, 20), L"7", L"10"},
                 {AddEdit(kEVT_Bool), L"42", L"42"},
                 {AddEdit(kEVT_Float, 0, 100), L"1,5,2", L"1,52"},
                 {AddEdit(kEVT_Time), L"25:61", L"2:6"},
                 {AddEdit(kEVT_DateTime), L"31.4x.2024", L"30.04.2024"}};
    form->Show();
    for (const auto& item : cases) {
        TypeText(item.edit, item.typed);
        PressKey(VK_TAB);
        EXPECT_EQ(item.edit->GetText(), item.left);
    }
}

TEST_F(LibraryEdit, TakesBackARefusedChange)
{
    TCTL_Edit* edit = AddEdit(kEVT_Int);
    edit->setRequired(true);
    form->Show();
    edit->setIntValue(-12);
    edit->SelectAll();
    PressKey(VK_DELETE);
    EXPECT_EQ(edit->getIntValue(), -12);
    EXPECT_EQ(edit->GetSelLength(), 3);

    edit->SetSelText(L"pasted");
    EXPECT_EQ(edit->GetText(), L"");
}

TEST_F(LibraryEdit, StaysOneLineWhenAligned)
{
    TCTL_Edit* edit = AddEdit(kEVT_String);
    edit->setAlignment(taCenter);
    form->Show();
    TypeText(edit, L"a\r\nb");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(edit->GetText(), L"ab");
    EXPECT_TRUE(form->GetVisible());
}

TEST_F(LibraryEdit, ReadsAndWritesNumbers)
{
    TCTL_Edit* edit = AddEdit(kEVT_String);
    edit->SetText(L"1.5");
    EXPECT_EQ(edit->getFloatValue(), 1.5);
    EXPECT_EQ(edit->getIntValue(), 0);
    edit->setFloatValue(0.25);
    EXPECT_EQ(edit->GetText(), L"0,25");
}

TEST_F(LibraryEdit, TakesDroppedFilesAlsoInANewWindow)
{
    TCTL_Edit* edit = AddEdit(kEVT_String);
    form->Show();
    edit->setDragAcceptFiles(true);
    EXPECT_TRUE(GetWindowLongW(edit->GetHandle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    edit->setAlignment(taRightJustify);
    EXPECT_TRUE(GetWindowLongW(edit->GetHandle(), GWL_STYLE) & ES_RIGHT);
    EXPECT_TRUE(GetWindowLongW(edit->GetHandle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

    int drops = 0;
    const auto filter = [](TObject*, TStrings* files) {
        if (const int index = files->IndexOf(L"skip"); index >= 0)
            files->Delete(index);
    };
    const auto count = [&](TObject*, TStrings*) { ++drops; };
    edit->setBeforeDropFiles(Bind(filter));
    edit->setAfterDropFiles(Bind(count));

    Drop(edit, {L"skip", L"C:\\a b"});
    EXPECT_EQ(edit->GetText(), L"C:\\a b");
    Drop(edit, {L"x", L"y"});
    EXPECT_EQ(edit->GetText(), L"C:\\a b");
    edit->setDragAcceptMultiFiles(true);
    Drop(edit, {L"C:\\a b"});
    EXPECT_EQ(edit->GetText(), L"\"C:\\a b\"");
    Drop(edit, {L"x", L"y z"});
    EXPECT_EQ(edit->GetText(), L"x,\"y z\"");
    EXPECT_EQ(drops, 4);
}

TEST_F(LibraryEdit, ShowsMarkUpOnlyWithoutTheFocus)
{
    TCTL_Edit* edit = AddEdit(kEVT_String);
    TCTL_Edit* other = AddEdit(kEVT_String);
    edit->setTextHasAttributes(true);
    edit->SetText(L"#sb#crHIM");
    form->Show();
    for (TCTL_Edit* focused : {other, edit}) {
        focused->SetFocus();
        TBitmap picture(100, 21);
        edit->Perform(WM_PAINT, reinterpret_cast<WPARAM>(picture.GetCanvas()->GetHandle()));
        EXPECT_EQ(AreaOf(picture, 0xFF0000).Width() > 0, focused == other);
    }
}

TEST_F(LibraryEdit, SideButtonsOfADesignFollowTheEdit)
{
    Ctl_edit::Register();
    const std::string design = R"(TForm Form { TPanel Panel (0, 0, 300, 60) {
        TCTL_Edit Edit1 (10, 5, 100, 21) { VisibleButtons = [kCB_Clear, kCB_Refresh] }
        TEdit Next (10, 30) { } } })";
    TMemoryStream stream;
    stream.WriteBuffer(design.data(), static_cast<int>(design.size()));
    stream.SetPosition(0);
    TReader(&stream, L"test", nullptr).ReadRootComponent(form.get());
    auto* edit = dynamic_cast<TCTL_Edit*>(form->FindComponent(L"Edit1"));
    auto* clear = dynamic_cast<TWinControl*>(edit->FindComponent(L"Edit1_B1"));
    auto* refresh = dynamic_cast<TWinControl*>(edit->FindComponent(L"Edit1_B6"));
    ASSERT_TRUE(clear && refresh);
    EXPECT_EQ(clear->GetBoundsRect(), Bounds(111, 5, 21, 21));
    EXPECT_EQ(refresh->GetBoundsRect(), Bounds(132, 5, 21, 21));
    EXPECT_EQ(refresh->GetTabOrder(), edit->GetTabOrder() + 2);

    edit->SetBorderStyle(bsNone);
    edit->SetBounds(20, 10, 50, 17);
    EXPECT_EQ(clear->GetBoundsRect(), Bounds(72, 8, 21, 21));
    for (const bool on : {false, true}) {
        edit->SetVisible(on);
        edit->SetEnabled(on);
        EXPECT_EQ(clear->GetVisible(), on);
        EXPECT_EQ(clear->GetEnabled(), on);
    }
    edit->setVisibleButtons({kCB_Refresh});
    EXPECT_EQ(edit->GetComponentCount(), 1);
    EXPECT_EQ(refresh->GetLeft(), 72);

    delete refresh; // As its parent may do.
    edit->SetLeft(0);
    delete form->FindComponent(L"Panel");
}

TEST_F(LibraryEdit, SideButtonsRaiseEventsOrActByDefault)
{
    TCTL_Edit* edit = AddEdit(kEVT_String);
    BTL::AControlButtons& buttons = edit->getButtons();
    buttons.SetDefaultDbHints();
    edit->setVisibleButtons({kCB_Ellipsis, kCB_Clear, kCB_Check});
    EXPECT_EQ(buttons.getButton(kCB_Ellipsis)->GetHint(), L"Select (F2)");
    bool allow = false;
    std::vector<int> seen;
    const auto any = [&](TObject*, EControlButton kind, bool& doDefault) {
        seen.push_back(kind);
        doDefault = allow;
    };
    const auto ellipsis = [&](TObject* sender) { seen.push_back(sender == edit ? 100 : -1); };
    edit->setOnButtonClick(Bind(any));
    edit->setOnEllipsisButtonClick(Bind(ellipsis));
    edit->SetText(L"text");
    form->Show();

    ClickControl(buttons.getButton(kCB_Clear));
    EXPECT_EQ(edit->GetText(), L"text");
    allow = true;
    ClickControl(buttons.getButton(kCB_Clear));
    EXPECT_EQ(edit->GetText(), L"");
    ClickControl(buttons.getButton(kCB_Check));

    const auto consumes = [&](WORD key) {
        buttons.KeyDown(key, {});
        return key == 0;
    };
    EXPECT_TRUE(consumes(VK_F2));
    EXPECT_FALSE(consumes(VK_F4));
    edit->SetReadOnly(true);
    EXPECT_FALSE(consumes(VK_F2));
    EXPECT_THAT(seen, testing::ElementsAre(kCB_Clear, kCB_Clear, kCB_Check, kCB_Ellipsis, 100));
}
