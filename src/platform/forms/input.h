#pragma once

#include "platform/rtl/type_info.h"
#include "platform/rtl/win32.h"

namespace System {

enum TShiftStateItem : unsigned char { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateItem>;
enum TMouseButton : unsigned char { mbLeft, mbRight, mbMiddle };

/// The modifier keys that were held when the current message was sent.
FRAMEWORK_API TShiftState KeyboardShiftState();

enum TCursor : short {
    crDefault = 0,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crHourGlass = -11,
    crSQLWait = -17,
    crNo = -18,
    crAppStart = -19,
    crHelp = -20,
    crHandPoint = -21
};

inline constexpr TIdentifier kCursorIdentifiers[] = {
    {L"crDefault", crDefault},     {L"crArrow", crArrow},        {L"crCross", crCross}, {L"crIBeam", crIBeam},
    {L"crHourGlass", crHourGlass}, {L"crSQLWait", crSQLWait},    {L"crNo", crNo},       {L"crAppStart", crAppStart},
    {L"crHelp", crHelp},           {L"crHandPoint", crHandPoint}};

constexpr TTypeInfo DescribeType(TCursor)
{
    return {.Kind = tkInteger, .Name = L"TCursor", .Identifiers = kCursorIdentifiers};
}

/// The arrow for a value that has no name.
FRAMEWORK_API HCURSOR CursorHandle(TCursor cursor);

/// A virtual key and its modifiers; 0 is none. A design gives it as text.
enum TShortCut : unsigned short { scNone = 0, scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };

constexpr TTypeInfo DescribeType(TShortCut)
{
    return {.Kind = tkInteger, .Name = L"TShortCut"};
}

FRAMEWORK_API TShortCut ShortCut(WORD key, TShiftState shift);
/// Such as "Shift+Ctrl+S", the same in every language; empty for a key that has no name.
FRAMEWORK_API UnicodeString ShortCutToText(TShortCut shortCut);
/// scNone for a text that names no key.
FRAMEWORK_API TShortCut TextToShortCut(const UnicodeString& text);

/// Whether "&" marks this character, in either case, in the caption.
FRAMEWORK_API bool IsAccel(wchar_t character, const UnicodeString& caption);

} // namespace System
