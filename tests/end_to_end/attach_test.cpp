/*
 * Loads the built DLL into a development host and checks the binary contract between them: the
 * block it hands over, the classes it registers, the functions found by name and the life of its
 * objects. The fixture only loads the DLL and does not initialise the add-in, so calls counted by
 * the host come from loading or from the test itself. The last tests unload the DLL while the
 * framework still refers to something inside it.
 */
#include "devhost/host.h"
#include "support/environment.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

class TheDll : public testing::Test {
protected:
    TheDll() { host.LoadAddIn(); }

    // Declared before the host, which takes its path, and therefore destroyed after it.
    TempFolder folder;
    DevHost::Host host{{.DataFolder = folder.Path()}};
    // Bound before the constructor's body loads the DLL, so it refers to the host's module object
    // and is filled by LoadAddIn.
    DevHost::AddInModule& addIn = host.GetAddIn();
};

TEST_F(TheDll, IntroducesItselfAndHandsOverItsClasses)
{
    EXPECT_EQ(addIn.GetBlock().InterfaceTag, 0x53462B41);
    EXPECT_EQ(addIn.GetBlock().InterfaceVersion, 1100);
    EXPECT_EQ(addIn.GetBlock().RecordDefinitionNo, 11904);
    EXPECT_EQ(addIn.GetBlock().AddInName, L"Corvanta::Quillon_App");

    std::string names;
    for (const auto& registered : addIn.GetClasses())
        names += registered.TypeName + " ";
    // The order counts as well as the names: the factory test below takes the last class as the
    // database.
    EXPECT_EQ(names, "CVAPP::CAddIn AW::CScript AW::ADatabase AW::CDatabase AW::CLST AW::CLST_Customer "
                     "AW::CLST_Inventory AW::CEvalItems AW::CMenuItem AW::CResults AW::CStdTransferInStream "
                     "AW::CTransfers AW::CUserRights AW::CValues AW::CRoContainer AW::CRoDbToDbDataCopier "
                     "AW::CRoCursor AW::CRoDatabase AW::CRoObjectDef AW::CRoRecord HKRO::AwCDatabase ");
}

TEST_F(TheDll, OffersEveryFunctionThatTheHostLooksUp)
{
    const std::pair<const char*, const char*> classes[] = {
        {"AAddIn", "Init AfterInit BeforeDelete GetAddInName GetGroupName GetCaption GetVersionNo GetVersionText "
                   "GetCopyrightText DoCommandLine DoCommandLine64 DoCommandLineEx DoJSONCommand DoXMLCommand HasHelp "
                   "ExecuteHelp HasOptionsDialog ExecuteOptionsDialog HasTesterDetection ExecuteTableAddInDialog "
                   "ExecuteRecordAddInDialog OnOpenDB OnCloseDB OnOpenDialog OnShowStartDialog OnCloseDialog "
                   "OnDialogEvent OnReceiveFrom OnReceiveFromModule OnReceiveFromPrintModule"},
        {"CScript", "DelObject NewObject"},
        {"ADatabase", "DelObject"},
        {"CDatabase", "DelObject NewObject"},
        {"CLST", "DelObject NewObject"},
        {"CLST_Customer", "DelObject NewObject"},
        {"CLST_Inventory", "DelObject NewObject"},
        {"CEvalItems", "DelObject NewObject GetVersion"},
        {"CMenuItem", "DelObject NewObject Click"},
        {"AM_FunctionTester", "IsResultDrawable ExecuteResultDialog DrawResult IsConvertibleToChart ConvertToChart"},
        {"CResults", "DelObject NewObject GetVersion GetTransferBuffer"},
        {"CStdTransferInStream", "DelObject NewObject SetStreambufLink"},
        {"CTransfers", "DelObject NewObject"},
        {"CUserRights", "DelObject NewObject"},
        {"CValues", "DelObject NewObject"},
        {"CRoContainer", "NewObject"},
        {"CRoDbToDbDataCopier", "NewObject DelObject DoCopyRecord DoAfterCopyRecord DoCopyFields DoCopyReferences "
                                "DoCopyReference BeforeCommit"},
        {"CRoCursor", "NewObject DelObject"},
        {"CRoDatabase", "NewObject DelObject GetVersion GetAddInDBDefNo NewRoObject"},
        {"ARoObject", "DelObject"},
        {"CRoObjectDef", "NewObject DelObject"},
        {"CRoRecord", "NewObject"},
    };
    // The lookup takes class and method as plain text and gives an untyped address, so this test
    // proves that a function exists, not that its signature fits.
    const auto lookUp = addIn.GetBlock().Exports->LookupExport;
    for (const auto& [className, methods] : classes) {
        std::istringstream names(methods);
        for (std::string method; names >> method;)
            EXPECT_NE(lookUp(className, method.c_str()), nullptr) << className << '.' << method;
    }
    // An unknown method must give null, or the checks above would prove nothing.
    EXPECT_EQ(lookUp("CMenuItem", "Remove"), nullptr);
}

