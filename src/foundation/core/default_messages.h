#pragma once

#include "platform/rtl/api.h"

#include <map>
#include <vector>

namespace UTL {

enum EXStrings : int {
    xsInternalError,
    /// A format whose "%s" takes the file's name.
    xsIniFileReadOnly
};

/// Texts of static storage for the values of an enumeration.
template <typename E>
class GStringMap {
public:
    void Add(E id, const char* text)
    {
        if (fTexts.insert_or_assign(id, text).second)
            fIds.push_back(id);
    }
    /// Null for a value without a text.
    const char* GetString(E id) const
    {
        const auto found = fTexts.find(id);
        return found == fTexts.end() ? nullptr : found->second;
    }
    /// In the order in which they were entered.
    const std::vector<E>& GetIds() const { return fIds; }

private:
    std::map<E, const char*> fTexts;
    std::vector<E> fIds;
};

class BTL_API XMsg : public GStringMap<EXStrings> {
public:
    XMsg();
};

/// The built-in German messages, in Windows-1252. They need no text service.
class BTL_API Ci18n {
public:
    /// Null for an unknown id.
    static const char* GetString(EXStrings id);
};

} // namespace UTL
