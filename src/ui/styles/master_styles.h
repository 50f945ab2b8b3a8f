#pragma once

#include "platform/forms/menus.h"
#include "ui/styles/style_info.h"

namespace VclStyles {

/// The registered master styles (see CStyleInfoMap) and the current one.
class BTL_API CMasterStyleManager {
public:
    /// With `useDevExSkin`, SetStyle() also sets the two skins.
    static void RegisterDefaultStyles(bool useDevExSkin);
    static void RegisterFromDirectory(const UnicodeString& folder);
    static void RegisterStyle(const UnicodeString& masterName, const CStyleInfo& info);
    static void RegisterStyle(const UnicodeString& masterName, const UnicodeString& vclStyleName,
                              const UnicodeString& primarySkin, EStyleDesign design);
    static void RegisterStyle(const UnicodeString& masterName, const UnicodeString& vclStyleName,
                              const UnicodeString& primarySkin, const UnicodeString& controllerSkin,
                              EStyleDesign design);

    static CStyleInfo* FindStyleInfo(const UnicodeString& masterName);
    static CStyleInfo* FindVclStyleInfo(const UnicodeString& vclStyleName);
    /// Both give the current style's index in the list, or -1.
    static int GetStyleNames(TStrings* list);
    static int GetStyleIndex(TStrings* list);

    /// Never null: until a style is set, it is a light one without a name.
    static CStyleInfo* GetStyleInfo();
    /// Of the framework's active style; this is not the master name.
    static UnicodeString GetStyleName();
    /// Applies the style, then tells the registered components, then the callback. Null, with nothing changed, for a
    /// style that is unknown or cannot be applied.
    static CStyleInfo* SetStyle(const UnicodeString& masterName);
    static void SerOnStyleChanged(OnStyleChangedT callback);

    /// Appends an item for each style that exists, and takes over the parent's OnClick to check the current one.
    static void AddStyleMenusTo(TMenuItem* parent);
    void DoMasterMenuStyleClick(TObject* sender);
    void DoDetailMenuStyleClick(TObject* sender);

private:
    static bool MakeCurrent(CStyleInfo* style);

    static CStyleInfo DefaultStyleInfo;
    static CStyleInfo* StyleInfo;
    static UnicodeString mDirectoryName;
    static CStyleInfoMap StyleMap;
    static bool UseDevExSkin;
    static OnStyleChangedT OnStyleChanged;
};

} // namespace VclStyles
