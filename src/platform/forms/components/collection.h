#pragma once

#include "platform/rtl/metaclass.h"

#include <vector>

namespace System {

/// Derived classes need a metaclass and a default constructor.
class FRAMEWORK_API TCollectionItem : public TPersistent {
    DECLARE_CLASS(TCollectionItem, TPersistent)
};

/// Owns items of one class, such as the columns of a table.
class FRAMEWORK_API TCollection : public TPersistent {
    DECLARE_CLASS(TCollection, TPersistent)

    /// Raises EInvalidCast for a class that is no TCollectionItem.
    explicit TCollection(TMetaClass* itemClass);

    TMetaClass* GetItemClass() const { return fItemClass; }
    int GetCount() const { return static_cast<int>(fItems.size()); }
    /// Raises EListError for an index out of range.
    TCollectionItem* GetItem(int index) const;
    /// Appends a new item.
    TCollectionItem* Add();

private:
    TMetaClass* fItemClass;
    std::vector<std::unique_ptr<TCollectionItem>> fItems;
};

} // namespace System
