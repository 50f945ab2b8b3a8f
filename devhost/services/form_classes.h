#pragma once

#include "platform/rtl/metaclass.h"

#include <vector>

namespace DevHost {

/// The form classes that the add-in has told the host of, which Kalvoran's users may redesign. A form is a class that
/// derives from the framework's form or data module.
///
/// The classes lie in the add-in's image, so they are forgotten when it is unloaded.
class FormClasses {
public:
    /// Keeps a form class. The same class again changes nothing, since the add-in registers a form's class each time it
    /// makes one. Raises HostError for a class that is no form, and for a second class of a name that is kept: the
    /// host would no longer know which of them a user's design belongs to.
    void Register(const TMetaClass* formClass);

    /// In the order of their first registration.
    const std::vector<const TMetaClass*>& GetAll() const { return fClasses; }
    /// Null when none of that name is kept. Names are compared as the framework does, ignoring letter case.
    const TMetaClass* Find(const UnicodeString& name) const;

    void Clear() { fClasses.clear(); }

private:
    std::vector<const TMetaClass*> fClasses;
};

} // namespace DevHost
