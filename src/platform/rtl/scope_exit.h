#pragma once

#include "platform/rtl/api.h"

#include <utility>

namespace System {

/// Runs an action when the scope is left, by whatever path. The action must not throw.
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : fAction(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { fAction(); }

private:
    Action fAction;
};

/// Gives a variable a value until the scope is left, then its earlier one again.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, T value) : fVariable(variable), fSaved(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { fVariable = std::move(fSaved); }

private:
    T& fVariable;
    T fSaved;
};

} // namespace System
