#include "end_to_end/exchange_fixture.h"

#include "platform/forms/menus.h"

namespace {

/// The visible entries as "a(b,c),d", with a star behind one that has a picture.
UnicodeString EntriesOf(const TMenuItem& menu)
{
    UnicodeString text;
    for (TMenuItem* item : menu.GetItems()) {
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
    const TempFolder folder;
    for (const int start : {1, 2, 3}) {
        DevHost::Host host({.DataFolder = folder.Path()});
        host.LoadAddIn();
        if (start < 3) {
            ExpectAddInForm(L"TDLG_FirstUseInfo", [&](TCustomForm& dialog) {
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
    EXPECT_EQ(at(5, 3) + at(5, 4), L"App Quillon…App Quillon…");

    EXPECT_THAT(host.GetFunctions().Record([&] { host.UnloadAddIn(); }), testing::IsEmpty());
    EXPECT_EQ(GetModuleHandleW(L"AddIn_Quillon.dll"), nullptr);
}

TEST_F(ExchangeTest, AUserWithoutTheRightSeesOnlyAWarning)
{
    host.GetSettings().Rights = {6};
    ExpectMessage(L"right to import");
    host.RunCommand(204);
    host.GetSettings().Rights = {5};
    ExpectMessage(L"right to export");
    host.RunCommand(205);
}

} // namespace
