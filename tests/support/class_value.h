#pragma once

#include "platform/rtl/registry.h"
#include "support/dialogs.h"

/// Gives a key below HKEY_CLASSES_ROOT a default value until the scope is left.
class ClassValue {
public:
    ClassValue(const UnicodeString& key, const UnicodeString& value) : fKey(key)
    {
        WaitForTurnOnTheDesktop(); // Tests that run side by side share the registry too.
        TRegistry registry;
        registry.SetRootKey(HKEY_CLASSES_ROOT);
        if (registry.OpenKey(key))
            fEarlier = registry.ReadString({});
        Set(value);
    }
    ~ClassValue()
    {
        if (fEarlier.IsEmpty())
            RegDeleteTreeW(HKEY_CLASSES_ROOT, fKey.c_str());
        else
            Set(fEarlier);
    }

private:
    void Set(const UnicodeString& value) { RegSetValueW(HKEY_CLASSES_ROOT, fKey.c_str(), REG_SZ, value.c_str(), 0); }

    UnicodeString fKey;
    UnicodeString fEarlier;
};
