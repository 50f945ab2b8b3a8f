#include "ui/properties/property_filter.h"

#include "platform/forms/form.h"
#include "platform/rtl/text_utils.h"

namespace PROP {

CFilter::CFilter() = default;

CFilter::~CFilter() = default;

void CFilter::Clear()
{
    *this = CFilter();
}

bool CFilter::IsPropertyValid(const UnicodeString& name) const
{
    return PropertyNames.Contains(name);
}

bool CFilter::IsPropertyValid(TObject* object, const UnicodeString& name) const
{
    return IsPropertyValid(object->ClassType(), name);
}

bool CFilter::IsPropertyValid(TMetaClass* cls, const UnicodeString& name) const
{
    return IsPropertyValid(name) && !(cls->InheritsFrom(TCustomForm::Class()) && FormExcludedNames.Contains(name));
}

bool CFilter::IsPropertyValid(TMetaClass* cls, TPropInfo* info) const
{
    return IsPropertyValid(cls, info->Name);
}

bool CFilter::IsObjectValid(const UnicodeString& className) const
{
    return (IncludedClasses.IsEmpty() || IncludedClasses.Contains(className)) && !ExcludedClasses.Contains(className);
}

bool CFilter::IsObjectValid(TObject* object) const
{
    return IsObjectValid(object->ClassName());
}

bool CFilter::IsObjectValid(TMetaClass* cls) const
{
    return IsObjectValid(cls->ClassName());
}

CPropList::CPropList(TMetaClass* cls) : CPropList(cls, nullptr) {}

CPropList::CPropList(TMetaClass* cls, const TTypeKinds& kinds)
{
    initPropList(cls, kinds, false);
}

CPropList::CPropList(TMetaClass* cls, const CFilter* filter)
{
    initPropList(cls, filter);
}

CPropList::CPropList(TObject* object) : CPropList(object->ClassType()) {}

CPropList::CPropList(TObject* object, const TTypeKinds& kinds) : CPropList(object->ClassType(), kinds) {}

CPropList::CPropList(TObject* object, const CFilter* filter) : CPropList(object->ClassType(), filter) {}

CPropList::~CPropList() = default;

void CPropList::initPropList(TMetaClass* cls, const TTypeKinds& kinds, bool sort)
{
    initPropList(cls, nullptr);
    std::erase_if(fItems, [&](const TPropInfo* info) { return !kinds.Contains(info->PropType->Kind); });
    if (sort)
        std::ranges::sort(fItems, TextLess(), &TPropInfo::Name);
}

void CPropList::initPropList(TMetaClass* cls, const CFilter* filter)
{
    fItems.clear();
    if (filter && !filter->IsObjectValid(cls))
        return;
    for (TPropInfo* info : cls->Properties())
        if (!filter || filter->IsPropertyValid(cls, info))
            fItems.push_back(info);
}

int CPropList::GetCount() const
{
    return static_cast<int>(fItems.size());
}

TPropInfo* CPropList::getItem(int index) const
{
    return fItems[index];
}

TPropInfo* CPropList::operator[](int index) const
{
    return getItem(index);
}

} // namespace PROP
