/*
 * Hands out handles for the host's objects and takes them back. A handle is the index of its slot
 * plus one, which leaves 0 free to mean no object. Remove empties a slot and queues its handle for
 * Insert to use again.
 */
#include "devhost/protocol/peers.h"

#include "platform/rtl/format.h"

namespace DevHost {

Peer::~Peer()
{
    if (DeleteProxy)
        DeleteProxy(Proxy);
}

void PeerTable::Remove(HostHandle handle)
{
    if (handle == 0 || handle > fPeers.size() || !fPeers[handle - 1])
        return;
    // Taken out first: a peer may remove others while it is destroyed.
    const std::unique_ptr<Peer> peer = std::move(fPeers[handle - 1]);
    fFreeHandles.push_back(handle);
}

void PeerTable::Clear()
{
    for (auto handle = static_cast<HostHandle>(fPeers.size()); handle > 0; --handle)
        Remove(handle);
}

int PeerTable::CountLive() const
{
    return static_cast<int>(
        std::ranges::count_if(fPeers, [](const auto& peer) { return peer && !peer->IsPermanent(); }));
}

void PeerTable::ThrowInvalidHandle(HostHandle handle)
{
    throw HostError(FormatText(L"The handle %u names no object that could do this.", handle));
}

Peer& PeerTable::Insert(std::unique_ptr<Peer> peer)
{
    if (fFreeHandles.empty()) {
        // A new slot's handle goes through the queue too: with three slots in use, the fourth peer
        // gets handle 4.
        fPeers.emplace_back();
        fFreeHandles.push_back(static_cast<HostHandle>(fPeers.size()));
    }
    const HostHandle handle = fFreeHandles.front();
    fFreeHandles.pop_front();
    peer->Handle = handle;
    fPeers[handle - 1] = std::move(peer);
    return *fPeers[handle - 1];
}

} // namespace DevHost
