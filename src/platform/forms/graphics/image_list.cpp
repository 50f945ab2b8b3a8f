/*
 * Cuts bitmaps into tiles of one size, keeps each tile as a bitmap the list owns, and draws tiles
 * by index. Add, Clear and a real change in SetSize end in Changed, which raises OnChange while no
 * update is open.
 */
#include "platform/forms/graphics/image_list.h"

namespace System {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

bool IsMasked(const TBitmap* mask, int x, int y)
{
    // Positions beyond a smaller mask count as unmasked, and the top byte is ignored, so
    // 0x00FFFFFF and 0xFFFFFFFF are both white.
    return mask && x < mask->GetWidth() && y < mask->GetHeight() &&
           (mask->GetPixels()[y * mask->GetWidth() + x] & kWhite) == kWhite;
}

} // namespace

DEFINE_CLASS(TImageList)
{
    PUBLISH_PROPERTY(Width);
    PUBLISH_PROPERTY(Height);
    PUBLISH_PROPERTY(DrawingStyle);
    PUBLISH_EVENT(OnChange);
}

void TImageList::SetSize(int width, int height)
{
    if (width == fWidth && height == fHeight)
        return;
    fWidth = width;
    fHeight = height;
    Clear();
}

int TImageList::Add(const TBitmap* image, const TBitmap* mask)
{
    if (fWidth <= 0 || fHeight <= 0 || image->GetWidth() < fWidth || image->GetHeight() < fHeight)
        throw EInvalidOperation(L"The image is smaller than those of the image list");

    const int first = GetCount();
    const std::vector<std::uint32_t> source = image->GetBlendedPixels();
    // With fWidth 16, an image 50 wide gives tiles at 0, 16 and 32; the last 2 columns are
    // dropped, as are rows below fHeight.
    for (int left = 0; left + fWidth <= image->GetWidth(); left += fWidth) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < fHeight; ++y)
            for (int x = left; x < left + fWidth; ++x)
                pixels.push_back(IsMasked(mask, x, y) ? 0 : source[y * image->GetWidth() + x]);
        fImages.emplace_back(std::make_unique<TBitmap>())->SetPixels(fWidth, fHeight, pixels);
    }
    Changed();
    return first;
}

void TImageList::Clear()
{
    fImages.clear();
    Changed();
}

const TBitmap* TImageList::GetImage(int index) const
{
    return index >= 0 && index < GetCount() ? fImages[index].get() : nullptr;
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const
{
    if (const TBitmap* image = GetImage(index))
        image->DrawPart(canvas->GetHandle(), Bounds(x, y, fWidth, fHeight), {0, 0, fWidth, fHeight},
                        enabled ? kOpaque : kDisabledOpacity);
}

void TImageList::EndUpdate()
{
    --fUpdateCount;
    // In nested updates the inner call raises nothing; the outermost one raises OnChange even if
    // nothing was altered.
    Changed();
}

void TImageList::Changed()
{
    if (fUpdateCount == 0)
        OnChange(this);
}

} // namespace System
