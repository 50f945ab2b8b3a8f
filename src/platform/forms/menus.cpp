#include "platform/forms/menus.h"

#include "platform/forms/application.h"
#include "platform/forms/components/list_access.h"
#include "platform/forms/dialog_hook.h"
#include "platform/forms/modal_scope.h"

namespace System {
namespace {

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
    if (fParent)
        fParent->Remove(this);
    Clear();
}

void TMenuItem::SetChecked(bool checked)
{
    if (checked && fRadioItem && fParent)
        for (TMenuItem* sibling : fParent->fItems)
            if (sibling != this && sibling->fRadioItem && sibling->fGroupIndex == fGroupIndex)
                sibling->SetChecked(false);
    Change(fChecked, checked);
}

TMenu* TMenuItem::GetParentMenu() const
{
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
    if (Contains(item, this))
        throw EInvalidOperation(L"A menu item cannot lie inside itself");
    if (item->fParent)
        item->fParent->Remove(item);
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
    if (std::erase(fItems, item) == 0)
        return;
    item->fParent = nullptr;
    Changed();
}

void TMenuItem::Clear()
{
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
    if (TMenu* menu = GetParentMenu(); menu && !menu->IsDestroying())
        menu->ItemsChanged();
}

/// A menu of Windows made from the items, with the bitmaps that it shows.
class TMenu::NativeMenu {
public:
    NativeMenu(const TMenu& menu, bool asBar) : fImages(menu.fImages), fHandle(asBar ? CreateMenu() : CreatePopupMenu())
    {
        Fill(fHandle.get(), menu.GetItems(), asBar);
    }

    HMENU GetHandle() const { return fHandle.get(); }
    TMenuItem* ItemOf(UINT id) const { return id >= 1 && id <= fCommands.size() ? fCommands[id - 1] : nullptr; }

private:
    static void Destroy(HMENU menu) { DestroyMenu(menu); }

    void Fill(HMENU menu, const TMenuItem* parent, bool asBar)
    {
        for (TMenuItem* item : parent->GetItems())
            if (item->GetVisible())
                Append(menu, item, asBar);
    }

    void Append(HMENU menu, TMenuItem* item, bool asBar)
    {
        UnicodeString caption = item->GetCaption();
        if (item->GetShortCut() && !asBar)
            caption += L"\t" + ShortCutToText(item->GetShortCut());
        fCommands.push_back(item);

        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask =
            MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_BITMAP | (item->IsLine() ? 0 : MIIM_STRING);
        info.fType = (item->IsLine() ? MFT_SEPARATOR : 0) | (item->GetRadioItem() ? MFT_RADIOCHECK : 0);
        info.fState = (item->GetEnabled() ? 0 : MFS_DISABLED) | (item->GetChecked() ? MFS_CHECKED : 0) |
                      (item->GetDefault() ? MFS_DEFAULT : 0);
        info.wID = static_cast<UINT>(fCommands.size());
        info.hSubMenu = HasVisibleItems(item) ? CreatePopupMenu() : nullptr;
        info.hbmpItem = BitmapOf(item);
        info.dwTypeData = const_cast<wchar_t*>(caption.c_str());
        InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
        if (info.hSubMenu)
            Fill(info.hSubMenu, item, false);
    }

    HBITMAP BitmapOf(TMenuItem* item)
    {
        const TBitmap* listed = fImages ? fImages->GetImage(item->GetImageIndex()) : nullptr;
        const TBitmap* source = listed ? listed : item->GetBitmap();
        if (source->IsEmpty())
            return nullptr;

        TBitmap& copy = *fBitmaps.emplace_back(std::make_unique<TBitmap>());
        copy.Assign(source);
        copy.SetTransparent(!listed);
        copy.SetPixels(source->GetWidth(), source->GetHeight(), copy.GetBlendedPixels());
        return copy.GetHandle();
    }

    const TImageList* fImages;
    std::vector<std::unique_ptr<TBitmap>> fBitmaps;
    std::vector<TMenuItem*> fCommands;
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
    fRoot->fMenu = nullptr;
}

void TMenu::SetImages(TImageList* images)
{
    SetReference(fImages, images);
    ItemsChanged();
}

void TMenu::ComponentFreed(TComponent* component)
{
    if (component == fImages)
        fImages = nullptr;
}

bool TMenu::ExecuteShortCut(TShortCut shortCut)
{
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
    if (TMenuItem* item = fNative ? fNative->ItemOf(id) : nullptr; item && Contains(GetItems(), item))
        item->Click();
}

DEFINE_CLASS(TMainMenu) {}

TMainMenu::~TMainMenu()
{
    AttachTo(nullptr);
}

void TMainMenu::AttachTo(HWND window)
{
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
    OnPopup(this);
    if (!HasVisibleItems(GetItems()) || OfferToDialogHook({.kind = Dialog::Kind::Menu, .menu = this}) != mrNone)
        return;
    HWND owner = DialogOwnerWindow();
    if (!owner && Application)
        owner = Application->GetHandle();
    ExecuteCommand(
        TrackPopupMenu(BuildHandle(false), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, x, y, 0, owner, nullptr));
}

} // namespace System
