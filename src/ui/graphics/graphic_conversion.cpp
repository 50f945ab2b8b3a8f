/*
 * Converts between picture classes, by plain assignment where pixels can be taken over and by
 * drawing where a metafile or an icon is involved. ConvertGraphic2Graphic picks the way from the
 * run-time classes, and ConvertDrawnGraphic passes the work on to the function for the target's
 * class. Bitmaps are the usual intermediate: JPEG images and icons are made from one. The sources
 * are left unchanged and the caller keeps both objects.
 */
#include "ui/graphics/graphic_conversion.h"

namespace BTL {
namespace {

/// Metafiles and icons have no pixels that another class could take over.
bool NeedsDrawing(const TGraphic* graphic)
{
    return dynamic_cast<const TMetafile*>(graphic) || dynamic_cast<const TIcon*>(graphic);
}

// Draws into a bitmap of its own, so the target keeps its old picture if the drawing throws.
void DrawOnWhite(const TGraphic* source, TBitmap* target)
{
    TBitmap drawn(source->GetWidth(), source->GetHeight());
    drawn.GetCanvas()->Draw(0, 0, source);
    target->Assign(&drawn);
}

// JPEG is tested before the general class of encoded images, so that it gets the white background
// while the others are assigned directly. No branch leads back to ConvertGraphic2Graphic, so the
// functions cannot call each other without end.
void ConvertDrawnGraphic(TGraphic* source, TGraphic* target)
{
    if (auto* bitmap = dynamic_cast<TBitmap*>(target))
        ConvertGraphic2Bitmap(source, bitmap);
    else if (auto* jpeg = dynamic_cast<TJPEGImage*>(target))
        ConvertGraphic2Jpeg(source, jpeg);
    else if (auto* metafile = dynamic_cast<TMetafile*>(target))
        ConvertGraphic2Metafile(source, metafile);
    else if (auto* icon = dynamic_cast<TIcon*>(target))
        ConvertGraphic2Icon(source, icon);
    else if (dynamic_cast<TEncodedImage*>(target))
        target->Assign(source);
}

/// Null for an empty bitmap. Changes the bitmap's pixels.
HICON MakeIcon(TBitmap& color)
{
    if (color.IsEmpty())
        return nullptr;
    TBitmap mask;
    mask.Assign(&color);
    mask.MakeMonochrome();

    // Windows prefers the alpha channel to the mask, and drawing has left that channel undefined.
    constexpr std::uint32_t kAlphaBits = 0xFF000000;
    // The monochrome copy decides what is transparent. A white pixel is set in the mask and
    // becomes 0, which is fully transparent; a red 0x00FF0000 that is clear in the mask becomes
    // the opaque 0xFFFF0000.
    const std::span<std::uint32_t> pixels = color.GetPixels();
    std::ranges::transform(pixels, mask.GetPixels(), pixels.begin(),
                           [](std::uint32_t pixel, std::uint32_t masked) { return masked ? 0 : pixel | kAlphaBits; });

    ICONINFO info{TRUE, 0, static_cast<DWORD>(color.GetHeight() - 1), mask.GetHandle(), color.GetHandle()};
    // Windows copies both bitmaps into the icon, so they may be destroyed on return. The new
    // handle belongs to the caller.
    const HICON icon = CreateIconIndirect(&info);
    if (!icon)
        throw EInvalidGraphic(L"The icon cannot be created");
    return icon;
}

} // namespace

void ConvertGraphic2Graphic(TGraphic* source, TGraphic* target)
{
    // Metafiles branch off first because a metafile target can take the records as they are,
    // without being drawn again.
    if (auto* metafile = dynamic_cast<TMetafile*>(source))
        ConvertMetafile2Graphic(metafile, target);
    else if (NeedsDrawing(source) || NeedsDrawing(target))
        ConvertDrawnGraphic(source, target);
    else
        target->Assign(source);
}

void ConvertGraphic2Bitmap(TGraphic* source, TBitmap* target)
{
    if (NeedsDrawing(source))
        DrawOnWhite(source, target);
    else
        target->Assign(source);
}

void ConvertGraphic2Jpeg(TGraphic* source, TJPEGImage* target)
{
    if (!NeedsDrawing(source))
        return target->Assign(source);
    TBitmap bitmap;
    DrawOnWhite(source, &bitmap);
    target->Assign(&bitmap);
}

void ConvertGraphic2Metafile(TGraphic* source, TMetafile* target)
{
    // Not every system records the drawing of an icon, but all record that of a bitmap.
    TBitmap iconPixels;
    // `iconPixels` is declared outside this block because `source` points to it until the drawing
    // is done. An empty icon has no pixels to take and goes on as it is.
    if (dynamic_cast<TIcon*>(source) && !source->IsEmpty()) {
        iconPixels.Assign(source);
        source = &iconPixels;
    }
    target->SetSize(source->GetWidth(), source->GetHeight());
    // The canvas is a temporary on purpose: the recording reaches the metafile when the canvas is
    // destroyed, at the end of this statement.
    TMetafileCanvas(target).Draw(0, 0, source);
}

void ConvertGraphic2Icon(TGraphic* source, TIcon* target)
{
    if (dynamic_cast<TIcon*>(source))
        return target->Assign(source);
    TBitmap original;
    ConvertGraphic2Bitmap(source, &original);
    // The target's size must be read before its handle is replaced. A 100 x 50 source for a 32 x
    // 32 icon is stretched to 32 x 32 without keeping its proportions.
    TBitmap scaled(target->GetWidth(), target->GetHeight());
    scaled.GetCanvas()->StretchDraw(Bounds(0, 0, scaled.GetWidth(), scaled.GetHeight()), &original);
    target->SetHandle(MakeIcon(scaled));
}

void ConvertMetafile2Graphic(TMetafile* source, TGraphic* target)
{
    if (dynamic_cast<TMetafile*>(target))
        target->Assign(source);
    else
        ConvertDrawnGraphic(source, target);
}

void ConvertMetafile2Bitmap(TMetafile* source, TBitmap* target)
{
    DrawOnWhite(source, target);
}

void ConvertMetafile2Jpeg(TMetafile* source, TJPEGImage* target)
{
    ConvertGraphic2Jpeg(source, target);
}

// An icon target is served too: ConvertGraphic2Icon then assigns the source unscaled.
void ConvertIcon2Graphic(TIcon* source, TGraphic* target)
{
    ConvertDrawnGraphic(source, target);
}

void ConvertIcon2Bitmap(TIcon* source, TBitmap* target)
{
    DrawOnWhite(source, target);
}

void ConvertIcon2Jpeg(TIcon* source, TJPEGImage* target)
{
    ConvertGraphic2Jpeg(source, target);
}

} // namespace BTL
