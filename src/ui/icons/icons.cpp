/*
 * Turns icon values into resource names, loads single icons into bitmaps and hands out two shared
 * image lists. A name is built from the table entry and a style design, which comes from the
 * master style or from the caller's choice of light or dark. The lists take another path: a static
 * holder per function supplies the list by a fixed resource name.
 */
#include "ui/icons/icons.h"

#include "ui/controls/image_list.h"
#include "ui/forms/shared_component.h"
#include "ui/styles/styles.h"

namespace BTL {

namespace {

// Indexed by the value of EIcon, so the order has to match the enumeration, while the spelling may
// differ, as in FindRepeat and Find_Repeat. A name missing here would leave a null pointer at the
// end.
constexpr std::array<const wchar_t*, static_cast<int>(kLastIcon) + 1> kIconNames = {
    // clang-format off
    L"", L"Dup", L"Filter", L"AddFieldFilter_AND", L"AddFieldFilter_OR", L"DelLastFieldFilter", L"ClearFilter",
    L"Sort_Edit", L"Sort_AddAndEdit", L"Sort_ASC", L"Sort_DESC", L"Sort_Remove", L"Sort_Clear", L"Find", L"Find_Repeat",
    L"Set_Column_Values", L"Count_Records", L"Action", L"DB_Start_Transaction", L"DB_Commit", L"DB_Rollback",
    L"Ellipsis", L"Clear", L"Open", L"Red_Open", L"Save", L"save_As", L"Calculate", L"Options", L"Check", L"Refresh",
    L"Sum", L"EditFont", L"EditColor", L"Arrow_Down", L"Arrow_Up", L"Flash", L"Flash2", L"Clipboard_Cut",
    L"Clipboard_Copy", L"Clipboard_Paste", L"Clipboard_Delete", L"Preview", L"Print", L"Table", L"Red_Table",
    L"Open_Table", L"Open_Red_Table", L"Filter_Table", L"Filter_Red_Table", L"KL"
    // clang-format on
};

UnicodeString ResourceName(EIcon icon, VclStyles::EStyleDesign design)
{
    const UnicodeString name = UnicodeString(L"BTL_ICON2_") + kIconNames.at(static_cast<std::size_t>(icon));
    return VclStyles::BuildMasterStyleResourceName(name, design).UpperCase();
}

int LoadIcon(TBitmap* bitmap, EIcon icon, VclStyles::EStyleDesign design)
{
    if (icon == EIcon::None)
        bitmap->SetSize(0, 0);
    else
        bitmap->LoadFromResourceName(FindClassHInstance(TCTL_ImageList::Class()), ResourceName(icon, design));
    // A 48 x 24 bitmap holds 48 / 24 = 2 frames. An empty one counts as 1, which also avoids
    // dividing by a height of 0.
    return bitmap->IsEmpty() ? 1 : bitmap->GetWidth() / bitmap->GetHeight();
}

struct SharedImages {
    TCTL_ImageList* Get(const UnicodeString& resourceName)
    {
        // The name and the drawing style matter only while there is no list; later calls return
        // the existing one, whatever name they pass.
        if (!list)
            holder.Get(resourceName)->SetDrawingStyle(dsTransparent);
        return list;
    }

    // Declared before the holder, which is constructed with it: members are initialised in this
    // order.
    TCTL_ImageList* list = nullptr;
    GSharedComponent<TCTL_ImageList> holder{list};
};

} // namespace

UnicodeString GetIconResourceName(EIcon icon)
{
    return ResourceName(icon, VclStyles::GetMasterStyleInfo()->design);
}

int LoadIconFromResource(TBitmap* bitmap, EIcon icon)
{
    return LoadIcon(bitmap, icon, VclStyles::GetMasterStyleInfo()->design);
}

int LoadIconFromResource(TBitmap* bitmap, EIcon icon, bool dark)
{
    return LoadIcon(bitmap, icon, dark ? VclStyles::kSD_Dark : VclStyles::kSD_Light);
}

TCTL_ImageList* GetIconsImageList()
{
    static SharedImages images;
    return images.Get(TCTL_ImageList::kLibraryIcons);
}

TCTL_ImageList* GetIcons16x16ImageList()
{
    // Needs a holder of its own, since a shared one would return whichever list was loaded first.
    static SharedImages images;
    return images.Get(L"BTL_MENU_ICONS");
}

} // namespace BTL
