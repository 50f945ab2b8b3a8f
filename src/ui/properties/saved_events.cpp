#include "ui/properties/saved_events.h"

#include "foundation/containers/component_collections.h"
#include "ui/properties/property_filter.h"

namespace PROP {
namespace {

constexpr TTypeKinds kEventKinds{tkMethod};

} // namespace

CEvent::CEvent() = default;

CEvent::CEvent(TComponent* component, TPropInfo* info)
    : fComponent(component), fClass(component->ClassType()), fInfo(info), fMethod(info->Get<TMethod>(component))
{}

void CEvent::Write(TComponent* component, TMethod method) const
{
    if (fInfo && fInfo->Write && component && component->InheritsFrom(fClass))
        fInfo->Write(component, TPropValue(std::in_place_type<TMethod>, method));
}

void CEvent::SetMethodProp() const
{
    Write(fComponent, fMethod);
}

void CEvent::SetMethodProp(TComponent* other) const
{
    Write(other, fMethod);
}

void CEvent::ClearMethodProp() const
{
    Write(fComponent, {});
}

CEvents::CEvents() = default;

CEvents::CEvents(TComponent* root)
{
    SetEvents(root);
}

void CEvents::Clear()
{
    fEvents.clear();
}

void CEvents::SetEvents(TComponent* root)
{
    Clear();
    for (TComponent* component : BTL::CComponents(root, true))
        for (TPropInfo* info : CPropList(component, kEventKinds))
            fEvents.emplace_back(component, info);
}

void CEvents::SetMethodProp() const
{
    for (const CEvent& event : fEvents)
        event.SetMethodProp();
}

void CEvents::SetMethodProp(TComponent* other) const
{
    for (const CEvent& event : fEvents)
        event.SetMethodProp(other);
}

void CEvents::ClearMethodProp() const
{
    for (const CEvent& event : fEvents)
        event.ClearMethodProp();
}

CClearEvents::CClearEvents(TComponent* root) : fEvents(root)
{
    fEvents.ClearMethodProp();
}

CClearEvents::~CClearEvents()
{
    fEvents.SetMethodProp();
}

void ClearEvents(TComponent* component, bool recursive)
{
    if (recursive)
        return CEvents(component).ClearMethodProp();
    for (TPropInfo* info : CPropList(component, kEventKinds))
        CEvent(component, info).ClearMethodProp();
}

void CopyEvents(TComponent*, TComponent*) {}

} // namespace PROP
