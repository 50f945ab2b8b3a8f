#pragma once

#include "platform/forms/graphics/font.h"
#include "platform/forms/graphics/geometry.h"
#include "platform/rtl/exceptions.h"

#include <span>

namespace System {

class TGraphic;

PUBLISHED_ENUM(TBrushStyle, bsSolid, bsClear)
PUBLISHED_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)

/// What areas and the background of text are filled with. Starts solid white.
class FRAMEWORK_API TBrush : public TPersistent {
    DECLARE_CLASS(TBrush, TPersistent)

    void Assign(const TPersistent* source) override;
    TColor GetColor() const { return fColor; }
    /// Also makes the brush solid.
    void SetColor(TColor color);
    TBrushStyle GetStyle() const { return fStyle; }
    void SetStyle(TBrushStyle style) { fStyle = style; }
    /// A solid brush of the colour, valid until that changes.
    HBRUSH GetHandle() const;

private:
    TColor fColor = clWhite;
    TBrushStyle fStyle = bsSolid;
    mutable UniqueGdiObject<HBRUSH> fHandle;
    mutable COLORREF fHandleColor = 0;
};

/// Draws on a device context that it does not own, and leaves nothing selected in it. Without one it still measures
/// text, but drawing raises EInvalidOperation.
class FRAMEWORK_API TCanvas : public TObject {
public:
    explicit TCanvas(HDC handle = nullptr) : fHandle(handle) {}

    bool HandleAllocated() const { return fHandle != nullptr; }
    HDC GetHandle() const;
    void SetHandle(HDC handle) { fHandle = handle; }
    TFont* GetFont() { return &fFont; }
    void SetFont(const TFont* font) { fFont.Assign(font); }
    TBrush* GetBrush() { return &fBrush; }
    void SetBrush(const TBrush* brush) { fBrush.Assign(brush); }

    SIZE TextExtent(const UnicodeString& text) const;
    int TextWidth(const UnicodeString& text) const { return TextExtent(text).cx; }
    int TextHeight(const UnicodeString& text) const { return TextExtent(text).cy; }
    TEXTMETRICW GetFontMetrics() const;
    /// The size that DrawText() needs; `width` counts for DT_WORDBREAK.
    SIZE MeasureText(const UnicodeString& text, int width, UINT flags) const;

    void TextOut(int x, int y, const UnicodeString& text);
    /// Clipped to `rect`, which a solid brush fills.
    void TextRect(const TRect& rect, int x, int y, const UnicodeString& text);
    /// With the DT_ flags of Windows, over what is there.
    void DrawText(const UnicodeString& text, TRect rect, UINT flags);

    /// With the brush; a clear one fills nothing.
    void FillRect(const TRect& rect);
    /// In the colour of the brush, without an outline.
    void FillPolygon(std::span<const TPoint> corners);
    /// One pixel wide, inside `rect`.
    void Frame3D(const TRect& rect, TColor topLeft, TColor bottomRight);
    TColor GetPixel(int x, int y) const;
    /// A null or empty graphic draws nothing.
    void Draw(int x, int y, const TGraphic* graphic);
    void StretchDraw(const TRect& rect, const TGraphic* graphic);

private:
    class TextContext;

    HDC fHandle;
    TFont fFont;
    TBrush fBrush;
};

/// DT_LEFT, DT_RIGHT or DT_CENTER.
FRAMEWORK_API UINT AlignmentFlag(TAlignment alignment);

} // namespace System
