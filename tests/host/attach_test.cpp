/*
 * Follows an add-in from before it meets its host, through attaching, to calls in both directions.
 * Tests that need a state before attaching, or an add-in with overrides of its own, start from the
 * unattached fixture and call Attach themselves; the others begin with everything connected. Host
 * functions are replaced, left out or counted through the fixture's function table, and what
 * arrives is read from the add-in object or from the host.
 */
#include "host/export_map.h"
#include "host/function_tester.h"
#include "host/host_call.h"
#include "host_fixture.h"
#include "platform/rtl/files.h"

#include <cstring>

using namespace AW;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Attaching = UnattachedHostTest;
using AddIn = HostTest;

TEST_F(Attaching, ARefusingHostFindsItsBlockUntouched)
{
    const TestAddIn addIn;
    CHostFunctionTable table{};
    // An answer of 0 refuses the add-in, which must then leave the block as it was.
    table.CheckInterface = [](std::int32_t, std::int32_t) { return 0; };
    CHostBlock block;
    block.Functions = &table;
    // Comparing raw bytes also notices a change to a field that the test does not name.
    std::array<char, sizeof block> before;
    std::memcpy(before.data(), &block, sizeof block);

    LUMID(&block);

    EXPECT_EQ(std::memcmp(before.data(), &block, sizeof block), 0);
    EXPECT_EQ(GetHostBlock(), nullptr);
    // With no host kept, a call raises an error of its own instead of going through a missing
    // table.
    EXPECT_THAT([&] { addIn.GetLogPath(); }, RaisesWith<EHostError>("not attached"));
}

TEST_F(Attaching, NeedsAnAddInObjectAndHandsEachClassOverOnce)
{
    // Attaching without an add-in object fails before the block is tagged or a class is handed
    // over.
    EXPECT_THROW(Attach(), DevHost::HostError);
    EXPECT_EQ(host.GetAddIn().GetBlock().InterfaceTag, 0);
    EXPECT_THAT(host.GetAddIn().GetClasses(), IsEmpty());

    // With two add-in objects alive, the one constructed last becomes the host's.
    const TestAddIn earlier;
    const TestAddIn last;
    Attach();
    EXPECT_EQ(host.GetAddIn().GetBlock().AddIn, &last);
    EXPECT_NE(last.GetHandle(), 0u);
    EXPECT_EQ(host.GetAddIn().GetClasses().size(), 20u);

    // The second Attach hands over only what is new: 20 classes and one more make 21, not 41.
    RegisterObjectClass("Late", nullptr);
    Attach();
    ASSERT_EQ(host.GetAddIn().GetClasses().size(), 21u);
    EXPECT_EQ(host.GetAddIn().GetClasses().back().TypeName, "Late");
}

TEST_F(Attaching, TheAddInsFolderIsItsModulesUntilTheHostTells)
{
    const TestAddIn addIn;
    // Before attaching there is no host to ask, so the folder of the running program serves and
    // the file name is empty.
    EXPECT_EQ(addIn.GetAddInDataPath(), ExtractFilePath(GetModuleName(nullptr)) + L"Data\\");
    EXPECT_EQ(addIn.GetAddInFileName(), L"");

    Attach();
    // The same object now gives the host's answers, so the earlier fallback must not have been
    // kept.
    EXPECT_EQ(addIn.GetAddInPath(), StageFolder() + L"AddIns\\Quillon\\");
    EXPECT_EQ(addIn.GetAddInFileName(), L"AddIn_Quillon.dll");
    EXPECT_EQ(addIn.GetLogFileName(), folder / L"Log\\AddIn_Quillon.log");
}

TEST_F(Attaching, FormClassesWaitForInitAndLaterGoAtOnce)
{
    // Add-in and late registrar are one object, so both write to one list and their order shows.
    struct : TestAddIn, ALateRegistrar {
        void Register() override { steps.push_back(L"registrar"); }
        void Init() override { steps.push_back(L"init"); }
        std::vector<UnicodeString> steps;
    } addIn;
    functions.Serve<Host::AddIn::RegisterFormClass>(
        [&](HostContext, const TMetaClass* form) { addIn.steps.push_back(form->ClassName()); });

    // This registration comes before there is a host; it has to wait through Attach and is passed
    // on only after Init has run.
    RegisterFormClass(&addIn, TForm::Class());
    Attach();
    EXPECT_THAT(addIn.steps, IsEmpty());
    host.InitAddIn();
    RegisterFormClass(&addIn, TDataModule::Class());
    // With the host function left out, one more registration adds no step and raises nothing.
    functions.Omit("CAddIn.RegisterFormClass");
    RegisterFormClass(&addIn, TForm::Class());
    // The local add-in is destroyed before the fixture's host, so the unloading has to happen here
    // while it is still alive.
    host.UnloadAddIn();

    EXPECT_THAT(addIn.steps, ElementsAre(L"registrar", L"init", L"TForm", L"TDataModule"));
}

TEST(ExportMap, NamesAreCaseSensitiveAndTheLastRegistrationCounts)
{
    // Different bodies keep the two addresses apart even where a linker folds identical functions
    // into one.
    const UntypedFunction first = [] { ADD_FAILURE(); };
    const UntypedFunction second = [] {};
    EXPECT_EQ(KW::LookupExport("Class", "Method"), nullptr);
    KW::RegisterExport(first, "Class", "Method");
    KW::RegisterExport(second, "Class", "Method");
    EXPECT_EQ(KW::LookupExport("Class", "Method"), second);
    EXPECT_EQ(KW::LookupExport("class", "method"), nullptr);
}

