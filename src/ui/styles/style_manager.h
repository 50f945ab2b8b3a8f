#pragma once

#include "ui/styles/style_info.h"

namespace VclStyles {

/// The styles of the framework. An index is that of the active style in the list, or -1.
class BTL_API CVclStyleManager {
public:
    CVclStyleManager() = delete;

    static int GetStyleNames(TStrings* list);
    static int GetStyleIndex(TStrings* list);
    static UnicodeString GetStyleName();
    static bool Exists(const UnicodeString& name);
    static bool IsValidStyle(const UnicodeString& fileName);

    /// For an unknown name both show an error and change nothing.
    static void SetStyle(const UnicodeString& name);
    static bool TrySetStyle(const UnicodeString& name);
    /// False for a missing or invalid file. A style of the same name that the framework has already is preferred.
    static bool LoadAndSetStyle(const UnicodeString& fileName);

    static bool IsCustomStyle();
    /// Under a custom style these give its colours for system colours; else they change nothing.
    static TColor GetSystemColor(TColor color);
    static bool GetSystemColors(TColor& first, TColor& second);
    /// Leaves popup menus to Windows under every style.
    static void UnRegisterSysPopupStyleHook();
};

/// The components that want to hear of a new master style, each with one callback.
class BTL_API CStyleChangedNotification {
public:
    CStyleChangedNotification() = delete;

    static void Register(TComponent* component, OnStyleChangedT callback);
    static void UnRegister(TComponent* component);
    /// A callback may register and unregister components, also its own.
    static void Notify(const CStyleInfo& info);

private:
    using CMap = std::map<TComponent*, OnStyleChangedT>;
    static CMap& Callbacks();
};

} // namespace VclStyles
