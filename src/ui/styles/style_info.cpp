/*
 * Describes master styles and holds them in a map by name. A CStyleInfo joins a framework style,
 * or a file that provides one, with two skins and a design; the design also decides how bitmap
 * resources are named. The map is filled from a built-in table and from a folder, gives out ids,
 * and answers look-ups with pointers to its own entries. Notifications and the question for the
 * current style are passed on to CStyleChangedNotification and CMasterStyleManager.
 */
#include "ui/styles/style_info.h"

#include "platform/forms/styles/skins.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "ui/styles/master_styles.h"
#include "ui/styles/style_manager.h"

namespace VclStyles {

namespace {

constexpr wchar_t kSystemStyle[] = L"Windows";

// A row of the built-in table. The name serves both as master name and as the framework's style
// name. No controller skin is listed, so that one follows the framework's style.
struct DefaultStyle {
    const wchar_t* name;
    const wchar_t* primarySkin;
    EStyleDesign design;
};

// The order gives the ids.
constexpr DefaultStyle kDefaultStyles[] = {
    {L"Amakrits", L"Darkroom", kSD_Dark},
    {L"Amethyst Kamri", L"VisualStudio2013Light", kSD_Light},
    {L"Aqua Graphite", L"Darkroom", kSD_Dark},
    {L"Aqua Light Slate", L"Black", kSD_Light},
    {L"Auric", L"Darkroom", kSD_Dark},
    {L"Carbon", L"Darkroom", kSD_Dark},
    {L"Charcoal Dark Slate", L"Darkroom", kSD_Dark},
    {L"Cobalt XEMedia", L"Darkroom", kSD_Dark},
    {L"Copper", L"Office2013LightGray", kSD_Light},
    {L"CopperDark", L"MetropolisDark", kSD_Dark},
    {L"Coral", L"Office2013DarkGray", kSD_Light},
    {L"Cyan Dusk", L"VisualStudio2013Light", kSD_Light},
    {L"Cyan Night", L"Foggy", kSD_Light},
    {L"Diamond", L"Office2013DarkGray", kSD_Light},
    {L"Emerald", L"Office2013DarkGray", kSD_Light},
    {L"Emerald Light Slate", L"Office2013DarkGray", kSD_Light},
    {L"Glossy", L"Darkroom", kSD_Dark},
    {L"Glow", L"VisualStudio2013Dark", kSD_Dark},
    {L"Golden Graphite", L"VisualStudio2013Dark", kSD_Dark},
    {L"Iceberg Classico", L"VisualStudio2013Blue", kSD_Light},
    {L"Jet", L"VisualStudio2013Dark", kSD_Dark},
    {L"Lavender Classico", L"Sharp", kSD_Light},
    {L"Light", L"VCLStyle", kSD_Light},
    {L"Luna", L"Seven", kSD_Light},
    {L"Metropolis UI Black", L"VisualStudio2013Dark", kSD_Dark},
    {L"Metropolis UI Blue", L"Blueprint", kSD_Light},
    {L"Metropolis UI Dark", L"VisualStudio2013Dark", kSD_Dark},
    {L"Metropolis UI Green", L"Springtime", kSD_Light},
    {L"Obsidian", L"Darkroom", kSD_Light},
    {L"Onyx Blue", L"VisualStudio2013Dark", kSD_Light},
    {L"Radiant", L"VCLStyle", kSD_Light},
    {L"Ruby Graphite", L"VisualStudio2013Dark", kSD_Dark},
    {L"Sapphire Kamri", L"VisualStudio2013Blue", kSD_Light},
    {L"Silver", L"Foggy", kSD_Light},
    {L"Sky", L"TheBezier", kSD_Light},
    {L"Slate Classico", L"Office2013DarkGray", kSD_Light},
    {L"Smokey Quartz Kamri", L"Caramel", kSD_Light},
    {L"Sterling", L"Office2013LightGray", kSD_Light},
    {L"Tablet Light", L"Silver", kSD_Light},
    {L"TabletDark", L"VisualStudio2013Dark", kSD_Dark},
    {L"Turquoise Gray", L"Office2016Colorful", kSD_Light},
    {L"Vapor", L"HighContrast", kSD_Dark},
    {L"Zircon", L"VCLStyle", kSD_Light},
    {L"Zircon SE", L"VCLStyle", kSD_Light},
    {L"Windows", L"VCLStyle", kSD_Light},
    {L"Windows10", L"VCLStyle", kSD_Light},
    {L"Windows10 Blue", L"Blueprint", kSD_Dark},
    {L"Windows10 Dark", L"HighContrast", kSD_Dark},
    {L"Windows10 Green", L"Springtime", kSD_Dark},
    {L"Windows10 Purple", L"Lilian", kSD_Dark},
    {L"Windows10 SlateGray", L"Darkroom", kSD_Dark},
};

// Gives a format with one place for the base name: "Open" becomes "Open_DARK" for the dark design
// and stays "Open" otherwise.
const wchar_t* FormatOf(EStyleDesign design)
{
    return design == kSD_Dark ? L"%s_DARK" : L"%s";
}

// For a style file without a registered entry, the name is the only clue. "Carbon Black" contains
// "BLACK" and counts as dark, "Sky" as light.
EStyleDesign GuessDesign(const UnicodeString& styleName)
{
    const UnicodeString name = styleName.UpperCase();
    return name.Pos(L"DARK") || name.Pos(L"BLACK") ? kSD_Dark : kSD_Light;
}

} // namespace

CStyleInfo::CStyleInfo() : CStyleInfo({}, {}, {}, kSD_Light) {}

CStyleInfo::CStyleInfo(const UnicodeString& style, EStyleDesign styleDesign)
    : CStyleInfo(style, kStylePainterName, styleDesign)
{}

CStyleInfo::CStyleInfo(const UnicodeString& style, const UnicodeString& primary, EStyleDesign styleDesign)
    : CStyleInfo(style, primary, kStylePainterName, styleDesign)
{}

// The other constructors end here, so the resource format is derived from the design in one place.
// That happens once: a later change of `design` alone does not alter the names built from this
// object.
CStyleInfo::CStyleInfo(const UnicodeString& style, const UnicodeString& primary, const UnicodeString& controller,
                       EStyleDesign styleDesign)
    : vclStyleName(style), primarySkin(primary), controllerSkin(controller), resourceNameFormat(FormatOf(styleDesign)),
      design(styleDesign)
{}

bool CStyleInfo::Exists() const
{
    return CVclStyleManager::Exists(vclStyleName) || CVclStyleManager::IsValidStyle(styleFile);
}

UnicodeString CStyleInfo::BuildStyleResourceName(const UnicodeString& name) const
{
    return FormatText(resourceNameFormat.c_str(), name);
}

UnicodeString CStyleInfo::BuildStyleResourceName(const UnicodeString& name, EStyleDesign styleDesign)
{
    return FormatText(FormatOf(styleDesign), name);
}

void CStyleInfo::RegisterNotification(TComponent* component, OnStyleChangedT callback)
{
    CStyleChangedNotification::Register(component, callback);
}

void CStyleInfo::UnRegisterNotification(TComponent* component)
{
    CStyleChangedNotification::UnRegister(component);
}

CStyleInfo* CStyleInfo::Get()
{
    return CMasterStyleManager::GetStyleInfo();
}

// Works on a copy, so the caller's record keeps its own id and name. An entry that exists is
// assigned to in place, so pointers from earlier look-ups stay valid and see the new values.
void CStyleInfoMap::RegisterStyle(const UnicodeString& masterName, const CStyleInfo& info)
{
    CStyleInfo record = info;
    record.id = ++fLastId;
    record.masterName = masterName;
    (*this)[record.masterName] = record;
}

CStyleInfo* CStyleInfoMap::FindStyleInfo(const UnicodeString& masterName)
{
    const auto found = find(masterName);
    return found == end() ? nullptr : &found->second;
}

CStyleInfo* CStyleInfoMap::FindVclStyleInfo(const UnicodeString& vclStyleName)
{
    // Several master styles may use one framework style. Without a fitting namesake, the first in
    // the order of the master names wins.
    if (CStyleInfo* namesake = FindStyleInfo(vclStyleName); namesake && namesake->vclStyleName == vclStyleName)
        return namesake;
    for (auto& [name, info] : *this) {
        if (info.vclStyleName == vclStyleName)
            return &info;
    }
    return nullptr;
}

void CStyleInfoMap::GetStyleNames(TStrings* list) const
{
    list->Clear();
    // The map yields the names in sorted order.
    for (const auto& [name, info] : *this) {
        if (info.Exists())
            list->Add(name);
    }
}

void CStyleInfoMap::RegisterDefaultStyles()
{
    // Belongs before RegisterFromDirectory(): it replaces entries of the same name, and with them
    // a style file that was assigned there.
    for (const DefaultStyle& style : kDefaultStyles)
        RegisterStyle(style.name, CStyleInfo(style.name, style.primarySkin, style.design));
}

void CStyleInfoMap::RegisterFromDirectory(const UnicodeString& folder)
{
    // A missing folder changes nothing; not even the system style is added.
    if (!DirectoryExists(folder))
        return;
    for (const UnicodeString& file : ListFiles(folder, L"*.vsf")) {
        // The master name is the file name without its extension: "Carbon.vsf" gives "Carbon".
        const UnicodeString name = ChangeFileExt(ExtractFileName(file), {});
        // An entry that is already there keeps its skins, design and id, and just gets the file.
        // Registering it again would put guessed values in their place.
        if (!contains(name))
            RegisterStyle(name, CStyleInfo(name, GuessDesign(name)));
        at(name).styleFile = file;
    }
    // The user must be able to get back to the plain look.
    if (!empty() && !contains(kSystemStyle))
        RegisterStyle(kSystemStyle, CStyleInfo(kSystemStyle, kSD_Light));
}

} // namespace VclStyles
