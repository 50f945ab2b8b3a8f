#pragma once

#include "platform/rtl/format.h"
#include "platform/texts/text_service.h"

namespace BTL {

inline constexpr wchar_t kLibrarySection[] = L"ids_BTL";

/// A text of the base library with texts as its arguments. Without a text service it is the key followed by the
/// arguments, so that an error still says what it is about.
template <std::same_as<UnicodeString>... Arguments>
UnicodeString LibraryText(const UnicodeString& key, const Arguments&... arguments)
{
    if (g_IDS)
        return FormatText(g_IDS->ValueS(kLibrarySection, key).c_str(), arguments...);
    return (key + ... + (L": " + arguments));
}

} // namespace BTL
