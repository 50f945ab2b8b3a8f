#pragma once

#include "platform/rtl/strings.h"

#include <map>
#include <memory>
#include <vector>

namespace BTL {

/// What the two containers below own. They accept null, too.
class BTL_API AElement {
public:
    virtual ~AElement();
};

/// Destroys its elements in the order of adding.
class BTL_API CElementVector {
public:
    CElementVector();
    CElementVector(const CElementVector&) = delete;
    CElementVector& operator=(const CElementVector&) = delete;
    ~CElementVector();

    void AddElement(AElement* element);
    /// The index is not checked.
    AElement* operator[](int index) const;
    int GetCount() const;

private:
    std::vector<std::unique_ptr<AElement>> fElements;
};

/// Elements by name, in which case counts.
class BTL_API CElementMap {
public:
    /// The parent, which may be null, is asked for the names that this map lacks. It is not owned.
    explicit CElementMap(CElementMap* parent);
    CElementMap(const CElementMap&) = delete;
    CElementMap& operator=(const CElementMap&) = delete;
    ~CElementMap();

    /// An element that had the name before is not destroyed: it is the caller's again.
    void AddElement(const UnicodeString& name, AElement* element);
    /// Null when no map of the chain has the name.
    AElement* operator[](const UnicodeString& name) const;

private:
    CElementMap* fParent;
    std::map<UnicodeString, std::unique_ptr<AElement>> fElements;
};

} // namespace BTL
