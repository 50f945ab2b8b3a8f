#pragma once

#include "platform/rtl/event.h"

#include <set>

namespace BTL {

class ANotifyMessage;
class CObjectLinks;

/// An observer's end of a subscription, to one set at most. Either side may be destroyed first.
class BTL_API AObjectLink {
public:
    AObjectLink();
    AObjectLink(const AObjectLink&) = delete;
    AObjectLink& operator=(const AObjectLink&) = delete;
    virtual ~AObjectLink();

    /// Leaves the present set; null joins no other.
    void Subscribe(CObjectLinks* links);
    CObjectLinks* GetOwner() const { return fOwner; }

    Closure<void(ANotifyMessage* message)> OnNotify;
    Closure<void(void* data)> OnChanged;

private:
    friend class CObjectLinks;
    CObjectLinks* fOwner = nullptr;
};

/// The observed object's end. It does not own the links, and calls them in no particular order.
class BTL_API CObjectLinks {
public:
    CObjectLinks();
    CObjectLinks(const CObjectLinks&) = delete;
    CObjectLinks& operator=(const CObjectLinks&) = delete;
    ~CObjectLinks();

    /// Takes the link away from another set. Null is ignored.
    void Add(AObjectLink* link);
    void Remove(AObjectLink* link);

    // A callback must not add to or remove from the set that calls it.
    void Notify(ANotifyMessage* message);
    void Changed(void* data);

    /// While false, nobody is called.
    bool Enabled = true;

private:
    std::set<AObjectLink*> fLinks;
};

} // namespace BTL
