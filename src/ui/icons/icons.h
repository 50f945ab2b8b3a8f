#pragma once

#include "platform/forms/graphics/bitmap.h"

class TCTL_ImageList;

namespace BTL {

/// Image lists and stored designs rely on the order. The pictures are drawn from data/icons/icons.txt.
PUBLISHED_ENUM_CLASS(EIcon, None, Dup, Filter, AddFieldFilter_AND, AddFieldFilter_OR, DelLastFieldFilter, ClearFilter,
                     Sort_Edit, Sort_AddAndEdit, Sort_ASC, Sort_DESC, Sort_Remove, Sort_Clear, Find, FindRepeat,
                     SetColValues, CountRecords, Action, StartTransaction, Commit, Rollback, Ellipsis, Clear, Open,
                     RedOpen, Save, SaveAs, Calculate, Options, Check, Refresh, Sum, EditFont, EditColor, ArrowDown,
                     ArrowUp, Flash, Flash2, ClipboardCut, ClipboardCopy, ClipboardPaste, ClipboardDelete, Preview,
                     Print, Table, RedTable, OpenTable, OpenRedTable, FilterTable, FilterRedTable, KL)

inline constexpr EIcon kLastIcon = EIcon::KL;
inline constexpr int kIconSize = 24;

/// Of the light or the dark bitmap, as the master style asks.
BTL_API UnicodeString GetIconResourceName(EIcon icon);

// These return the number of square frames: the normal one and the disabled one. None empties the bitmap.

BTL_API int LoadIconFromResource(TBitmap* bitmap, EIcon icon);
BTL_API int LoadIconFromResource(TBitmap* bitmap, EIcon icon, bool dark);

// Shared lists that follow the master style and belong to the application. An icon's index is its value.

BTL_API TCTL_ImageList* GetIconsImageList();
BTL_API TCTL_ImageList* GetIcons16x16ImageList();

} // namespace BTL
