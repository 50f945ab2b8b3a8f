#pragma once

#include "addin/utility_add_in.h"
#include "devhost/host.h"
#include "host/attach.h"
#include "platform/rtl/ini_files.h"
#include "support/controls.h"
#include "support/dialogs.h"
#include "support/environment.h"
#include "support/printers.h"

#include <gmock/gmock.h>

/// The add-in that is linked into the test program, attached to a development host and initialised.
class AddInTest : public testing::Test {
protected:
    explicit AddInTest(const UnicodeString& language = L"English")
        : host({.DataFolder = folder.Path(), .Language = language})
    {
        folder.Write(L"Ini\\AddIn_Quillon.ini", "[STANDARD]\r\nShow first use dialog=0\r\n");
        host.AttachAddIn(LUMID, LUMID_RO);
        host.InitAddIn();
    }

    ~AddInTest() override { EXPECT_EQ(host.GetPeers().CountLive(), 0); }

    TempFolder folder;
    DevHost::Host host;
    TIniFile settingsFile{folder / L"Ini\\AddIn_Quillon.ini"};
};
