#pragma once

#include "devhost/protocol/peers.h"
#include "platform/forms/menus.h"

namespace DevHost {

class Host;

/// The host's menus, with the places that an add-in can put entries in.
class MenuBar {
public:
    MenuBar();

    TMainMenu& GetMenu() const { return *fMenu; }
    /// The submenu for a menu number and a position. Raises HostError when there is no such place.
    TMenuItem& GetPlace(int menu, int position) const;

    /// Raised when the add-in has dealt with a click, by whatever outcome. It must not throw.
    TNotifyEvent OnCommandDone;

private:
    std::unique_ptr<TMainMenu> fMenu;
    std::map<std::pair<int, int>, TMenuItem*> fPlaces;
};

/// One of the add-in's menu entries.
class MenuEntry : public Peer {
public:
    explicit MenuEntry(Host& host);
    ~MenuEntry() override;

    bool IsPermanent() const override { return true; }
    TMenuItem& GetItem() const { return *fItem; }

    int Command = 0;

private:
    void Click(TObject* sender);

    Host& fHost;
    std::unique_ptr<TMenuItem> fItem;
};

TMenuItem* AddMenuItem(TMenuItem& parent, const UnicodeString& caption);

} // namespace DevHost
