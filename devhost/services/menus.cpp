/*
 * Builds the host's menu bar and lets the add-in hang its own entries in it. The bar keeps its
 * submenus under pairs of menu number and position, and InsertIn uses such a pair to place an
 * entry. A click on an entry's item runs through MenuEntry::Click to the add-in's export, and then
 * back to the bar's OnCommandDone.
 */
#include "devhost/services/menus.h"

#include "devhost/services/services.h"
#include "platform/rtl/format.h"
#include "platform/rtl/scope_exit.h"

namespace DevHost {

TMenuItem* AddMenuItem(TMenuItem& parent, const UnicodeString& caption)
{
    // Made without an owner component; the parent item frees it along with itself.
    auto* item = NewComponent<TMenuItem>(nullptr);
    parent.Add(item);
    item->SetCaption(caption);
    return item;
}

MenuBar::MenuBar() : fMenu(MakeComponent<TMainMenu>(nullptr))
{
    TMenuItem& testing = *AddMenuItem(*fMenu->GetItems(), L"&Testing");
    // The keys are the add-in's numbers and not indexes in the bar: Testing stands first but is
    // menu 5, and Settings stands second but is menu 2.
    fPlaces[{5, 3}] = AddMenuItem(testing, L"&Import");
    fPlaces[{5, 4}] = AddMenuItem(testing, L"&Export");
    fPlaces[{5, 5}] = AddMenuItem(testing, L"&Options");
    fPlaces[{5, 7}] = AddMenuItem(testing, L"&Add-ins");

    TMenuItem& settings = *AddMenuItem(*fMenu->GetItems(), L"&Settings");
    fPlaces[{2, 5}] = AddMenuItem(settings, L"&Options");
    fPlaces[{2, 7}] = AddMenuItem(settings, L"&Add-ins");
}

TMenuItem& MenuBar::GetPlace(int menu, int position) const
{
    const auto found = fPlaces.find({menu, position});
    if (found == fPlaces.end())
        throw HostError(FormatText(L"Menu %d has no position %d.", menu, position));
    return *found->second;
}

MenuEntry::MenuEntry(Host& host) : fHost(host), fItem(MakeComponent<TMenuItem>(nullptr))
{
    fItem->OnClick = Bind<&MenuEntry::Click>(this);
}

// A menu item frees its sub-items when it goes, but here another MenuEntry holds each of them and
// would free it again. Taking out item 0 until none is left works because the rest move down.
MenuEntry::~MenuEntry()
{
    // The sub-items belong to their own peers.
    while (fItem->GetCount() > 0)
        fItem->Remove(fItem->GetItem(0));
}

void MenuEntry::Click(TObject* sender)
{
    // Declared before the call, so that the bar is told even when the export throws. It holds the
    // bar and the sender rather than this entry, which the add-in might delete during its own
    // click.
    const ScopeExit done([&menuBar = fHost.GetMenuBar(), sender] { menuBar.OnCommandDone(sender); });
    fHost.GetAddIn().GetExport<void(void*)>("CMenuItem", "Click")(Proxy);
}

void ServeMenus(Host& host)
{
    using MenuItem = Protocol::MenuItem;
    ServeLinks<MenuItem, MenuEntry>(host, std::ref(host));

    PeerService<MenuEntry> service(host);
    service.Serve<MenuItem::SetCommand>([](MenuEntry& entry, int command) { entry.Command = command; });
    service.Serve<MenuItem::GetCommand>([](MenuEntry& entry) { return entry.Command; });
    service.Serve<MenuItem::SetCaption>(
        [](MenuEntry& entry, const wchar_t* text) { entry.GetItem().SetCaption(text); });
    service.Serve<MenuItem::SetEnabled>([](MenuEntry& entry, bool enabled) { entry.GetItem().SetEnabled(enabled); });
    service.Serve<MenuItem::SetVisible>([](MenuEntry& entry, bool visible) { entry.GetItem().SetVisible(visible); });
    service.Serve<MenuItem::GetMenuItem>([](MenuEntry& entry) { return &entry.GetItem(); });
    service.Serve<MenuItem::InsertIn>([&host](MenuEntry& entry, int menu, int position) {
        host.GetMenuBar().GetPlace(menu, position).Add(&entry.GetItem());
    });
    service.Serve<MenuItem::Add>([&host](MenuEntry& entry, HostHandle child) {
        entry.GetItem().Add(&host.GetPeers().Get<MenuEntry>(child).GetItem());
    });
}

} // namespace DevHost
