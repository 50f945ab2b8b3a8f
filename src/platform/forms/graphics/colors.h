/*
 * Defines colours as plain integers that hold either a fixed RGB value or a reference to a system
 * colour. The sign tells the two apart, so a colour can be stored and compared without being
 * resolved. ColorToRGB() resolves it at drawing time, which is why a new palette affects colours
 * that were stored earlier. The name table and DescribeType() give the type information the names
 * of the constants.
 */
#pragma once

#include "platform/rtl/type_info.h"
#include "platform/rtl/win32.h"

#include <map>

namespace System {

/// The high byte of a colour whose low byte is the index of a system colour.
constexpr int kSystemColor = static_cast<int>(0xFF000000);

/// 0x00BBGGRR, or a system colour.
enum TColor : int {
    // Red is in the lowest byte, the reverse of the usual web notation: clMaroon, 0x000080, is red
    // 128, and clNavy, 0x800000, is blue 128.
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    // Positive, so it does not count as a system colour. Unless a palette replaces it,
    // ColorToRGB() masks it to 0xFFFFFF, which is white, so code that gives it a meaning of its
    // own must compare before converting.
    clNone = 0x1FFFFFFF,
    // From here on the low byte is a COLOR_ index and the value is negative as an int.
    // COLOR_BTNFACE is 15, so clBtnFace is 0xFF00000F.
    clWindow = kSystemColor | COLOR_WINDOW,
    clWindowFrame = kSystemColor | COLOR_WINDOWFRAME,
    clWindowText = kSystemColor | COLOR_WINDOWTEXT,
    clAppWorkSpace = kSystemColor | COLOR_APPWORKSPACE,
    clHighlight = kSystemColor | COLOR_HIGHLIGHT,
    clHighlightText = kSystemColor | COLOR_HIGHLIGHTTEXT,
    clBtnFace = kSystemColor | COLOR_BTNFACE,
    clBtnShadow = kSystemColor | COLOR_BTNSHADOW,
    clGrayText = kSystemColor | COLOR_GRAYTEXT,
    clBtnText = kSystemColor | COLOR_BTNTEXT,
    clBtnHighlight = kSystemColor | COLOR_BTNHIGHLIGHT,
    cl3DDkShadow = kSystemColor | COLOR_3DDKSHADOW,
    cl3DLight = kSystemColor | COLOR_3DLIGHT,
    clInfoText = kSystemColor | COLOR_INFOTEXT,
    clInfoBk = kSystemColor | COLOR_INFOBK,
    clHotLight = kSystemColor | COLOR_HOTLIGHT,
};

// Must be kept in step with the enum by hand: a constant that is missing here still compiles, but
// has no name in the type information.
inline constexpr TIdentifier kColorIdentifiers[] = {{L"clBlack", clBlack},
                                                    {L"clMaroon", clMaroon},
                                                    {L"clGreen", clGreen},
                                                    {L"clOlive", clOlive},
                                                    {L"clNavy", clNavy},
                                                    {L"clPurple", clPurple},
                                                    {L"clTeal", clTeal},
                                                    {L"clGray", clGray},
                                                    {L"clSilver", clSilver},
                                                    {L"clRed", clRed},
                                                    {L"clLime", clLime},
                                                    {L"clYellow", clYellow},
                                                    {L"clBlue", clBlue},
                                                    {L"clFuchsia", clFuchsia},
                                                    {L"clAqua", clAqua},
                                                    {L"clWhite", clWhite},
                                                    {L"clNone", clNone},
                                                    {L"clWindow", clWindow},
                                                    {L"clWindowFrame", clWindowFrame},
                                                    {L"clWindowText", clWindowText},
                                                    {L"clAppWorkSpace", clAppWorkSpace},
                                                    {L"clHighlight", clHighlight},
                                                    {L"clHighlightText", clHighlightText},
                                                    {L"clBtnFace", clBtnFace},
                                                    {L"clBtnShadow", clBtnShadow},
                                                    {L"clGrayText", clGrayText},
                                                    {L"clBtnText", clBtnText},
                                                    {L"clBtnHighlight", clBtnHighlight},
                                                    {L"cl3DDkShadow", cl3DDkShadow},
                                                    {L"cl3DLight", cl3DLight},
                                                    {L"clInfoText", clInfoText},
                                                    {L"clInfoBk", clInfoBk},
                                                    {L"clHotLight", clHotLight}};

// The parameter has no name because only its type counts: it selects this overload. The kind is
// integer since a colour may be a value that no enumerator has.
constexpr TTypeInfo DescribeType(TColor)
{
    return {.Kind = tkInteger, .Name = L"TColor", .Identifiers = kColorIdentifiers};
}

// RGB() keeps the low byte of each part, so parts belong in 0 to 255; 256 would become 0. The high
// byte stays clear, and the result is never taken for a system colour. RgbColor(0, 102, 184) is
// 0xB86600.
constexpr TColor RgbColor(int red, int green, int blue)
{
    return static_cast<TColor>(RGB(red, green, blue));
}

/// The one colour look-up: a system colour is the active palette's, else that of Windows. Others are unchanged.
FRAMEWORK_API COLORREF ColorToRGB(TColor color);

/// A style's replacements for system colours. The empty palette is the look of Windows.
using TStylePalette = std::map<TColor, TColor>;

// Builds a new map on each call and activates nothing; pass it to SetStylePalette(). It has an
// entry for each system colour in TColor, and one added there without an entry here would keep its
// Windows look.
FRAMEWORK_API TStylePalette DarkPalette();
FRAMEWORK_API bool IsCustomPaletteActive();
/// Changes what ColorToRGB() gives. Call RestyleForms() (form.h) afterwards to show it.
FRAMEWORK_API void SetStylePalette(const TStylePalette& palette);

} // namespace System
