/*
 * Keeps menus as trees of TMenuItem and mirrors them in menus of Windows. A change in an item
 * climbs to the root, which knows its TMenu, and reaches ItemsChanged; an attached main menu then
 * builds a new NativeMenu, while a popup menu builds one as it is shown. Windows answers with
 * command ids or submenu handles, which NativeMenu maps back to items so that their OnClick can
 * run. Handlers may change or delete items, so items are looked up through the live tree instead
 * of being trusted from the entries.
 */
#include "platform/forms/menus.h"

#include "platform/forms/application.h"
#include "platform/forms/components/list_access.h"
#include "platform/forms/dialog_hook.h"
#include "platform/forms/modal_scope.h"
#include "platform/rtl/scope_exit.h"

namespace System {
namespace {

// Searches depth first, so the first of several equal shortcuts wins. A disabled item hides
// everything below it, whereas an invisible one can still be found.
TMenuItem* FindShortCut(const TMenuItem* parent, TShortCut shortCut)
{
    for (TMenuItem* item : parent->GetItems()) {
        if (!item->GetEnabled())
            continue;
        if (TMenuItem* found = item->GetShortCut() == shortCut ? item : FindShortCut(item, shortCut))
            return found;
    }
    return nullptr;
}

// Compares addresses and never reads through `item`, so ItemOf can pass null or an item that has
// since been deleted.
bool Contains(const TMenuItem* parent, const TMenuItem* item)
{
    return parent == item ||
           std::ranges::any_of(parent->GetItems(), [&](TMenuItem* child) { return Contains(child, item); });
}

bool HasVisibleItems(const TMenuItem* parent)
{
    return std::ranges::any_of(parent->GetItems(), &TMenuItem::GetVisible);
}

} // namespace

DEFINE_CLASS(TMenuItem)
{
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(Hint);
    PUBLISH_PROPERTY(Enabled);
    PUBLISH_PROPERTY(Visible);
    PUBLISH_PROPERTY(RadioItem);
    PUBLISH_PROPERTY(GroupIndex);
    PUBLISH_PROPERTY(Checked);
    PUBLISH_PROPERTY(Default);
    PUBLISH_PROPERTY(ShortCut);
    PUBLISH_PROPERTY(ImageIndex);
    PUBLISH_PART(Bitmap);
    PUBLISH_EVENT(OnClick);
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner)
{
    fBitmap.OnChange = Bind<&TMenuItem::BitmapChanged>(this);
}

TMenuItem::~TMenuItem()
{
    // Leaving the parent first keeps its list free of a dangling pointer; the children are deleted
    // afterwards.
    if (fParent)
        fParent->Remove(this);
    Clear();
}

void TMenuItem::SetChecked(bool checked)
{
    // Checking a radio item unchecks those siblings that share its GroupIndex. The nested calls
    // pass false and so go no deeper.
    if (checked && fRadioItem && fParent)
        for (TMenuItem* sibling : fParent->fItems)
            if (sibling != this && sibling->fRadioItem && sibling->fGroupIndex == fGroupIndex)
                sibling->SetChecked(false);
    Change(fChecked, checked);
}

TMenu* TMenuItem::GetParentMenu() const
{
    // fMenu is set on the root alone, so the search climbs to the top; it gives null for a tree
    // that belongs to no menu.
    return fParent ? fParent->GetParentMenu() : fMenu;
}

TMenuItem* TMenuItem::GetItem(int index) const
{
    return fItems[CheckedIndex(index, fItems.size())];
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    return IndexIn(fItems, item);
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    CheckedIndex(index, fItems.size() + 1);
    // Tested before the item leaves its old parent, so a refused move changes neither tree.
    if (Contains(item, this))
        throw EInvalidOperation(L"A menu item cannot lie inside itself");
    if (item->fParent)
        item->fParent->Remove(item);
    // Removal from this same parent has shortened the list: moving the first of 3 items to index 3
    // leaves 2, and the index is lowered to 2.
    fItems.insert(fItems.begin() + std::min(index, GetCount()), item);
    item->fParent = this;
    Changed();
}

void TMenuItem::Add(TMenuItem* item)
{
    Insert(GetCount(), item);
}

void TMenuItem::Remove(TMenuItem* item)
{
    // Detaches without deleting; the item is then without a parent.
    if (std::erase(fItems, item) == 0)
        return;
    item->fParent = nullptr;
    Changed();
}

void TMenuItem::Clear()
{
    // The destructor of an item removes it from this list, which is what ends the loop.
    while (!fItems.empty())
        delete fItems.back();
}

void TMenuItem::Click()
{
    if (fEnabled)
        OnClick(this);
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    const auto* menu = dynamic_cast<TMenu*>(parent);
    TMenuItem* parentItem = menu ? menu->GetItems() : dynamic_cast<TMenuItem*>(parent);
    if (!parentItem)
        throw EComponentError(L"A " + UnicodeString(parent->ClassName()) + L" cannot hold menu items");
    parentItem->Add(this);
}

void TMenuItem::Changed()
{
    // A menu that is open cannot be replaced; each of its submenus is filled anew as it opens.
    if (TMenu* menu = GetParentMenu(); menu && !menu->IsDestroying() && !menu->fSubmenuOpening)
        menu->ItemsChanged();
}

/// A menu of Windows made from the items, with the bitmaps that it shows.
class TMenu::NativeMenu {
public:
    NativeMenu(TMenu& menu, bool asBar) : fMenu(menu), fHandle(asBar ? CreateMenu() : CreatePopupMenu())
    {
        // Runs after fEntries and fHandle are built, since Fill adds to both.
        Fill(fHandle.get(), menu.GetItems(), asBar);
        All().push_back(this);
    }
    ~NativeMenu() { std::erase(All(), this); }