TEST_F(AddIn, AHostFunctionIsFetchedOnceEvenWhenItIsMissing)
{
    functions.Omit("CAddIn.GetLogPath");
    functions.Omit("CAddIn.GetAddInFileName");
    // The second round must make do with what the first one learnt. A missing required function
    // raises each time, naming itself, and a missing optional one gives an empty text, yet each is
    // looked up once.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT([&] { addIn.GetLogPath(); }, RaisesWith<EHostError>("CAddIn.GetLogPath"));
        EXPECT_EQ(addIn.GetAddInFileName(), L"");
        EXPECT_EQ(addIn.GetAppVersionNo(), host.GetSettings().Version);
    }
    for (const char* name : {"CAddIn.GetLogPath", "CAddIn.GetAddInFileName", "CAddIn.GetAppVersionNo"})
        EXPECT_EQ(functions.GetFetchCount(name), 1) << name;
}

TEST_F(AddIn, LearnsWhetherTheHostSupportsTaskKinds)
{
    for (const bool supported : {true, false}) {
        // The setting changes between two calls and the answer follows it, so it is not remembered
        // from the first.
        host.GetSettings().SupportsTaskKinds = supported;
        CAppVersionInfo info;
        addIn.GetAppVersionInfo(info);
        EXPECT_EQ(info.SupportsTaskKinds != 0, supported);
    }
}

TEST_F(AddIn, TextsForTheHostAreNeverNullAndShareOneBuffer)
{
    const DevHost::AddInModule& module = host.GetAddIn();
    const wchar_t* version = module.Call<const wchar_t*>("GetVersionText");
    EXPECT_STREQ(version, L"Version 1");
    // The second text overwrites the first at the same address, so a caller has to copy a text
    // before asking for the next.
    EXPECT_EQ(module.Call<const wchar_t*>("GetCopyrightText"), version);
    EXPECT_STREQ(version, L"Copyright");
    EXPECT_STREQ(module.Call<const wchar_t*>("GetGroupName"), L"");
    // The add-in here has no caption of its own, and the application's title is given instead.
    Application->SetTitle(L"Title");
    EXPECT_STREQ(module.Call<const wchar_t*>("GetCaption"), L"Title");
}

TEST_F(Attaching, ExportsReachTheOverridesWithTheirArguments)
{
    struct : TestAddIn {
        int DoCommandLine(HostValue value) override { return static_cast<int>(-value); }
        void OnShowStartDialog(bool flag) override { flags.push_back(flag); }
        int OnReceiveFromModule(HostValue a, HostValue b, HostValue c, HostValue d) override
        {
            return static_cast<int>(a * 1000 + b * 100 + c * 10 + d);
        }
        std::vector<bool> flags;
    } addIn;
    Attach();
    const DevHost::AddInModule& module = host.GetAddIn();

    std::int64_t wide = 0;
    // The result comes back twice, as the returned int and through the 64-bit pointer.
    EXPECT_EQ(module.Call<int>("DoCommandLine64", HostValue{1}, &wide), -1);
    EXPECT_EQ(wide, -1);
    // Each argument lands in its own decimal place, so 1234 proves that none were swapped.
    EXPECT_EQ(module.Call<int>("OnReceiveFromModule", HostValue{1}, HostValue{2}, HostValue{3}, HostValue{4}), 1234);
    EXPECT_EQ(module.Call<int>("DoJSONCommand", HostValue{1}, HostValue{2}), 0);
    // Only the lowest byte counts as the flag: 0x0100 ends in 00 and is false, 0x0102 ends in 02
    // and is true.
    module.Call("OnShowStartDialog", 0x0100);
    module.Call("OnShowStartDialog", 0x0102);
    EXPECT_THAT(addIn.flags, ElementsAre(false, true));
}

TEST_F(AddIn, ForwardsToTheSlotsOfAFunctionTester)
{
    using V = HostValue;
    // The host's own declaration of the interface: only the order of its operations is common to both.
    struct {
        // Each result names its slot and an argument: 203 is the second slot with a last argument
        // of 3. Fourth and Fifth are never called, but without them Sixth and Seventh would move
        // up.
        virtual V First(V a) { return 100 + a; }
        virtual V Second(V, V, V c) { return 200 + c; }
        virtual V Third(V, V, V, V, V e) { return 300 + e; }
        virtual void Fourth() {}
        virtual void Fifth() {}
        virtual V Sixth(V a) { return 600 + a; }
        virtual V Seventh(V, V, V, V d) { return 700 + d; }
    } tester;
    // Builds the export's signature from the number of values, each passed as a V after the object
    // pointer.
    const auto call = [&]<typename... Values>(const char* name, Values... values) {
        return Export<V(void*, decltype(V{values})...)>("AM_FunctionTester", name)(&tester, values...);
    };
    EXPECT_EQ(call("IsResultDrawable", 1), 101);
    EXPECT_EQ(call("ExecuteResultDialog", 1, 2, 3), 203);
    EXPECT_EQ(call("DrawResult", 1, 2, 3, 4, 5), 305);
    EXPECT_EQ(call("IsConvertibleToChart", 1), 601);
    EXPECT_EQ(call("ConvertToChart", 1, 2, 3, 4), 704);
}

} // namespace
