#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/rtl/metaclass.h"

#include <new>
#include <vector>

namespace System {

DECLARE_EXCEPTION(EComponentError, Exception);

/// A named object with an owner, which frees it. It may also be deleted earlier, in any way.
///
/// Components are made in two steps, the constructor and AfterConstruction(), which NewComponent() and
/// MakeComponent() both run. They are freed in two as well: `delete` calls BeforeDestruction() first.
class FRAMEWORK_API TComponent : public TPersistent {
    DECLARE_CLASS(TComponent, TPersistent)

    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    static void* operator new(std::size_t size);
    static void operator delete(void* memory);
    static void operator delete(TComponent* component, std::destroying_delete_t);

    /// Runs on the complete object. Forms, frames and data modules load their design here, so an override that has
    /// called the inherited version finds its controls.
    virtual void AfterConstruction() {}
    /// Runs while the object is still complete. It must not throw.
    virtual void BeforeDestruction();

    UnicodeString GetName() const { return fName; }
    /// Raises EComponentError for a name that is no identifier, or that another component of the owner has.
    void SetName(const UnicodeString& name);
    std::intptr_t GetTag() const { return fTag; }
    void SetTag(std::intptr_t tag) { fTag = tag; }

    TComponent* GetOwner() const { return fOwner; }
    int GetComponentCount() const { return static_cast<int>(fComponents.size()); }
    TComponent* GetComponent(int index) const;
    const std::vector<TComponent*>& GetComponents() const { return fComponents; }
    /// Among the owned components, without regard to letter case; null when there is none.
    TComponent* FindComponent(const UnicodeString& name) const;

    /// True from the moment a reader reaches the component until its Loaded().
    bool IsLoading() const { return fLoading; }
    /// True once the component, or one of its owners, is being freed.
    bool IsDestroying() const { return fDestroying; }
    /// Whether a design tool holds the component; components made later take this from their owner.
    bool IsDesigning() const { return fDesigning; }
    void SetDesigning(bool designing) { fDesigning = designing; }

    /// From now on, whichever of the two components is freed first tells the other through ComponentFreed().
    void FreeNotification(TComponent* other);

protected:
    /// Called when a design has been read in full, on each component that it names and last on the root. An override
    /// calls the inherited version, which ends the loading state.
    virtual void Loaded() { fLoading = false; }
    /// `component` is partly destroyed: only compare its address.
    virtual void ComponentFreed(TComponent* /*component*/) {}
    /// Called with the component inside whose block a design declares this one.
    virtual void SetParentComponent(TComponent* /*parent*/) {}

    /// For setters of a pointer to another component, which ComponentFreed() then clears.
    template <typename T>
    void SetReference(T*& reference, T* component)
    {
        reference = component;
        if (component)
            FreeNotification(component);
    }

    void MarkDestroying();
    /// Frees the owned components, the newest first.
    void DestroyComponents();

private:
    friend class TReader;
    void ClearOwnersField();

    TComponent* fOwner;
    std::vector<TComponent*> fComponents;
    std::vector<TComponent*> fNotified;
    UnicodeString fName;
    std::intptr_t fTag = 0;
    bool fLoading = false;
    bool fDestroying = false;
    bool fDesigning = false;
};

/// Makes a component for the caller to hold: `MakeComponent<TMyDialog>(nullptr)`.
template <typename T, typename... Arguments>
std::unique_ptr<T> MakeComponent(Arguments&&... arguments)
{
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    static_cast<TComponent&>(*component).AfterConstruction();
    return component;
}

/// Makes a component that belongs to its owner: `NewComponent<TButton>(form)`.
template <typename T, typename... Arguments>
T* NewComponent(Arguments&&... arguments)
{
    return MakeComponent<T>(std::forward<Arguments>(arguments)...).release();
}

/// The same for a class known only at run time. Raises EComponentError when it is no component class.
FRAMEWORK_API TComponent* NewComponent(const TMetaClass* componentClass, TComponent* owner);

/// A designed container for components that have no window.
class FRAMEWORK_API TDataModule : public TComponent {
    DECLARE_CLASS(TDataModule, TComponent)

    using TComponent::TComponent;
    void AfterConstruction() override;
};

/// Lets designs use a class for which their root has no published field. The standard controls are always known.
FRAMEWORK_API void RegisterClass(TMetaClass* metaClass);
/// The registered class of that name, in any letter case, or null.
FRAMEWORK_API TMetaClass* GetClass(const UnicodeString& name);

} // namespace System
