#include "platform/forms/graphics/bitmap.h"

#include "platform/forms/graphics/device_context.h"
#include "platform/forms/graphics/imaging.h"
#include "platform/rtl/metaclass.h"

namespace System {
namespace {

constexpr std::uint32_t kColorBits = 0x00FFFFFF;
constexpr std::uint32_t kAlphaBits = 0xFF000000;
constexpr std::int64_t kMostPixels = INT32_MAX / 4;

BITMAPINFO TopDownFormat(int width, int height)
{
    return {{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
}

/// Applies `convert` to each of the three colour channels.
template <typename Convert>
std::uint32_t MapChannels(std::uint32_t pixel, Convert convert)
{
    std::uint32_t result = pixel & kAlphaBits;
    for (const int shift : {0, 8, 16})
        result |= std::min<std::uint32_t>(convert(pixel >> shift & 0xFF), 0xFF) << shift;
    return result;
}

} // namespace

/// The pixels, and a device context that is made when it is first needed and outlasts changes of size.
class TBitmap::Surface {
public:
    ~Surface() { Deselect(); }

    /// Replaces the pixels by white ones.
    void Allocate(int width, int height)
    {
        const std::int64_t count = std::int64_t{width} * height;
        UniqueGdiObject<HBITMAP> section;
        void* bits = nullptr;
        if (count > 0) {
            const BITMAPINFO format = TopDownFormat(width, height);
            if (count <= kMostPixels)
                section.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
            if (!section)
                throw EInvalidGraphic(L"The bitmap is too large");
        }
        Deselect();
        fSection = std::move(section);
        fPixels = {static_cast<std::uint32_t*>(bits), static_cast<std::size_t>(count)};
        std::ranges::fill(fPixels, kAlphaBits | kColorBits);
        if (fContext)
            Context();
    }

    HDC Context()
    {
        if (!fContext)
            fContext = MakeMemoryContext();
        if (fSection && !fReplaced)
            fReplaced = SelectObject(fContext.get(), fSection.get());
        return fContext.get();
    }

    HBITMAP Handle()
    {
        Deselect();
        return fSection.get();
    }

    std::span<std::uint32_t> Pixels()
    {
        GdiFlush();
        return fPixels;
    }

private:
    void Deselect()
    {
        if (fReplaced)
            SelectObject(fContext.get(), std::exchange(fReplaced, nullptr));
    }

    UniqueContext fContext;
    UniqueGdiObject<HBITMAP> fSection;
    HGDIOBJ fReplaced = nullptr;
    std::span<std::uint32_t> fPixels;
};

DEFINE_CLASS(TBitmap) {}

TBitmap::TBitmap() : fSurface(std::make_unique<Surface>()) {}

TBitmap::TBitmap(int width, int height) : TBitmap()
{
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TPersistent* source)
{
    if (const auto* picture = dynamic_cast<const TPicture*>(source))
        source = picture->GetGraphic();
    if (source == this)
        return;

    if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) {
        fSurface->Allocate(bitmap->fWidth, bitmap->fHeight);
        fWidth = bitmap->fWidth;
        fHeight = bitmap->fHeight;
        std::ranges::copy(bitmap->GetPixels(), GetPixels().begin());
        fPixelFormat = bitmap->fPixelFormat;
        fAlphaFormat = bitmap->fAlphaFormat;
        SetTransparent(bitmap->GetTransparent());
        Changed();
    } else if (const auto* graphic = dynamic_cast<const TGraphic*>(source); graphic && !graphic->IsEmpty()) {
        CopyGraphic(*graphic);
    } else if (graphic || !source) {
        SetPixels(0, 0, {});
    } else {
        TGraphic::Assign(source);
    }
}

// Drawn once on black and once on white: the difference is how much of the background shows through.
void TBitmap::CopyGraphic(const TGraphic& graphic)
{
    TBitmap onWhite(graphic.GetWidth(), graphic.GetHeight());
    TBitmap onBlack(graphic.GetWidth(), graphic.GetHeight());
    std::ranges::fill(onBlack.GetPixels(), 0);
    onWhite.GetCanvas()->Draw(0, 0, &graphic);
    onBlack.GetCanvas()->Draw(0, 0, &graphic);

    const std::span<std::uint32_t> pixels = onBlack.GetPixels();
    std::ranges::transform(pixels, onWhite.GetPixels(), pixels.begin(), [](std::uint32_t black, std::uint32_t white) {
        const int background = static_cast<int>(white & 0xFF) - static_cast<int>(black & 0xFF);
        return static_cast<std::uint32_t>(0xFF - std::max(background, 0)) << 24 | (black & kColorBits);
    });
    SetPixels(onBlack.fWidth, onBlack.fHeight, pixels);
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == fWidth && height == fHeight)
        return;

