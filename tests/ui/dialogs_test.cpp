#include "form_fixture.h"
#include "platform/rtl/indexed_format.h"
#include "platform/texts/text_service.h"
#include "settings/environment/paths.h"
#include "support/child_programs.h"
#include "ui/dialogs/edit_string_dialog.h"
#include "ui/dialogs/grid_view_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/dialogs/splash_dialog.h"
#include "ui/progress/progress_dialog.h"

namespace {

using Dialogs = FormFixture;

std::string Words(std::initializer_list<DWORD> words)
{
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(DWORD)};
}

std::string Chunk(const std::string& id, const std::string& data)
{
    return id + Words({static_cast<DWORD>(data.size())}) + data;
}

/// One grey frame of 16 by 8 pixels.
std::string AviFile()
{
    constexpr DWORD kBytes = 16 * 8 * 3;
    const std::string stream =
        Chunk("strh", "vidsDIB " + Words({0, 0, 0, 1, 10, 0, 1, kBytes, 0, 0, 0, MAKELONG(16, 8)})) +
        Chunk("strf", Words({40, 16, 8, MAKELONG(1, 24), 0, kBytes, 0, 0, 0, 0}));
    const std::string head =
        Chunk("avih", Words({100000, 0, 0, 0x10, 1, 0, 1, kBytes, 16, 8, 0, 0, 0, 0})) + Chunk("LIST", "strl" + stream);
    return Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + head) +
                             Chunk("LIST", "movi" + Chunk("00db", std::string(kBytes, '\x80'))) +
                             Chunk("idx1", "00db" + Words({0x10, 4, kBytes})));
}

} // namespace

