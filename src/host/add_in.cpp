#include "host/add_in.h"

#include "host/export_map.h"
#include "host/host_call.h"
#include "platform/forms/application.h"
#include "platform/rtl/files.h"
#include "platform/rtl/win32.h"

#include <vector>

namespace AW {
namespace {

AAddIn* gModuleAddIn = nullptr;

constexpr CExportLookup kExportLookup{KW::LookupExport};

std::vector<ALateRegistrar*>& LateRegistrars()
{
    static std::vector<ALateRegistrar*> registrars;
    return registrars;
}

CClassVector& WaitingFormClasses()
{
    static CClassVector classes;
    return classes;
}

void HandOverFormClasses(std::span<const TMetaClass* const> classes)
{
    if (classes.empty())
        return;
    HostFunctionSlot<Host::AddIn::RegisterFormClass> registerFormClass; // Fetched anew each time.
    if (!registerFormClass.IsOffered())
        return;
    for (const TMetaClass* formClass : classes)
        registerFormClass(GetHostContext(), formClass);
}

template <typename Function>
UnicodeString AskHostIfOffered()
{
    return CallHost<Function>.IsOffered() ? UnicodeString(CallHost<Function>(GetHostContext())) : UnicodeString();
}

UnicodeString OwnModuleFolder()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&gModuleAddIn), &module);
    wchar_t fileName[4096];
    const int length = static_cast<int>(GetModuleFileNameW(module, fileName, std::size(fileName)));
    return length == 0 ? UnicodeString() : ExpandFileName(ExtractFilePath(UnicodeString(fileName, length)));
}

} // namespace

AAddIn::AAddIn(HostHandle, bool)
{
    gModuleAddIn = this;
}

AAddIn::~AAddIn()
{
    if (gModuleAddIn == this)
        gModuleAddIn = nullptr;
}

UnicodeString AAddIn::GetCaption() const
{
    return Application ? Application->GetTitle() : UnicodeString();
}

int AAddIn::DoCommandLine64(HostValue value, std::int64_t* result)
{
    const int outcome = DoCommandLine(value);
    *result = outcome;
    return outcome;
}

UnicodeString AAddIn::GetLogFileName() const
{
    static const UnicodeString name = GetLogPath() + GetAddInFileNameWithoutExt() + GetLogFileSuffix() + L".log";
    return name;
}

AAddIn* AAddIn::GetModuleAddIn()
{
    return gModuleAddIn;
}

void AAddIn::Attach(CHostBlock& block)
{
    block.AddIn = this;
    block.Exports = &kExportLookup;
    fHandle = block.Functions->AttachAddIn(this, block.Context);
}

void AAddIn::HostInit()
{
    for (ALateRegistrar* registrar : LateRegistrars())
        registrar->Register();
    Init();
    const CClassVector waiting = std::exchange(WaitingFormClasses(), {});
    HandOverFormClasses({waiting.begin(), waiting.end()});
}

const wchar_t* AAddIn::Reply(const UnicodeString& text)
{
    // Copied, not shared: the buffer is used again from call to call.
    fReplyText.SetLength(text.Length());
    std::copy(text.begin(), text.end(), fReplyText.data());
    return fReplyText.c_str();
}

void AAddIn::GetAppVersionInfo(CAppVersionInfo& info) const
{
    CallHost<Host::AddIn::GetAppVersionInfo>(GetHostContext(), &info);
}

UnicodeString AAddIn::GetAppVersionNo() const
{
    return CallHost<Host::AddIn::GetAppVersionNo>(GetHostContext());
}

UnicodeString AAddIn::GetAddInFileName() const
{
    return AskHostIfOffered<Host::AddIn::GetAddInFileName>();
}

UnicodeString AAddIn::GetAddInFileNameWithoutExt() const
{
    return AskHostIfOffered<Host::AddIn::GetAddInFileNameWithoutExt>();
}

UnicodeString AAddIn::GetAddInPath() const
{
    if (fHandle == 0)
        return OwnModuleFolder();
    return CallHost<Host::AddIn::GetAddInPath>(GetHostContext());
}

UnicodeString AAddIn::GetAddInDataPath() const
{
    return GetAddInPath() + L"Data\\";
}

UnicodeString AAddIn::GetLogPath() const
{
    return CallHost<Host::AddIn::GetLogPath>(GetHostContext());
}

const wchar_t* AAddIn::GetLastErrorMessage() const
{
    return CallHost<Host::AddIn::GetLastErrorMessage>(GetHostContext());
}

ALateRegistrar::ALateRegistrar()
{
    LateRegistrars().push_back(this);
}

ALateRegistrar::~ALateRegistrar()
{
    std::erase(LateRegistrars(), this);
}

void RegisterFormClass(const AAddIn* addIn, const TMetaClass* formClass)
{
    if (addIn && GetHostBlock())
        HandOverFormClasses({&formClass, 1});
    else
        WaitingFormClasses().push_back(formClass);
}

} // namespace AW
