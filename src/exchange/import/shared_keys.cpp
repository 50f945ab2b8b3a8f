#include "exchange/import/shared_keys.h"

#include <algorithm>

namespace CVAPP {

SharedKeys::SharedKeys(const CHeaderList& sharing)
{
    // Compared as the readers took them, so that NULL and an empty text are alike here too.
    std::map<Key, const CResultHeader*> first;
    for (const CResultHeader& test : sharing) {
        const auto [found, isNew] = first.try_emplace(KeyOf(test), &test);
        KeySharing& key = fKeys[found->first];
        ++key.headers;
        if (!isNew && !(*found->second == test))
            key.sharing = Sharing::kOthers;
    }
}

SharedKeys::Use SharedKeys::Take(const CResultHeader& test)
{
    const auto found = fKeys.find(KeyOf(test));
    if (found == fKeys.end())
        return Use::kOwn;
    switch (found->second.sharing) {
    case Sharing::kCopies: found->second.sharing = Sharing::kCopiesMet; return Use::kFirstCopy;
    case Sharing::kCopiesMet: return Use::kRepeated;
    default: return Use::kUntold;
    }
}

CResultList SharedKeys::OneCopyOf(const CResultHeader& test, const CResultList& rows) const
{
    const auto found = fKeys.find(KeyOf(test));
    const std::size_t copies = found == fKeys.end() ? 1 : std::max<std::size_t>(found->second.headers, 1);
    // Compared as the reader took them, in all their columns. A test has few steps.
    const auto count = [](const auto& range, const CResult& row) {
        return static_cast<std::size_t>(std::ranges::count(range, row));
    };
    CResultList kept;
    for (const CResult& row : rows)
        if (count(kept, row) * copies <
            count(rows, row)) // Fewer than the whole count divided by the copies, rounded up.
            kept.push_back(row);
    return kept;
}

} // namespace CVAPP
