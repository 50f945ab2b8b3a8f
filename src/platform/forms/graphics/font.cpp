/*
 * Keeps a font as plain data and creates the Windows font from it on demand. The setters build a
 * full copy of the data with one field changed and hand it to SetData(), the one place that drops
 * the handle and raises OnChange.
 */
#include "platform/forms/graphics/font.h"

#include "platform/forms/graphics/geometry.h"
#include "platform/rtl/metaclass.h"

namespace System {
namespace {

constexpr int kPointsPerInch = 72;

// Negative, so that Windows takes it as character height without internal leading. At 96 pixels
// per inch 8 points give 10.67, rounded to -11; GetSize() turns that back into 8.25, rounded to 8.
int HeightOfPoints(int points)
{
    return -MulDiv(points, ScreenPixelsPerInch(), kPointsPerInch);
}

} // namespace

DEFINE_CLASS(TFont)
{
    PUBLISH_PROPERTY(Color);
    PUBLISH_LENGTH(Height);
    PUBLISH_PROPERTY(Name);
    PUBLISH_PROPERTY(Size);
    PUBLISH_PROPERTY(Style);
}

TFont::TFont() : fData{L"Tahoma", HeightOfPoints(8), {}, clWindowText} {}

void TFont::Assign(const TPersistent* source)
{
    if (const auto* font = dynamic_cast<const TFont*>(source))
        SetData(font->fData);
    else
        TPersistent::Assign(source);
}

void TFont::SetName(const UnicodeString& name)
{
    SetData({name, fData.height, fData.style, fData.color});
}

int TFont::GetSize() const
{
    return -MulDiv(fData.height, kPointsPerInch, ScreenPixelsPerInch());
}

void TFont::SetSize(int points)
{
    SetHeight(HeightOfPoints(points));
}

void TFont::SetHeight(int height)
{
    SetData({fData.name, height, fData.style, fData.color});
}

void TFont::SetStyle(TFontStyles style)
{
    SetData({fData.name, fData.height, style, fData.color});
}

void TFont::SetColor(TColor color)
{
    SetData({fData.name, fData.height, fData.style, color});
}

void TFont::SetData(const Data& data)
{
    // Setting an equal value keeps the handle and raises no event.
    if (data == fData)
        return;
    fData = data;
    // A window may use the old handle until the change event has given it the new one.
    const UniqueGdiObject<HFONT> old = std::move(fHandle);
    OnChange(this);
}

HFONT TFont::GetHandle() const
{
    if (!fHandle) {
        LOGFONTW font{};
        font.lfHeight = fData.height;
        font.lfWeight = fData.style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        font.lfItalic = fData.style.Contains(fsItalic);
        font.lfUnderline = fData.style.Contains(fsUnderline);
        font.lfStrikeOut = fData.style.Contains(fsStrikeOut);
        font.lfCharSet = DEFAULT_CHARSET;
        // Copies at most 31 characters; the zeroed structure supplies the terminator.
        fData.name.view().copy(font.lfFaceName, LF_FACESIZE - 1);
        fHandle.reset(CreateFontIndirectW(&font));
    }
    return fHandle.get();
}

} // namespace System
