/*
 * Works on the direct children of a menu item: shows, enables and checks them, tidies separators,
 * assigns mnemonics and fills a menu from a list of captions. The functions keep no state of their
 * own; they read what the items hold at the moment of the call. Visibility therefore has to be
 * settled from the inside out: first the ordinary items, then the separators and parents that
 * depend on them.
 */
#include "ui/forms/menu_utilities.h"

#include "foundation/text/searching.h"
#include "platform/rtl/text_utils.h"

#include <set>

namespace BTL {
namespace {

/// An underline would be lost among their lower parts.
constexpr std::wstring_view kNoMnemonics = L"gjy_";

// InsertShortCuts may have put a "&" into a caption, so "E&xit" and "Exit" have to compare as
// equal.
UnicodeString Plain(const UnicodeString& caption)
{
    return ClearShortCut(caption, L'&');
}

// Takes the first character that is neither excluded nor used, and claims it in `used` for the
// items that follow. With E taken, "Edit" becomes "E&dit". A caption without a free character
// stays as it is.
void InsertShortCut(TMenuItem& item, std::set<wchar_t>& used)
{
    UnicodeString caption = item.GetCaption();
    for (int position = 1; const wchar_t character : caption.view()) {
        if (kNoMnemonics.find(character) == kNoMnemonics.npos && used.insert(AsciiUpper(character)).second)
            return item.SetCaption(caption.Insert(L"&", position));
        ++position;
    }
}

} // namespace

// For line, A, line, line, B, line with A and B visible, the first line goes because no item
// precedes it, the second stays, the third goes because the second used up `afterItem`, and the
// last goes in the closing loop.
void RethinkMenuSeparators(TMenuItem* menu)
{
    bool afterItem = false;
    int lastItem = -1;
    for (int index = 0; TMenuItem * item : menu->GetItems()) {
        if (item->IsLine()) {
            item->SetVisible(std::exchange(afterItem, false));
        } else if (item->GetVisible()) {
            afterItem = true;
            lastItem = index;
        }
        ++index;
    }
    // Behind the last visible item there are only separators and items already hidden, so this
    // hides no ordinary item that was showing. Without a visible item `lastItem` is still -1 and
    // the loop covers the whole menu.
    for (int index = lastItem + 1; index < menu->GetCount(); ++index)
        menu->GetItem(index)->SetVisible(false);
}

void ShowEnableMenuSeparator(TMenuItem* separator)
{
    const TMenuItem* menu = separator->GetParent();
    if (!menu)
        return;
    // The range starts behind the separator and ends before the next one or at the menu's end. A
    // separator in last place has an empty range and is switched off.
    const auto first = menu->GetItems().begin() + menu->IndexOf(separator) + 1;
    const auto last = std::ranges::find_if(first, menu->GetItems().end(), &TMenuItem::IsLine);
    ShowEnableMenuItem(separator, std::ranges::any_of(first, last, &TMenuItem::GetVisible));
}

bool HasVisibleMenuItems(TMenuItem* menu)
{
    return std::ranges::any_of(menu->GetItems(), &TMenuItem::GetVisible);
}

void ShowEnableMenuItem(TMenuItem* item, bool visible, bool enabled)
{
    item->SetVisible(visible);
    item->SetEnabled(enabled);
}

void ShowEnableMenuItem(TMenuItem* item, bool on)
{
    ShowEnableMenuItem(item, on, on);
}

// Looks at the children as they are now, so nested menus have to be updated before their parent.
void ShowEnableMenuItem(TMenuItem* item)
{
    ShowEnableMenuItem(item, HasVisibleMenuItems(item));
}

void ShowEnableMenuItemEx(TMenuItem* item)
{
    ShowEnableMenuItem(item, item->OnClick || HasVisibleMenuItems(item));
}

void EnableMenuItems(TMenuItem* menu, bool enabled)
{
    for (TMenuItem* item : menu->GetItems())
        item->SetEnabled(enabled);
}

void ShowEnableMenuItems(TMenuItem* menu, bool on)
{
    ShowEnableMenuItems(menu, on, true);
}

void ShowEnableMenuItems(TMenuItem* menu, bool on, bool enabled)
{
    for (TMenuItem* item : menu->GetItems()) {
        // With `on` true and `enabled` false, items that have a caption are shown greyed.
        const bool visible = on && !item->GetCaption().IsEmpty();
        ShowEnableMenuItem(item, visible, visible && enabled);
    }
}

void ShowEnableMenuItems(TMenu* menu, bool on)
{
    ShowEnableMenuItems(menu->GetItems(), on);
}

void MarkMenuItems(TMenuItem* menu, bool checked)
{
    if (!menu)
        return;
    for (TMenuItem* item : menu->GetItems())
        if (!item->IsLine())
            item->SetChecked(checked);
}

void InsertShortCuts(TMenuItem* menu)
{
    if (!menu)
        return;
    // Existing mnemonics are gathered from the whole menu first, so that an earlier item cannot be
    // given a letter that a later one already has.
    std::set<wchar_t> used;
    for (const TMenuItem* item : menu->GetItems()) {
        const UnicodeString caption = item->GetCaption();
        // A "&" at the very end marks no character, and reading behind it would leave the string.
        if (const int marker = caption.Pos(L'&'); marker > 0 && marker < caption.Length())
            used.insert(AsciiUpper(caption[marker + 1]));
    }
    for (TMenuItem* item : menu->GetItems())
        if (!item->IsLine() && item->GetCaption().Pos(L'&') == 0)
            InsertShortCut(*item, used);
}

void SetMenuItems(TMenuItem* menu, TStrings* captions, TNotifyEvent onClick, bool radioItem, unsigned char groupIndex)
{
    menu->Clear();
    for (const UnicodeString& caption : *captions) {
        // The smart pointer keeps the item until the menu takes it, so that a setter that throws
        // does not leak it.
        auto item = MakeComponent<TMenuItem>(nullptr);
        item->SetCaption(Plain(caption));
        item->SetRadioItem(radioItem);
        item->SetGroupIndex(groupIndex);
        item->OnClick = onClick;
        menu->Add(item.release());
    }
}

void CheckMenuItem(TMenuItem* menu, const UnicodeString& caption)
{
    // Every item is set, so items with equal captions are all checked, and an unknown caption
    // leaves none checked.
    for (TMenuItem* item : menu->GetItems())
        item->SetChecked(Plain(item->GetCaption()) == Plain(caption));
}

UnicodeString GetCheckedMenuItem(TMenuItem* menu)
{
    // The first checked item counts; without one the result is empty.
    const auto checked = std::ranges::find_if(menu->GetItems(), &TMenuItem::GetChecked);
    return checked == menu->GetItems().end() ? UnicodeString() : Plain((*checked)->GetCaption());
}

void DeleteAllMenuItems(TMenuItem* menu)
{
    menu->Clear();
}

} // namespace BTL
