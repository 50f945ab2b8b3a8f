#pragma once

#include "host/proxies/menu_item.h"

#include <vector>

namespace CVAPP {

enum ECommand { kCmd_MenuOpened = 200, kCmd_About, kCmd_Manual, kCmd_Help, kCmd_Import, kCmd_Export, kCmd_Options };

/// Puts the add-in's entries into the host's menus and runs their commands.
class CCmdReceiver : public AW::ACommandReceiver {
public:
    void BuildMenus();
    void ExecuteCommand(int command) override;

private:
    void AddSubItems(AW::CMenuItem& submenu);

    // No entry is ever released: that would call the host while the DLL unloads.
    std::vector<AW::CMenuItem*> fManualEntries;
};

} // namespace CVAPP
