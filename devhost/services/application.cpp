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
    // Kalvoran lets its users redesign the forms that it is told of. There is no such designer here.
    functions.Serve<AddIn::RegisterFormClass>([](AW::HostContext, const TMetaClass*) {});

    ServeLinks<Protocol::UserRights>(host);
    PeerService<Peer>(host).Serve<Protocol::UserRights::HasPrivilege>(
        [&](Peer&, const UnicodeString& scope, const UnicodeString& group, int right, int) {
            return scope == L"GLOBAL" && group == L"TESTING" && settings.Rights.contains(right);
        });
}

} // namespace DevHost
