/*
 * Checks bitmaps, image files, pictures and image lists by comparing single pixels. The tests
 * build tiny images with Fill or a canvas, send them through one operation and read the pixels
 * back row by row from the top left.
 */
#include "platform/forms/graphics/image_list.h"
#include "platform/forms/graphics/imaging.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Pixels are 0xAARRGGBB, so these four are opaque, while a pixel of 0 is fully transparent.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

void Fill(TBitmap& bitmap, int width, const std::vector<std::uint32_t>& pixels)
{
    // The height follows from the count: 4 pixels at width 2 make 2 rows. The width must not be 0
    // and should divide the count.
    bitmap.SetPixels(width, static_cast<int>(pixels.size()) / width, pixels);
}

TEST(Bitmap, IsDrawnOnResizedAndDrawnTransparently)
{
    TBitmap source(2, 1);
    source.GetCanvas()->GetBrush()->SetColor(clRed);
    // The right and bottom edges are excluded, so only the pixel at x = 1 turns red. Growing the
    // bitmap then adds a white row.
    source.GetCanvas()->FillRect({1, 0, 2, 1});
    source.SetSize(2, 2);
    EXPECT_THAT(source.GetBlendedPixels(), ElementsAre(kWhite, kRed, kWhite, kWhite));

    TBitmap target;
    Fill(target, 2, {kBlue, kBlue, kBlue, kBlue});
    // White now counts as see-through, so only the red pixel replaces a blue one.
    source.SetTransparent(true);
    target.GetCanvas()->Draw(0, 0, &source);
    EXPECT_THAT(target.GetBlendedPixels(), ElementsAre(kBlue, kRed, kBlue, kBlue));
    EXPECT_THROW(target.SetSize(100000, 100000), EInvalidGraphic);
    EXPECT_EQ(target.GetWidth(), 2);
}

TEST(Imaging, EncodesAndDecodesEveryFormat)
{
    using enum ImageFormat;
    TBitmap original;
    Fill(original, 2, {kRed, kGreen, kBlue, 0});
    for (const ImageFormat format : {Bmp, Png, Jpeg, Gif, Tiff}) {
        SCOPED_TRACE(static_cast<int>(format));
        TBitmap copy;
        EXPECT_EQ(DecodeImage(EncodeImage(original, format), copy), format);
        EXPECT_EQ(copy.GetWidth(), 2);
        // JPEG is lossy and GIF is limited to a palette, so for them only format and width are
        // compared. BMP returns the transparent pixel as white.
        if (format != Jpeg && format != Gif) {
            EXPECT_THAT(copy.GetBlendedPixels(), ElementsAre(kRed, kGreen, kBlue, format == Bmp ? kWhite : 0));
        }
    }
}

TEST(Picture, LoadsAnIconAndRefusesDamagedFiles)
{
    TIcon icon;
    // LoadIconW returns a shared icon that must not be destroyed, so the object gets a copy.
    icon.SetHandle(CopyIcon(LoadIconW(nullptr, IDI_WARNING)));
    TMemoryStream file;
    icon.SaveToStream(&file);
    file.SetPosition(0);
    TPicture picture;
    picture.LoadFromStream(&file);
    ASSERT_EQ(picture.GetGraphic()->ClassType(), TIcon::Class());

    TBitmap expected;
    TBitmap actual;
    expected.Assign(&icon);
    actual.Assign(&picture);
    EXPECT_EQ(actual.GetPixels().front(), 0u) << "the corner is transparent";
    // Index of a pixel three quarters down and a third across: for a 32 by 32 icon, 32 * 24 + 10 =
    // 778.
    const int middle = icon.GetWidth() * (icon.GetHeight() * 3 / 4) + icon.GetWidth() / 3;
    EXPECT_EQ(actual.GetPixels()[middle], expected.GetPixels()[middle]);

    // Cuts the same file shorter each time. A failed load must leave the earlier picture in place.
    for (const int size : {100, 10, 3, 0}) {
        file.SetSize(size);
        file.SetPosition(0);
        EXPECT_THROW(picture.LoadFromStream(&file), EInvalidGraphic) << size;
        EXPECT_EQ(picture.GetWidth(), icon.GetWidth());
    }
}

TEST(ImageList, CutsAStripAndAppliesItsMask)
{
    TBitmap strip;
    // With images of 2 by 1 the strip holds two: red and green, then red and blue.
    Fill(strip, 4, {kRed, kGreen, kRed, kBlue});
    TBitmap mask;
    mask.Assign(&strip);
    // The top left red becomes the background of the mask, so image 1 drawn on white shows white,
    // then blue.
    mask.GetCanvas()->GetBrush()->SetColor(mask.GetCanvas()->GetPixel(0, 0));
    mask.MakeMonochrome();
    TImageList list(2, 1);
    EXPECT_EQ(list.Add(&strip, &mask), 0);
    EXPECT_EQ(list.GetCount(), 2);

    TBitmap target(2, 1);
    list.Draw(target.GetCanvas(), 0, 0, 1);
    EXPECT_THAT(target.GetBlendedPixels(), ElementsAre(kWhite, kBlue));
    EXPECT_THROW(TImageList(8, 8).Add(&strip, nullptr), EInvalidOperation);
}

} // namespace
