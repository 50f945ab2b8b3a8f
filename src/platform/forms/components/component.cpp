#include "platform/forms/components/component.h"

#include "platform/forms/components/list_access.h"
#include "platform/forms/components/reader.h"
#include "platform/rtl/text_utils.h"

namespace System {
namespace {

bool IsIdentifier(const UnicodeString& name)
{
    return !iswdigit(name[1]) &&
           std::ranges::all_of(name, [](wchar_t c) { return c == L'_' || IsCharAlphaNumericW(c); });
}

} // namespace

DEFINE_CLASS(TComponent)
{
    PUBLISH_PROPERTY(Name);
    PUBLISH_PROPERTY(Tag);
}

TComponent::TComponent(TComponent* owner) : fOwner(owner)
{
    if (owner) {
        owner->fComponents.push_back(this);
        fDesigning = owner->fDesigning;
    }
}

TComponent::~TComponent()
{
    MarkDestroying();
    while (!fNotified.empty()) {
        TComponent* other = fNotified.back();
        fNotified.pop_back();
        std::erase(other->fNotified, this);
        other->ComponentFreed(this);
    }
    DestroyComponents();
    if (fOwner) {
        ClearOwnersField();
        std::erase(fOwner->fComponents, this);
    }
}

void* TComponent::operator new(std::size_t size)
{
    return ::operator new(size);
}

void TComponent::operator delete(void* memory)
{
    ::operator delete(memory);
}

// The language calls this in the place of the destructor, which is the only moment at which virtual functions and
// event handlers of the complete object can still run.
void TComponent::operator delete(TComponent* component, std::destroying_delete_t)
{
    void* memory = dynamic_cast<void*>(component);
    component->BeforeDestruction();
    component->~TComponent();
    ::operator delete(memory);
}

void TComponent::BeforeDestruction()
{
    MarkDestroying();
    ClearOwnersField();
}

void TComponent::MarkDestroying()
{
    if (std::exchange(fDestroying, true))
        return;
    for (TComponent* component : fComponents)
        component->MarkDestroying();
}

void TComponent::DestroyComponents()
{
    while (!fComponents.empty())
        delete fComponents.back();
}

void TComponent::ClearOwnersField()
{
    const TFieldInfo* field = fOwner ? fOwner->ClassType()->FindField(fName) : nullptr;
    if (field)
        field->Write(fOwner, nullptr);
}

void TComponent::SetName(const UnicodeString& name)
{
    if (!name.IsEmpty() && !IsIdentifier(name))
        throw EComponentError(L"\"" + name + L"\" is not a valid component name");
    if (fOwner) {
        if (const TComponent* namesake = fOwner->FindComponent(name); namesake && namesake != this)
            throw EComponentError(L"A component named " + name + L" already exists");
        if (const TFieldInfo* field = fOwner->ClassType()->FindField(name))
            field->Write(fOwner, this);
        if (!SameText(name, fName))
            ClearOwnersField();
    }
    fName = name;
}

TComponent* TComponent::GetComponent(int index) const
{
    return fComponents[CheckedIndex(index, fComponents.size())];
}

TComponent* TComponent::FindComponent(const UnicodeString& name) const
{
    if (name.IsEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(fComponents, [&](TComponent* each) { return SameText(each->fName, name); });
    return found == fComponents.end() ? nullptr : *found;
}

void TComponent::FreeNotification(TComponent* other)
{
    if (other == this || IndexIn(fNotified, other) >= 0)
        return;
    fNotified.push_back(other);
    other->fNotified.push_back(this);
}

TComponent* NewComponent(const TMetaClass* componentClass, TComponent* owner)
{
    if (!componentClass->InheritsFrom(TComponent::Class()))
        throw EComponentError(UnicodeString(componentClass->ClassName()) + L" is no component class");
    std::unique_ptr<TComponent> component(static_cast<TComponent*>(componentClass->NewInstance(owner).release()));
    component->AfterConstruction();
    return component.release();
}

DEFINE_CLASS(TDataModule) {}

void TDataModule::AfterConstruction()
{
    LoadDesigns(this, TDataModule::Class());
}

} // namespace System
