#pragma once

#include "platform/rtl/dynamic_array.h"
#include "platform/rtl/strings.h"

#include <map>
#include <set>

namespace BTL {

/// Exists for int and __int64.
template <typename Integer>
class GIntegerSet : public std::set<Integer> {
public:
    GIntegerSet() = default;
    BTL_API GIntegerSet(const Integer* values, int count);

    BTL_API bool Contains(Integer value) const;
    /// The first gap from `start` on, or else the successor of the largest element, even when that is below `start`.
    /// An empty set gives `start`. Raises ERangeError when there is no successor.
    BTL_API Integer NextFreeValue(Integer start) const;
    /// Writes "1,3,20", without a line break.
    BTL_API void SaveToFile(const UnicodeString& fileName) const;
};

class CIntSet : public GIntegerSet<int> {
public:
    using GIntegerSet::GIntegerSet;
};

class CInt64Set : public GIntegerSet<__int64> {
public:
    using GIntegerSet::GIntegerSet;
};

class BTL_API CIntToStrMap : public std::map<int, UnicodeString> {
public:
    /// The texts in the order of their keys. Quotes nothing.
    UnicodeString GetDelimitedValues(const UnicodeString& delimiter) const;
};

BTL_API bool IsEqual(const DynamicArray<unsigned char>& a, const DynamicArray<unsigned char>& b);

} // namespace BTL