TEST_F(Dialogs, AQuestionGivesItsAnswer)
{
    for (const UnicodeString language : {L"de", L"en"}) {
        const LibraryTexts translated(language);
        const auto dialog = MakeComponent<TDLG_QuestionMsg>(nullptr);
        ExpectForm<TDLG_QuestionMsg>([](TDLG_QuestionMsg& shown) {
            EXPECT_FALSE(shown.fMemo->GetVisible());
            PressKey(VK_RETURN);
        });
        EXPECT_EQ(dialog->Execute(L"ids_BTL", L"kIDS_Wait", L""), mrYes);
        ExpectForm<TDLG_QuestionMsg>([&](TDLG_QuestionMsg& shown) {
            EXPECT_TRUE(shown.fMemo->IsShowing());
            EXPECT_EQ(shown.fMemo->GetText(), I18N_Value(L"ids_BTL", L"kIDS_WaitForData"));
            SaveScreenshot(&shown, L"question_" + language);
            PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(dialog->Execute(L"ids_BTL", L"kIDS_Wait", L"kIDS_WaitForData"), mrNo);
    }
}

TEST_F(Dialogs, EditStringEnablesOkByItsRules)
{
    const struct {
        bool allowEmpty, allowUnchanged, caseSensitive;
        const wchar_t *initial, *typed;
        bool enabled;
    } cases[] = {{false, true, true, L"", nullptr, false}, {true, true, true, L"", nullptr, true},
                 {false, true, true, L"a", nullptr, true}, {false, false, true, L"a", nullptr, false},
                 {false, false, true, L"ä", L"Ä", true},   {false, false, false, L"ä", L"Ä", false},
                 {false, false, false, L"ä", L"b", true}};
    const auto dialog = MakeComponent<TDLG_EditString>(nullptr);
    for (const auto& each : cases) {
        dialog->fAllowEmpty = each.allowEmpty;
        dialog->fAllowUnchanged = each.allowUnchanged;
        dialog->fCaseSensitive = each.caseSensitive;
        ExpectForm<TDLG_EditString>([&](TDLG_EditString& shown) {
            if (each.typed)
                TypeText(shown.fEdit, each.typed);
            EXPECT_EQ(shown.fBtn_Ok->GetEnabled(), each.enabled) << &each - cases;
            EXPECT_EQ(shown.fBtn_Cancel->GetLeft(), shown.fBtn_Help->GetLeft());
            EXPECT_FALSE(shown.fPanel_Label->GetVisible());
            PressKey(VK_ESCAPE);
        });
        UnicodeString text = each.initial;
        EXPECT_FALSE(dialog->Execute(text));
        EXPECT_EQ(text, each.initial);
    }
}

TEST_F(Dialogs, EditStringShowsItsLabelForOneCall)
{
    for (const UnicodeString language : {L"de", L"en"}) {
        const LibraryTexts translated(language);
        const auto dialog = MakeComponent<TDLG_EditString>(nullptr);
        dialog->SetHelpContext(1);
        int labelledHeight = 0;
        ExpectForm<TDLG_EditString>([&](TDLG_EditString& shown) {
            labelledHeight = shown.GetHeight();
            EXPECT_LT(shown.fBtn_Cancel->GetBoundsRect().right, shown.fBtn_Help->GetLeft());
            TypeText(shown.fEdit, L"Büro");
            SaveScreenshot(&shown, L"edit_string_" + language);
            PressKey(VK_RETURN);
        });
        AnsiString text = "Hall";
        EXPECT_TRUE(dialog->Execute(L"Rename", text, "Location"));
        EXPECT_EQ(UnicodeString(text), L"Büro");

        ExpectForm<TDLG_EditString>([&](TDLG_EditString& shown) {
            EXPECT_EQ(shown.GetHeight(), labelledHeight - shown.fPanel_Label->GetHeight());
            PressKey(VK_ESCAPE);
        });
        dialog->Execute(text);
    }
}

TEST_F(Dialogs, TheGridViewPublishesCellsByName)
{
    using View = TBTL_StringGridViewDialog;
    auto* grid = Add<TStringGrid>();
    grid->SetColCount(3);
    grid->SetCell(0, 0, L"Heading");
    grid->SetCell(1, 3, L"12");
    grid->SetCell(2, 3, L"1,5 V");
    grid->SetRow(3);

    WORD key = VK_F11;
    BTL::ExecuteTestSupport(grid, key, {ssCtrl, ssAlt});
    EXPECT_EQ(key, VK_F11);

    ExpectForm<View>([](View& view) {
        const auto read = [&](const wchar_t* cell, const wchar_t* name) {
            return View::TCellView::Class()->FindProperty(name)->Read(view.FindComponent(cell));
        };
        ASSERT_EQ(view.fGridPanel->GetControlCount(), 6);
        View::TCellView::Class()->FindProperty(L"IntValue")->Write(view.FindComponent(L"cell_3_1"), std::int64_t{5});
        EXPECT_EQ(std::get<UnicodeString>(read(L"cell_0_0", L"TextValue")), L"Heading");
        EXPECT_EQ(std::get<std::int64_t>(read(L"cell_3_1", L"IntValue")), 12);
        EXPECT_EQ(std::get<double>(read(L"cell_3_2", L"FloatValue")), 0);
        EXPECT_EQ(std::get<double>(read(L"cell_3_2", L"FloatValueWithUnit")), 1.5);
        view.SetHeight(200);
        PressKey(VK_ESCAPE);
    });
    BTL::ExecuteTestSupport(grid, key, {ssCtrl});
    EXPECT_EQ(key, 0);

    for (const UnicodeString language : {L"de", L"en"}) {
        const LibraryTexts translated(language);
        ExpectForm<View>([&](View& view) {
            EXPECT_EQ(view.fGridPanel->GetControlCount(), 15);
            EXPECT_EQ(view.GetHeight(), 200);
            EXPECT_EQ(view.GetCaption(), I18N_Value(L"ids_HK", L"IDS_GRID_CELLS_TITLE"));
            SaveScreenshot(&view, L"grid_view_" + language);
            view.fCloseMenu->Click();
        });
        BTL::ExecuteTestSupport(grid, key = VK_F11, {ssCtrl, ssShift});
    }
}

TEST(SplashDialog, IsBuiltFromTheProductFolder)
{
    RunInInstallation([](const UnicodeString&) {
        const UnicodeString folder = BTL::GetProductPath();
        Application->SetTitle(L"Title");
        const auto splash = MakeComponent<TSplashDLG>(nullptr);
        splash->ShowSplash();
        EXPECT_EQ(splash->GetWidth(), 500);
        EXPECT_EQ(splash->GetHeight(), 0);
        splash->HideSplash();

        const std::u16string ini =
            u"\uFEFF[Splash]\r\nImage=Ω.bmp\r\nColor=804000\r\nLabel=%0:s\\nsecond\r\n"
            u"LabelFontColor=FFFF\r\nRtfHeight=40\r\nHttpProducer=a.test\r\nHttpVendor=b.test\r\n"
            u"ExProgressBarGap=10\r\nYOffset=-20\r\n"
            u"[Animate]\r\nFileName=a.avi\r\nLeft=5\r\nVisible=1\r\nActive=1\r\n";
        WriteFileBytes(folder + L"Splash.ini", {reinterpret_cast<const char*>(ini.data()), ini.size() * 2});
        WriteFileBytes(folder + L"Splash.rtf", "{\\rtf1 About {\\b %0:s}}");
        WriteFileBytes(folder + L"a.avi", AviFile());
        TBitmap(300, 120).SaveToFile(folder + L"Ω.bmp");

        splash->ShowSplash();
        EXPECT_EQ(splash->GetBoundsRect(),
                  Bounds(Screen->GetWidth() / 2 - 150, Screen->GetHeight() / 2 - 100, 300, 160));
        EXPECT_EQ(splash->fLabel->GetCaption(), L"Title\nsecond");
        EXPECT_EQ(splash->fRtf->GetText().Trim(), L"About Title");
        EXPECT_EQ(splash->fAnimate->GetBoundsRect(), Bounds(5, 0, 16, 8));
        BTL::CProgressDialog progress;
        progress.Prepare(1, false, false, L"");
        EXPECT_EQ(progress->GetTop(), Screen->GetHeight() / 2 + 70);
        ClickControl(splash->fImage);
        EXPECT_EQ(splash->GetModalResult(), mrOk);
        splash->HideSplash();

        ExpectForm<TSplashDLG>([](TSplashDLG& shown) {
            EXPECT_EQ(shown.fPanel->GetBoundsRect(), Bounds(0, 160, 300, 41));
            ClickControl(shown.fImage);
            EXPECT_EQ(shown.GetModalResult(), mrNone);
            SaveScreenshot(&shown, L"splash");
            PressKey(VK_ESCAPE);
        });
        splash->Execute();
    });
}

TEST(SplashDialog, FormatsTakeTheirTextsByIndex)
{
    const UnicodeString texts[] = {L"abc", L"d"};
    EXPECT_EQ(Format(L"%s|%s|%0:-4s|%3S|%0:.2s|%%", texts), L"abc|d|abc |  d|ab|%");
    for (const wchar_t* wrong : {L"%2:s", L"%d", L"100%"})
        EXPECT_THROW(Format(wrong, texts), EConvertError);
}
