#include "form_fixture.h"
#include "platform/data/controls/db_grid.h"
#include "platform/data/data_edit.h"
#include "platform/forms/controls/grids.h"
#include "platform/rtl/files.h"
#include "settings/environment/application_ini.h"
#include "support/child_programs.h"
#include "support/class_value.h"
#include "ui/forms/control_guards.h"
#include "ui/forms/control_utilities.h"
#include "ui/forms/form_extension.h"
#include "ui/forms/form_ini.h"
#include "ui/forms/help.h"
#include "ui/forms/menu_utilities.h"
#include "winservices/errors.h"

namespace {

class Forms : public FormFixture {
protected:
    /// A menu of the captions, as they stand.
    TMenuItem* Menu(const UnicodeString& commaText)
    {
        TStringList captions;
        captions.SetCommaText(commaText);
        auto* menu = NewComponent<TMenuItem>(form.get());
        for (const UnicodeString& caption : captions) {
            menu->Add(NewComponent<TMenuItem>(form.get()));
            menu->GetItems().back()->SetCaption(caption);
        }
        return menu;
    }

    static UnicodeString Shown(const TMenuItem* menu)
    {
        TStringList captions;
        for (const TMenuItem* item : menu->GetItems())
            if (item->GetVisible())
                captions.Add(item->GetCaption());
        return captions.GetCommaText();
    }

    TTabSheet* AddPage(TPageControl* pages)
    {
        auto* page = NewComponent<TTabSheet>(form.get());
        page->SetPageControl(pages);
        return page;
    }

    BTL::CFormExtension extension{form.get()};
};

} // namespace

TEST_F(Forms, MenusAreTidiedAndGetMnemonics)
{
    TMenuItem* menu = Menu(L"-,A,-,-,B,-,C");
    menu->GetItem(6)->SetVisible(false);
    BTL::RethinkMenuSeparators(menu);
    EXPECT_EQ(Shown(menu), L"A,-,B");
    for (const int separator : {0, 2, 3, 5})
        BTL::ShowEnableMenuSeparator(menu->GetItem(separator));
    EXPECT_EQ(Shown(menu), L"-,A,-,B");

    menu = Menu(L"Open,Options,yes,-,_fax,&File,oo");
    BTL::InsertShortCuts(menu);
    EXPECT_EQ(Shown(menu), L"&Open,O&ptions,y&es,-,_f&ax,&File,oo");

    TStringList captions;
    captions.SetCommaText(L"R&ed,Green,\"\"");
    BTL::SetMenuItems(menu, &captions, nullptr, false, 0);
    BTL::MarkMenuItems(menu, true);
    BTL::CheckMenuItem(menu, L"&Green");
    EXPECT_EQ(BTL::GetCheckedMenuItem(menu), L"Green");
    BTL::ShowEnableMenuItems(menu, true, false);
    EXPECT_EQ(Shown(menu), L"Red,Green");
    EXPECT_FALSE(menu->GetItem(0)->GetEnabled());
}

TEST_F(Forms, ControlsAreReachedThroughTheirParents)
{
    auto* pages = Add<TPageControl>();
    AddPage(pages);
    TTabSheet* second = AddPage(pages);
    auto* edit = Add<TEdit>();
    edit->SetParent(second);
    EXPECT_FALSE(BTL::IsControlRecursiveVisible(edit));
    form->Show();
    EXPECT_TRUE(BTL::IsControlRecursiveVisible(edit));
    BTL::ShowControlRecursive(edit);
    EXPECT_EQ(pages->GetActivePage(), second);

    EXPECT_EQ(BTL::FindParentOf(edit, TPageControl::Class()), pages);
    EXPECT_EQ(BTL::GetFormOf(second), form.get());
    const auto loose = MakeComponent<TPanel>(nullptr);
    auto* inner = NewComponent<TPanel>(loose.get());
    inner->SetParent(loose.get());
    EXPECT_EQ(BTL::GetFormOf(inner), nullptr);
    EXPECT_TRUE(BTL::IsRoot(edit, pages));
    EXPECT_FALSE(BTL::IsRoot(edit, nullptr));
    BTL::EnableControlsOf(form.get(), TEdit::Class(), false);
    EXPECT_TRUE(edit->GetEnabled());
    BTL::DisableControls(form.get(), TCustomEdit::Class());
    EXPECT_TRUE(!edit->GetEnabled() && pages->GetEnabled());
    BTL::DeleteChildren(pages);
    EXPECT_EQ(form->GetComponentCount(), 1);
}

