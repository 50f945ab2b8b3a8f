#pragma once

#include "platform/forms/components/component.h"
#include "platform/rtl/streams.h"

namespace System {

/// Reads a design (docs/forms.md has the syntax) into a root component, which becomes the owner of all it declares.
/// A malformed design raises EReadError, whose message starts with the design's name and the line.
class FRAMEWORK_API TReader : public TObject {
public:
    /// `designName` is for error messages. Pictures that the design names are resources of `module`.
    TReader(TStream* stream, const UnicodeString& designName, HMODULE module);

    /// Returns `root`. After an error, the components made so far stay with it.
    TComponent* ReadRootComponent(TComponent* root);
    TComponent* GetRoot() const { return fRoot; }

    /// May make the component, owned by GetRoot(), in the reader's place.
    Closure<void(TReader*, TMetaClass* componentClass, TComponent*& component)> OnCreateComponent;
    /// Receives what the root's fields and the registered classes gave, possibly null, and may replace it.
    Closure<void(TReader*, const UnicodeString& className, TMetaClass*& componentClass)> OnFindComponentClass;
    /// Receives the root's published method, possibly null, and may replace it. `error` says whether reading fails.
    Closure<void(TReader*, const UnicodeString& name, const TMethodCode*& address, bool& error)> OnFindMethod;
    /// May declare a property that could not be set as handled; reading then goes on.
    Closure<void(TReader*, const UnicodeString& message, bool& handled)> OnError;

private:
    class Builder;

    TStream* fStream;
    UnicodeString fDesignName;
    HMODULE fModule;
    TComponent* fRoot = nullptr;
};

/// The class of that name, in any letter case, among the published fields of `rootClass`, or else GetClass(name).
FRAMEWORK_API TMetaClass* FindDesignClass(const TMetaClass* rootClass, const UnicodeString& name);

/// Reads the design resource of each class from below `baseClass` down to the root's own, ancestors first. A class
/// without one is passed over; but when published fields remain unset for lack of any design, EResNotFound is raised.
FRAMEWORK_API void LoadDesigns(TComponent* root, const TMetaClass* baseClass);

} // namespace System