    const std::vector<std::uint32_t> old(GetPixels().begin(), GetPixels().end());
    fSurface->Allocate(width, height);
    const std::span<std::uint32_t> pixels = GetPixels();
    for (int y = 0; y < std::min(height, fHeight); ++y)
        std::copy_n(old.begin() + y * fWidth, std::min(width, fWidth), pixels.begin() + y * width);
    fWidth = width;
    fHeight = height;
    Changed();
}

void TBitmap::MakeMonochrome()
{
    const COLORREF color = ColorToRGB(fCanvas.GetBrush()->GetColor());
    const std::uint32_t background = RGB(GetBValue(color), GetGValue(color), GetRValue(color));
    for (std::uint32_t& pixel : GetPixels())
        pixel = (pixel & kColorBits) == background ? kColorBits : 0;
    fAlphaFormat = afIgnored;
    Changed();
}

TCanvas* TBitmap::GetCanvas()
{
    fCanvas.SetHandle(fSurface->Context());
    return &fCanvas;
}

HBITMAP TBitmap::GetHandle() const
{
    return fSurface->Handle();
}

std::span<std::uint32_t> TBitmap::GetPixels() const
{
    return fSurface->Pixels();
}

std::vector<std::uint32_t> TBitmap::GetBlendedPixels() const
{
    std::vector<std::uint32_t> pixels(GetPixels().begin(), GetPixels().end());
    if (fAlphaFormat == afPremultiplied || pixels.empty())
        return pixels;
    const std::uint32_t key = pixels[pixels.size() - fWidth] & kColorBits;
    for (std::uint32_t& pixel : pixels)
        pixel = GetTransparent() && (pixel & kColorBits) == key ? 0 : pixel | kAlphaBits;
    return pixels;
}

std::vector<std::uint32_t> TBitmap::GetStraightPixels() const
{
    std::vector<std::uint32_t> pixels = GetBlendedPixels();
    for (std::uint32_t& pixel : pixels)
        if (const std::uint32_t alpha = pixel >> 24; alpha != 0 && alpha != 0xFF)
            pixel = MapChannels(pixel, [alpha](std::uint32_t value) { return (value * 0xFF + alpha / 2) / alpha; });
    return pixels;
}

void TBitmap::SetPixels(int width, int height, std::span<const std::uint32_t> pixels)
{
    if (width < 0 || height < 0 || std::int64_t{width} * height != std::ssize(pixels))
        throw EArgumentException(L"The pixels do not fit the bitmap's size");
    fSurface->Allocate(width, height);
    fWidth = width;
    fHeight = height;
    std::ranges::copy(pixels, GetPixels().begin());
    const bool opaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >= kAlphaBits; });
    fPixelFormat = opaque ? pf24bit : pf32bit;
    fAlphaFormat = opaque ? afIgnored : afPremultiplied;
    Changed();
}

void TBitmap::Draw(HDC target, const TRect& rect) const
{
    DrawPart(target, rect, {0, 0, fWidth, fHeight});
}

void TBitmap::DrawPart(HDC target, const TRect& rect, const TRect& part, BYTE opacity) const
{
    if (IsEmpty())
        return;
    if (GetTransparent() && fAlphaFormat == afIgnored) {
        TBitmap keyed;
        keyed.SetPixels(fWidth, fHeight, GetBlendedPixels());
        keyed.DrawPart(target, rect, part, opacity);
    } else if (fAlphaFormat == afPremultiplied || opacity != kOpaque) {
        const BYTE alphaFormat = fAlphaFormat == afPremultiplied ? AC_SRC_ALPHA : 0;
        AlphaBlend(target, rect.left, rect.top, rect.Width(), rect.Height(), fSurface->Context(), part.left, part.top,
                   part.Width(), part.Height(), {AC_SRC_OVER, 0, opacity, alphaFormat});
    } else {
        const SavedContext saved(target);
        SetStretchBltMode(target, rect.Width() < part.Width() ? HALFTONE : COLORONCOLOR);
        StretchBlt(target, rect.left, rect.top, rect.Width(), rect.Height(), fSurface->Context(), part.left, part.top,
                   part.Width(), part.Height(), SRCCOPY);
    }
}

void TBitmap::LoadFromStream(TStream* stream)
{
    DecodeImage(stream->ReadToEnd(), *this);
}

void TBitmap::SaveToStream(TStream* stream) const
{
    const std::vector<BYTE> bytes = EncodeImage(*this, ImageFormat::Bmp);
    stream->WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
}

void TBitmap::LoadFromResourceName(HMODULE module, const UnicodeString& name)
{
    const UniqueGdiObject<HBITMAP> bitmap(
        static_cast<HBITMAP>(LoadImageW(module, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap)
        throw EResNotFound(L"Resource " + name + L" not found");
    LoadFromHandle(bitmap.get());
}

void TBitmap::LoadFromHandle(HBITMAP bitmap)
{
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof info, &info))
        throw EInvalidGraphic(L"The bitmap is not valid");
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(info.bmWidth) * info.bmHeight);
    BITMAPINFO format = TopDownFormat(info.bmWidth, info.bmHeight);
    if (!GetDIBits(MakeMemoryContext().get(), bitmap, 0, info.bmHeight, pixels.data(), &format, DIB_RGB_COLORS))
        throw EInvalidGraphic(L"The bitmap is not valid");

    // Where the fourth byte is 0 throughout, it is padding.
    const bool hasAlpha = std::ranges::any_of(pixels, [](std::uint32_t pixel) { return pixel > kColorBits; });
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        pixel = hasAlpha ? MapChannels(pixel, [alpha](std::uint32_t value) { return value * alpha / 0xFF; })
                         : pixel | kAlphaBits;
    }
    SetPixels(info.bmWidth, info.bmHeight, pixels);
}

} // namespace System
