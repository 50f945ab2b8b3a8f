#pragma once

#include "platform/forms/components/component.h"

// Nothing here learns when a component is freed: saved events must not be written back after that.
namespace PROP {

/// The handler that one event of a component had when this was made.
class BTL_API CEvent {
public:
    CEvent();
    CEvent(TComponent* component, TPropInfo* info);

    /// Puts the handler back.
    void SetMethodProp() const;
    /// Gives the handler to another component. Does nothing unless that is of the first one's class or a descendant.
    void SetMethodProp(TComponent* other) const;
    void ClearMethodProp() const;

private:
    void Write(TComponent* component, TMethod method) const;

    TComponent* fComponent = nullptr;
    TMetaClass* fClass = nullptr;
    TPropInfo* fInfo = nullptr;
    TMethod fMethod;
};

/// The published events of a component and of all below it. The operations are those of CEvent, for each in turn.
class BTL_API CEvents {
public:
    CEvents();
    explicit CEvents(TComponent* root);

    void Clear();
    void SetEvents(TComponent* root);
    void SetMethodProp() const;
    void SetMethodProp(TComponent* other) const;
    void ClearMethodProp() const;

private:
    std::vector<CEvent> fEvents;
};

/// Switches the events of a component and of all below it off for its lifetime.
class BTL_API CClearEvents {
public:
    explicit CClearEvents(TComponent* root);
    CClearEvents(const CClearEvents&) = delete;
    CClearEvents& operator=(const CClearEvents&) = delete;
    ~CClearEvents();

private:
    CEvents fEvents;
};

BTL_API void ClearEvents(TComponent* component, bool recursive);
/// Changes neither component. It is kept for the modules that link to it.
BTL_API void CopyEvents(TComponent* first, TComponent* second);

} // namespace PROP
