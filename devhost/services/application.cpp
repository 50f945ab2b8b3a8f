#include "devhost/services/services.h"
#include "platform/rtl/files.h"

namespace DevHost {
namespace {

/// Offers a text that stays valid until the next call of that function.
template <typename Function>
void ServeText(Host& host, std::function<UnicodeString()> text)
{
    host.GetFunctions().Serve<Function>([text, reply = UnicodeString()](AW::HostContext) mutable {
        reply = text();
        return reply.c_str();
    });
}

} // namespace

void ServeApplication(Host& host)
{
    using AddIn = Protocol::AddIn;
    const Settings& settings = host.GetSettings();
    FunctionTable& functions = host.GetFunctions();

    ServeText<AddIn::GetAppVersionNo>(host, [&] { return settings.Version; });
    ServeText<AddIn::GetAddInFileName>(host, [&] { return ExtractFileName(settings.AddInFile); });
    ServeText<AddIn::GetAddInFileNameWithoutExt>(
        host, [&] { return ChangeFileExt(ExtractFileName(settings.AddInFile), L""); });
    ServeText<AddIn::GetAddInPath>(host, [&] { return ExtractFilePath(settings.AddInFile); });
    ServeText<AddIn::GetLogPath>(host, [&] { return host.GetLogFolder(); });
    ServeText<AddIn::GetLastErrorMessage>(host, [&] { return functions.GetLastErrorText(); });
    functions.Serve<AddIn::GetAppVersionInfo>(
        [&](AW::HostContext, AW::CAppVersionInfo* info) { info->SupportsTaskKinds = settings.SupportsTaskKinds; });
    // Kalvoran lets its users redesign the forms that it is told of. There is no such designer here; the classes are
    // kept and checked all the same, so that a registration that could not work fails here too.
    functions.Serve<AddIn::RegisterFormClass>([&host](AW::HostContext context, const TMetaClass* formClass) {
        if (context != host.GetAddIn().GetBlock().Context)
            throw HostError(L"The add-in registered a form class with another context than its own.");
        host.GetFormClasses().Register(formClass);
    });

    ServeLinks<Protocol::UserRights>(host);
    PeerService<Peer>(host).Serve<Protocol::UserRights::HasPrivilege>(
        [&](Peer&, const UnicodeString& scope, const UnicodeString& group, int right, int) {
            return scope == L"GLOBAL" && group == L"TESTING" && settings.Rights.contains(right);
        });
}

} // namespace DevHost
