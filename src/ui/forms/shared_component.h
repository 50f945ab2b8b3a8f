#pragma once

#include "platform/forms/application.h"

namespace BTL {

/// Holds a process-wide component, which is made on first use for the application to own. It goes with the application
/// or with this holder, whichever is first, so it also serves where there is no application or the DLL unloads early.
template <typename T>
class GSharedComponent {
public:
    /// The variable is null whenever the component does not exist.
    explicit GSharedComponent(T*& variable) : fVariable(variable) {}
    GSharedComponent(const GSharedComponent&) = delete;
    GSharedComponent& operator=(const GSharedComponent&) = delete;
    ~GSharedComponent() { delete fVariable; }

    /// The arguments follow the owner in the component's constructor.
    template <typename... Arguments>
    T* Get(const Arguments&... arguments)
    {
        if (!fVariable)
            fVariable = NewComponent<Tracked>(fVariable, arguments...);
        return fVariable;
    }

private:
    class Tracked : public T {
    public:
        template <typename... Arguments>
        explicit Tracked(T*& variable, const Arguments&... arguments) : T(Application, arguments...), fHeldIn(variable)
        {}
        ~Tracked() override { fHeldIn = nullptr; }

    private:
        T*& fHeldIn;
    };

    T*& fVariable;
};

} // namespace BTL
