#pragma once

#include "platform/rtl/api.h"

/// Gives a class a metaclass of its own. It opens the class body; DEFINE_CLASS (metaclass.h) goes into the .cpp.
#define DECLARE_CLASS(Name, Parent)                                                                                    \
private:                                                                                                               \
    static void Publish(::System::Publisher<Name>& published);                                                         \
                                                                                                                       \
public:                                                                                                                \
    using Self = Name;                                                                                                 \
    using Inherited = Parent;                                                                                          \
    static ::System::TMetaClass* Class();                                                                              \
    ::System::TMetaClass* ClassType() const override                                                                   \
    {                                                                                                                  \
        return Class();                                                                                                \
    }

namespace System {

class TMetaClass;
template <typename Class>
class Publisher;

/// The root of the framework's classes. Objects have an identity: they are neither copied nor moved.
class FRAMEWORK_API TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static TMetaClass* Class();
    /// The metaclass of the nearest class of this object that declares one.
    virtual TMetaClass* ClassType() const { return Class(); }
    const wchar_t* ClassName() const;
    bool InheritsFrom(const TMetaClass* ancestor) const;
};

/// An object whose contents can be taken over from another.
class FRAMEWORK_API TPersistent : public TObject {
    DECLARE_CLASS(TPersistent, TObject)

    /// Copies `source` into this object. The base version raises: it is reached when no class knew the source's type.
    virtual void Assign(const TPersistent* source);
};

} // namespace System
