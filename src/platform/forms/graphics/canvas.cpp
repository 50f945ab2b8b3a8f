#include "platform/forms/graphics/canvas.h"

#include "platform/forms/graphics/device_context.h"
#include "platform/forms/graphics/graphic.h"
#include "platform/rtl/metaclass.h"

namespace System {
namespace {

void Fill(HDC target, const TRect& rect, TColor color)
{
    const COLORREF previous = SetDCBrushColor(target, ColorToRGB(color));
    ::FillRect(target, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(target, previous);
}

} // namespace

DEFINE_CLASS(TBrush)
{
    PUBLISH_PROPERTY(Color);
    PUBLISH_PROPERTY(Style);
}

void TBrush::Assign(const TPersistent* source)
{
    const auto* brush = dynamic_cast<const TBrush*>(source);
    if (!brush)
        return TPersistent::Assign(source);
    fColor = brush->fColor;
    fStyle = brush->fStyle;
}

void TBrush::SetColor(TColor color)
{
    fColor = color;
    fStyle = bsSolid;
}

HBRUSH TBrush::GetHandle() const
{
    const COLORREF color = ColorToRGB(fColor);
    if (!fHandle || color != fHandleColor) {
        fHandle.reset(CreateSolidBrush(color));
        fHandleColor = color;
    }
    return fHandle.get();
}

/// The canvas's device context, or one like the screen's, set up with the canvas's font and colours.
class TCanvas::TextContext {
public:
    TextContext(const TCanvas& canvas, HDC context)
        : fSubstitute(context ? UniqueContext() : MakeMemoryContext()), fContext(context ? context : fSubstitute.get()),
          fSaved(fContext)
    {
        SelectObject(fContext, canvas.fFont.GetHandle());
        SetTextColor(fContext, ColorToRGB(canvas.fFont.GetColor()));
        SetBkColor(fContext, ColorToRGB(canvas.fBrush.GetColor()));
        SetBkMode(fContext, canvas.fBrush.GetStyle() == bsSolid ? OPAQUE : TRANSPARENT);
    }
    operator HDC() const { return fContext; }

private:
    UniqueContext fSubstitute;
    HDC fContext;
    SavedContext fSaved;
};

HDC TCanvas::GetHandle() const
{
    if (!fHandle)
        throw EInvalidOperation(L"The canvas has nothing to draw on");
    return fHandle;
}

SIZE TCanvas::TextExtent(const UnicodeString& text) const
{
    SIZE size{};
    GetTextExtentPoint32W(TextContext(*this, fHandle), text.c_str(), text.Length(), &size);
    return size;
}

TEXTMETRICW TCanvas::GetFontMetrics() const
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(TextContext(*this, fHandle), &metrics);
    return metrics;
}

SIZE TCanvas::MeasureText(const UnicodeString& text, int width, UINT flags) const
{
    if (text.IsEmpty())
        return {0, GetFontMetrics().tmHeight};
    TRect rect(0, 0, width, 0);
    DrawTextW(TextContext(*this, fHandle), text.c_str(), text.Length(), &rect, flags | DT_CALCRECT);
    return {rect.Width(), rect.Height()};
}

void TCanvas::TextOut(int x, int y, const UnicodeString& text)
{
    TextOutW(TextContext(*this, GetHandle()), x, y, text.c_str(), text.Length());
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const UnicodeString& text)
{
    const UINT options = ETO_CLIPPED | (fBrush.GetStyle() == bsSolid ? ETO_OPAQUE : 0);
    ExtTextOutW(TextContext(*this, GetHandle()), x, y, options, &rect, text.c_str(), text.Length(), nullptr);
}

void TCanvas::DrawText(const UnicodeString& text, TRect rect, UINT flags)
{
    const TextContext context(*this, GetHandle());
    SetBkMode(context, TRANSPARENT);
    DrawTextW(context, text.c_str(), text.Length(), &rect, flags);
}

void TCanvas::FillRect(const TRect& rect)
{
    if (fBrush.GetStyle() == bsSolid)
        Fill(GetHandle(), rect, fBrush.GetColor());
}

void TCanvas::FillPolygon(std::span<const TPoint> corners)
{
    const HDC target = GetHandle();
    const SavedContext saved(target);
    SelectObject(target, GetStockObject(NULL_PEN));
    SelectObject(target, fBrush.GetHandle());
    Polygon(target, corners.data(), static_cast<int>(corners.size()));
}

void TCanvas::Frame3D(const TRect& rect, TColor topLeft, TColor bottomRight)
{
    const HDC target = GetHandle();
    Fill(target, Bounds(rect.left, rect.top, rect.Width(), 1), topLeft);
    Fill(target, Bounds(rect.left, rect.top, 1, rect.Height()), topLeft);
    Fill(target, Bounds(rect.left, rect.bottom - 1, rect.Width(), 1), bottomRight);
    Fill(target, Bounds(rect.right - 1, rect.top, 1, rect.Height()), bottomRight);
}

TColor TCanvas::GetPixel(int x, int y) const
{
    const COLORREF color = ::GetPixel(GetHandle(), x, y);
    return color == CLR_INVALID ? clNone : static_cast<TColor>(color);
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic)
{
    if (graphic)
        StretchDraw(Bounds(x, y, graphic->GetWidth(), graphic->GetHeight()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic)
{
    if (graphic && !graphic->IsEmpty())
        graphic->Draw(GetHandle(), rect);
}

UINT AlignmentFlag(TAlignment alignment)
{
    return alignment == taCenter ? DT_CENTER : alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
}

} // namespace System
