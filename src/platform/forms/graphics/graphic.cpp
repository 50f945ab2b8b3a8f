/*
 * Implements what pictures share, the icon format, and the holder that owns a picture of any
 * class. Icons are read and written as files by hand, while Windows creates and draws the handles.
 * A change in a graphic reaches the outside in two steps: the graphic raises its OnChange, which
 * TPicture binds to itself and passes on as its own. New content is completed before it replaces
 * the old, so a failed load leaves the old picture.
 */
#include "platform/forms/graphics/bitmap.h"
#include "platform/rtl/metaclass.h"

#include <cstring>

namespace System {
namespace {

// An icon file is a directory, its entries, and then the images.
struct IconDirectory {
    WORD reserved;
    WORD type;
    WORD count;
};

// Laid out exactly as in the file, 16 bytes without padding, and copied to and from it as raw
// memory. The fields must not be reordered or resized.
struct IconEntry {
    BYTE width; // 0 is 256
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD size;
    DWORD offset;
};

constexpr WORD kIconType = 1;
constexpr int kLargestIcon = 256;
constexpr DWORD kIconFormatVersion = 0x00030000;

[[noreturn]] void ThrowInvalidIcon()
{
    throw EInvalidGraphic(L"The icon is not valid");
}

// Copies instead of casting a pointer, since the data need not be aligned for the record. Throws
// if the record would reach past the end, which also stops a directory whose count exceeds its
// entries.
template <typename Record>
Record ReadRecord(std::span<const BYTE> data, std::size_t offset)
{
    Record record;
    if (data.size() < offset + sizeof record)
        ThrowInvalidIcon();
    std::memcpy(&record, data.data() + offset, sizeof record);
    return record;
}

bool IsIconFile(std::span<const BYTE> data)
{
    if (data.size() < sizeof(IconDirectory))
        return false;
    const auto directory = ReadRecord<IconDirectory>(data, 0);
    return directory.reserved == 0 && directory.type == kIconType;
}

/// The entry nearest in width, and among those the one with the most colours.
IconEntry BestEntry(std::span<const BYTE> data, int width)
{
    // The smaller pair wins; the bit count is negated so that more colours rank lower. For width
    // 32, a 16-pixel entry of 32 bits gives (16, -32), and 32-pixel ones of 8 and 32 bits give (0,
    // -8) and (0, -32), the last being best.
    const auto rank = [width](const IconEntry& entry) {
        return std::pair(std::abs((entry.width ? entry.width : kLargestIcon) - width), -entry.bitCount);
    };
    std::optional<IconEntry> best;
    for (int i = 0; i < ReadRecord<IconDirectory>(data, 0).count; ++i) {
        const auto entry = ReadRecord<IconEntry>(data, sizeof(IconDirectory) + i * sizeof(IconEntry));
        if (!best || rank(entry) < rank(*best))
            best = entry;
    }
    // The offset is checked before the subtraction, which is unsigned and would wrap round
    // otherwise. An icon without entries ends here too.
    if (!best || best->offset > data.size() || best->size > data.size() - best->offset ||
        best->size < sizeof(BITMAPINFOHEADER))
        ThrowInvalidIcon();
    return *best;
}

SIZE SizeOfIcon(HICON icon)
{
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        ThrowInvalidIcon();
    // GetIconInfo() creates both bitmaps for the caller, who has to delete them.
    const UniqueGdiObject<HBITMAP> mask(info.hbmMask);
    const UniqueGdiObject<HBITMAP> color(info.hbmColor);
    BITMAP bitmap{};
    GetObjectW(mask.get(), sizeof bitmap, &bitmap);
    // A black-and-white icon keeps its image below its mask.
    return {bitmap.bmWidth, color ? bitmap.bmHeight : bitmap.bmHeight / 2};
}

} // namespace

DEFINE_CLASS(TGraphic) {}

void TGraphic::LoadFromFile(const UnicodeString& fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&file);
}

void TGraphic::SaveToFile(const UnicodeString& fileName) const
{
    // Encoded first, so that a picture which cannot be saved does not destroy the file.
    TMemoryStream encoded;
    SaveToStream(&encoded);
    encoded.SaveToFile(fileName);
}

void TGraphic::SetTransparent(bool transparent)
{
    if (std::exchange(fTransparent, transparent) != transparent)
        Changed();
}

DEFINE_CLASS(TIcon) {}

void TIcon::Assign(const TPersistent* source)
{
    const auto* icon = dynamic_cast<const TIcon*>(source);
    // The cast gives null both for a null source, which empties the icon, and for another class,
    // which the base class deals with.
    if (source && !icon)
        return TGraphic::Assign(source);
    // Copied because each TIcon destroys its own handle.
    SetHandle(icon && icon->fHandle ? CopyIcon(icon->GetHandle()) : nullptr);
}

void TIcon::SetHandle(HICON handle)
{
    // Going on with the same handle would destroy it along with the old owner while it is still
    // held.
    if (handle == fHandle.get())
        return;
    // Measured before the exchange, so that an exception leaves the old icon in place.
    if (handle)
        fSize = SizeOfIcon(handle);
    // A window may show the old icon until the change event has given it the new one.
    const UniqueIcon old = std::exchange(fHandle, UniqueIcon(handle));
    Changed();
}

