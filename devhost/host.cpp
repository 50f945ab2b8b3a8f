/*
 * Brings up an environment in which an add-in can run, and drives the add-in through its life. The
 * constructor makes the folders, opens the database and sets up texts and services. Then LoadAddIn
 * or AttachAddIn supplies the add-in, InitAddIn starts it, and UnloadAddIn closes and releases it,
 * at the latest from the destructor. The other methods pass commands and questions on to the
 * add-in.
 */
#include "devhost/host.h"

#include "devhost/database/schema.h"
#include "devhost/services/services.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "platform/rtl/ini_files.h"
#include "platform/texts/text_service.h"
#include "settings/environment/application_ini.h"

namespace DevHost {
namespace {

constexpr wchar_t kProductName[] = L"Kalvoran";

// Runs while fSettings is initialised, which must come before fDatabase opens its file in this
// folder. Making Ini and Log makes the data folder itself, too. Full paths keep their meaning when
// the current directory changes.
Settings WithFoldersMade(Settings settings)
{
    settings.AddInFile = ExpandFileName(settings.AddInFile);
    settings.DataFolder = IncludeTrailingPathDelimiter(ExpandFileName(settings.DataFolder));
    if (!ForceDirectories(settings.DataFolder + L"Ini") || !ForceDirectories(settings.DataFolder + L"Log"))
        throw HostError(L"The data folder " + settings.DataFolder + L" cannot be made.");
    return settings;
}

// Null when the program already has an application; the host then owns none.
std::unique_ptr<TApplication> MakeApplicationIfMissing()
{
    if (Application)
        return nullptr;
    auto application = MakeComponent<TApplication>();
    application->SetTitle(kProductName);
    return application;
}

} // namespace

UnicodeString GetInstallationFolder()
{
    // Not the program's own folder: test programs lie outside the installation.
    return ExtractFilePath(ExtractFileDir(GetModuleName(GetModuleHandleW(L"framework.dll"))));
}

Host::Host(Settings settings)
    : fSettings(WithFoldersMade(std::move(settings))), fApplication(MakeApplicationIfMissing()),
      fDatabase(fSettings.DataFolder + L"host.sqlite3"), fAddIn(fFunctions, kProductName)
{
    CreateSchema(fDatabase);
    SetUpTexts();
    for (const auto serve : {ServeApplication, ServeMenus, ServeLists, ServeConnection, ServeTransfers,
                             ServeRecordDatabase, ServeRecordObjects, ServeCopier})
        serve(*this);
}

Host::~Host()
{
    // An exception that left the destructor would end the program. The texts are released only
    // afterwards, so that they are still there while the add-in closes.
    try {
        UnloadAddIn();
    } catch (...) {
        HandleCurrentException(nullptr);
    }
    g_IDS.reset();
}

void Host::LoadAddIn()
{
    fAddIn.Load(fSettings.AddInFile);
    // Needs the loaded module, and comes before InitAddIn, so that the add-in's Init already finds
    // the folder set.
    ShareDataFolder();
}

void Host::AttachAddIn(AddInModule::Entry attach, AddInModule::Entry reportRecordDefinition)
{
    fAddIn.Attach(attach, reportRecordDefinition);
    ShareDataFolder();
}

void Host::InitAddIn()
{
    fAddIn.Call("Init");
    // Set between the calls: if Init raises, UnloadAddIn makes no closing calls, but if AfterInit
    // or OnOpenDB raises, it still makes both.
    fAddInInitialised = true;
    fAddIn.Call("AfterInit");
    fAddIn.Call("OnOpenDB");
}

void Host::UnloadAddIn()
{
    // The flag is cleared before the calls, so that when one of them raises, the next attempt,
    // such as the destructor's, goes straight on to clearing and unloading.
    if (std::exchange(fAddInInitialised, false)) {
        fAddIn.Call("OnCloseDB");
        fAddIn.Call("BeforeDelete");
    }
    // Both are emptied while the add-in's code is still loaded.
    fPeers.Clear();
    fFormClasses.Clear();
    fAddIn.Unload();
}

void Host::RunCommand(int command)
{
    // A hidden or disabled entry is passed over, even if its command matches. The first usable one
    // is clicked, and the search ends there.
    for (const MenuEntry* entry : fPeers.GetAll<MenuEntry>()) {
        if (entry->Command == command && entry->GetItem().GetVisible() && entry->GetItem().GetEnabled())
            return entry->GetItem().Click();
    }
    throw HostError(FormatText(L"The add-in offers no menu entry for command %d.", command));
}

// Initialisers in braces are evaluated from top to bottom, so the caption is copied before the
// version text is asked for.
AddInListing Host::ListAddIn() const
{
    // Each text is copied at once: the next text call of the add-in overwrites it.
    return {
        .Caption = fAddIn.Call<const wchar_t*>("GetCaption"),
        .VersionText = fAddIn.Call<const wchar_t*>("GetVersionText"),
        .VersionNo = fAddIn.Call<std::int64_t>("GetVersionNo"),
        .HasOptions = fAddIn.Call<bool>("HasOptionsDialog"),
        .HasHelp = fAddIn.Call<bool>("HasHelp"),
    };
}

void Host::ShowAddInOptions()
{
    if (!fAddIn.Call<bool>("HasOptionsDialog"))
        throw HostError(L"The add-in has no options dialog.");
    fAddIn.Call("ExecuteOptionsDialog");
}

void Host::ShowAddInHelp()
{
    if (!fAddIn.Call<bool>("HasHelp"))
        throw HostError(L"The add-in has no help.");
    constexpr AW::HostValue kNoHelpContext = 0;
    fAddIn.Call("ExecuteHelp", kNoHelpContext);
}

void Host::SetUpTexts()
{
    // A language given in the settings is written to the file for later starts; without one, the
    // language in the file applies, or German.
    TIniFile languageFile(fSettings.DataFolder + L"Ini\\Language.ini");
    if (fSettings.Language.IsEmpty())
        fSettings.Language = languageFile.ReadString(L"MAIN", L"Language", L"German");
    else
        languageFile.WriteString(L"MAIN", L"Language", fSettings.Language);

    g_IDS = CreateIDSUP(GetInstallationFolder() + L"ProgramData\\IDS\\",
                        KL_getAddInIdsName(L"Library", fSettings.Language));
    g_IDS->SetLogPath(GetLogFolder());
}

/// The base library, which the add-in's DLL exports, takes the user's folders from its application settings.
void Host::ShareDataFolder()
{
    // The mangled name covers the class and the parameters but not the return type: a change to
    // the former makes the look-up fail, while one to the latter goes unnoticed.
    constexpr char kGetApplicationIni[] = "_ZN3BTL15CApplicationIni3GetEv"; // BTL::CApplicationIni::Get()
    const HMODULE library = GetModuleHandleW(ExtractFileName(fSettings.AddInFile).c_str());
    if (!library)
        return; // A linked-in add-in that has no use for the base library.
    const auto address = reinterpret_cast<AW::UntypedFunction>(GetProcAddress(library, kGetApplicationIni));
    if (!address)
        throw HostError(L"The add-in does not export the application settings.");
    reinterpret_cast<decltype(&BTL::CApplicationIni::Get)>(address)().UserDataPath = fSettings.DataFolder;
}

} // namespace DevHost
