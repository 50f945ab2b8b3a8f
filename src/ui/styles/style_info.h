#pragma once

#include "platform/forms/components/component.h"
#include "platform/forms/graphics/colors.h"
#include "platform/rtl/string_list.h"

#include <map>

namespace VclStyles {

/// Decides between the two variants of the library's bitmaps. Any other value counts as light.
enum EStyleDesign : int { kSD_Light, kSD_Dark };

class CStyleInfo;
using OnStyleChangedT = Closure<void(const CStyleInfo& info)>;

/// A master style: one name for a style of the framework, two skins and a design.
class BTL_API CStyleInfo {
public:
    CStyleInfo();
    /// A skin that is not given is the one that follows the framework's style.
    CStyleInfo(const UnicodeString& style, EStyleDesign styleDesign);
    CStyleInfo(const UnicodeString& style, const UnicodeString& primary, EStyleDesign styleDesign);
    CStyleInfo(const UnicodeString& style, const UnicodeString& primary, const UnicodeString& controller,
               EStyleDesign styleDesign);

    /// Whether the framework has the style, or its file is valid.
    bool Exists() const;
    /// Appends "_DARK" for the dark design.
    UnicodeString BuildStyleResourceName(const UnicodeString& name) const;
    static UnicodeString BuildStyleResourceName(const UnicodeString& name, EStyleDesign styleDesign);

    /// The current master style; never null.
    static CStyleInfo* Get();
    static void RegisterNotification(TComponent* component, OnStyleChangedT callback);
    static void UnRegisterNotification(TComponent* component);

    /// Id and master name are given by the registration.
    int id = 0;
    UnicodeString masterName;
    UnicodeString vclStyleName;
    UnicodeString primarySkin;
    UnicodeString controllerSkin;
    /// When it is not empty, it counts in the place of the style's name.
    UnicodeString styleFile;
    UnicodeString resourceNameFormat;
    EStyleDesign design;
};

/// Master styles by name, in which case counts. The look-ups give null when nothing matches.
class BTL_API CStyleInfoMap : public std::map<UnicodeString, CStyleInfo> {
public:
    /// Adds or replaces. The id is always a new one.
    void RegisterStyle(const UnicodeString& masterName, const CStyleInfo& info);
    void RegisterDefaultStyles();
    /// Gives each style file of the folder to the master style of its name, which is added when it is missing.
    void RegisterFromDirectory(const UnicodeString& folder);

    CStyleInfo* FindStyleInfo(const UnicodeString& masterName);
    /// Prefers the master style of the same name.
    CStyleInfo* FindVclStyleInfo(const UnicodeString& vclStyleName);
    /// Of those that exist.
    void GetStyleNames(TStrings* list) const;

private:
    int fLastId = 0;
};

} // namespace VclStyles
