#pragma once

#include "devhost/database/connection.h"
#include "devhost/database/lists.h"
#include "devhost/protocol/add_in_module.h"
#include "devhost/protocol/peers.h"
#include "devhost/services/form_classes.h"
#include "devhost/services/menus.h"
#include "platform/forms/application.h"

namespace DevHost {

/// The folder that holds "Bin", "AddIns" and "ProgramData", with a final backslash.
UnicodeString GetInstallationFolder();

struct Settings {
    /// Holds "host.sqlite3", and the user's settings and logs. Made when it is missing.
    UnicodeString DataFolder = GetInstallationFolder() + L"UserData\\";
    UnicodeString AddInFile = GetInstallationFolder() + L"AddIns\\Quillon\\AddIn_Quillon.dll";
    /// "German" or "English". Empty keeps the language of the data folder, which is German at first.
    UnicodeString Language = {};

    // These may be changed while the host runs.

    UnicodeString Version = L"9A01";
    /// The database's country, by its ISO 3166 number.
    int Country = 276;
    bool SupportsTaskKinds = true;
    /// Whether a date read without its time, such as a report's test date, comes as its day alone. Otherwise every
    /// date keeps its time of day, which tells two tests of one day apart.
    bool DatesReadAsDays = false;
    /// 5 is the right to import, 6 the right to export.
    std::set<int> Rights = {5, 6};
    /// The current device list, which the add-in exports.
    std::string DeviceListSql = kDeviceListSql;
};

/// What the host's list of add-ins shows of one, in the add-in's own words.
struct AddInListing {
    UnicodeString Caption;
    UnicodeString VersionText;
    std::int64_t VersionNo = 0;
    bool HasOptions = false;
    bool HasHelp = false;
};

/// Takes the place of Kalvoran: it keeps a database, and serves one add-in through the plug-in protocol.
///
/// It sets up `g_IDS`, and `Application` unless there is one. The add-in's user folders stay those of the first host
/// for as long as its DLL is loaded.
class Host {
public:
    /// Opens the database, or creates it.
    explicit Host(Settings settings);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Loads the add-in's DLL and attaches it.
    void LoadAddIn();
    /// Attaches an add-in that is linked into the program.
    void AttachAddIn(AddInModule::Entry attach, AddInModule::Entry reportRecordDefinition);
    /// Has the add-in set itself up and build its menu entries. Its exceptions pass.
    void InitAddIn();
    /// Takes leave of the add-in and frees its DLL.
    void UnloadAddIn();

    /// Chooses the add-in's first menu entry with that command, as a user would. The add-in's exceptions pass.
    /// Raises HostError when no such entry is visible and enabled.
    void RunCommand(int command);

    /// Asks the add-in for what the list of add-ins shows of it. Its exceptions pass.
    AddInListing ListAddIn() const;
    /// Has the add-in show its options, as the host's button for them does. Raises HostError when it has none.
    void ShowAddInOptions();
    /// Has the add-in show its help, as the host's button for it does. Raises HostError when it has none.
    void ShowAddInHelp();

    Settings& GetSettings() { return fSettings; }
    UnicodeString GetLogFolder() const { return fSettings.DataFolder + L"Log\\"; }
    Connection& GetDatabase() { return fDatabase; }
    FunctionTable& GetFunctions() { return fFunctions; }
    AddInModule& GetAddIn() { return fAddIn; }
    PeerTable& GetPeers() { return fPeers; }
    MenuBar& GetMenuBar() { return fMenuBar; }
    FormClasses& GetFormClasses() { return fFormClasses; }

private:
    void SetUpTexts();
    void ShareDataFolder();

    // The peers go first: they refer to the members above them.
    Settings fSettings;
    std::unique_ptr<TApplication> fApplication;
    Connection fDatabase;
    FunctionTable fFunctions;
    AddInModule fAddIn;
    MenuBar fMenuBar;
    FormClasses fFormClasses;
    PeerTable fPeers;
    bool fAddInInitialised = false;
};

} // namespace DevHost
