#pragma once

#include "platform/rtl/strings.h"

namespace BTL {

/// How the installation describes itself: the section "Application" of "Application.ini" in the product folder. Each
/// member has the name of its key. A missing file leaves the defaults.
class BTL_API CApplicationIni {
public:
    /// Loads the file.
    CApplicationIni();
    void Load();

    /// The installed instance, or else the library's own, which is loaded on first use.
    static CApplicationIni& Get();
    /// The instance stays the caller's. Null goes back to the library's own.
    static void Set(CApplicationIni* instance);

    UnicodeString getAppName() const;
    UnicodeString getTitle() const;
    // These give full paths.
    UnicodeString getHelpFileEx() const;
    UnicodeString getIB_ErrorHelpFile() const;
    UnicodeString getDefaultDBFileEx() const;
    /// The file of the key `keyBase` + "_" + language if it exists, else the standard page below `subFolder`.
    UnicodeString GetHelpFile(const UnicodeString& subFolder, const UnicodeString& keyBase) const;

    /// Gives the application object its title, help file, icon and taskbar setting.
    void AssignToCurrApplication() const;
    /// Does nothing when no program is set, and raises when it does not start.
    void OpenExternalApp() const;

    UnicodeString KernelName;
    int VendorNo = 0;
    UnicodeString Vendor;
    UnicodeString VendorEx;
    UnicodeString VendorURL;
    int AppVersion = 0;
    int AppNo = 0;
    UnicodeString AppName;
    UnicodeString AppName_VerNo;
    UnicodeString AppFileName;
    UnicodeString AppAttributes;
    int MainFormOnTaskBar = -1; ///< -1 leaves the framework's setting alone.
    UnicodeString Title;
    UnicodeString HelpFile; ///< Of the user's language, relative to the help folder.
    UnicodeString IB_ErrorHelpFile;
    UnicodeString IconFile;
    UnicodeString DefaultDBFile;
    UnicodeString UserDataPath;
    int UserDataLocation = 0; ///< A CSIDL number, hexadecimal in the file.
    UnicodeString UserDataSubPath;
    UnicodeString HomePageURL;
    UnicodeString NewsURL;
    UnicodeString ForumURL;
    UnicodeString SupportURL;
    UnicodeString Extra; ///< The caption of the menu entry that opens ExtraURL.
    UnicodeString ExtraURL;
    UnicodeString AutoURL;
    UnicodeString ChangeInfoURL;
    UnicodeString RemoteControlExe;
    UnicodeString RemoteControlCaption;
    UnicodeString ExternalAppInstallPath;
    UnicodeString ExternalAppExe;
    UnicodeString ExternalAppParams;
    UnicodeString ExternalAppCaption;
    UnicodeString CryptKey; ///< Replaces the default key of Encrypt and Decrypt, as hexadecimal digits.

private:
    UnicodeString ReadHelpLanguage() const;
};

} // namespace BTL
