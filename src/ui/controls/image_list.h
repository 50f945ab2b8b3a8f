#pragma once

#include "platform/forms/graphics/image_list.h"
#include "platform/rtl/string_list.h"

namespace VclStyles {
class CStyleInfo;
}

/// An image list that fills itself from a picture, which it cuts into tiles. With a resource name it follows the master
/// style: under a dark one the images are those of the name with "_DARK". The loaders return the number of images.
class BTL_API TCTL_ImageList : public TImageList {
    DECLARE_CLASS(TCTL_ImageList, TImageList)

    /// The resource name that stands for all of the library's icons, each at the index of its value.
    static constexpr wchar_t kLibraryIcons[] = L"*BTL_Icons*";

    explicit TCTL_ImageList(TComponent* owner);
    TCTL_ImageList(TComponent* owner, const UnicodeString& resourceName);
    TCTL_ImageList(int width, int height);
    ~TCTL_ImageList() override;

    UnicodeString getResourceName() const { return fResourceName; }
    /// Removing the name leaves its light images in the list.
    void setResourceName(const UnicodeString& value);

    int LoadImagesFromResourceName(const UnicodeString& name);
    int LoadImagesFromResourceName(HMODULE instance, const UnicodeString& name);
    int LoadImagesFromFile(const UnicodeString& fileName);
    void AddImageFromFile(const UnicodeString& fileName);
    /// In the order of the files' names. `names`, which may be null, receives their paths.
    int LoadImagesFromDirectory(const UnicodeString& folder, const UnicodeString& mask = L"*.bmp",
                                TStrings* names = nullptr);
    int DoLoadBtlIcons();
    /// A side that is no multiple of the images' gives one tile. A tile's bottom-left colour is transparent.
    int AssignImages(const TPicture* picture);

    void DoStyleChanged(const VclStyles::CStyleInfo& info);
    void DoLoadImages();

protected:
    void Loaded() override;

private:
    void FollowStyleChanges();
    void RemoveResourceName();
    void AddTile(const TBitmap& source, int x, int y);

    const VclStyles::CStyleInfo* fStyle = nullptr;
    UnicodeString fResourceName;
    UnicodeString fLoadedName;
};
