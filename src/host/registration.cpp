#include "host/registration.h"

#include "host/add_in.h"
#include "host/export_map.h"
#include "host/function_tester.h"
#include "host/generated/record_classes.h"
#include "host/proxies/database.h"
#include "host/proxies/lists.h"
#include "host/proxies/menu_item.h"
#include "host/proxies/transfers.h"
#include "host/proxies/user_rights.h"
#include "host/records/copier.h"
#include "host/records/object_def.h"

namespace AW {
namespace {

/// `Forward<&Class::Method>::Call` is a plain function that takes the object and then the method's arguments.
template <auto Method>
struct Forward;

template <typename Result, typename Class, typename... Arguments, Result (Class::*Method)(Arguments...)>
struct Forward<Method> {
    static Result Call(Class* object, Arguments... arguments) { return (object->*Method)(arguments...); }
};

template <typename Result, typename Class, typename... Arguments, Result (Class::*Method)(Arguments...) const>
struct Forward<Method> {
    static Result Call(const Class* object, Arguments... arguments) { return (object->*Method)(arguments...); }
};

template <UnicodeString (AAddIn::*Method)() const>
const wchar_t* ForwardText(AAddIn* addIn)
{
    return addIn->Reply((addIn->*Method)());
}

/// The host leaves the upper bytes of a flag undefined.
bool FlagOf(int value)
{
    return (value & 0xFF) != 0;
}

template <int Value>
int Constant(void*)
{
    return Value;
}

template <typename Proxy>
Proxy* NewObject(HostHandle handle)
{
    return new Proxy(handle, false);
}

/// The host destroys a proxy whose peer it deals with itself.
template <typename Proxy>
void DelObject(Proxy* proxy)
{
    if (proxy)
        proxy->ForgetPeer();
    delete proxy;
}

template <typename Proxy>
void* Factory(HostHandle handle)
{
    return new Proxy(handle, true);
}

/// Registers functions under one class name.
class Exports {
public:
    explicit Exports(const char* className) : fClassName(className) {}

    template <typename Function>
    Exports& Add(const char* methodName, Function* function)
    {
        KW::RegisterExport(reinterpret_cast<UntypedFunction>(function), fClassName, methodName);
        return *this;
    }

    template <auto Method>
    Exports& Add(const char* methodName)
    {
        return Add(methodName, Forward<Method>::Call);
    }

