#pragma once

#include "platform/rtl/variant.h"

#include <map>

namespace BTL {

/// Values under keys that fit into the object slot of a list's line.
class BTL_API CNativeIntVariantMap : public std::map<int, Variant> {
public:
    /// An unassigned Variant for a missing key.
    Variant Find(int key) const;
    void Delete(int key);
    /// Returns the new key, which is above all others and never 0.
    int Append(const Variant& value);
};

} // namespace BTL
