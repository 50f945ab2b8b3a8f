#include "ui/styles/styles.h"

#include "ui/form_fixture.h"
#include "ui/styles/master_styles.h"
#include "ui/styles/skin_managers.h"
#include "ui/styles/style_manager.h"

using namespace VclStyles;

TEST(MasterStyles, AllDefaultsExistWithAPaletteOfTheirDesign)
{
    EXPECT_FALSE(SetMasterStyle(L"Carbon"));
    EXPECT_EQ(GetMasterStyleID(), 0);
    RegisterDefaultMasterStyles();
    TStringList names;
    EXPECT_EQ(GetMasterStyleNames(&names), -1);
    EXPECT_EQ(names.GetCount(), 51);
    for (const UnicodeString& name : names) {
        ASSERT_TRUE(SetMasterStyle(name));
        EXPECT_EQ(GetVclStyleName(), name);
        EXPECT_EQ(GetVclSystemColor(clWindow) == clWindow, name == L"Windows");
        EXPECT_EQ(BuildMasterStyleResourceName(L"X"), GetRValue(ColorToRGB(clWindow)) < 100 ? L"X_DARK" : L"X");
    }
    SetMasterStyle(L"Carbon");
    EXPECT_EQ(GetMasterStyleID(), 6);
    EXPECT_EQ(GetDevExPrimarySkinName(), L"");

    CMasterStyleManager::RegisterDefaultStyles(true);
    SetMasterStyle(L"Luna");
    EXPECT_EQ(GetDevExPrimarySkinName(), L"Seven");
    EXPECT_EQ(GetDevExSkinName(), L"VCLStyle");
}

TEST(MasterStyles, NoTwoShareAnId)
{
    CStyleInfoMap map;
    for (const wchar_t* name : {L"B", L"Glow", L"B", L"A"})
        map.RegisterStyle(name, CStyleInfo(L"Glow", kSD_Dark));
    EXPECT_EQ(map.at(L"B").id, 3);
    EXPECT_EQ(map.at(L"A").id, 4);
    EXPECT_EQ(map.FindVclStyleInfo(L"Glow")->masterName, L"Glow");
    map.RegisterStyle(L"Glow", CStyleInfo(L"Jet", kSD_Dark));
    EXPECT_EQ(map.FindVclStyleInfo(L"Glow")->masterName, L"A");
}

TEST(MasterStyles, ComeFromStyleFiles)
{
    const TempFolder folder;
    CStyleInfoMap map;
    map.RegisterFromDirectory(folder.Path());
    EXPECT_TRUE(map.empty());

    folder.Write(L"My Black.1.vsf", "[Style]\nName=Night\nBase=dark\n[Colors]\nclHighlight=#8040C0\n");
    folder.Write(L"Broken.vsf", "[Style]\nName=Broken\n[Colors]\nclRed=#000000\n");
    map.RegisterFromDirectory(folder.Path());
    TStringList names;
    map.GetStyleNames(&names);
    EXPECT_EQ(names.GetCommaText(), L"\"My Black.1\",Windows");

    folder.Write(L"Carbon.vsf", "[Style]\nName=Carbon\n");
    RegisterDefaultMasterStyles();
    RegisterFromDirectory(folder.Path());
    const CStyleInfo* carbon = CMasterStyleManager::FindStyleInfo(L"Carbon");
    EXPECT_EQ(carbon->id, 6);
    EXPECT_EQ(carbon->styleFile, folder / L"Carbon.vsf");
    for (const wchar_t* name : {L"My Black.1", L"Carbon", L"My Black.1"})
        EXPECT_TRUE(SetMasterStyle(name));
    EXPECT_EQ(GetVclStyleName(), L"Night");
    EXPECT_EQ(GetMasterStyleInfo()->design, kSD_Dark);
    EXPECT_EQ(GetVclSystemColor(clHighlight), RgbColor(0x80, 0x40, 0xC0));
}

