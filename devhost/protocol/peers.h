#pragma once

#include "devhost/protocol/function_table.h"

#include <deque>

namespace DevHost {

using AW::HostHandle;

/// An object of the host that the add-in knows by its handle.
struct Peer {
    using ProxyDeleter = void (*)(void* proxy);

    Peer() = default;
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    virtual ~Peer();

    /// True for what the add-in never releases, such as its menu entries.
    virtual bool IsPermanent() const { return false; }

    HostHandle Handle = 0;
    /// The add-in's object for this peer.
    void* Proxy = nullptr;
    /// Set when the proxy belongs to the host, and goes with the peer.
    ProxyDeleter DeleteProxy = nullptr;
};

/// Owns the peers, and turns handles into them.
class PeerTable {
public:
    PeerTable() = default;
    PeerTable(const PeerTable&) = delete;
    PeerTable& operator=(const PeerTable&) = delete;
    ~PeerTable() { Clear(); }

    template <typename Kind, typename... Arguments>
    Kind& Add(Arguments&&... arguments)
    {
        return static_cast<Kind&>(Insert(std::make_unique<Kind>(std::forward<Arguments>(arguments)...)));
    }

    /// Null when the handle names no peer of that kind.
    template <typename Kind>
    Kind* Find(HostHandle handle) const
    {
        return handle == 0 || handle > fPeers.size() ? nullptr : dynamic_cast<Kind*>(fPeers[handle - 1].get());
    }

    /// Raises HostError when the handle names no peer of that kind.
    template <typename Kind>
    Kind& Get(HostHandle handle) const
    {
        if (Kind* peer = Find<Kind>(handle))
            return *peer;
        ThrowInvalidHandle(handle);
    }

    template <typename Kind>
    std::vector<Kind*> GetAll() const
    {
        std::vector<Kind*> all;
        for (const auto& peer : fPeers) {
            if (auto* found = dynamic_cast<Kind*>(peer.get()))
                all.push_back(found);
        }
        return all;
    }

    /// Does nothing when the handle names no peer.
    void Remove(HostHandle handle);
    void Clear();

    /// The peers that somebody still has to release. Between two commands there must be none.
    int CountLive() const;

private:
    [[noreturn]] static void ThrowInvalidHandle(HostHandle handle);
    Peer& Insert(std::unique_ptr<Peer> peer);

    std::vector<std::unique_ptr<Peer>> fPeers;
    /// Used again oldest first, so that a stale handle is likely to be noticed.
    std::deque<HostHandle> fFreeHandles;
};

} // namespace DevHost
