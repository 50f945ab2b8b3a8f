/*
 * Translates shortcuts to and from text, reads the modifier keys, and maps cursors and caption
 * marks. A shortcut is one number, with the virtual key in the low byte and modifier flags above
 * it. kModifiers serves both directions of the translation, and its order fixes that of the
 * prefixes in the text.
 */
#include "platform/forms/input.h"

#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"

namespace System {
namespace {

struct Modifier {
    TShiftStateItem item;
    int key;
    TShortCut flag;
    std::wstring_view prefix;
};

constexpr Modifier kModifiers[] = {
    {ssShift, VK_SHIFT, scShift, L"Shift+"}, {ssCtrl, VK_CONTROL, scCtrl, L"Ctrl+"}, {ssAlt, VK_MENU, scAlt, L"Alt+"}};

constexpr TIdentifier kKeyNames[] = {
    {L"BkSp", VK_BACK},  {L"Tab", VK_TAB},     {L"Enter", VK_RETURN}, {L"Esc", VK_ESCAPE}, {L"Space", VK_SPACE},
    {L"PgUp", VK_PRIOR}, {L"PgDn", VK_NEXT},   {L"End", VK_END},      {L"Home", VK_HOME},  {L"Left", VK_LEFT},
    {L"Up", VK_UP},      {L"Right", VK_RIGHT}, {L"Down", VK_DOWN},    {L"Ins", VK_INSERT}, {L"Del", VK_DELETE}};

constexpr WORD kKeyBits = 0xFF;

UnicodeString KeyName(int key)
{
    // The virtual key codes of digits and capital letters equal their character codes.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return static_cast<wchar_t>(key);
    if (key >= VK_F1 && key <= VK_F24)
        return L"F" + IntToStr(key - VK_F1 + 1);
    const auto named = std::ranges::find(kKeyNames, key, &TIdentifier::Value);
    return named == std::end(kKeyNames) ? L"" : named->Name;
}

const wchar_t* CursorResource(TCursor cursor)
{
    switch (cursor) {
    case crCross: return IDC_CROSS;
    case crIBeam: return IDC_IBEAM;
    case crHourGlass:
    case crSQLWait: return IDC_WAIT;
    case crNo: return IDC_NO;
    case crAppStart: return IDC_APPSTARTING;
    case crHelp: return IDC_HELP;
    case crHandPoint: return IDC_HAND;
    default: return IDC_ARROW;
    }
}

} // namespace

TShiftState KeyboardShiftState()
{
    TShiftState shift;
    // The top bit of the result is set while a key is down, which makes the SHORT negative.
    for (const Modifier& modifier : kModifiers)
        if (GetKeyState(modifier.key) < 0)
            shift.Include(modifier.item);
    return shift;
}

HCURSOR CursorHandle(TCursor cursor)
{
    return LoadCursorW(nullptr, CursorResource(cursor));
}

TShortCut ShortCut(WORD key, TShiftState shift)
{
    // A larger key would spill into the bits above the low byte, where the modifiers lie.
    if (key == 0 || key > kKeyBits)
        return scNone;
    // Ctrl with S gives 0x53 | 0x4000 = 0x4053.
    for (const Modifier& modifier : kModifiers)
        if (shift.Contains(modifier.item))
            key |= modifier.flag;
    return static_cast<TShortCut>(key);
}

UnicodeString ShortCutToText(TShortCut shortCut)
{
    const UnicodeString name = KeyName(shortCut & kKeyBits);
    UnicodeString text;
    for (const Modifier& modifier : kModifiers)
        if (shortCut & modifier.flag)
            text += modifier.prefix;
    // Modifiers without a named key give an empty text, not a bare "Ctrl+".
    return name.IsEmpty() ? name : text + name;
}

TShortCut TextToShortCut(const UnicodeString& text)
{
    std::wstring_view rest = text;
    TShiftState shift;
    // Takes prefixes off in whatever order they come; each round shortens the text, so the loop
    // ends.
    for (;;) {
        const auto modifier = std::ranges::find_if(kModifiers, [&](const Modifier& each) {
            return SameText(rest.substr(0, each.prefix.size()), each.prefix);
        });
        if (modifier == std::end(kModifiers))
            break;
        shift.Include(modifier->item);
        rest.remove_prefix(modifier->prefix.size());
    }
    // KeyName is searched backwards, so both directions agree on the names. It is empty for
    // unnamed keys, which an empty rest, as in "Shift+", would match without the test.
    for (WORD key = 1; key <= kKeyBits && !rest.empty(); ++key)
        if (SameText(KeyName(key), rest))
            return ShortCut(key, shift);
    return scNone;
}

bool IsAccel(wchar_t character, const UnicodeString& caption)
{
    // Pos counts from 1. A doubled "&" stands for itself and is skipped whole: in "A&&B&C" the
    // search goes from 2 to 5 and finds C. The first single mark decides, and one at the very end
    // marks nothing.
    for (int mark = caption.Pos(L'&'); mark > 0 && mark < caption.Length(); mark = caption.Pos(L'&', mark + 2))
        if (caption[mark + 1] != L'&')
            return AnsiSameText(UnicodeString(character), UnicodeString(caption[mark + 1]));
    return false;
}

} // namespace System