TEST_F(Forms, GuardsRestoreWhatTheyFound)
{
    auto* edit = Add<TEdit>();
    TMenuItem* item = Menu(L"");
    edit->Hide();
    {
        const BTL::CShowControl shown(edit);
        const BTL::CDisableControl disabled(edit);
        const BTL::CDisableMenu disabledItem(item);
        const BTL::CHideControl nothing(nullptr);
        EXPECT_TRUE(edit->GetVisible() && !edit->GetEnabled() && !item->GetEnabled());
    }
    EXPECT_TRUE(!edit->GetVisible() && edit->GetEnabled() && item->GetEnabled());
}

TEST_F(Forms, OnlyAFormOutsideTheDesktopIsBroughtBack)
{
    for (const auto& [left, expected] : {std::pair(-199, -199), std::pair(-200, 0)}) {
        form->SetBounds(left, 50, 200, 100);
        BTL::MakeFullyVisible(form.get());
        EXPECT_EQ(form->GetLeft(), expected);
    }
}

TEST_F(Forms, HelpGoesToTheHandlerWithThePagesContext)
{
    std::vector<std::intptr_t> contexts;
    const auto help = [&](WORD, std::intptr_t data, bool&) {
        contexts.push_back(data);
        Application->OnHelp = nullptr;
        return data == 9 ? throw EAbort() : true;
    };
    Application->OnHelp = Bind(help);
    auto* button = Add<TButton>();
    extension.AddHelpControl(button);
    extension.UpdateControls();
    EXPECT_FALSE(button->GetEnabled());

    button->Click();
    form->SetHelpContext(5);
    button->Click();
    EXPECT_THROW(extension.ExecHelp(9), EAbort);
    extension.helpPageControl = Add<TPageControl>();
    AddPage(extension.helpPageControl);
    extension.helpPageControl->SetActivePage(AddPage(extension.helpPageControl));
    button->Click();
    Application->SetHelpFile(L"missing.hlp");
    button->Click();
    EXPECT_EQ(contexts, (std::vector<std::intptr_t>{0, 5, 9, 105}));
    EXPECT_EQ(Application->OnHelp, Bind(help));
}

TEST_F(Forms, HtmlHelpIsOpenedAsAUrl)
{
    const TempFolder folder;
    const Probe probe(folder / L"probe.exe");
    const ClassValue type(L".html", L"HelpTestFile");
    const ClassValue open(L"HelpTestFile\\shell\\open\\command", L"\"" + probe.Path() + L"\" %1");
    Application->SetHelpFile(folder / L"My Help\\x.html");
    EXPECT_THROW(BTL::ExecHelpFinder(), WIN::XWinError);

    folder.Write(L"My Help\\x.html", "");
    BTL::ExecHelp(nullptr, 12);
    const UnicodeString command = probe.TakeReport().commandLine;
    EXPECT_GT(command.Pos(L" file:///"), 0);
    EXPECT_TRUE(command.view().ends_with(L"/My%20Help/x.html?contextid=12"));
}

TEST_F(Forms, TheCaptionLineHasThePartsThatAreSet)
{
    form->SetCaption(L"Devices");
    extension.SetDbAndUserCaption(L"Main", L"");
    EXPECT_EQ(form->GetCaption(), L"Devices");
    extension.SetDbAndUserCaption(L"Main", L"Anna");
    extension.ExtendCaption3(L"a", L"", L"c");
    extension.SetInfoCaption(L"3 selected");
    EXPECT_EQ(form->GetCaption(), L"Devices [3 selected] [a] [c] [Main, Anna]");
    extension.setOriginalCaption(L"Tests");
    extension.ClearCaptionExtensions();
    EXPECT_EQ(form->GetCaption(), L"Tests");
}

TEST_F(Forms, MenuItemsAreWired)
{
    extension.ActivateCloseMenu(Menu(L""));
    TMenuItem* first = Menu(L"Close")->GetItem(0);
    TMenuItem* second = Menu(L"Close")->GetItem(0);
    for (TMenuItem* item : {first, second}) {
        extension.AddCloseMenuItem(item);
        extension.ActivateCloseMenu(item);
    }
    EXPECT_TRUE(first->GetShortCut() == scNone && !first->GetParent()->GetVisible());
    EXPECT_EQ(ShortCutToText(second->GetShortCut()), L"Ctrl+Q");
    form->Show();
    second->Click();
    EXPECT_FALSE(form->GetVisible());

    BTL::CApplicationIni& settings = BTL::CApplicationIni::Get();
    settings.HomePageURL = settings.VendorURL = settings.ExtraURL = L"a.test";
    settings.Extra = L"Shop";
    TMenuItem* links = Menu(L"Home,News,Extra,Vendor");
    extension.setHomePageMenuItem(links->GetItem(0));
    extension.setNewsMenuItem(links->GetItem(1));
    extension.setExtraURLMenuItem(links->GetItem(2));
    extension.setVendorURLMenuItem(links->GetItem(3));
    EXPECT_EQ(Shown(links), L"Home,Shop...");
}