    HMENU GetHandle() const { return fHandle.get(); }

    /// Null also when the item has left the menu.
    TMenuItem* ItemOf(UINT id) const
    {
        // The id may come from a menu built earlier, so the entry counts only if its item is still
        // in the tree.
        TMenuItem* item = id >= 1 && id <= fEntries.size() ? fEntries[id - 1].item : nullptr;
        return Contains(fMenu.GetItems(), item) ? item : nullptr;
    }

    /// Null for a submenu that is none of ours.
    static TMenuItem* ParentOf(HMENU submenu)
    {
        // Entries without a submenu hold null, so a null handle has to be ruled out or it would
        // match one of them.
        for (const NativeMenu* native : All())
            if (const auto entry = std::ranges::find(native->fEntries, submenu, &Entry::submenu);
                submenu && entry != native->fEntries.end())
                return native->ItemOf(static_cast<UINT>(entry - native->fEntries.begin() + 1));
        return nullptr;
    }

    void Refill(HMENU submenu, const TMenuItem* parent)
    {
        // Deletes the first position until none is left, along with nested submenus. The handle
        // itself stays, because it is the one that Windows is about to open.
        while (DeleteMenu(submenu, 0, MF_BYPOSITION)) {
        }
        Fill(submenu, parent, false);
    }

private:
    /// An item's command id is its place among the entries, counted from 1.
    struct Entry {
        TMenuItem* item;
        HMENU submenu = nullptr;
        std::unique_ptr<TBitmap> bitmap = nullptr;
    };

    static void Destroy(HMENU menu) { DestroyMenu(menu); }

    static std::vector<NativeMenu*>& All()
    {
        // Never freed: static objects may still own menus when the process ends.
        static auto* all = new std::vector<NativeMenu*>;
        return *all;
    }

    // Entries are reused and never removed, so an item keeps its id when a submenu is refilled.
    // Adding one may move the others, so the reference holds only until the next call.
    Entry& EntryOf(TMenuItem* item)
    {
        const auto known = std::ranges::find(fEntries, item, &Entry::item);
        return known != fEntries.end() ? *known : fEntries.emplace_back(Entry{item});
    }

    void Fill(HMENU menu, const TMenuItem* parent, bool asBar)
    {
        for (TMenuItem* item : parent->GetItems())
            if (item->GetVisible())
                Append(menu, item, asBar);
    }

    void Append(HMENU menu, TMenuItem* item, bool asBar)
    {
        UnicodeString caption = item->GetCaption();
        // Windows sets the text after a tab in a column of its own, which a menu bar does not
        // have.
        if (item->GetShortCut() && !asBar)
            caption += L"\t" + ShortCutToText(item->GetShortCut());
        Entry& entry = EntryOf(item);
        // An item whose children are all hidden becomes a plain command.
        entry.submenu = HasVisibleItems(item) ? CreatePopupMenu() : nullptr;
        entry.bitmap = BitmapOf(item);

        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask =
            MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_BITMAP | (item->IsLine() ? 0 : MIIM_STRING);
        info.fType = (item->IsLine() ? MFT_SEPARATOR : 0) | (item->GetRadioItem() ? MFT_RADIOCHECK : 0);
        info.fState = (item->GetEnabled() ? 0 : MFS_DISABLED) | (item->GetChecked() ? MFS_CHECKED : 0) |
                      (item->GetDefault() ? MFS_DEFAULT : 0);
        // Counted from 1, because 0 is what TrackPopupMenu returns when nothing was chosen. The
        // third entry has id 3, and ItemOf goes back to index 2.
        info.wID = static_cast<UINT>(&entry - fEntries.data() + 1);
        info.hSubMenu = entry.submenu;
        info.hbmpItem = entry.bitmap ? entry.bitmap->GetHandle() : nullptr;
        info.dwTypeData = const_cast<wchar_t*>(caption.c_str());
        InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
        // Comes last and uses info.hSubMenu, because filling may add entries and leave `entry`
        // dangling.
        if (info.hSubMenu)
            Fill(info.hSubMenu, item, false);
    }

