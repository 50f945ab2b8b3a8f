#pragma once

#include "foundation/containers/string_maps.h"
#include "platform/rtl/metaclass.h"

#include <vector>

namespace PROP {

/// Decides which objects and which of their properties a document takes. Case counts in all names.
class BTL_API CFilter {
public:
    CFilter();
    ~CFilter();
    void Clear();

    bool IsPropertyValid(const UnicodeString& name) const;
    bool IsPropertyValid(TObject* object, const UnicodeString& name) const;
    bool IsPropertyValid(TMetaClass* cls, const UnicodeString& name) const;
    bool IsPropertyValid(TMetaClass* cls, TPropInfo* info) const;

    bool IsObjectValid(const UnicodeString& className) const;
    bool IsObjectValid(TObject* object) const;
    bool IsObjectValid(TMetaClass* cls) const;

    /// Only these are taken.
    BTL::CStringSet PropertyNames;
    /// These are not taken from forms.
    BTL::CStringSet FormExcludedNames;
    /// Empty means all. A class does not stand for its descendants.
    BTL::CStringSet IncludedClasses;
    BTL::CStringSet ExcludedClasses;
    /// What is taken from the items of a collection.
    BTL::CStringSet ItemPropertyNames;
};

/// Published properties of a class, in the order published. A null filter takes all.
class BTL_API CPropList {
public:
    explicit CPropList(TMetaClass* cls);
    CPropList(TMetaClass* cls, const TTypeKinds& kinds);
    CPropList(TMetaClass* cls, const CFilter* filter);
    explicit CPropList(TObject* object);
    CPropList(TObject* object, const TTypeKinds& kinds);
    CPropList(TObject* object, const CFilter* filter);
    ~CPropList();

    /// These replace the entries. `sort` orders them by name.
    void initPropList(TMetaClass* cls, const TTypeKinds& kinds, bool sort);
    void initPropList(TMetaClass* cls, const CFilter* filter);

    int GetCount() const;
    /// The index is not checked.
    TPropInfo* getItem(int index) const;
    TPropInfo* operator[](int index) const;
    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

private:
    std::vector<TPropInfo*> fItems;
};

} // namespace PROP
