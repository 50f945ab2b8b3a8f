#pragma once

#include "platform/rtl/string_list.h"
#include "platform/rtl/unique_handle.h"

namespace System {

/// Reads the values of one registry key at a time. Key names are relative to the root, at first HKEY_CURRENT_USER.
class FRAMEWORK_API TRegistry : public TObject {
public:
    explicit TRegistry(REGSAM access = KEY_READ) : fAccess(access) {}

    void SetRootKey(HKEY root);
    /// Makes an existing key the current one.
    bool OpenKey(const UnicodeString& key);
    void CloseKey() { fKey.reset(); }

    /// Clears the list first.
    void GetValueNames(TStrings* names) const;
    /// The text as stored, variables unexpanded; empty for a missing value. Another type raises ERegistryException.
    UnicodeString ReadString(const UnicodeString& name) const;

private:
    UniqueKey Open(const UnicodeString& key) const;

    REGSAM fAccess;
    HKEY fRoot = HKEY_CURRENT_USER;
    UniqueKey fKey;
};

} // namespace System
