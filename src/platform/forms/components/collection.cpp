#include "platform/forms/components/collection.h"

#include "platform/forms/components/list_access.h"

namespace System {

DEFINE_CLASS(TCollectionItem) {}

DEFINE_CLASS(TCollection) {}

TCollection::TCollection(TMetaClass* itemClass) : fItemClass(itemClass)
{
    if (!itemClass->InheritsFrom(TCollectionItem::Class()))
        throw EInvalidCast(UnicodeString(itemClass->ClassName()) + L" is no class of collection items");
}

TCollectionItem* TCollection::GetItem(int index) const
{
    return fItems[CheckedIndex(index, fItems.size())].get();
}

TCollectionItem* TCollection::Add()
{
    std::unique_ptr<TCollectionItem> item(static_cast<TCollectionItem*>(fItemClass->NewInstance().release()));
    return fItems.emplace_back(std::move(item)).get();
}

} // namespace System
