#pragma once

#include "platform/forms/components/reader.h"

namespace PASO {

/// Reads the design of one class, without those of its ancestors, and lets others make the components: first the
/// class's published method "CreateComponentByDesigner", then a process-wide hook. It also knows the classes given to
/// BTL::RegisterComponentClass.
class BTL_API CReader {
public:
    using FPtr_CreateComponent = Closure<void(TReader*, TMetaClass* componentClass, TComponent*& component)>;

    static void SetCreateComponentEvent(FPtr_CreateComponent event);
    /// Receives the root after each read that succeeded.
    static void SetAfterReadEvent(TNotifyEvent event);
    static void ClearEvents();

    explicit CReader(TMetaClass* cls);
    CReader(const CReader&) = delete;
    CReader& operator=(const CReader&) = delete;
    ~CReader();

    /// Returns `root`. Raises EResNotFound for a class without a design, and EReadError for a faulty one. The root may
    /// be of another class only as long as no method of the class is needed.
    TComponent* ReadComponentRes(TComponent* root);
    /// Opens the design anew.
    void Init();

    // The handlers of the reader's events.

    void CreateComponent(TReader* reader, TMetaClass* componentClass, TComponent*& component);
    void FindComponentClass(TReader* reader, const UnicodeString& className, TMetaClass*& cls);
    void FindMethod(TReader* reader, const UnicodeString& name, const TMethodCode*& address, bool& error);
    /// Handles nothing, so that every error is raised.
    void Error(TReader* reader, const UnicodeString& message, bool& handled);

private:
    void CheckRootClass() const;

    static FPtr_CreateComponent smCreateComponentByDesigner;
    static TNotifyEvent smAfterReadEvent;

    TMetaClass* fClass;
    const TMethodCode* fDesignerMethod;
    std::unique_ptr<TResourceStream> fStream;
    std::unique_ptr<TReader> fReader;
    TComponent* fRoot = nullptr;
};

} // namespace PASO
