#pragma once

#include "host/proxy.h"

#include <memory>

namespace AW {

class CMenuItem;

/// Runs the commands of menu entries.
class ACommandReceiver {
public:
    virtual void ExecuteCommand(int /*command*/) {}
    virtual void OnMenuItemClick(CMenuItem* /*item*/, int command) { ExecuteCommand(command); }

protected:
    ~ACommandReceiver() = default;
};

/// An entry in the host's menus. Destroying it removes the entry; it owns neither its receiver nor its sub-items.
class CMenuItem : public GProxy<Host::MenuItem> {
public:
    CMenuItem(HostHandle handle, bool create);
    /// The entry is inserted only when neither `menu` nor `position` is 0.
    CMenuItem(ACommandReceiver* receiver, int command, const UnicodeString& caption, int menu, int position);
    virtual ~CMenuItem() = default;

    static std::unique_ptr<CMenuItem> Create(ACommandReceiver* receiver, int command, const UnicodeString& caption,
                                             int menu, int position);
    /// Makes a sub-item of this entry.
    std::unique_ptr<CMenuItem> AddNew(ACommandReceiver* receiver, int command, const UnicodeString& caption);

    void SetCommand(int command) { Call<Host::MenuItem::SetCommand>(command); }
    int GetCommand() const { return Call<Host::MenuItem::GetCommand>(); }
    void SetCaption(const UnicodeString& caption) { Call<Host::MenuItem::SetCaption>(caption.c_str()); }
    void SetEnabled(bool enabled) { Call<Host::MenuItem::SetEnabled>(enabled); }
    void SetVisible(bool visible) { Call<Host::MenuItem::SetVisible>(visible); }
    void InsertIn(int menu, int position) { Call<Host::MenuItem::InsertIn>(menu, position); }
    void Add(const CMenuItem* child) { Call<Host::MenuItem::Add>(HandleOf(child)); }

    /// The framework's item behind the entry. It belongs to the host.
    TMenuItem* GetMenuItem() const { return Call<Host::MenuItem::GetMenuItem>(); }

    /// The host reports that the user chose the entry. The command runs to its end inside this call.
    void Click();

private:
    ACommandReceiver* fReceiver = nullptr;
};

} // namespace AW