TEST_F(TheDll, AFactoryMakesADatabaseThatMakesRecordObjects)
{
    void* database = addIn.GetClasses().back().Factory(0);
    const AW::HostHandle record =
        addIn.GetExport<AW::HostHandle(void*, int)>("CRoDatabase", "NewRoObject")(database, 1);
    // One peer for the database and one for the record that it made.
    EXPECT_EQ(host.GetPeers().CountLive(), 2);

    // The handle is the host's name for the record, while DelObject needs the DLL's own object,
    // which the peer keeps as its proxy. The record goes before the database that made it.
    addIn.GetExport<void(void*)>("ARoObject", "DelObject")(host.GetPeers().Get<DevHost::Peer>(record).Proxy);
    addIn.GetExport<void(void*)>("CRoDatabase", "DelObject")(database);
    // Two calls in all, one NewLink for each object, so deleting them from the host's side must
    // not call back into the host.
    EXPECT_EQ(host.GetFunctions().GetCallCount(), 2);
    const std::map<std::string, std::int64_t> eachOnce = {{"_CRoDatabase.NewLink", 1}, {"_CRoRecord.NewLink", 1}};
    EXPECT_EQ(host.GetFunctions().GetCallCounts(), eachOnce);
}

TEST_F(TheDll, LoadsAndUnloadsWithoutCallingTheHost)
{
    host.UnloadAddIn();
    // Nothing of the DLL is in use here, so unloading must really remove it from the process.
    EXPECT_EQ(GetModuleHandleW(L"AddIn_Quillon.dll"), nullptr);
    EXPECT_EQ(host.GetFunctions().GetCallCount(), 0);
}

// Finds an exported C++ function by its mangled name and gives it the signature that the caller
// states, which nothing checks. GetModuleHandleW takes no reference, so the lookup itself does not
// keep the DLL loaded, but the DLL must be loaded at the time of the call.
template <typename Signature>
Signature* LibraryFunction(const char* name)
{
    const FARPROC address = GetProcAddress(GetModuleHandleW(L"AddIn_Quillon.dll"), name);
    return reinterpret_cast<Signature*>(reinterpret_cast<AW::UntypedFunction>(address));
}

TEST_F(TheDll, OutlivesTheClassesThatItRegisteredWithTheFramework)
{
    LibraryFunction<void()>("_ZN8Ctl_edit8RegisterEv")();
    host.UnloadAddIn();
    // The framework's class list still points to class data inside the DLL, so its memory has to
    // stay valid after the host has unloaded it.
    EXPECT_NE(GetClass(L"TCTL_Edit"), nullptr);
}

TEST_F(TheDll, OutlivesItsFormsThatTheApplicationOwns)
{
    TComponent* form = Application->CreateForm(LibraryFunction<TMetaClass*()>("_ZN12TProgressDLG5ClassEv")());
    host.UnloadAddIn();
    // Both the class name and the destructor below are reached through the form's class in the
    // DLL, and would run into unmapped memory if unloading had removed it.
    EXPECT_STREQ(form->ClassName(), L"TProgressDLG");
    delete form;
}

} // namespace
