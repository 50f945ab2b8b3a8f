#pragma once

#include "platform/forms/graphics/graphic.h"

#include <cstdint>
#include <span>
#include <vector>

namespace System {

enum TPixelFormat : unsigned char { pf24bit, pf32bit };
enum TAlphaFormat : unsigned char { afIgnored, afPremultiplied };

constexpr BYTE kOpaque = 255;
/// How faint the picture of something disabled is drawn.
constexpr BYTE kDisabledOpacity = 90;

/// A picture in memory that can be drawn on. Assign() takes any graphic.
class FRAMEWORK_API TBitmap : public TGraphic {
    DECLARE_CLASS(TBitmap, TGraphic)

    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap() override;
    void Assign(const TPersistent* source) override;

    int GetWidth() const override { return fWidth; }
    int GetHeight() const override { return fHeight; }
    /// Keeps the picture at the top left; new parts are white.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, fHeight); }
    void SetHeight(int height) { SetSize(fWidth, height); }

    /// A label for callers: in memory a pixel always has 32 bits, and a saved file has 24.
    TPixelFormat GetPixelFormat() const { return fPixelFormat; }
    void SetPixelFormat(TPixelFormat format) { fPixelFormat = format; }
    TAlphaFormat GetAlphaFormat() const { return fAlphaFormat; }
    void SetAlphaFormat(TAlphaFormat format) { fAlphaFormat = format; }
    /// Turns the bitmap into a mask: white where it had the canvas's brush colour, black elsewhere.
    void MakeMonochrome();

    TCanvas* GetCanvas();
    /// For functions that copy a bitmap. It stays this object's, is valid until the size changes, and is null when
    /// the bitmap is empty. Ask for the canvas anew afterwards.
    HBITMAP GetHandle() const;
    /// 0xAARRGGBB, row by row from the top.
    std::span<std::uint32_t> GetPixels() const;
    /// A copy of the pixels whose premultiplied alpha says what Draw() covers, whatever makes them transparent.
    std::vector<std::uint32_t> GetBlendedPixels() const;
    /// The same with the colours not multiplied by alpha, as files hold them.
    std::vector<std::uint32_t> GetStraightPixels() const;
    /// Replaces size and contents by premultiplied pixels; a picture that is opaque throughout has its alpha ignored.
    void SetPixels(int width, int height, std::span<const std::uint32_t> pixels);

    void Draw(HDC target, const TRect& rect) const override;
    void DrawPart(HDC target, const TRect& rect, const TRect& part, BYTE opacity = kOpaque) const;

    /// Takes every format that Windows decodes.
    void LoadFromStream(TStream* stream) override;
    void SaveToStream(TStream* stream) const override;
    /// From a bitmap resource. Raises EResNotFound.
    void LoadFromResourceName(HMODULE module, const UnicodeString& name);
    /// Copies a bitmap of Windows.
    void LoadFromHandle(HBITMAP bitmap);

private:
    class Surface;
    void CopyGraphic(const TGraphic& graphic);

    std::unique_ptr<Surface> fSurface;
    TCanvas fCanvas;
    int fWidth = 0;
    int fHeight = 0;
    TPixelFormat fPixelFormat = pf24bit;
    TAlphaFormat fAlphaFormat = afIgnored;
};

} // namespace System
