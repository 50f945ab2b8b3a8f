#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"

#include <algorithm>
#include <vector>

namespace System {

/// Raises EListError unless 0 <= index < limit.
inline int CheckedIndex(int index, std::size_t limit)
{
    if (index < 0 || static_cast<std::size_t>(index) >= limit)
        throw EListError(L"List index out of bounds (" + IntToStr(index) + L")");
    return index;
}

/// -1 for an item that is not there.
template <typename T, typename Item>
int IndexIn(const std::vector<T*>& items, const Item* item)
{
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace System
