/*
 * Resolves colours for drawing through one process-wide palette, which SetStylePalette() replaces
 * whole and ColorToRGB() consults on every call.
 */
#include "platform/forms/graphics/colors.h"

namespace System {
namespace {

TStylePalette gPalette;

} // namespace

COLORREF ColorToRGB(TColor color)
{
    // Looked up once only: a replacement that is itself a system colour goes to Windows, not back
    // to the palette.
    if (const auto replacement = gPalette.find(color); replacement != gPalette.end())
        color = replacement->second;
    // The high byte 0xFF makes system colours negative: clWindow, 0xFF000005, asks for index 5.
    return color < 0 ? GetSysColor(color & 0xFF) : static_cast<COLORREF>(color) & 0xFFFFFF;
}

TStylePalette DarkPalette()
{
    const auto gray = [](int level) { return RgbColor(level, level, level); };
    return {{clWindow, gray(30)},       {clWindowFrame, gray(110)},
            {clWindowText, gray(240)},  {clAppWorkSpace, gray(24)},
            {clBtnFace, gray(48)},      {clBtnText, gray(240)},
            {clBtnShadow, gray(20)},    {clBtnHighlight, gray(90)},
            {cl3DDkShadow, gray(0)},    {cl3DLight, gray(66)},
            {clGrayText, gray(150)},    {clInfoBk, gray(60)},
            {clInfoText, gray(240)},    {clHighlight, RgbColor(0, 102, 184)},
            {clHighlightText, clWhite}, {clHotLight, RgbColor(96, 176, 255)}};
}

bool IsCustomPaletteActive()
{
    return !gPalette.empty();
}

void SetStylePalette(const TStylePalette& palette)
{
    gPalette = palette;
}

} // namespace System
