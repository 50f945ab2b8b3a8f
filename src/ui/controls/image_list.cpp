#include "ui/controls/image_list.h"

#include "platform/rtl/files.h"
#include "platform/rtl/scope_exit.h"
#include "ui/forms/wait_cursor.h"
#include "ui/icons/icons.h"
#include "ui/styles/style_info.h"

using VclStyles::CStyleInfo;

namespace {

int TileCount(int pictureSize, int tileSize)
{
    return tileSize > 0 && pictureSize > tileSize && pictureSize % tileSize == 0 ? pictureSize / tileSize : 1;
}

auto HoldChanges(TImageList& list)
{
    list.BeginUpdate();
    return ScopeExit([&list] { list.EndUpdate(); });
}

} // namespace

DEFINE_CLASS(TCTL_ImageList)
{
    PUBLISH_PROPERTY_AS(ResourceName, getResourceName, setResourceName);
}

TCTL_ImageList::TCTL_ImageList(TComponent* owner) : TImageList(owner)
{
    FollowStyleChanges();
}

TCTL_ImageList::TCTL_ImageList(TComponent* owner, const UnicodeString& resourceName) : TCTL_ImageList(owner)
{
    if (!IsDesigning())
        setResourceName(resourceName);
}

TCTL_ImageList::TCTL_ImageList(int width, int height) : TImageList(width, height)
{
    FollowStyleChanges();
}

TCTL_ImageList::~TCTL_ImageList()
{
    CStyleInfo::UnRegisterNotification(this);
}

void TCTL_ImageList::FollowStyleChanges()
{
    if (!IsDesigning())
        CStyleInfo::RegisterNotification(this, Bind<&TCTL_ImageList::DoStyleChanged>(this));
}

void TCTL_ImageList::Loaded()
{
    TImageList::Loaded();
    DoStyleChanged(*CStyleInfo::Get());
}

void TCTL_ImageList::setResourceName(const UnicodeString& value)
{
    if (IsLoading()) {
        fResourceName = value;
    } else if (IsDesigning()) {
        fResourceName = value;
        fStyle = nullptr;
        DoLoadImages();
    } else if (value.IsEmpty() && !fResourceName.IsEmpty()) {
        RemoveResourceName();
    } else {
        fResourceName = value;
        DoStyleChanged(*CStyleInfo::Get());
    }
}

void TCTL_ImageList::RemoveResourceName()
{
    if (fStyle && fStyle->design == VclStyles::kSD_Dark)
        LoadImagesFromResourceName(fResourceName);
    fResourceName = {};
    fLoadedName = {};
    fStyle = nullptr;
}

void TCTL_ImageList::DoStyleChanged(const CStyleInfo& info)
{
    fStyle = &info;
    DoLoadImages();
}

void TCTL_ImageList::DoLoadImages()
{
    const UnicodeString wanted = fStyle ? fStyle->BuildStyleResourceName(fResourceName) : fResourceName;
    if (fResourceName.IsEmpty() || wanted == fLoadedName)
        return;
    LoadImagesFromResourceName(wanted);
    fLoadedName = wanted;
}

int TCTL_ImageList::LoadImagesFromResourceName(const UnicodeString& name)
{
    return LoadImagesFromResourceName(FindClassHInstance(Class()), name);
}

int TCTL_ImageList::LoadImagesFromResourceName(HMODULE instance, const UnicodeString& name)
{
    if (name == kLibraryIcons || name == CStyleInfo::BuildStyleResourceName(kLibraryIcons, VclStyles::kSD_Dark))
        return DoLoadBtlIcons();
    TPicture picture;
    picture.GetBitmap()->LoadFromResourceName(instance, name);
    return AssignImages(&picture);
}

int TCTL_ImageList::LoadImagesFromFile(const UnicodeString& fileName)
{
    TPicture picture;
    picture.LoadFromFile(fileName);
    return AssignImages(&picture);
}

void TCTL_ImageList::AddImageFromFile(const UnicodeString& fileName)
{
    TPicture picture;
    picture.LoadFromFile(fileName);
    TBitmap bitmap;
    bitmap.Assign(picture.GetGraphic());
    Add(&bitmap, nullptr);
}

int TCTL_ImageList::LoadImagesFromDirectory(const UnicodeString& folder, const UnicodeString& mask, TStrings* names)
{
    const auto update = HoldChanges(*this);
    const BTL::CHourGlassCursor cursor(true);
    Clear();
    if (!DirectoryExists(folder))
        return 0;
    TStringList files;
    files.SetSorted(true);
    for (const UnicodeString& file : ListFiles(folder, mask))
        files.Add(file);
    for (const UnicodeString& file : files)
        AddImageFromFile(file);
    if (names)
        names->Assign(&files);
    return files.GetCount();
}

int TCTL_ImageList::DoLoadBtlIcons()
{
    const auto update = HoldChanges(*this);
    Clear();
    SetSize(BTL::kIconSize, BTL::kIconSize);
    const auto addIcon = [this](BTL::EIcon icon) {
        TBitmap bitmap;
        BTL::LoadIconFromResource(&bitmap, icon);
        bitmap.SetWidth(BTL::kIconSize);
        bitmap.SetTransparent(true);
        Add(&bitmap, nullptr);
    };
    // None has no picture, but must take up its index.
    addIcon(BTL::kLastIcon);
    for (int value = 1; value <= static_cast<int>(BTL::kLastIcon); ++value)
        addIcon(static_cast<BTL::EIcon>(value));
    return GetCount();
}

int TCTL_ImageList::AssignImages(const TPicture* picture)
{
    const auto update = HoldChanges(*this);
    Clear();
    TBitmap source;
    source.Assign(picture->GetGraphic());
    source.SetTransparent(false);
    const int columns = TileCount(source.GetWidth(), GetWidth());
    const int rows = TileCount(source.GetHeight(), GetHeight());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            AddTile(source, column * GetWidth(), row * GetHeight());
    }
    return columns * rows;
}

void TCTL_ImageList::AddTile(const TBitmap& source, int x, int y)
{
    TBitmap tile(GetWidth(), GetHeight());
    tile.GetCanvas()->Draw(-x, -y, &source);
    TBitmap mask;
    mask.Assign(&tile);
    mask.GetCanvas()->GetBrush()->SetColor(tile.GetCanvas()->GetPixel(0, GetHeight() - 1));
    mask.MakeMonochrome();
    Add(&tile, &mask);
}
