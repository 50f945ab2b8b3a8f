/*
 * Keeps a list of named palettes and the index of the active one. The built-in styles are created
 * on first use; loading a file appends to the list without activating anything. TrySetStyle looks
 * a name up, records its index, hands over the palette and then restyles the forms. A style file
 * is read and checked completely before the list changes, so a bad one leaves no trace.
 */
#include "platform/forms/styles/style_manager.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/rtl/ini_files.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"

namespace System {

namespace {

constexpr wchar_t kSystemStyle[] = L"Windows";

// The names that programs have stored as their users' choice. Each gives the light or the dark palette.
// clang-format off
constexpr const wchar_t* kLightStyles[] = {
    L"Amethyst Kamri", L"Aqua Light Slate", L"Copper", L"Coral", L"Cyan Dusk", L"Cyan Night", L"Diamond", L"Emerald",
    L"Emerald Light Slate", L"Iceberg Classico", L"Lavender Classico", L"Light", L"Luna", L"Metropolis UI Blue",
    L"Metropolis UI Green", L"Obsidian", L"Onyx Blue", L"Radiant", L"Sapphire Kamri", L"Silver", L"Sky",
    L"Slate Classico", L"Smokey Quartz Kamri", L"Sterling", L"Tablet Light", L"Turquoise Gray", L"Zircon", L"Zircon SE",
    L"Windows10",
};
constexpr const wchar_t* kDarkStyles[] = {
    L"Amakrits", L"Aqua Graphite", L"Auric", L"Carbon", L"Charcoal Dark Slate", L"Cobalt XEMedia", L"CopperDark",
    L"Glossy", L"Glow", L"Golden Graphite", L"Jet", L"Metropolis UI Black", L"Metropolis UI Dark", L"Ruby Graphite",
    L"TabletDark", L"Vapor", L"Windows10 Blue", L"Windows10 Dark", L"Windows10 Green", L"Windows10 Purple",
    L"Windows10 SlateGray",
};
// clang-format on

struct Style {
    TStyleInfo info;
    TStylePalette palette;
};

TStylePalette LightPalette()
{
    return {{clBtnFace, RgbColor(0xF3, 0xF4, 0xF6)},
            {clBtnText, clBlack},
            {clBtnShadow, RgbColor(0xA8, 0xAC, 0xB3)},
            {clBtnHighlight, clWhite},
            {clWindow, clWhite},
            {clWindowText, clBlack},
            {clHighlight, RgbColor(0x1F, 0x6F, 0xC5)},
            {clHighlightText, clWhite}};
}

// Sets just the name; the author, version and other details stay empty.
Style BuiltIn(const wchar_t* name, const TStylePalette& palette)
{
    Style style{{}, palette};
    style.info.Name = name;
    return style;
}

std::vector<Style>& Styles()
{
    // The system style has to come first, because index 0 is taken to mean that no custom style is
    // active. Its palette is empty.
    static std::vector<Style> styles = [] {
        std::vector<Style> builtIn{BuiltIn(kSystemStyle, {})};
        for (const wchar_t* name : kLightStyles)
            builtIn.push_back(BuiltIn(name, LightPalette()));
        for (const wchar_t* name : kDarkStyles)
            builtIn.push_back(BuiltIn(name, DarkPalette()));
        return builtIn;
    }();
    return styles;
}

// An index stays right when LoadFromFile appends, whereas a pointer or iterator could be
// invalidated as the vector grows.
std::size_t activeIndex = 0;
TStyleManager::TSystemHooks systemHooks{TStyleManager::shMenus, TStyleManager::shDialogs, TStyleManager::shToolTips};

// Letter case is ignored, so a file that names its style "coral" collides with the built-in
// "Coral".
std::vector<Style>::iterator FindStyle(const UnicodeString& name)
{
    return std::ranges::find_if(Styles(), [&](const Style& style) { return SameText(style.info.Name, name); });
}

[[noreturn]] void ThrowInvalid(const UnicodeString& fileName, const UnicodeString& reason)
{
    throw ECustomStyleException(FormatText(L"%s is no valid style file: %s", fileName, reason));
}

// Lays the file's colours over the base palette, so a file needs to list just those that differ.
// The first bad entry throws, and ReadStyle's half-filled style is dropped with it.
void ReadColors(const TCustomIniFile& file, TStylePalette& palette)
{
    TStringList names;
    file.ReadSection(L"Colors", &names);
    for (const UnicodeString& name : names) {
        const std::optional<int> color = DescribeType(TColor{}).ValueOf(name);
        const UnicodeString text = file.ReadString(L"Colors", name, {});
        // The text must be "#" and six hex digits, red first. "#1F6FC5" becomes "$1F6FC5", where
        // the "$" marks hexadecimal, and the shifts below split it into 0x1F, 0x6F and 0xC5.
        // Anything malformed ends as -1.
        const int value = text.Length() == 7 && text[1] == L'#' ? StrToIntDef(L"$" + text.SubString(2), -1) : -1;
        // A known colour name is not enough: it must be a system colour, since those are what a
        // palette maps. A fixed colour such as clBlack is refused.
        if (!color || (*color & kSystemColor) != kSystemColor || value < 0)
            ThrowInvalid(file.GetFileName(), name + L"=" + text);
        palette[static_cast<TColor>(*color)] = RgbColor(value >> 16, (value >> 8) & 0xFF, value & 0xFF);
    }
}

Style ReadStyle(const UnicodeString& fileName)
{
    const TMemIniFile file(fileName);
    const auto read = [&](const wchar_t* key) { return file.ReadString(L"Style", key, {}); };
    // Without a Base entry the light palette is used; a value other than light or dark is an
    // error, not a fallback.
    const UnicodeString base = file.ReadString(L"Style", L"Base", L"light");
    const bool dark = SameText(base, L"dark");
    if (!dark && !SameText(base, L"light"))
        ThrowInvalid(fileName, L"Base=" + base);
    Style style{{read(L"Name"), read(L"Author"), read(L"AuthorEMail"), read(L"AuthorURL"), read(L"Version")},
                dark ? DarkPalette() : LightPalette()};
    if (style.info.Name.IsEmpty())
        ThrowInvalid(fileName, L"it has no name");
    ReadColors(file, style.palette);
    return style;
}

} // namespace

std::vector<UnicodeString> TStyleManager::GetStyleNames()
{
    std::vector<UnicodeString> names;
    for (const Style& style : Styles())
        names.push_back(style.info.Name);
    return names;
}

bool TStyleManager::HasStyle(const UnicodeString& name)
{
    return FindStyle(name) != Styles().end();
}

UnicodeString TStyleManager::GetActiveStyleName()
{
    return Styles()[activeIndex].info.Name;
}

bool TStyleManager::IsCustomStyleActive()
{
    return activeIndex != 0;
}

bool TStyleManager::TrySetStyle(const UnicodeString& name, bool showErrorDialog)
{
    const auto style = FindStyle(name);
    if (style == Styles().end()) {
        if (showErrorDialog)
            MessageDlg(FormatText(L"There is no style \"%s\".", name), mtError, {mbOK});
        return false;
    }
    // The palette is set before the forms are restyled, so that they pick up the new colours. An
    // unknown name has returned above, with the active style untouched.
    activeIndex = style - Styles().begin();
    SetStylePalette(style->palette);
    RestyleForms();
    return true;
}

bool TStyleManager::IsValidStyle(const UnicodeString& fileName, TStyleInfo& info)
{
    try {
        // ReadStyle throws before the assignment, so info keeps its contents when the file is
        // invalid. A name that is already taken is not noticed here; LoadFromFile would still
        // reject such a file.
        info = ReadStyle(fileName).info;
        return true;
    } catch (const Exception&) {
        return false;
    }
}

UnicodeString TStyleManager::LoadFromFile(const UnicodeString& fileName)
{
    const Style style = ReadStyle(fileName);
    if (HasStyle(style.info.Name))
        throw ECustomStyleException(FormatText(L"There is a style \"%s\" already.", style.info.Name));
    Styles().push_back(style);
    // The name comes from inside the file, not from its path, and is what TrySetStyle expects.
    return style.info.Name;
}

TStyleManager::TSystemHooks TStyleManager::GetSystemHooks()
{
    return systemHooks;
}

void TStyleManager::SetSystemHooks(TSystemHooks hooks)
{
    systemHooks = hooks;
}

} // namespace System