TEST_F(Forms, HidingNests)
{
    form->Show();
    extension.BeginHideTemp();
    extension.BeginHideTemp();
    extension.EndHideTemp();
    EXPECT_FALSE(form->GetVisible());
    extension.EndHideTemp();
    EXPECT_TRUE(form->GetVisible());
}

TEST_F(Forms, DataControlsAreUpdated)
{
    TDataSet data;
    TDataSource source;
    data.AddField(L"Name");
    data.AppendRecord(std::array<Variant, 1>{L"old"});
    source.SetDataSet(&data);
    auto* edit = Add<TDBEdit>();
    edit->SetDataField(L"Name");
    edit->SetDataSource(&source);
    auto* grid = NewComponent<TDBGrid>(Add<TPanel>());
    auto* column = NewComponent<TColumn>(grid);
    column->SetGrid(grid);

    form->Show();
    TypeText(edit, L"new");
    extension.UpdateDbFieldOfActiveControl();
    EXPECT_EQ(data.GetField(0)->GetAsString(), L"new");

    BTL::CFormExtension::SetFontSize(10);
    extension.UpdateControls();
    BTL::CFormExtension::SetFontSize(8);
    for (const TFont* font : {grid->GetFont(), grid->GetTitleFont(), column->GetTitleFont()})
        EXPECT_EQ(font->GetSize(), 10);
}

TEST_F(Forms, TheLayoutFileRestoresWhatStillFits)
{
    const TempFolder folder;
    BTL::CApplicationIni::Get().UserDataPath = folder.Path();
    auto* grid = NewComponent<TStringGrid>(Add<TPanel>());
    grid->SetName(L"Cells");
    grid->SetColCount(2);
    grid->SetColWidth(1, 33);
    form->SetName(L"List");
    form->SetBounds(10, 20, 300, 200);
    extension.SaveIni(true, L"");
    const UnicodeString file = BTL::CFormIni(form.get(), true, L"").GetFormFile();
    EXPECT_EQ(ExtractFileName(file), L"List.ini");
    EXPECT_EQ(ReadFileBytes(file), "[Form]\r\nVersion=0\r\nWindowState=0\r\nLeft=10\r\nTop=20\r\nHeight=200\r\n"
                                   "Width=300\r\n[Cells]\r\nColWidths=[64,33]\r\n");

    const auto load = [&] {
        form->SetBounds(0, 0, 150, 100);
        grid->SetColWidth(1, 50);
        extension.LoadIni(true, L"");
    };
    load();
    EXPECT_EQ(form->GetBoundsRect(), Bounds(10, 20, 300, 200));
    EXPECT_EQ(grid->GetColWidth(1), 33);

    form->SetBorderStyle(bsDialog);
    grid->SetColCount(3);
    load();
    EXPECT_EQ(form->GetBoundsRect(), Bounds(10, 20, 150, 100));
    EXPECT_EQ(grid->GetColWidth(1), 50);

    WriteFileBytes(file, "[Form]\r\nWindowState=2\r\nLeft=70\r\n[Cells]\r\nColWidths=[1,x,3]\r\n");
    load();
    EXPECT_EQ(form->GetWindowState(), wsMaximized);
    EXPECT_EQ(form->GetLeft(), 0);
    EXPECT_EQ(grid->GetColWidth(1) + grid->GetColWidth(2), 53);
}

TEST_F(Forms, AGridFollowsKeysAndMouse)
{
    auto* grid = Add<TStringGrid>(0, 0, 280, 160);
    grid->SetRowCount(100);
    for (int row = 0; row < 100; ++row)
        grid->SetCell(1, row, L"Row " + IntToStr(row));
    form->Show();
    PressKey(VK_END, {ssCtrl});
    PressKey(VK_UP);
    PressKey(VK_LEFT);
    EXPECT_EQ(TPoint(grid->GetCol(), grid->GetRow()), TPoint(1, 98));
    SaveScreenshot(form.get(), L"string_grid");
    ClickControl(grid);
    EXPECT_EQ(TPoint(grid->GetCol(), grid->GetRow()), TPoint(2, 98));
}
