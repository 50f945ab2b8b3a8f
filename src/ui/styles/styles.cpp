#include "ui/styles/styles.h"

#include "ui/styles/master_styles.h"
#include "ui/styles/skin_managers.h"
#include "ui/styles/style_manager.h"

namespace VclStyles {

void Init()
{
    CSkinManager::InitVclStyleAdapter();
    RegisterDefaultMasterStyles();
}

void RegisterDefaultMasterStyles()
{
    CMasterStyleManager::RegisterDefaultStyles(false);
}

bool SetMasterStyle(const UnicodeString& masterName)
{
    return !masterName.IsEmpty() && CMasterStyleManager::SetStyle(masterName);
}

UnicodeString GetMasterStyleName()
{
    return GetMasterStyleInfo()->masterName;
}

int GetMasterStyleID()
{
    return GetMasterStyleInfo()->id;
}

void RegisterFromDirectory(const UnicodeString& folder)
{
    CMasterStyleManager::RegisterFromDirectory(folder);
}

void RegisterMasterStyle(const UnicodeString& masterName, const UnicodeString& vclStyleName,
                         const UnicodeString& primarySkin, EStyleDesign design)
{
    CMasterStyleManager::RegisterStyle(masterName, vclStyleName, primarySkin, design);
}

void RegisterMasterStyle(const UnicodeString& masterName, const UnicodeString& vclStyleName,
                         const UnicodeString& primarySkin, const UnicodeString& controllerSkin, EStyleDesign design)
{
    CMasterStyleManager::RegisterStyle(masterName, vclStyleName, primarySkin, controllerSkin, design);
}

void AddMasterStyleMenusTo(TMenuItem* parent)
{
    CMasterStyleManager::AddStyleMenusTo(parent);
}

int GetMasterStyleNames(TStrings* list)
{
    return CMasterStyleManager::GetStyleNames(list);
}

int GetMasterStyleIndex(TStrings* list)
{
    return CMasterStyleManager::GetStyleIndex(list);
}

CStyleInfo* GetMasterStyleInfo()
{
    return CMasterStyleManager::GetStyleInfo();
}

UnicodeString BuildMasterStyleResourceName(const UnicodeString& name)
{
    return GetMasterStyleInfo()->BuildStyleResourceName(name);
}

UnicodeString BuildMasterStyleResourceName(const UnicodeString& name, EStyleDesign design)
{
    return CStyleInfo::BuildStyleResourceName(name, design);
}

int GetVclStyleNames(TStrings* list)
{
    return CVclStyleManager::GetStyleNames(list);
}

int GetVclStyleIndex(TStrings* list)
{
    return CVclStyleManager::GetStyleIndex(list);
}

void SetVclStyle(const UnicodeString& name)
{
    CVclStyleManager::SetStyle(name);
}

UnicodeString GetVclStyleName()
{
    return CVclStyleManager::GetStyleName();
}

TColor GetVclSystemColor(TColor color)
{
    return CVclStyleManager::GetSystemColor(color);
}

bool GetVclSystemColors(TColor& first, TColor& second)
{
    return CVclStyleManager::GetSystemColors(first, second);
}

void UnRegisterSysPopupStyleHook()
{
    CVclStyleManager::UnRegisterSysPopupStyleHook();
}

int GetDevExPrimarySkinNames(TStrings* list)
{
    return CPrimarySkinManager::GetSkinNames(list);
}

int GetDevExPrimarySkinIndex(TStrings* list)
{
    return CPrimarySkinManager::GetSkinIndex(list);
}

void SetDevExPrimarySkin(const UnicodeString& name)
{
    CPrimarySkinManager::SetSkin(name);
}

UnicodeString GetDevExPrimarySkinName()
{
    return CPrimarySkinManager::GetSkinName();
}

void SubscribePrimarySkinLookAndFeel(TcxLookAndFeel* lookAndFeel)
{
    CPrimarySkinManager::SubscribeLookAndFeel(lookAndFeel);
}

int GetDevExSkinNames(TStrings* list)
{
    return CSkinManager::GetSkinNames(list);
}

int GetDevExSkinIndex(TStrings* list)
{
    return CSkinManager::GetSkinIndex(list);
}

void SetDevExSkin(const UnicodeString& name)
{
    CSkinManager::SetSkin(name);
}

UnicodeString GetDevExSkinName()
{
    return CSkinManager::GetSkinName();
}

void SuppressDevExSkin(TcxLookAndFeel* lookAndFeel)
{
    CSkinManager::SuppressDevExSkin(lookAndFeel);
}

} // namespace VclStyles
