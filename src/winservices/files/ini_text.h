#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

/// The forms that values take in every kind of ini file.
namespace BTL::IniText {

inline UnicodeString InBrackets(const UnicodeString& text)
{
    return L"[" + text + L"]";
}

inline UnicodeString WithoutBrackets(const UnicodeString& text)
{
    const bool enclosed = text.view().starts_with(L'[') && text.view().ends_with(L']');
    return enclosed ? text.SubString(2, text.Length() - 2) : text;
}

/// The text that an 8-bit file stores as the UTF-8 bytes of `text`.
inline UnicodeString ToUtf8Bytes(const UnicodeString& text)
{
    return Widen(Narrow(text, kUtf8CodePage));
}

inline UnicodeString FromUtf8Bytes(const UnicodeString& stored)
{
    return Widen(Narrow(stored), kUtf8CodePage);
}

/// Case does not count. An empty text, and any that is neither word, gives the default.
inline bool ToBool(const UnicodeString& text, const UnicodeString& trueWord, const UnicodeString& falseWord, bool def)
{
    if (text.IsEmpty())
        return def;
    const UnicodeString word = AnsiUpperCase(text);
    if (word == AnsiUpperCase(trueWord))
        return true;
    return word == AnsiUpperCase(falseWord) ? false : def;
}

/// Calls `action` with each name of a list as the profile functions give it: names with a NUL character behind each.
template <typename Action>
void ForEachName(std::wstring_view names, Action action)
{
    while (!names.empty() && names.front()) {
        const std::wstring_view name = names.substr(0, names.find(L'\0'));
        action(UnicodeString(name));
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
}

/// Whether a key is read back as written: with "=" it would be cut there, and one that begins with "[" or ";" would
/// be read as a section or a comment. Neither name nor value may hold a line break, which would add keys of its own.
inline bool IsStorableKey(std::wstring_view key)
{
    return key.find_first_of(L"=\r\n") == key.npos && !key.starts_with(L'[') && !key.starts_with(L';');
}

/// A section name ends at its first "]".
inline bool IsStorableSection(std::wstring_view section)
{
    return section.find_first_of(L"]\r\n") == section.npos;
}

inline bool IsStorableValue(std::wstring_view value)
{
    return value.find_first_of(L"\r\n") == value.npos;
}

/// Makes the profile functions drop their copy of the file last used, by turning to another one.
inline int DiscardProfileCache()
{
    return static_cast<int>(::GetPrivateProfileIntW(L"s", L"k", 0, L"file"));
}

} // namespace BTL::IniText
