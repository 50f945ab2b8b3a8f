#pragma once

// The host's side of the protocol, by topic. Each of these enters its functions into the host's table.

#include "devhost/host.h"

namespace DevHost {

namespace Protocol = AW::Host;

void ServeApplication(Host& host);
void ServeMenus(Host& host);
void ServeLists(Host& host);
void ServeConnection(Host& host);
void ServeTransfers(Host& host);
void ServeRecordDatabase(Host& host);
void ServeRecordObjects(Host& host);
void ServeCopier(Host& host);

/// Has "NewLink" of a host class make a peer of that kind from the arguments.
template <typename HostClass, typename Kind = Peer, typename... Arguments>
void ServeNewLink(Host& host, Arguments... arguments)
{
    host.GetFunctions().Serve<typename HostClass::NewLink>(
        [&host, arguments...](AW::HostContext, void* proxy) {
            Peer& peer = host.GetPeers().Add<Kind>(arguments...);
            peer.Proxy = proxy;
            return peer.Handle;
        },
        Fails::AlsoByResult);
}

template <typename HostClass, typename Kind = Peer>
void ServeDelLink(Host& host)
{
    host.GetFunctions().Serve<typename HostClass::DelLink>(
        [&host](HostHandle handle) {
            host.GetPeers().Get<Kind>(handle).DeleteProxy = nullptr; // The proxy is on its way out already.
            host.GetPeers().Remove(handle);
        },
        Fails::Never);
}

template <typename HostClass, typename Kind = Peer, typename... Arguments>
void ServeLinks(Host& host, Arguments... arguments)
{
    ServeNewLink<HostClass, Kind>(host, arguments...);
    ServeDelLink<HostClass, Kind>(host);
}

/// Serves functions whose first argument is the handle of a peer of one kind. The implementation, a member function
/// or any other callable, gets the peer in its place.
template <typename Kind>
class PeerService {
public:
    explicit PeerService(Host& host) : fHost(host) {}

    template <typename Function, typename Implementation>
    void Serve(Implementation implementation, Fails fails = Fails::ByException)
    {
        fHost.GetFunctions().template Serve<Function>(
            [&peers = fHost.GetPeers(), implementation](HostHandle handle, auto&&... arguments) {
                return std::invoke(implementation, peers.template Get<Kind>(handle), arguments...);
            },
            fails);
    }

private:
    Host& fHost;
};

} // namespace DevHost
