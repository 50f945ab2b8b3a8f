#pragma once

#include "host/attach.h"
#include "host/protocol/host_functions.h"
#include "platform/rtl/exceptions.h"

#include <utility>

namespace AW {

/// The host lacks a function, or broke the protocol.
DECLARE_EXCEPTION(EHostError, Exception);

[[noreturn]] void ThrowMissingHostFunction(const char* className, const char* methodName);

/// Fetches a host function on first use and keeps the answer, also when the host has no such function.
template <typename Function>
class HostFunctionSlot {
public:
    bool IsOffered() { return Fetch() != nullptr; }

    /// Raises EHostError when the host lacks the function. Exceptions of the host pass.
    template <typename... Arguments>
    auto operator()(Arguments&&... arguments)
    {
        const Pointer function = Fetch();
        if (!function)
            ThrowMissingHostFunction(Function::kClassName, Function::kMethodName);
        return function(std::forward<Arguments>(arguments)...);
    }

private:
    using Pointer = typename Function::Signature*;

    Pointer Fetch()
    {
        // Before the add-in is attached there is nobody to ask, and so no answer to keep.
        if (!fFetched && GetHostBlock()) {
            fFunction = reinterpret_cast<Pointer>(
                GetHostBlock()->Functions->GetFunction(Function::kClassName, Function::kMethodName));
            fFetched = true;
        }
        return fFunction;
    }

    Pointer fFunction = nullptr;
    bool fFetched = false;
};

/// The module's slot of a host function: `CallHost<Host::MenuItem::SetCommand>(handle, command)`.
template <typename Function>
inline constinit HostFunctionSlot<Function> CallHost;

} // namespace AW
