#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/rtl/unique_handle.h"

#include <string>

/// A failed registry call. Its Message stays empty: what failed is GetText(), and why is getErrMsg().
class BTL_API RegistryError : public Exception {
public:
    RegistryError(const UnicodeString& text, int code);
    RegistryError(const RegistryError&) = default;
    ~RegistryError() override;

    const UnicodeString& GetText() const { return fText; }
    int GetCode() const { return fCode; }
    /// The system's text for the code; empty when it has none.
    UnicodeString getErrMsg() const;

private:
    UnicodeString fText;
    int fCode;
    UnicodeString fSystemMessage;
};

/// Single values of existing keys, in the 64-bit view where there is one. Every failure raises RegistryError.
class BTL_API CRegistry {
public:
    CRegistry();

    /// The key stays open until the next operation.
    void openKey(HKEY root, const UnicodeString& subKey, bool readOnly);

    DWORD ReadDwordValue(HKEY root, const UnicodeString& subKey, const UnicodeString& name);
    UnicodeString ReadStrValue(HKEY root, const UnicodeString& subKey, const UnicodeString& name);
    void SetDwordValue(HKEY root, const UnicodeString& subKey, const UnicodeString& name, DWORD value);
    void SetStrValue(HKEY root, const UnicodeString& subKey, const UnicodeString& name, const UnicodeString& value);

    std::wstring handleString(const UnicodeString& text);
    /// Up to the first NUL character.
    UnicodeString handleString(const std::wstring& text);

    /// These print the text or number last read to the standard output.
    void promptRegStr();
    void promptRegVal();

private:
    [[noreturn]] void Fail(const UnicodeString& text, LSTATUS status);
    void CloseKey(const UnicodeString& subKey);

    bool fWow64 = false;
    UniqueKey fKey;
    std::wstring fLastString;
    DWORD fLastNumber = 0;
};
