#pragma once

#include "platform/forms/graphics/colors.h"
#include "platform/rtl/exceptions.h"

#include <vector>

namespace System {

DECLARE_EXCEPTION(ECustomStyleException, Exception);

/// What a style file says about itself.
struct TStyleInfo {
    UnicodeString Name;
    UnicodeString Author;
    UnicodeString AuthorEMail;
    UnicodeString AuthorURL;
    UnicodeString Version;
};

/// The looks of the program. A style is a named palette; the system style, "Windows", replaces no colour and is active
/// at first. Names match in any letter case.
///
/// A style file is an ini file. Only the name is required:
///
///     [Style]
///     Name=Midnight
///     Base=dark            ; or light: the palette that the colours below amend
///     Author=...           ; also AuthorEMail, AuthorURL and Version
///     [Colors]
///     clHighlight=#8040C0  ; a system colour, and red, green and blue
class FRAMEWORK_API TStyleManager {
public:
    /// The windows of Windows itself that a style may draw. No palette does so yet.
    enum TSystemHook : unsigned char { shMenus, shDialogs, shToolTips };
    using TSystemHooks = Set<TSystemHook>;

    TStyleManager() = delete;

    /// The system style first, then the built-in ones, then those that were loaded.
    static std::vector<UnicodeString> GetStyleNames();
    static bool HasStyle(const UnicodeString& name);
    static UnicodeString GetActiveStyleName();
    static bool IsCustomStyleActive();
    /// Switches, and has all forms show it. An unknown name changes nothing and gives false.
    static bool TrySetStyle(const UnicodeString& name, bool showErrorDialog = true);

    /// `info` is filled only for a valid file.
    static bool IsValidStyle(const UnicodeString& fileName, TStyleInfo& info);
    /// Adds the file's style and returns its name. Raises ECustomStyleException, also for a name that is taken.
    static UnicodeString LoadFromFile(const UnicodeString& fileName);

    static TSystemHooks GetSystemHooks();
    static void SetSystemHooks(TSystemHooks hooks);
};

} // namespace System
