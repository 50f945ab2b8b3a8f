/*
 * Wraps the framework's style manager and keeps the callbacks that want to hear of a style change.
 * Setting a style, by name or from a file, ends in TrySetStyle(), which takes the focus away
 * first. The notification part maps a component to its callback and calls them one after another
 * when it is told of a new master style.
 */
#include "ui/styles/style_manager.h"

#include "platform/forms/application.h"
#include "platform/forms/styles/style_manager.h"
#include "platform/rtl/files.h"

namespace VclStyles {

namespace {

/// A change of style makes all windows anew, which the focused control should not have to live through.
void ClearActiveControl()
{
    if (TForm* form = Screen ? Screen->GetActiveForm() : nullptr)
        form->SetActiveControl(nullptr);
}

bool ReadStyleInfo(const UnicodeString& fileName, TStyleInfo& info)
{
    return FileExists(fileName) && TStyleManager::IsValidStyle(fileName, info);
}

} // namespace

int CVclStyleManager::GetStyleNames(TStrings* list)
{
    list->Clear();
    for (const UnicodeString& name : TStyleManager::GetStyleNames())
        list->Add(name);
    return GetStyleIndex(list);
}

int CVclStyleManager::GetStyleIndex(TStrings* list)
{
    return list->IndexOf(GetStyleName());
}

UnicodeString CVclStyleManager::GetStyleName()
{
    return TStyleManager::GetActiveStyleName();
}

bool CVclStyleManager::Exists(const UnicodeString& name)
{
    return TStyleManager::HasStyle(name);
}

bool CVclStyleManager::IsValidStyle(const UnicodeString& fileName)
{
    TStyleInfo info;
    return ReadStyleInfo(fileName, info);
}

void CVclStyleManager::SetStyle(const UnicodeString& name)
{
    TrySetStyle(name);
}

bool CVclStyleManager::TrySetStyle(const UnicodeString& name)
{
    ClearActiveControl();
    return TStyleManager::TrySetStyle(name, true);
}

bool CVclStyleManager::LoadAndSetStyle(const UnicodeString& fileName)
{
    TStyleInfo info;
    if (!ReadStyleInfo(fileName, info))
        return false;
    // The style's name is read from the file and may differ from the file name. If the framework
    // has a style of that name already, it is used and the file is not loaded.
    return TrySetStyle(Exists(info.Name) ? info.Name : TStyleManager::LoadFromFile(fileName));
}

bool CVclStyleManager::IsCustomStyle()
{
    return TStyleManager::IsCustomStyleActive();
}

TColor CVclStyleManager::GetSystemColor(TColor color)
{
    // Under a custom style a symbolic colour is resolved to a plain RGB value; otherwise it passes
    // through unchanged.
    return IsCustomStyle() ? static_cast<TColor>(ColorToRGB(color)) : color;
}

bool CVclStyleManager::GetSystemColors(TColor& first, TColor& second)
{
    first = GetSystemColor(first);
    second = GetSystemColor(second);
    return IsCustomStyle();
}

void CVclStyleManager::UnRegisterSysPopupStyleHook()
{
    // Takes out the menu hook alone and leaves the other hooks as they were.
    TStyleManager::SetSystemHooks(TStyleManager::GetSystemHooks() >> TStyleManager::shMenus);
}

CStyleChangedNotification::CMap& CStyleChangedNotification::Callbacks()
{
    // Never freed: components that static objects own unregister in any order while the library unloads.
    static CMap& callbacks = *new CMap;
    return callbacks;
}

void CStyleChangedNotification::Register(TComponent* component, OnStyleChangedT callback)
{
    // One callback per component: a second registration replaces the first. The map holds bare
    // pointers, so a component has to unregister before it is destroyed.
    Callbacks()[component] = callback;
}

void CStyleChangedNotification::UnRegister(TComponent* component)
{
    Callbacks().erase(component);
}

void CStyleChangedNotification::Notify(const CStyleInfo& info)
{
    // The keys are copied first, since a callback may register or unregister components and so
    // upset a loop over the map. A component added meanwhile is not called in this round.
    std::vector<TComponent*> components;
    for (const auto& [component, callback] : Callbacks())
        components.push_back(component);
    // Each callback as it stands now: an earlier one may have replaced it, or taken it away with its object.
    for (TComponent* component : components) {
        // The callback is copied before the call, because it may remove its own entry while it
        // runs.
        if (const auto found = Callbacks().find(component); found != Callbacks().end())
            OnStyleChangedT(found->second)(info);
    }
}

} // namespace VclStyles