void TIcon::Draw(HDC target, const TRect& rect) const
{
    DrawIconEx(target, rect.left, rect.top, fHandle.get(), rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}

void TIcon::LoadFromStream(TStream* stream)
{
    std::vector<BYTE> data = stream->ReadToEnd();
    // The current width is the preferred one, so SetSize() before loading decides which image is
    // taken.
    const IconEntry entry = BestEntry(data, fSize.cx);
    const HICON icon = CreateIconFromResourceEx(data.data() + entry.offset, entry.size, TRUE, kIconFormatVersion,
                                                entry.width ? entry.width : kLargestIcon,
                                                entry.height ? entry.height : kLargestIcon, LR_DEFAULTCOLOR);
    if (!icon)
        ThrowInvalidIcon();
    SetHandle(icon);
}

void TIcon::SaveToStream(TStream* stream) const
{
    const int width = GetWidth();
    const int height = GetHeight();
    if (IsEmpty() || width > kLargestIcon || height > kLargestIcon)
        ThrowInvalidIcon();
    TBitmap bitmap;
    bitmap.Assign(this);
    const std::vector<std::uint32_t> pixels = bitmap.GetStraightPixels();

    // Both parts of the image run from the bottom row to the top.
    const int maskStride = (width + 31) / 32 * 4;
    // One bit per pixel, set where alpha is 0, in rows padded to 32 bits: 48 pixels take 79 / 32 *
    // 4 = 8 bytes. Pixel 10 of a row is bit 0x20 of byte 1.
    std::vector<BYTE> mask(maskStride * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[y * width + x] >> 24 == 0)
                mask[(height - 1 - y) * maskStride + x / 8] |= 0x80 >> x % 8;

    // The height counts the colour rows and the mask rows together, hence twice the icon's.
    const BITMAPINFOHEADER header{sizeof header, width, 2 * height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const IconDirectory directory{0, kIconType, 1};
    const auto size = static_cast<DWORD>(sizeof header + pixels.size() * 4 + mask.size());
    // A side of 256 becomes 0 in the cast, which is how the format writes it. The image follows
    // directly, at offset 6 + 16 = 22.
    const IconEntry entry{static_cast<BYTE>(width),       static_cast<BYTE>(height), 0, 0, 1, 32, size,
                          sizeof directory + sizeof entry};
    stream->WriteBuffer(&directory, sizeof directory);
    stream->WriteBuffer(&entry, sizeof entry);
    stream->WriteBuffer(&header, sizeof header);
    for (int y = height - 1; y >= 0; --y)
        stream->WriteBuffer(&pixels[y * width], width * 4);
    stream->WriteBuffer(mask.data(), static_cast<int>(mask.size()));
}

DEFINE_CLASS(TPicture) {}

void TPicture::Assign(const TPersistent* source)
{
    if (const auto* picture = dynamic_cast<const TPicture*>(source))
        SetGraphic(picture->GetGraphic());
    else if (const auto* graphic = dynamic_cast<const TGraphic*>(source); graphic || !source)
        SetGraphic(graphic);
    else
        TPersistent::Assign(source);
}

void TPicture::SetGraphic(const TGraphic* graphic)
{
    std::unique_ptr<TGraphic> copy;
    if (graphic) {
        // Creates an object of the graphic's own run-time class. The copy is complete before
        // Hold() frees the old graphic, so a picture can be given the graphic it already holds.
        copy.reset(static_cast<TGraphic*>(graphic->ClassType()->NewInstance().release()));
        copy->Assign(graphic);
    }
    Hold(std::move(copy));
}

void TPicture::Hold(std::unique_ptr<TGraphic> graphic)
{
    // Destroys the previous graphic, so pointers obtained from GetGraphic(), GetBitmap() or
    // GetIcon() end here.
    fGraphic = std::move(graphic);
    if (fGraphic)
        fGraphic->OnChange = Bind<&TPicture::GraphicChanged>(this);
    OnChange(this);
}

template <typename Graphic>
Graphic* TPicture::Require()
{
    // An empty picture fails the cast as well and gets a new graphic. Through Hold() a mere
    // request can therefore raise OnChange.
    if (!dynamic_cast<Graphic*>(fGraphic.get()))
        Hold(std::make_unique<Graphic>());
    return static_cast<Graphic*>(fGraphic.get());
}

TBitmap* TPicture::GetBitmap()
{
    return Require<TBitmap>();
}

TIcon* TPicture::GetIcon()
{
    return Require<TIcon>();
}

void TPicture::LoadFromFile(const UnicodeString& fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&file);
}

void TPicture::LoadFromStream(TStream* stream)
{
    const std::int64_t start = stream->GetPosition();
    std::array<BYTE, sizeof(IconDirectory)> head{};
    const int headSize = stream->Read(head.data(), static_cast<int>(head.size()));
    // Only a look ahead: the loader needs the header again, so the stream must be able to seek.
    // The start need not be 0.
    stream->SetPosition(start);

    std::unique_ptr<TGraphic> graphic;
    // Only the bytes really read are tested; fewer than six are no icon and go to the bitmap
    // loader.
    if (IsIconFile(std::span(head).first(headSize)))
        graphic = std::make_unique<TIcon>();
    else
        graphic = std::make_unique<TBitmap>();
    graphic->LoadFromStream(stream);
    Hold(std::move(graphic));
}

} // namespace System
