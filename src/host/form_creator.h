#pragma once

// The base library's form creators, for forms whose class the host is to know.

#include "host/add_in.h"
#include "ui/forms/form_creator.h"

namespace AWE {

/// Registers the form's class with the host, each time one is constructed.
class AAddInAuto_FormCreator : public BTL::AAuto_FormCreator {
public:
    AAddInAuto_FormCreator(FormVariable variable, const TMetaClass* formClass, bool splash, bool owning)
        : AAuto_FormCreator(variable, splash, owning)
    {
        AW::RegisterFormClass(AW::AAddIn::GetModuleAddIn(), formClass);
    }
};

template <typename T>
using GAuto_FormCreator = BTL::GTypedFormCreator<T, AAddInAuto_FormCreator>;

/// Owns its form or data module, which lasts from the first use to the end of the scope.
template <typename T>
class GAuto_FormPtr : protected BTL::GFormHolder<T>, public GAuto_FormCreator<T> {
public:
    explicit GAuto_FormPtr(bool splash = false) : GAuto_FormCreator<T>(this->fForm, splash, true) {}
};

} // namespace AWE
