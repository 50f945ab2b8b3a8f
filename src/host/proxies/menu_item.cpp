#include "host/proxies/menu_item.h"

namespace AW {

CMenuItem::CMenuItem(HostHandle handle, bool create)
{
    LinkToHost<Host::MenuItem>(create, handle, this);
}

CMenuItem::CMenuItem(ACommandReceiver* receiver, int command, const UnicodeString& caption, int menu, int position)
    : fReceiver(receiver)
{
    LinkToHost<Host::MenuItem>(true, 0, this);
    SetCommand(command);
    SetCaption(caption);
    if (menu != 0 && position != 0)
        InsertIn(menu, position);
}

std::unique_ptr<CMenuItem> CMenuItem::Create(ACommandReceiver* receiver, int command, const UnicodeString& caption,
                                             int menu, int position)
{
    return std::make_unique<CMenuItem>(receiver, command, caption, menu, position);
}

std::unique_ptr<CMenuItem> CMenuItem::AddNew(ACommandReceiver* receiver, int command, const UnicodeString& caption)
{
    auto item = Create(receiver, command, caption, 0, 0);
    Add(item.get());
    return item;
}

void CMenuItem::Click()
{
    if (fReceiver)
        fReceiver->OnMenuItemClick(this, GetCommand());
}

} // namespace AW
