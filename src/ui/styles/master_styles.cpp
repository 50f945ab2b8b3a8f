/*
 * Keeps the registered master styles and switches between them. The state is static, so the map of
 * styles, the pointer to the current one and the callback are shared by the whole program.
 * SetStyle() is the centre: it looks the name up, lets MakeCurrent() switch the framework's style,
 * sets the skins if wanted, and then sends out the news. The menu methods build items from the
 * same map and get back to a style by the caption of its item.
 */
#include "ui/styles/master_styles.h"

#include "platform/rtl/scope_exit.h"
#include "ui/styles/skin_managers.h"
#include "ui/styles/style_manager.h"

namespace VclStyles {

namespace {

UnicodeString StyleNameOf(const TMenuItem* item)
{
    UnicodeString caption = item->GetCaption();
    // The '&' that marks a shortcut letter in a menu is not part of the style's name: "&Carbon"
    // gives "Carbon". Without one, Pos() gives 0 and Delete() removes nothing.
    return caption.Delete(caption.Pos(L'&'), 1);
}

} // namespace

CStyleInfo CMasterStyleManager::DefaultStyleInfo;
// Points at the default or into StyleMap. Entries of a std::map stay where they are when others
// are added, so later registrations leave the pointer valid; the current entry must not be erased.
CStyleInfo* CMasterStyleManager::StyleInfo = &DefaultStyleInfo;
UnicodeString CMasterStyleManager::mDirectoryName;
CStyleInfoMap CMasterStyleManager::StyleMap;
bool CMasterStyleManager::UseDevExSkin = false;
OnStyleChangedT CMasterStyleManager::OnStyleChanged;

void CMasterStyleManager::RegisterDefaultStyles(bool useDevExSkin)
{
    UseDevExSkin = useDevExSkin;
    StyleMap.RegisterDefaultStyles();
}

void CMasterStyleManager::RegisterFromDirectory(const UnicodeString& folder)
{
    mDirectoryName = folder;
    StyleMap.RegisterFromDirectory(folder);
}

void CMasterStyleManager::RegisterStyle(const UnicodeString& masterName, const CStyleInfo& info)
{
    StyleMap.RegisterStyle(masterName, info);
}

void CMasterStyleManager::RegisterStyle(const UnicodeString& masterName, const UnicodeString& vclStyleName,
                                        const UnicodeString& primarySkin, EStyleDesign design)
{
    RegisterStyle(masterName, CStyleInfo(vclStyleName, primarySkin, design));
}

void CMasterStyleManager::RegisterStyle(const UnicodeString& masterName, const UnicodeString& vclStyleName,
                                        const UnicodeString& primarySkin, const UnicodeString& controllerSkin,
                                        EStyleDesign design)
{
    RegisterStyle(masterName, CStyleInfo(vclStyleName, primarySkin, controllerSkin, design));
}

CStyleInfo* CMasterStyleManager::FindStyleInfo(const UnicodeString& masterName)
{
    return StyleMap.FindStyleInfo(masterName);
}

CStyleInfo* CMasterStyleManager::FindVclStyleInfo(const UnicodeString& vclStyleName)
{
    return StyleMap.FindVclStyleInfo(vclStyleName);
}

int CMasterStyleManager::GetStyleNames(TStrings* list)
{
    StyleMap.GetStyleNames(list);
    return GetStyleIndex(list);
}

int CMasterStyleManager::GetStyleIndex(TStrings* list)
{
    return StyleInfo->masterName.IsEmpty() ? -1 : list->IndexOf(StyleInfo->masterName);
}

CStyleInfo* CMasterStyleManager::GetStyleInfo()
{
    return StyleInfo;
}

UnicodeString CMasterStyleManager::GetStyleName()
{
    return CVclStyleManager::GetStyleName();
}

bool CMasterStyleManager::MakeCurrent(CStyleInfo* style)
{
    // It is current before the switch, because buttons pick their icons while their windows are made anew.
    CStyleInfo* const previous = std::exchange(StyleInfo, style);
    bool applied = false;
    // Runs on every way out, so an exception during the switch brings the previous style back just
    // as a false result does.
    const ScopeExit undo([&] {
        if (!applied)
            StyleInfo = previous;
    });
    applied = style->styleFile.IsEmpty() ? CVclStyleManager::TrySetStyle(style->vclStyleName)
                                         : CVclStyleManager::LoadAndSetStyle(style->styleFile);
    return applied;
}

CStyleInfo* CMasterStyleManager::SetStyle(const UnicodeString& masterName)
{
    CStyleInfo* style = FindStyleInfo(masterName);
    if (!style || !MakeCurrent(style))
        return nullptr;
    // The skins are set before the news goes out, so that listeners already find them in step with
    // the new style.
    if (UseDevExSkin) {
        CPrimarySkinManager::SetSkin(style->primarySkin);
        CSkinManager::SetSkin(style->controllerSkin);
    }
    CStyleChangedNotification::Notify(*style);
    OnStyleChanged(*style);
    return style;
}

void CMasterStyleManager::SerOnStyleChanged(OnStyleChangedT callback)
{
    OnStyleChanged = callback;
}

void CMasterStyleManager::AddStyleMenusTo(TMenuItem* parent)
{
    // The click handlers are not static and need an object to be bound to. This one holds no data
    // and outlives the call.
    static CMasterStyleManager handlers;
    parent->OnClick = Bind<&CMasterStyleManager::DoMasterMenuStyleClick>(&handlers);
    TStringList names;
    // Styles registered after this call get no item.
    StyleMap.GetStyleNames(&names);
    for (const UnicodeString& name : names) {
        auto* item = NewComponent<TMenuItem>(nullptr);
        parent->Add(item);
        item->SetCaption(name);
        item->SetRadioItem(true);
        item->OnClick = Bind<&CMasterStyleManager::DoDetailMenuStyleClick>(&handlers);
    }
}

void CMasterStyleManager::DoMasterMenuStyleClick(TObject* sender)
{
    const std::vector<TMenuItem*>& items = dynamic_cast<TMenuItem&>(*sender).GetItems();
    const auto current = std::ranges::find(items, StyleInfo->masterName, StyleNameOf);
    // Checking one radio item unchecks the others of its group, so the old mark needs no clearing.
    if (current != items.end())
        (*current)->SetChecked(true);
}

void CMasterStyleManager::DoDetailMenuStyleClick(TObject* sender)
{
    SetStyle(StyleNameOf(&dynamic_cast<TMenuItem&>(*sender)));
}

} // namespace VclStyles