    std::unique_ptr<TBitmap> BitmapOf(TMenuItem* item) const
    {
        // A picture from the image list goes before the item's own bitmap.
        const TBitmap* listed = fMenu.fImages ? fMenu.fImages->GetImage(item->GetImageIndex()) : nullptr;
        const TBitmap* source = listed ? listed : item->GetBitmap();
        if (source->IsEmpty())
            return nullptr;

        auto copy = std::make_unique<TBitmap>();
        copy->Assign(source);
        // Pictures from the list already carry their transparency in the pixels; an item's own
        // bitmap gets it from a transparent colour, which GetBlendedPixels then works into the
        // copy.
        copy->SetTransparent(!listed);
        copy->SetPixels(source->GetWidth(), source->GetHeight(), copy->GetBlendedPixels());
        return copy;
    }

    TMenu& fMenu;
    std::vector<Entry> fEntries;
    // Declared after fEntries and so destroyed before it: the Windows menu goes before the bitmaps
    // that it shows.
    UniqueResource<HMENU, Destroy> fHandle;
};

DEFINE_CLASS(TMenu)
{
    PUBLISH_PROPERTY(Images);
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), fRoot(std::make_unique<TMenuItem>(nullptr))
{
    fRoot->fMenu = this;
}

TMenu::~TMenu()
{
    // Destroying the root deletes its items, and each reports a change. With the link cut, none of
    // those reports reaches this half-destroyed menu.
    fRoot->fMenu = nullptr;
}

void TMenu::SetImages(TImageList* images)
{
    SetReference(fImages, images);
    ItemsChanged();
}

void TMenu::ComponentFreed(TComponent* component)
{
    // Otherwise the next build would read pictures from a freed list.
    if (component == fImages)
        fImages = nullptr;
}

bool TMenu::ExecuteShortCut(TShortCut shortCut)
{
    // 0 is excluded, as it would match the first item that has no shortcut.
    TMenuItem* item = shortCut ? FindShortCut(GetItems(), shortCut) : nullptr;
    if (item)
        item->Click();
    return item != nullptr;
}

HMENU TMenu::BuildHandle(bool asBar)
{
    fNative = std::make_unique<NativeMenu>(*this, asBar);
    return fNative->GetHandle();
}

void TMenu::ExecuteCommand(UINT id)
{
    if (TMenuItem* item = fNative ? fNative->ItemOf(id) : nullptr)
        item->Click();
}

void TMenu::SubmenuOpening(HMENU submenu)
{
    if (TMenuItem* item = NativeMenu::ParentOf(submenu)) {
        // Holds back rebuilding while the handler changes items, since that would replace the menu
        // that is opening; the refill below picks the changes up.
        const ScopedValue opening(item->GetParentMenu()->fSubmenuOpening, true);
        item->Click();
    }
    // Looked up again, because the handler may have done away with the item.
    if (const TMenuItem* item = NativeMenu::ParentOf(submenu))
        item->GetParentMenu()->fNative->Refill(submenu, item);
}

DEFINE_CLASS(TMainMenu) {}

TMainMenu::~TMainMenu()
{
    AttachTo(nullptr);
}

void TMainMenu::AttachTo(HWND window)
{
    // Detaches the old window first. With a null window that is all that happens, as ItemsChanged
    // then does nothing.
    if (fWindow)
        SetMenu(fWindow, nullptr);
    fWindow = window;
    ItemsChanged();
}

void TMainMenu::ItemsChanged()
{
    if (fWindow)
        SetMenu(fWindow, BuildHandle(true));
}

DEFINE_CLASS(TPopupMenu)
{
    PUBLISH_EVENT(OnPopup);
}

void TPopupMenu::Popup(int x, int y)
{
    fPopupPoint = TPoint(x, y);
    // Raised before the items are examined, so that a handler can still add, show or hide some.
    OnPopup(this);
    if (!HasVisibleItems(GetItems()) || OfferToDialogHook({.kind = Dialog::Kind::Menu, .menu = this}) != mrNone)
        return;
    HWND owner = DialogOwnerWindow();
    if (!owner && Application)
        owner = Application->GetHandle();
    // TPM_RETURNCMD makes the call wait and return the chosen id instead of sending a command. A
    // dismissed menu gives 0, for which ItemOf finds no item.
    ExecuteCommand(TrackPopupMenu(BuildHandle(false), TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, 0, owner, nullptr));
}

} // namespace System
