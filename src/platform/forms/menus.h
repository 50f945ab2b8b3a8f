#pragma once

#include "platform/forms/graphics/image_list.h"
#include "platform/forms/input.h"

namespace System {

class TMenu;

/// An entry of a menu, and the parent of its submenu's entries, which it frees. The caption "-" makes a separator.
class FRAMEWORK_API TMenuItem : public TComponent {
    DECLARE_CLASS(TMenuItem, TComponent)

    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    UnicodeString GetCaption() const { return fCaption; }
    void SetCaption(const UnicodeString& caption) { Change(fCaption, caption); }
    bool IsLine() const { return fCaption == L"-"; }
    UnicodeString GetHint() const { return fHint; }
    void SetHint(const UnicodeString& hint) { fHint = hint; }
    bool GetEnabled() const { return fEnabled; }
    void SetEnabled(bool enabled) { Change(fEnabled, enabled); }
    bool GetVisible() const { return fVisible; }
    void SetVisible(bool visible) { Change(fVisible, visible); }
    bool GetChecked() const { return fChecked; }
    /// Checking a radio item unchecks its sibling radio items of the same group.
    void SetChecked(bool checked);
    bool GetRadioItem() const { return fRadioItem; }
    void SetRadioItem(bool radio) { Change(fRadioItem, radio); }
    BYTE GetGroupIndex() const { return fGroupIndex; }
    void SetGroupIndex(BYTE group) { fGroupIndex = group; }
    /// Shown in bold.
    bool GetDefault() const { return fDefault; }
    void SetDefault(bool isDefault) { Change(fDefault, isDefault); }
    TShortCut GetShortCut() const { return fShortCut; }
    void SetShortCut(TShortCut shortCut) { Change(fShortCut, shortCut); }
    /// Into the menu's images; where that gives none, the item's own bitmap is shown.
    int GetImageIndex() const { return fImageIndex; }
    void SetImageIndex(int index) { Change(fImageIndex, index); }
    TBitmap* GetBitmap() { return &fBitmap; }
    void SetBitmap(const TBitmap* bitmap) { fBitmap.Assign(bitmap); }

    TMenuItem* GetParent() const { return fParent; }
    TMenu* GetParentMenu() const;
    int GetCount() const { return static_cast<int>(fItems.size()); }
    TMenuItem* GetItem(int index) const;
    const std::vector<TMenuItem*>& GetItems() const { return fItems; }
    /// -1 for an item that is no child.
    int IndexOf(const TMenuItem* item) const;
    /// Takes the item away from an earlier parent.
    void Insert(int index, TMenuItem* item);
    void Add(TMenuItem* item);
    /// Does not free the item.
    void Remove(TMenuItem* item);
    /// Frees all children.
    void Clear();

    /// Raises OnClick when the item is enabled.
    void Click();

    /// Also raised before the item's submenu opens, which then shows what the handler has changed.
    TNotifyEvent OnClick;

protected:
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TMenu;

    template <typename T>
    void Change(T& member, const T& value)
    {
        if (std::exchange(member, value) != value)
            Changed();
    }
    void Changed();
    void BitmapChanged(TObject*) { Changed(); }

    TMenuItem* fParent = nullptr;
    TMenu* fMenu = nullptr; // Only a menu's root item has one.
    std::vector<TMenuItem*> fItems;
    UnicodeString fCaption;
    UnicodeString fHint;
    TBitmap fBitmap;
    int fImageIndex = -1;
    TShortCut fShortCut = scNone;
    BYTE fGroupIndex = 0;
    bool fEnabled = true;
    bool fVisible = true;
    bool fChecked = false;
    bool fRadioItem = false;
    bool fDefault = false;
};

class FRAMEWORK_API TMenu : public TComponent {
    DECLARE_CLASS(TMenu, TComponent)

    explicit TMenu(TComponent* owner);
    ~TMenu() override;

    /// The root item, whose children are the menu's entries.
    TMenuItem* GetItems() const { return fRoot.get(); }
    TImageList* GetImages() const { return fImages; }
    void SetImages(TImageList* images);
    /// Clicks the enabled item that has this shortcut, and says whether there was one.
    bool ExecuteShortCut(TShortCut shortCut);
    /// For the window that shows a menu: clicks the item that the submenu belongs to, and fills the submenu anew.
    static void SubmenuOpening(HMENU submenu);

protected:
    friend class TMenuItem;
    class NativeMenu;

    void ComponentFreed(TComponent* component) override;
    virtual void ItemsChanged() {}
    /// Makes the menu of Windows anew from the items. It is valid until the next call.
    HMENU BuildHandle(bool asBar);
    /// Clicks the item behind a command id of the last BuildHandle(), if it still exists.
    void ExecuteCommand(UINT id);

private:
    std::unique_ptr<TMenuItem> fRoot;
    std::unique_ptr<NativeMenu> fNative;
    TImageList* fImages = nullptr;
    bool fSubmenuOpening = false;
};

/// The menu bar of the form whose Menu property names it.
class FRAMEWORK_API TMainMenu : public TMenu {
    DECLARE_CLASS(TMainMenu, TMenu)

    using TMenu::TMenu;
    ~TMainMenu() override;

protected:
    void ItemsChanged() override;

private:
    friend class TCustomForm;
    void AttachTo(HWND window);

    HWND fWindow = nullptr;
};

class FRAMEWORK_API TPopupMenu : public TMenu {
    DECLARE_CLASS(TPopupMenu, TMenu)

    using TMenu::TMenu;
    /// Shows the menu at a point of the screen, and returns when the chosen item, if any, has been clicked.
    void Popup(int x, int y);
    /// Where it opened last, on the screen.
    TPoint GetPopupPoint() const { return fPopupPoint; }

    /// Raised before the menu opens.
    TNotifyEvent OnPopup;

private:
    TPoint fPopupPoint;
};

} // namespace System
