/*
 * Opens message boxes and input dialogs under test control and checks the texts that reach them,
 * how identifiers become texts and how lists are read. Texts replaces the lookup of strings with
 * three fixed formats, and the inherited methods build on it. Boxes are caught by a
 * MessageRecorder, while forms are handled by callbacks that must be registered before the call
 * that opens the dialog.
 */
#include "ui/messages/message_boxes.h"

#include "platform/texts/text_service.h"
#include "ui/form_fixture.h"
#include "ui/messages/id_strings.h"

namespace {

class Texts : public BTL::AID_Strings {
public:
    // Identifier 1 is a format that must be refused, 2 has a placeholder that stays visible when
    // no arguments are applied, and the others take a number and a text.
    UnicodeString GetString(int id) override { return id == 1 ? L"%s%n" : id == 2 ? L"Caption %d" : L"Row %d of %s"; }
};

// Searches the components the form owns, at whatever depth they are placed, and in their order
// there. Derived classes match too, because of the dynamic_cast.
template <typename Control>
std::vector<Control*> ControlsOf(const TCustomForm* form)
{
    std::vector<Control*> found;
    for (TComponent* component : form->GetComponents()) {
        if (auto* control = dynamic_cast<Control*>(component))
            found.push_back(control);
    }
    return found;
}

} // namespace

TEST(MessageBoxes, ShowTheirTextAndCaption)
{
    Application->SetTitle(L"Title");
    Texts texts;
    const auto xs = [](int count) { return UnicodeString::StringOfChar(L'x', count); };
    // The calls are stored as functions because a recorder must exist before the box opens. The
    // plain variants show the text untouched. In the library's _VA variant a written \n in the
    // format becomes a line break, but not one in an argument, so C:\new survives; the
    // CMsgBoxExRep variant leaves it as it is. Long results are cut at 4095 and 1023 characters.
    const struct {
        std::function<int()> show;
        UnicodeString text, caption;
    } cases[] = {
        {[] { return BTL::MessageBox1(L"a\\n%d", MB_YESNO); }, L"a\\n%d", L"Title"},
        {[] { return BTL::MessageBoxW(L"a", L"Own", MB_YESNO); }, L"a", L"Own"},
        {[] { return BTL::MessageBox1_VA(L"a\\n%s", MB_YESNO, L"C:\\new"); }, L"a\nC:\\new", L"Title"},
        {[&] { return BTL::MessageBox2_VA(L"%s", L"Own", MB_YESNO, xs(5000).c_str()); }, xs(4095), L"Own"},
        {[] { return BTL::LoadMessageBox2_VA(101, 102, MB_YESNO, 3); }, L"3 files\nleft", L"Copying"},
        {[] { return BTL::LoadMessageBox1(999, MB_YESNO); }, L"", L"Title"},
        {[] { return CMsgBoxExRep::MessageBox1_VA(L"a\\n%d", MB_YESNO, 3); }, L"a\\n3", L"Title"},
        {[&] { return CMsgBoxExRep::MessageBox3_VA(L"%s", L"Own", MB_YESNO, xs(5000).c_str()); }, xs(1023), L"Own"},
        {[&] { return texts.MessageBox2_VA(3, 2, MB_YESNO, 7, L"x"); }, L"Row 7 of x", L"Caption %d"},
    };
    for (const auto& item : cases) {
        const MessageRecorder recorder(IDNO);
        EXPECT_EQ(item.show(), IDNO);
        // Guards the access to the first message below.
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].text, item.text);
        EXPECT_EQ(recorder.messages[0].caption, item.caption);
        EXPECT_EQ(recorder.messages[0].flags & MB_TYPEMASK, UINT{MB_YESNO});
    }
}

TEST(MessageBoxes, OnlyTheFrontEndAddsAHelpButton)
{
    // The expected dialogs are answered in this order: first the one of CMsgBoxExRep with OK and
    // Help, then the one of Texts with OK alone, although both pass help context 5.
    for (const std::size_t buttons : {2, 1}) {
        ExpectDialog([buttons](Dialog& dialog) {
            EXPECT_EQ(ControlsOf<TButton>(dialog.form).size(), buttons);
            dialog.result = mrOk;
        });
    }
    CMsgBoxExRep::MessageDlg(L"text", mtError, {mbOK}, 5);
    Texts().MessageDlg(2, mtError, {mbOK}, 5);
}

TEST(IdStrings, FormatsSafelyAndThrowsItsTexts)
{
    Texts texts;
    int target = 0;
    // In C, %n would write through the pointer; here the format is rejected with an exception.
    EXPECT_THROW(texts.GetString_VA(1, L"a", &target), EConvertError);
    try {
        texts.ThrowMessage_VA(3, 42, 7, L"x");
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, L"Row 7 of x");
        EXPECT_EQ(error.HelpContext, 42);
    }
}

TEST(IdStrings, ReadsListsFromTheTextService)
{
    const TempFolder folder;
    // Lists 3 and 4 lack the closing bracket, and such a text is returned as it stands instead of
    // being unpacked.
    folder.Write(L"lists.ids", "[lists]\n1=[a,b,c]\n2=[\" -4\",x]\n3=[\n4=[a,b\n");
    g_IDS = CreateIDSUP(folder.Path(), L"lists.ids");
    g_IDS->SetSect(L"lists");
    Texts texts;
    EXPECT_EQ(texts.GetCommaText(3), L"[");
    EXPECT_EQ(texts.GetCommaText(4), L"[a,b");
    TStringList list;
    // Pairs the texts of list 1 with the numbers of list 2. a gets -4 despite the leading blank, b
    // gets null because x is no number, and c is dropped for want of a partner.
    texts.GetStringsEx(1, 2, &list);
    EXPECT_EQ(list.GetCommaText(), L"a,b");
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(list.GetObject(0)), -4);
    EXPECT_EQ(list.GetObject(1), nullptr);
}

TEST(IdStrings, InputQueryChangesTheValueOnlyOnOk)
{
    UnicodeString value = L"kept";
    for (const auto& [key, expected] : {std::pair(VK_ESCAPE, L"kept"), std::pair(VK_RETURN, L"typed")}) {
        // The key is copied by an init capture, as a structured binding cannot be captured
        // directly before C++20. The edit starts empty, so the old value is not offered for
        // editing.
        ExpectForm<TForm>([key = key](TForm& dialog) {
            TEdit* edit = ControlsOf<TEdit>(&dialog).at(0);
            EXPECT_EQ(edit->GetText(), L"");
            TypeText(edit, L"typed");
            PressKey(key);
        });
        EXPECT_EQ(Texts().InputQuery(2, 3, value), key == VK_RETURN);
        EXPECT_EQ(value, expected);
    }
}