    template <typename Proxy>
    Exports& AddNewAndDel()
    {
        return Add("NewObject", NewObject<Proxy>).Add("DelObject", DelObject<Proxy>);
    }

private:
    const char* fClassName;
};

int DoJSONCommand(AAddIn*, HostValue, HostValue)
{
    return 0;
}

void OnShowStartDialog(AAddIn* addIn, int flag)
{
    addIn->OnShowStartDialog(FlagOf(flag));
}

HostHandle GetTransferBuffer(void*, const CResults* results)
{
    return HandleOf(results);
}

HostHandle SetStreambufLink(CStdTransferInStream* stream, HostHandle link)
{
    stream->GetStreambuf().SetLink(link);
    return link;
}

int DoCopyRecord(CRoDbToDbDataCopier* copier, ARoObject* source, int flag)
{
    return copier->DoCopyRecord(source, FlagOf(flag));
}

/// The host learnt the object's address when it made the peer, and owns the object from here on. Of an object that got
/// no peer it knows nothing.
HostHandle NewRoObject(CRoDatabase* database, int classNo)
{
    auto object = database->NewRoObject(static_cast<HKRO::EClass>(classNo));
    return HandleOf(object.get()) == 0 ? 0 : object.release()->GetHandle();
}

void RegisterAddInExports()
{
    Exports("AAddIn")
        .Add<&AAddIn::HostInit>("Init")
        .Add<&AAddIn::AfterInit>("AfterInit")
        .Add<&AAddIn::BeforeDelete>("BeforeDelete")
        .Add("GetAddInName", ForwardText<&AAddIn::GetAddInName>)
        .Add("GetGroupName", ForwardText<&AAddIn::GetGroupName>)
        .Add("GetCaption", ForwardText<&AAddIn::GetCaption>)
        .Add<&AAddIn::GetVersionNo>("GetVersionNo")
        .Add("GetVersionText", ForwardText<&AAddIn::GetVersionText>)
        .Add("GetCopyrightText", ForwardText<&AAddIn::GetCopyrightText>)
        .Add<&AAddIn::DoCommandLine>("DoCommandLine")
        .Add<&AAddIn::DoCommandLine64>("DoCommandLine64")
        .Add<&AAddIn::DoCommandLineEx>("DoCommandLineEx")
        .Add("DoJSONCommand", DoJSONCommand)
        .Add<&AAddIn::DoXMLCommand>("DoXMLCommand")
        .Add<&AAddIn::HasHelp>("HasHelp")
        .Add<&AAddIn::ExecuteHelp>("ExecuteHelp")
        .Add<&AAddIn::HasOptionsDialog>("HasOptionsDialog")
        .Add<&AAddIn::ExecuteOptionsDialog>("ExecuteOptionsDialog")
        .Add<&AAddIn::HasTesterDetection>("HasTesterDetection")
        .Add<&AAddIn::ExecuteTableAddInDialog>("ExecuteTableAddInDialog")
        .Add<&AAddIn::ExecuteRecordAddInDialog>("ExecuteRecordAddInDialog")
        .Add<&AAddIn::OnOpenDB>("OnOpenDB")
        .Add<&AAddIn::OnCloseDB>("OnCloseDB")
        .Add<&AAddIn::OnOpenDialog>("OnOpenDialog")
        .Add("OnShowStartDialog", OnShowStartDialog)
        .Add<&AAddIn::OnCloseDialog>("OnCloseDialog")
        .Add<&AAddIn::OnDialogEvent>("OnDialogEvent")
        .Add<&AAddIn::OnReceiveFrom>("OnReceiveFrom")
        .Add<&AAddIn::OnReceiveFromModule>("OnReceiveFromModule")
        .Add<&AAddIn::OnReceiveFromPrintModule>("OnReceiveFromPrintModule");

    Exports("AM_FunctionTester")
        .Add<&AM_FunctionTester::IsResultDrawable>("IsResultDrawable")
        .Add<&AM_FunctionTester::ExecuteResultDialog>("ExecuteResultDialog")
        .Add<&AM_FunctionTester::DrawResult>("DrawResult")
        .Add<&AM_FunctionTester::IsConvertibleToChart>("IsConvertibleToChart")
        .Add<&AM_FunctionTester::ConvertToChart>("ConvertToChart");
}

void RegisterProxyExports()
{
    Exports("CScript").AddNewAndDel<CScript>();
    Exports("ADatabase").Add("DelObject", DelObject<ADatabase>);
    Exports("CDatabase").AddNewAndDel<CDatabase>();
    Exports("CLST").AddNewAndDel<CLST>();
    Exports("CLST_Customer").AddNewAndDel<CLST_Customer>();
    Exports("CLST_Inventory").AddNewAndDel<CLST_Inventory>();
    Exports("CEvalItems").AddNewAndDel<CEvalItems>().Add("GetVersion", Constant<0>);
    Exports("CMenuItem").AddNewAndDel<CMenuItem>().Add<&CMenuItem::Click>("Click");
    Exports("CResults")
        .AddNewAndDel<CResults>()
        .Add("GetVersion", Constant<1>)
        .Add("GetTransferBuffer", GetTransferBuffer);
    Exports("CStdTransferInStream").AddNewAndDel<CStdTransferInStream>().Add("SetStreambufLink", SetStreambufLink);
    Exports("CTransfers").AddNewAndDel<CTransfers>();
    Exports("CUserRights").AddNewAndDel<CUserRights>();
    Exports("CValues").AddNewAndDel<CValues>();
}

void RegisterRecordExports()
{
    Exports("ARoObject").Add("DelObject", DelObject<ARoObject>);
    Exports("CRoRecord").Add("NewObject", NewObject<CRoRecord>);
    Exports("CRoContainer").Add("NewObject", NewObject<CRoContainer>);
    Exports("CRoObjectDef").AddNewAndDel<CRoObjectDef>();
    Exports("CRoCursor").AddNewAndDel<CRoCursor>();
    Exports("CRoDatabase")
        .AddNewAndDel<CRoDatabase>()
        .Add("GetVersion", Constant<kRoInterfaceVersion>)
        .Add("GetAddInDBDefNo", Constant<kRecordDefinitionNo>)
        .Add("NewRoObject", NewRoObject);
    Exports("CRoDbToDbDataCopier")
        .AddNewAndDel<CRoDbToDbDataCopier>()
        .Add("DoCopyRecord", DoCopyRecord)
        .Add<&CRoDbToDbDataCopier::DoAfterCopyRecord>("DoAfterCopyRecord")
        .Add<&CRoDbToDbDataCopier::DoCopyFields>("DoCopyFields")
        .Add<&CRoDbToDbDataCopier::DoCopyReferences>("DoCopyReferences")
        .Add<&CRoDbToDbDataCopier::DoCopyReference>("DoCopyReference")
        .Add<&CRoDbToDbDataCopier::BeforeCommit>("BeforeCommit");
}

/// The host receives the classes in this order.
void QueueClasses()
{
    RegisterObjectClass("AW::CScript", Factory<CScript>);
    RegisterObjectClass("AW::ADatabase", Factory<ADatabase>);
    RegisterObjectClass("AW::CDatabase", Factory<CDatabase>);
    RegisterObjectClass("AW::CLST", Factory<CLST>);
    RegisterObjectClass("AW::CLST_Customer", Factory<CLST_Customer>);
    RegisterObjectClass("AW::CLST_Inventory", Factory<CLST_Inventory>);
    RegisterObjectClass("AW::CEvalItems", Factory<CEvalItems>);
    RegisterObjectClass("AW::CMenuItem", Factory<CMenuItem>);
    RegisterObjectClass("AW::CResults", Factory<CResults>);
    RegisterObjectClass("AW::CStdTransferInStream", Factory<CStdTransferInStream>);
    RegisterObjectClass("AW::CTransfers", Factory<CTransfers>);
    RegisterObjectClass("AW::CUserRights", Factory<CUserRights>);
    RegisterObjectClass("AW::CValues", Factory<CValues>);
    RegisterObjectClass("AW::CRoContainer", Factory<CRoContainer>);
    RegisterObjectClass("AW::CRoDbToDbDataCopier", Factory<CRoDbToDbDataCopier>);
    RegisterObjectClass("AW::CRoCursor", Factory<CRoCursor>);
    RegisterObjectClass("AW::CRoDatabase", Factory<CRoDatabase>);
    RegisterObjectClass("AW::CRoObjectDef", Factory<CRoObjectDef>);
    RegisterObjectClass("AW::CRoRecord", Factory<CRoRecord>);
    RegisterObjectClass("HKRO::AwCDatabase", [](HostHandle handle) -> void* { return new HKRO::AwCDatabase(handle); });
}

} // namespace

void RegisterHostInterface()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    RegisterAddInExports();
    RegisterProxyExports();
    RegisterRecordExports();
    QueueClasses();
}

} // namespace AW
