#pragma once

#include "platform/forms/application.h"

namespace BTL {

/// Builds a form, or a data module, when it is first needed, and keeps it in a variable that others may read.
class BTL_API AAuto_FormCreator {
public:
    /// A reference to a pointer variable of any component class, which must outlive the creator.
    class FormVariable {
    public:
        template <std::derived_from<TComponent> T>
        FormVariable(T*& variable)
            : fAddress(&variable), fRead([](void* address) -> TComponent* { return *static_cast<T**>(address); }),
              fClear([](void* address) { *static_cast<T**>(address) = nullptr; })
        {}

        TComponent* Get() const { return fRead(fAddress); }
        void Clear() const { fClear(fAddress); }

    private:
        void* fAddress;
        TComponent* (*fRead)(void*);
        void (*fClear)(void*);
    };

    /// Without `owning` the application owns the form, provided that it has a main form.
    AAuto_FormCreator(FormVariable variable, bool splash, bool owning);
    AAuto_FormCreator(const AAuto_FormCreator&) = delete;
    AAuto_FormCreator& operator=(const AAuto_FormCreator&) = delete;
    virtual ~AAuto_FormCreator();

    /// Nothing when the variable holds a form already.
    void CreateForm();
    void CreateForm(bool splash);
    /// Frees the form, whoever owns it.
    void Free();
    /// Hides `caller`, which may be null, meanwhile. 0 for a component that is no form.
    int ShowModal(TForm* caller = nullptr);

protected:
    /// Builds the form and stores it in the variable.
    virtual void DoCreateForm(bool ownerless) = 0;

private:
    FormVariable formRef;
    bool withSplash;
    bool freeOnDestroy;
};

/// Also enters the form's class in the class registry.
class BTL_API AAuto_FormCreatorStd : public AAuto_FormCreator {
public:
    AAuto_FormCreatorStd(FormVariable variable, TMetaClass* formClass, bool splash, bool owning);
};

/// The creator of a form of class T. `Base` decides who is told of that class.
template <typename T, typename Base>
class GTypedFormCreator : public Base {
public:
    GTypedFormCreator(T*& form, bool splash, bool owning) : Base(form, T::Class(), splash, owning), fVariable(form) {}

    /// Builds the form on first use.
    T* get()
    {
        this->CreateForm();
        return fVariable;
    }
    T* operator->() { return get(); }

protected:
    void DoCreateForm(bool ownerless) override
    {
        if (ownerless)
            fVariable = NewComponent<T>(static_cast<TComponent*>(nullptr));
        else
            Application->CreateForm(fVariable);
    }

private:
    T*& fVariable;
};

template <typename T>
using GAuto_FormCreator = GTypedFormCreator<T, AAuto_FormCreatorStd>;

/// A base class, so that the variable outlives the creator that is bound to it.
template <typename T>
struct GFormHolder {
    T* fForm = nullptr;
};

/// Owns its form, which lasts from the first use to the end of the scope.
template <typename T>
class GAuto_FormPtr : protected GFormHolder<T>, public GAuto_FormCreator<T> {
public:
    explicit GAuto_FormPtr(bool splash = false) : GAuto_FormCreator<T>(this->fForm, splash, true) {}
};

} // namespace BTL
