#pragma once

#include "ui/styles/style_info.h"

namespace System {
class TcxLookAndFeel;
class TMenuItem;
} // namespace System

// The style layer as free functions.

namespace VclStyles {

/// Lets skinned controls follow the framework's style, and registers the default master styles.
BTL_API void Init();

// Master styles: see CMasterStyleManager.

/// Choosing one of them leaves the skins alone.
BTL_API void RegisterDefaultMasterStyles();
/// False, with nothing changed, for a style that is unknown or cannot be applied.
BTL_API bool SetMasterStyle(const UnicodeString& masterName);
/// Empty, and 0, until a master style has been set. A cached resource is good as long as the id stays.
BTL_API UnicodeString GetMasterStyleName();
BTL_API int GetMasterStyleID();
BTL_API void RegisterFromDirectory(const UnicodeString& folder);
BTL_API void RegisterMasterStyle(const UnicodeString& masterName, const UnicodeString& vclStyleName,
                                 const UnicodeString& primarySkin, EStyleDesign design);
BTL_API void RegisterMasterStyle(const UnicodeString& masterName, const UnicodeString& vclStyleName,
                                 const UnicodeString& primarySkin, const UnicodeString& controllerSkin,
                                 EStyleDesign design);
BTL_API void AddMasterStyleMenusTo(TMenuItem* parent);
BTL_API int GetMasterStyleNames(TStrings* list);
BTL_API int GetMasterStyleIndex(TStrings* list);
BTL_API CStyleInfo* GetMasterStyleInfo();
BTL_API UnicodeString BuildMasterStyleResourceName(const UnicodeString& name);
BTL_API UnicodeString BuildMasterStyleResourceName(const UnicodeString& name, EStyleDesign design);

// The framework's styles: see CVclStyleManager.

BTL_API int GetVclStyleNames(TStrings* list);
BTL_API int GetVclStyleIndex(TStrings* list);
BTL_API void SetVclStyle(const UnicodeString& name);
BTL_API UnicodeString GetVclStyleName();
BTL_API TColor GetVclSystemColor(TColor color);
BTL_API bool GetVclSystemColors(TColor& first, TColor& second);
BTL_API void UnRegisterSysPopupStyleHook();

// The primary skin: see CPrimarySkinManager.

BTL_API int GetDevExPrimarySkinNames(TStrings* list);
BTL_API int GetDevExPrimarySkinIndex(TStrings* list);
BTL_API void SetDevExPrimarySkin(const UnicodeString& name);
BTL_API UnicodeString GetDevExPrimarySkinName();
BTL_API void SubscribePrimarySkinLookAndFeel(TcxLookAndFeel* lookAndFeel);

// The controller's skin: see CSkinManager.

BTL_API int GetDevExSkinNames(TStrings* list);
BTL_API int GetDevExSkinIndex(TStrings* list);
BTL_API void SetDevExSkin(const UnicodeString& name);
BTL_API UnicodeString GetDevExSkinName();
BTL_API void SuppressDevExSkin(TcxLookAndFeel* lookAndFeel);

} // namespace VclStyles
