#pragma once

#include "platform/rtl/api.h"

namespace System {

/// The root of the framework's classes. Objects have an identity: they are neither copied nor moved.
class FRAMEWORK_API TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

/// An object whose contents can be taken over from another.
class FRAMEWORK_API TPersistent : public TObject {
public:
    /// Copies `source` into this object. The base version raises: it is reached when no class knew the source's type.
    virtual void Assign(const TPersistent* source);
};

} // namespace System
