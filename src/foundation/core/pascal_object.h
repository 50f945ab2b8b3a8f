#pragma once

#include "foundation/core/auto_object.h"

namespace BTL {

/// Owns one framework object, or none, and stands in for the pointer to it.
template <typename T>
class GBasePascalObject {
public:
    explicit GBasePascalObject(T* object) : fObject(object) {}
    GBasePascalObject(const GBasePascalObject&) = delete;
    GBasePascalObject& operator=(const GBasePascalObject&) = delete;
    ~GBasePascalObject() { delete fObject; }

    T* get() const { return fObject; }
    T* operator->() const { return fObject; }
    operator T*() const { return fObject; }

protected:
    /// A plain pointer, because mixins bind to the variable itself.
    T* fObject;
};

template <typename T>
class GPascalObject : public GBasePascalObject<T> {
public:
    using GBasePascalObject<T>::GBasePascalObject;
};

/// An owner that is itself shared through a reference count.
template <typename T>
class GAutoPascalObject : public GBasePascalObject<T>, public UTL::AAutoObj {
public:
    using GBasePascalObject<T>::GBasePascalObject;
};

} // namespace BTL
