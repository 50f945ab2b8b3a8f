#include "exchange/import/shared_keys.h"

#include <algorithm>

namespace CVAPP {

SharedKeys::SharedKeys(const CHeaderList& sharing)
{
    // Compared as the readers took them, so that NULL and an empty text are alike here too.
    std::map<Key, const CResultHeader*> first;
    for (const CResultHeader& test : sharing) {
        const auto [found, isNew] = first.try_emplace(KeyOf(test), &test);
        Sharing& keySharing = fKeys.try_emplace(found->first, Sharing::kCopies).first->second;
        if (!isNew && !(*found->second == test))
            keySharing = Sharing::kOthers;
    }
}

SharedKeys::Use SharedKeys::Take(const CResultHeader& test)
{
    const auto found = fKeys.find(KeyOf(test));
    if (found == fKeys.end())
        return Use::kOwn;
    switch (found->second) {
    case Sharing::kCopies: found->second = Sharing::kCopiesMet; return Use::kFirstCopy;
    case Sharing::kCopiesMet: return Use::kRepeated;
    default: return Use::kUntold;
    }
}

CResultList SharedKeys::WithoutCopies(const CResultList& rows)
{
    // Compared as the reader took them, in all their columns. A test has few steps.
    CResultList kept;
    for (const CResult& row : rows)
        if (std::ranges::find(kept, row) == kept.end())
            kept.push_back(row);
    return kept;
}

} // namespace CVAPP
