#include "foundation/containers/elements.h"

namespace BTL {

AElement::~AElement() = default;

CElementVector::CElementVector() = default;

CElementVector::~CElementVector()
{
    for (auto& element : fElements)
        element.reset();
}

void CElementVector::AddElement(AElement* element)
{
    fElements.push_back(std::unique_ptr<AElement>(element));
}

AElement* CElementVector::operator[](int index) const
{
    return fElements[index].get();
}

int CElementVector::GetCount() const
{
    return static_cast<int>(fElements.size());
}

CElementMap::CElementMap(CElementMap* parent) : fParent(parent) {}

CElementMap::~CElementMap() = default;

void CElementMap::AddElement(const UnicodeString& name, AElement* element)
{
    std::unique_ptr<AElement> held(element);
    fElements[name].swap(held);
    held.release(); // Now the replaced one.
}

AElement* CElementMap::operator[](const UnicodeString& name) const
{
    if (const auto found = fElements.find(name); found != fElements.end())
        return found->second.get();
    return fParent ? (*fParent)[name] : nullptr;
}

} // namespace BTL
