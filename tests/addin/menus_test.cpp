#include "devhost/host.h"
#include "host/attach.h"
#include "platform/forms/menus.h"
#include "platform/rtl/files.h"
#include "support/environment.h"

#include <gtest/gtest.h>

namespace {

/// The visible entries of the submenus at one of the host's menu places, with a star behind a disabled one.
UnicodeString EntriesBelow(const TMenuItem& place)
{
    UnicodeString text;
    for (const TMenuItem* submenu : place.GetItems())
        for (const TMenuItem* item : submenu->GetItems())
            if (item->GetVisible())
                text += (text.IsEmpty() ? L"" : L",") + item->GetCaption() + (item->GetEnabled() ? L"" : L"*");
    return text;
}

// Only the manual and the help page in HTML decide, whatever other help there is.
TEST(Menus, ShowTheManualWhileThereIsOneAndTheHelpOnlyWithItsPageInHtml)
{
    const TempFolder folder;
    const UnicodeString texts = StageFolder() + L"AddIns\\Quillon\\Data\\IDS\\";
    ForceDirectories(folder / L"AddIn\\Data\\IDS");
    for (const wchar_t* file : {L"AddIn_Quillon_de.ids", L"AddIn_Quillon_en.ids"})
        ASSERT_TRUE(CopyFileW((texts + file).c_str(), (folder / L"AddIn\\Data\\IDS\\" + file).c_str(), FALSE));
    for (const wchar_t* document : {L"Manual_English.pdf", L"AddIn_Quillon_English.chm", L"Readme_English.rtf"})
        folder.Write(L"AddIn\\Docs\\" + UnicodeString(document), "document");
    folder.Write(L"data\\Ini\\AddIn_Quillon.ini", "[STANDARD]\r\nShow first use dialog=0\r\n");

    DevHost::Host host(
        {.DataFolder = folder / L"data", .AddInFile = folder / L"AddIn\\AddIn_Quillon.dll", .Language = L"English"});
    host.AttachAddIn(LUMID, LUMID_RO);
    host.InitAddIn();
    const auto entries = [&](int menu) { return EntriesBelow(host.GetMenuBar().GetPlace(menu, 7)); };
    for (const int menu : {2, 5})
        EXPECT_EQ(entries(menu), L"&Manual,&About...");

    DeleteFile(folder / L"AddIn\\Docs\\Manual_English.pdf");
    host.RunCommand(200);
    for (const int menu : {2, 5})
        EXPECT_EQ(entries(menu), L"&Manual*,&About...");
}

} // namespace
