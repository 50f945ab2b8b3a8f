#pragma once

#include "platform/forms/menus.h"
#include "platform/rtl/string_list.h"

// `menu` is the item whose children are meant.

namespace BTL {

/// Leaves no separator visible at the top, at the bottom or behind another.
BTL_API void RethinkMenuSeparators(TMenuItem* menu);
/// On when an item between it and the next separator is visible.
BTL_API void ShowEnableMenuSeparator(TMenuItem* separator);

BTL_API bool HasVisibleMenuItems(TMenuItem* menu);
BTL_API void ShowEnableMenuItem(TMenuItem* item, bool visible, bool enabled);
BTL_API void ShowEnableMenuItem(TMenuItem* item, bool on);
/// On when it has a visible child.
BTL_API void ShowEnableMenuItem(TMenuItem* item);
/// On when it has a visible child or a click handler.
BTL_API void ShowEnableMenuItemEx(TMenuItem* item);

BTL_API void EnableMenuItems(TMenuItem* menu, bool enabled);
// An item without caption is always switched off.
BTL_API void ShowEnableMenuItems(TMenuItem* menu, bool on);
BTL_API void ShowEnableMenuItems(TMenuItem* menu, bool on, bool enabled);
BTL_API void ShowEnableMenuItems(TMenu* menu, bool on);

/// The menu may be null.
BTL_API void MarkMenuItems(TMenuItem* menu, bool checked);
/// Gives each item that has no mnemonic its first free character. The menu may be null.
BTL_API void InsertShortCuts(TMenuItem* menu);

// These three take captions without their "&".
BTL_API void SetMenuItems(TMenuItem* menu, TStrings* captions, TNotifyEvent onClick, bool radioItem,
                          unsigned char groupIndex);
/// Unchecks the others.
BTL_API void CheckMenuItem(TMenuItem* menu, const UnicodeString& caption);
BTL_API UnicodeString GetCheckedMenuItem(TMenuItem* menu);

BTL_API void DeleteAllMenuItems(TMenuItem* menu);

} // namespace BTL
