#pragma once

#include "host/host_call.h"

namespace AW {

/// An add-in object that stands for an object of the host, its peer.
///
/// Every proxy class has a constructor (handle, create). With (0, true) it has the host make a new peer; otherwise it
/// takes over the peer that the handle names.
class AProxy {
public:
    AProxy(const AProxy&) = delete;
    AProxy& operator=(const AProxy&) = delete;

    /// 0 when there is no peer.
    HostHandle GetHandle() const { return fHandle; }

    /// Lets go of the peer without telling the host.
    void ForgetPeer() { fHandle = 0; }

protected:
    AProxy() = default;
    ~AProxy() = default;

    /// `proxy` is the address under which the host will pass this object to the exported functions.
    template <typename HostClass>
    void LinkToHost(bool create, HostHandle handle, void* proxy)
    {
        fHandle = create && handle == 0 ? CallHost<typename HostClass::NewLink>(GetHostContext(), proxy) : handle;
    }

    template <typename HostClass>
    void UnlinkFromHost()
    {
        if (fHandle != 0)
            CallHost<typename HostClass::DelLink>(std::exchange(fHandle, 0));
    }

    /// Calls a host function on the peer.
    template <typename Function, typename... Arguments>
    auto Call(Arguments&&... arguments) const
    {
        return CallHost<Function>(fHandle, std::forward<Arguments>(arguments)...);
    }

private:
    HostHandle fHandle = 0;
};

/// A proxy that releases its peer through `HostClass` when it is destroyed.
template <typename HostClass>
class GProxy : public AProxy {
protected:
    GProxy() = default;

    ~GProxy()
    {
        try {
            UnlinkFromHost<HostClass>();
        } catch (...) {
            // An exception that leaves a destructor would end the host's process. The peer stays with the host.
        }
    }
};

/// The handle that stands for a proxy, or for none, in a host call.
inline HostHandle HandleOf(const AProxy* proxy)
{
    return proxy ? proxy->GetHandle() : 0;
}

} // namespace AW