TEST(MasterStyles, AFailedSwitchChangesNothing)
{
    const TempFolder folder;
    folder.Write(L"Broken.vsf", "\x01\x02 no style");
    RegisterDefaultMasterStyles();
    RegisterFromDirectory(folder.Path());
    RegisterMasterStyle(L"Lost", L"No such style", L"", kSD_Dark);
    SetMasterStyle(L"Luna");
    const auto changed = [](const CStyleInfo&) { ADD_FAILURE(); };
    CMasterStyleManager::SerOnStyleChanged(Bind(changed));

    ExpectMessage(L"No such style");
    for (const wchar_t* name : {L"", L"carbon", L"Broken", L"Lost"}) {
        EXPECT_FALSE(SetMasterStyle(name));
        EXPECT_EQ(GetMasterStyleName(), L"Luna");
        EXPECT_EQ(GetVclStyleName(), L"Luna");
    }
}

TEST(MasterStyles, CallbacksMayChangeTheRegistrationsWhileBeingNotified)
{
    TComponent components[] = {TComponent(nullptr), TComponent(nullptr), TComponent(nullptr)};
    std::string calls;
    const auto stay = [&](const CStyleInfo&) { calls += 's'; };
    const auto leave = [&](const CStyleInfo&) {
        calls += 'l';
        CStyleInfo::UnRegisterNotification(&components[0]);
        CStyleInfo::UnRegisterNotification(&components[1]);
        CStyleInfo::RegisterNotification(&components[2], Bind(stay));
    };
    const auto replaced = [&](const CStyleInfo&) { calls += 'r'; };
    const auto last = [&](const CStyleInfo&) { calls += '.'; };
    for (TComponent& component : components)
        CStyleInfo::RegisterNotification(&component, Bind(leave));
    CStyleInfo::RegisterNotification(&components[2], Bind(replaced));
    CMasterStyleManager::SerOnStyleChanged(Bind(last));

    RegisterDefaultMasterStyles();
    SetMasterStyle(L"Luna");
    SetMasterStyle(L"Jet");
    EXPECT_EQ(calls, "ls.s.");
}

TEST(MasterStyles, AreChosenFromAMenu)
{
    Init();
    RegisterMasterStyle(L"Absent", L"No such style", L"", kSD_Dark);
    const auto parent = MakeComponent<TMenuItem>(nullptr);
    AddMasterStyleMenusTo(parent.get());
    ASSERT_EQ(parent->GetCount(), 51);
    parent->GetItem(0)->SetCaption(L"Ama&krits");
    for (const auto& [index, name] : {std::pair(5, L"Carbon"), std::pair(0, L"Amakrits")}) {
        parent->GetItem(index)->Click();
        parent->Click();
        EXPECT_EQ(GetMasterStyleName(), name);
        EXPECT_TRUE(parent->GetItem(index)->GetChecked());
    }
    EXPECT_FALSE(parent->GetItem(5)->GetChecked());
}

TEST(Skins, ReachTheObjectsThatFollowThem)
{
    TComponent owner(nullptr);
    TcxLookAndFeel plain(&owner);
    TcxLookAndFeel suppressed(&owner);
    auto subscribed = std::make_unique<TcxLookAndFeel>(&owner);
    SuppressDevExSkin(&suppressed);
    SubscribePrimarySkinLookAndFeel(subscribed.get());
    TStringList names;
    EXPECT_EQ(GetDevExSkinNames(&names), -1);

    SetDevExSkin(L"VCLStyle");
    SetDevExPrimarySkin(L"Seven");
    EXPECT_EQ(GetDevExSkinIndex(&names), names.GetCount() - 1);
    EXPECT_EQ(names.GetString(GetDevExPrimarySkinIndex(&names)), L"Seven");
    EXPECT_EQ(plain.GetSkinName(), L"VCLStyle");
    EXPECT_EQ(suppressed.GetSkinName(), L"");
    EXPECT_EQ(subscribed->GetSkinName(), L"Seven");
    SetDevExSkin(L"");
    EXPECT_TRUE(plain.GetNativeStyle());
    EXPECT_FALSE(subscribed->GetNativeStyle());

    SubscribePrimarySkinLookAndFeel(&plain);
    CPrimarySkinManager::UnsubscribeLookAndFeel(&plain);
    EXPECT_NE(CPrimarySkinManager::LookAndFeelListener, nullptr);
    subscribed.reset();
    EXPECT_EQ(CPrimarySkinManager::LookAndFeelListener, nullptr);
    owner.SetDesigning(true);
    SubscribePrimarySkinLookAndFeel(&plain);
    EXPECT_EQ(CPrimarySkinManager::LookAndFeelListener, nullptr);
}
