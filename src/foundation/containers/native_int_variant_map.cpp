#include "foundation/containers/native_int_variant_map.h"

namespace BTL {

Variant CNativeIntVariantMap::Find(int key) const
{
    const auto found = find(key);
    return found == end() ? Variant() : found->second;
}

void CNativeIntVariantMap::Delete(int key)
{
    erase(key);
}

int CNativeIntVariantMap::Append(const Variant& value)
{
    const int next = empty() ? 0 : rbegin()->first + 1;
    const int key = next == 0 ? 1 : next;
    emplace(key, value);
    return key;
}

} // namespace BTL
