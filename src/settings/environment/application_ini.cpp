#include "settings/environment/application_ini.h"

#include "platform/forms/application.h"
#include "platform/rtl/files.h"
#include "settings/environment/language.h"
#include "settings/environment/paths.h"
#include "settings/ini/win_ini_file.h"
#include "winservices/system/processes.h"

namespace BTL {
namespace {

template <typename Value, typename Default = Value>
struct Setting {
    const wchar_t* key;
    Value CApplicationIni::*member;
    Default def = {};
};

#define KEY(Name) L"" #Name, &CApplicationIni::Name

constexpr Setting<int> kNumbers[] = {{KEY(VendorNo)}, {KEY(AppVersion)}, {KEY(AppNo)}, {KEY(MainFormOnTaskBar), -1}};

constexpr Setting<UnicodeString, const wchar_t*> kTexts[] = {
    {KEY(KernelName)},
    {KEY(Vendor)},
    {KEY(VendorEx)},
    {KEY(VendorURL)},
    {KEY(AppName)},
    {KEY(AppName_VerNo)},
    {KEY(AppFileName)},
    {KEY(AppAttributes)},
    {KEY(Title)},
    {KEY(IB_ErrorHelpFile), L"IB_Error.chm"},
    {KEY(IconFile)},
    {KEY(DefaultDBFile)},
    {KEY(UserDataPath)},
    {KEY(UserDataSubPath)},
    {KEY(HomePageURL)},
    {KEY(NewsURL)},
    {KEY(ForumURL)},
    {KEY(SupportURL)},
    {KEY(Extra)},
    {KEY(ExtraURL)},
    {KEY(AutoURL)},
    {KEY(ChangeInfoURL)},
    {KEY(RemoteControlExe), L"TeamViewerQS.exe"},
    {KEY(RemoteControlCaption), L"TeamViewer"},
    {KEY(ExternalAppInstallPath)},
    {KEY(ExternalAppExe)},
    {KEY(ExternalAppParams)},
    {KEY(ExternalAppCaption)},
    {KEY(CryptKey)},
};

#undef KEY

CApplicationIni* gInstalled = nullptr;

CWIN_IniFile OpenSettings()
{
    return {GetProductPath() + L"Application.ini", L"Application"};
}

/// The help file that the key names; empty when there is no such file.
UnicodeString ReadHelpFile(const UnicodeString& keyBase, const UnicodeString& language)
{
    if (keyBase.IsEmpty())
        return {};
    const UnicodeString file = OpenSettings().ReadString(keyBase + L"_" + language, {});
    return System::FileExists(GetHelpPath() + file) ? file : UnicodeString();
}

} // namespace

CApplicationIni::CApplicationIni()
{
    Load();
}

void CApplicationIni::Load()
{
    CWIN_IniFile ini = OpenSettings();
    for (const auto& text : kTexts)
        this->*text.member = ini.ReadString(text.key, text.def);
    for (const auto& number : kNumbers)
        this->*number.member = ini.ReadInt(number.key, number.def);
    UserDataLocation = ini.ReadHex(L"UserDataLocation", 0);

    const UnicodeString language = ReadHelpLanguage();
    HelpFile = ReadHelpFile(L"HelpFile", language);
    if (HelpFile.IsEmpty())
        HelpFile = L"Hilfe_" + language + L"\\HTML\\Help_" + language + L".html";
    if (ExternalAppInstallPath.IsEmpty())
        ExternalAppInstallPath = System::ExtractFilePath(ExternalAppExe);
}

CApplicationIni& CApplicationIni::Get()
{
    if (gInstalled)
        return *gInstalled;
    static CApplicationIni own;
    return own;
}

void CApplicationIni::Set(CApplicationIni* instance)
{
    gInstalled = instance;
}

UnicodeString CApplicationIni::getAppName() const
{
    return AppName;
}

UnicodeString CApplicationIni::getTitle() const
{
    return Title;
}

UnicodeString CApplicationIni::getHelpFileEx() const
{
    return GetHelpPath() + HelpFile;
}

UnicodeString CApplicationIni::getIB_ErrorHelpFile() const
{
    return IB_ErrorHelpFile.IsEmpty() ? UnicodeString() : GetHelpPath() + IB_ErrorHelpFile;
}

UnicodeString CApplicationIni::getDefaultDBFileEx() const
{
    return GetUserDBPath() + DefaultDBFile;
}

UnicodeString CApplicationIni::GetHelpFile(const UnicodeString& subFolder, const UnicodeString& keyBase) const
{
    const UnicodeString language = ReadHelpLanguage();
    const UnicodeString file = ReadHelpFile(keyBase, language);
    if (!file.IsEmpty())
        return GetHelpPath() + file;
    const UnicodeString folder = subFolder.IsEmpty() ? GetHelpPath() : GetHelpPath() + subFolder + L"\\";
    return folder + L"Hilfe_" + language + L"/HTML/Help_" + language + L".html";
}

void CApplicationIni::AssignToCurrApplication() const
{
    if (!Application)
        return;
    if (MainFormOnTaskBar != -1)
        Application->SetMainFormOnTaskBar(MainFormOnTaskBar != 0);
    Application->SetTitle(getTitle());
    Application->SetHelpFile(getHelpFileEx());
    if (const UnicodeString icon = GetProductPath() + IconFile; System::FileExists(icon))
        Application->GetIcon()->LoadFromFile(icon);
}

void CApplicationIni::OpenExternalApp() const
{
    if (ExternalAppExe.IsEmpty())
        return;
    // Unquoted, "C:\My Tools\a.exe" would start "C:\My.exe". A value that is no file is a command line already.
    const bool needsQuotes = ExternalAppExe.Pos(L' ') > 0 && System::FileExists(ExternalAppExe);
    UnicodeString commandLine = needsQuotes ? L"\"" + ExternalAppExe + L"\"" : ExternalAppExe;
    if (!ExternalAppParams.IsEmpty())
        commandLine += L" " + ExternalAppParams;
    WIN::ExecApplication(nullptr, commandLine.data(), SW_SHOWNORMAL);
}

UnicodeString CApplicationIni::ReadHelpLanguage() const
{
    // Not GetUserIniPath(): the user's folders depend on this object.
    const UnicodeString userData =
        UserDataPath.IsEmpty() ? GetRootPath() + L"UserData\\" : AddPathDelimiter(UserDataPath);
    return ReadLanguage(userData + L"Ini\\Language.ini");
}

} // namespace BTL
