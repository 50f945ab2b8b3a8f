#include "foundation/core/object_links.h"

namespace BTL {

AObjectLink::AObjectLink() = default;

AObjectLink::~AObjectLink()
{
    Subscribe(nullptr);
}

void AObjectLink::Subscribe(CObjectLinks* links)
{
    if (links)
        links->Add(this);
    else if (fOwner)
        fOwner->Remove(this);
}

CObjectLinks::CObjectLinks() = default;

CObjectLinks::~CObjectLinks()
{
    for (AObjectLink* link : fLinks)
        link->fOwner = nullptr;
}

void CObjectLinks::Add(AObjectLink* link)
{
    if (!link || link->fOwner == this)
        return;
    link->Subscribe(nullptr);
    fLinks.insert(link);
    link->fOwner = this;
}

void CObjectLinks::Remove(AObjectLink* link)
{
    if (fLinks.erase(link) != 0)
        link->fOwner = nullptr;
}

void CObjectLinks::Notify(ANotifyMessage* message)
{
    if (!Enabled)
        return;
    for (AObjectLink* link : fLinks)
        link->OnNotify(message);
}

void CObjectLinks::Changed(void* data)
{
    if (!Enabled)
        return;
    for (AObjectLink* link : fLinks)
        link->OnChanged(data);
}

} // namespace BTL
