#include "addin/add_in_fixture.h"
#include "addin/dialogs/about_dialog.h"
#include "addin/dialogs/database_path_dialog.h"
#include "addin/dialogs/first_use_dialog.h"
#include "addin/dialogs/hazard_class_dialog.h"
#include "addin/dialogs/options_dialog.h"
#include "addin/dialogs/progress_dialog.h"
#include "addin/dialogs/read_me_dialog.h"
#include "addin/dialogs/task_kind_dialog.h"
#include "addin/dialogs/tester_info_dialog.h"
#include "devhost/window/pick_dialog.h"
#include "platform/forms/menus.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/streams.h"

using namespace CVAPP;

namespace {

class AddInDialogs : public testing::WithParamInterface<const char*>, public AddInTest {
protected:
    AddInDialogs() : AddInTest(GetParam()) {}

    void Screenshot(TCustomForm& form, const UnicodeString& name) { SaveScreenshot(&form, name + L"_" + GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(, AddInDialogs, testing::Values("German", "English"), [](auto info) { return info.param; });

TEST_P(AddInDialogs, OptionsKeepTheirValuesAndIntervalsMustNotFall)
{
    ExpectForm<TDLG_PREFS>([&](TDLG_PREFS& options) {
        PressKey(VK_MENU);
        Screenshot(options, L"options");
        ClickControl(Named<TCheckBox>(options, L"fCB_RefreshCustData"));
        ExpectForm<TDLG_HazardClass>([&](TDLG_HazardClass& classes) {
            TypeText(Named<TEdit>(classes, L"fE_kHC_6"), L"61");
            ExpectMessage({});
            PressKey(VK_RETURN);
            EXPECT_EQ(Named<TEdit>(classes, L"fE_kHC_7")->GetColor(), clRed);
            EXPECT_EQ(Named<TEdit>(classes, L"fE_kHC_6")->GetColor(), clWindow);
            Screenshot(classes, L"hazard_classes");
            TypeText(Named<TEdit>(classes, L"fE_kHC_7"), L"61");
            PressKey(VK_RETURN);
        });
        ClickControl(Named<TButton>(options, L"fB_HazardClass"));
        ClickControl(Named<TButton>(options, L"Fbtn_Ok"));
    });
    host.RunCommand(206);
    EXPECT_EQ(settingsFile.ReadString(L"SPECIFIC", L"Referesh import customer data", {}), L"1");
    EXPECT_EQ(settingsFile.ReadString(L"SPECIFIC", L"Test interval for HC 7", {}), L"61");

    ExpectForm<TDLG_PREFS>([](TDLG_PREFS& options) {
        EXPECT_TRUE(Named<TCheckBox>(options, L"fCB_RefreshCustData")->GetChecked());
        ClickControl(Named<TCheckBox>(options, L"fCB_RefreshCustData"));
        PressKey(VK_ESCAPE);
    });
    host.RunCommand(206);
    EXPECT_TRUE(CIniFile().GetRefreshCustomerData());
}

TEST_P(AddInDialogs, ThePathDialogRemembersTheUsersFileAndGivesItsCopy)
{
    const UnicodeString file = folder.Write(L"stick\\tests.sqlite3", "content");
    ExpectForm<TDLG_ReadDBPath>([&](TDLG_ReadDBPath& dialog) {
        Screenshot(dialog, L"database_path");
        Named<TCTL_Edit>(dialog, L"fEdit_ImportDB")->Clear();
        PressKey(VK_RETURN);
        ExpectFileDialog(file);
        ClickControl(Named<TButton>(dialog, L"fBtn_OpenFile"));
        ClickControl(Named<TButton>(dialog, L"fBtn_StartImport"));
    });
    const UnicodeString copy = MakeComponent<TDLG_ReadDBPath>(nullptr)->Execute();
    EXPECT_TRUE(copy.view().ends_with(L"\\Quillon\\tests.sqlite3"));
    EXPECT_EQ(ReadFileBytes(copy), "content");
    EXPECT_EQ(CIniFile().GetLastImportFilePath(), file);

    // An older copy that cannot be replaced is not imported in the place of the user's file.
    const TFileStream lock(copy, fmOpenRead | fmShareExclusive);
    ExpectForm<TDLG_ReadDBPath>([](TDLG_ReadDBPath&) { PressKey(VK_RETURN); });
    ExpectMessage(L"tests.sqlite3");
    EXPECT_EQ(MakeComponent<TDLG_ReadDBPath>(nullptr)->Execute(), L"");
}

TEST_P(AddInDialogs, TheTaskKindMustBeAnEntryAndIsOfferedAgain)
{
    host.GetDatabase().ExecuteScript(
        "DELETE FROM DeviceTaskKind;"
        "INSERT INTO DeviceTaskKind (K_ID, F_DSGN) VALUES (7, 'Standard'), (8, 'Repair'), (9, ' standard ')");
    const auto choose = [](const std::function<void(TDLG_TaskKind&, TComboBox&)>& work) {
        ExpectForm<TDLG_TaskKind>([&](TDLG_TaskKind& dialog) {
            work(dialog, *Named<TComboBox>(dialog, L"fCB_TaskKind"));
            PressKey(VK_RETURN);
        });
        std::int64_t id = 0;
        MakeComponent<TDLG_TaskKind>(nullptr)->FillTaskKinds(id);
        return id;
    };
    // Of two rows for the standard test, the host's later one stands for it.
    EXPECT_EQ(choose([](auto&, TComboBox& kinds) { kinds.SetItemIndex(1); }), 7);
    EXPECT_EQ(choose([](auto&, TComboBox& kinds) { kinds.SetItemIndex(3); }), kStandardTest);
    EXPECT_EQ(choose([&](TDLG_TaskKind& dialog, TComboBox& kinds) {
                  Screenshot(dialog, L"task_kind");
                  TypeText(&kinds, L"none of them");
                  bool canClose = true;
                  dialog.SetModalResult(mrOk);
                  dialog.OnCloseQuery(&dialog, canClose);
                  EXPECT_FALSE(canClose);
                  kinds.SetItemIndex(2);
              }),
              8);
    EXPECT_EQ(choose([](auto&, auto&) {}), 8);
    EXPECT_EQ(choose([](auto& dialog, auto&) { ClickControl(Named<TCheckBox>(dialog, L"fCheckBox_NeverUseTask")); }),
              kStandardTest);
    EXPECT_FALSE(CIniFile().GetUseTaskKinds());
}

TEST_P(AddInDialogs, TesterDataIsTypedOrPickedAndOnlyTheModesValuesReturn)
{
    host.GetDatabase().ExecuteScript("INSERT INTO Employee (K_ID, F_FIRST_NAME, F_LAST_NAME) VALUES (90, '', 'Öz')");
    UnicodeString person, type = L"T", serial = L"S";
    const auto dialog = MakeComponent<TDLG_TesterInfo>(nullptr);
    ExpectForm<TDLG_TesterInfo>([&](TDLG_TesterInfo& form) {
        EXPECT_FALSE(Named<TButton>(form, L"fB_OK")->GetEnabled());
        ExpectForm<DevHost::PickDialog>([](auto& list) { list.Pick(90); });
        ClickControl(Named<TButton>(form, L"B_Tester"));
        Screenshot(form, L"tester_person");
        ClickControl(Named<TButton>(form, L"fB_OK"));
    });
    EXPECT_TRUE(dialog->Execute(person, type, serial, false, TDLG_TesterInfo::kPerson));

    for (const auto mode : {TDLG_TesterInfo::kBoth, TDLG_TesterInfo::kEquipment}) {
        ExpectForm<TDLG_TesterInfo>([&](TDLG_TesterInfo& form) {
            EXPECT_FALSE(Named<TEdit>(form, L"E_Pruefer")->GetEnabled());
            TypeText(Named<TEdit>(form, L"E_SerialNo"), L"S" + IntToStr(mode));
            Screenshot(form, L"tester_mode" + IntToStr(mode));
            PressKey(mode == TDLG_TesterInfo::kBoth ? VK_RETURN : VK_ESCAPE);
        });
        dialog->Execute(person, type, serial, false, mode);
    }
    EXPECT_EQ(person + type + serial, L"ÖzTS2");
}

TEST_P(AddInDialogs, TesterDataIsWalkedTopDownByTab)
{
    const auto dialog = MakeComponent<TDLG_TesterInfo>(nullptr);
    ExpectForm<TDLG_TesterInfo>([&](TDLG_TesterInfo& form) {
        TypeText(Named<TEdit>(form, L"E_SerialNo"), L"S1");
        UnicodeString visited;
        for (int i = 0; i < 7; ++i) {
            PressKey(VK_TAB);
            visited += form.GetActiveControl()->GetName() + L" ";
        }
        EXPECT_EQ(visited, L"fB_OK fB_Cancel B_Tester E_Pruefer B_Test_Dev E_Type E_SerialNo ");
        PressKey(VK_ESCAPE);
    });
    UnicodeString person, type, serial;
    dialog->Execute(person, type, serial, true, TDLG_TesterInfo::kBoth);
}

TEST_P(AddInDialogs, ProgressThrowsAtTheStepAfterACancelOnly)
{
    const auto progress = MakeComponent<TDLG_PROGBAR>(nullptr);
    progress->PrepareTransferToDBase(3);
    progress->StartProgress();
    progress->Step();
    Screenshot(*progress, L"progress");
    ClickControl(progress->fBtn_Cancel);
    EXPECT_THROW(progress->Step(), EProgressException);
    progress->PrepareExportData(1);
    EXPECT_NO_THROW(progress->Step());
}

TEST_P(AddInDialogs, TheAboutBoxSwitchesTheSupportModeBehindAGesture)
{
    CIniFile().SaveChanges();
    ExpectForm<TINFO_DLG>([&](TINFO_DLG& about) {
        Screenshot(about, L"about");
        EXPECT_TRUE(Named<TLabel>(about, L"fLbl_Version")->GetCaption().Pos(L"12.115.2601.12  (Jan, 2026)"));
        auto* middle = Named<TImage>(about, L"fImg_OverImage");
        ClickControl(middle, mbRight, {ssCtrl, ssShift});
        ExpectDialog([](Dialog& dialog) {
            dialog.menu->GetItems()->GetItem(0)->Click();
            dialog.result = mrOk;
        });
        ClickControl(middle, mbRight, {ssShift});
        ClickControl(middle);
    });
    host.RunCommand(201);
    EXPECT_EQ(settingsFile.ReadString(L"COMMUNICATION", L"Support mode on", {}), L"0");
    EXPECT_EQ(settingsFile.ReadString(L"IMPORT", L"Data file mode", {}), L"none");
}

TEST_F(AddInTest, TheAboutBoxHasTheColoursOfTheHostsVersion)
{
    for (const auto& [version, isOlder] : {std::pair{L"", true}, {L"8F03", true}, {L"8F04", false}, {L"9A01", false}}) {
        host.GetSettings().Version = version;
        const auto about = MakeComponent<TINFO_DLG>(nullptr);
        EXPECT_EQ(Named<TPanel>(*about, L"fPnl_Top")->GetColor(), isOlder ? RGB(203, 229, 254) : RGB(254, 200, 118));
        EXPECT_EQ(Named<TImage>(*about, L"fImg_Icon_COMPANY")->GetVisible(), isOlder) << version;
    }
}

TEST_P(AddInDialogs, DocumentsAreShownAsRichText)
{
    const auto showsReadMe = [](TForm& form, const wchar_t* editor) {
        const UnicodeString text = Named<TRichEdit>(form, editor)->GetText();
        return text.Pos(L"App Quillon…") && !text.Pos(L"\\rtf");
    };
    ExpectForm<AWU::TDLG_FirstUseInfo>([&](auto& form) {
        EXPECT_TRUE(showsReadMe(form, L"fREd_Info"));
        EXPECT_TRUE(form.GetCaption().view().ends_with(L"  v12.115.2601.12"));
        PressKey(VK_MENU);
        Screenshot(form, L"first_use");
        PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(MakeComponent<AWU::TDLG_FirstUseInfo>(nullptr)->Execute());

    const auto viewer = MakeComponent<AWU::TDLG_ReadMe>(nullptr);
    ExpectForm<AWU::TDLG_ReadMe>([&](auto& form) {
        EXPECT_TRUE(showsReadMe(form, L"F_RichEdit"));
        EXPECT_TRUE(Named<TRichEdit>(form, L"F_RichEdit")->Focused());
        Screenshot(form, L"read_me");
        PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(viewer->ShowFile(AWU::ThisAddIn().GetReadmeFileName()));
    ExpectMessage(L"absent.rtf");
    EXPECT_FALSE(viewer->ShowFile(folder / L"absent.rtf"));
}

// Also run at 144 dots per inch, where a picture of 16 pixels would shrink to two thirds beside its scaled label.
TEST_F(AddInTest, PicturesKeepTheirSizeOnTheScreenBesideTheirLabels)
{
    const int size = Scaled(16);
    const auto middle = [](const TControl* control) { return control->GetTop() * 2 + control->GetHeight(); };

    const auto about = MakeComponent<TINFO_DLG>(nullptr);
    for (const wchar_t* name : {L"fImg_WWW_COMPANY", L"fImg_Email_COMPANY"}) {
        auto* picture = Named<TImage>(*about, name);
        EXPECT_EQ(picture->GetPicture()->GetWidth(), size) << name;
        EXPECT_EQ(picture->GetPicture()->GetHeight(), size) << name;
        EXPECT_NEAR(middle(picture), middle(Named<TLabel>(*about, L"fLbl_CopyRight")), 2) << name;
    }

    const auto tester = MakeComponent<TDLG_TesterInfo>(nullptr);
    auto* person = Named<TImage>(*tester, L"Image1");
    EXPECT_EQ(person->GetPicture()->GetWidth(), size);
    EXPECT_EQ(person->GetWidth(), size);
    EXPECT_NEAR(middle(person), middle(Named<TButton>(*tester, L"B_Tester")), 2);

    int pictures = 0;
    for (TMenuItem* submenu : host.GetMenuBar().GetPlace(2, 7).GetItems()) {
        for (TMenuItem* item : submenu->GetItems()) {
            EXPECT_EQ(item->GetBitmap()->GetWidth(), size) << UTF8String(item->GetCaption()).c_str();
            ++pictures;
        }
    }
    EXPECT_EQ(pictures, 3);
}

} // namespace
