#include "settings/environment/registry.h"

#include "winservices/library_text.h"
#include "winservices/system/text_buffer.h"

#include <iostream>

using BTL::LibraryText;

RegistryError::RegistryError(const UnicodeString& text, int code)
    : fText(text), fCode(code), fSystemMessage(WIN::ReadBoundedText(256, [code](wchar_t* buffer, unsigned size) {
          return ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                  LANG_SYSTEM_DEFAULT, buffer, size, nullptr);
      }))
{}

RegistryError::~RegistryError() = default;

UnicodeString RegistryError::getErrMsg() const
{
    return fSystemMessage;
}

CRegistry::CRegistry()
{
    const auto fail = [this](const wchar_t* key) {
        const auto error = static_cast<LSTATUS>(::GetLastError());
        Fail(LibraryText(key), error);
    };
    const auto address = reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), "IsWow64Process"));
    if (!address)
        fail(L"IDS_REGERR_APPARCHITECTURE_FCN64");
    BOOL wow64 = FALSE;
    if (!reinterpret_cast<decltype(&::IsWow64Process)>(address)(::GetCurrentProcess(), &wow64))
        fail(L"IDS_REGERR_APPARCHITECTURE");
    fWow64 = wow64;
}

void CRegistry::openKey(HKEY root, const UnicodeString& subKey, bool readOnly)
{
    const REGSAM access = (readOnly ? KEY_READ : KEY_ALL_ACCESS) | (fWow64 ? KEY_WOW64_64KEY : 0);
    if (const LSTATUS status = ::RegOpenKeyExW(root, subKey.c_str(), 0, access, fKey.put()))
        Fail(L"Unable to open Key " + subKey, status);
}

DWORD CRegistry::ReadDwordValue(HKEY root, const UnicodeString& subKey, const UnicodeString& name)
{
    openKey(root, subKey, true);
    DWORD value = 0;
    DWORD size = sizeof value;
    if (const LSTATUS status =
            ::RegGetValueW(fKey.get(), nullptr, name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size))
        Fail(LibraryText(L"IDS_REGERR_OPENKEY_VALUE", subKey, name), status);
    CloseKey(subKey);
    return fLastNumber = value;
}

UnicodeString CRegistry::ReadStrValue(HKEY root, const UnicodeString& subKey, const UnicodeString& name)
{
    openKey(root, subKey, true);
    DWORD size = 0;
    const auto read = [&](wchar_t* buffer) {
        if (const LSTATUS status =
                ::RegGetValueW(fKey.get(), nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, buffer, &size))
            Fail(LibraryText(L"IDS_REGERR_OPENKEY_VALUE", subKey, name), status);
    };
    read(nullptr);
    // With room for the terminator, which the stored value may lack.
    std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
    size = buffer.size() * sizeof(wchar_t);
    read(buffer.data());
    CloseKey(subKey);
    fLastString = buffer.c_str();
    return handleString(fLastString);
}

void CRegistry::SetDwordValue(HKEY root, const UnicodeString& subKey, const UnicodeString& name, DWORD value)
{
    openKey(root, subKey, false);
    if (const LSTATUS status = ::RegSetKeyValueW(fKey.get(), nullptr, name.c_str(), REG_DWORD, &value, sizeof value))
        Fail(LibraryText(L"IDS_REGERR_WRITEKEY_VALUE", subKey, name), status);
    CloseKey(subKey);
}

void CRegistry::SetStrValue(HKEY root, const UnicodeString& subKey, const UnicodeString& name,
                            const UnicodeString& value)
{
    openKey(root, subKey, false);
    const DWORD size = (value.Length() + 1) * sizeof(wchar_t);
    if (const LSTATUS status = ::RegSetKeyValueW(fKey.get(), nullptr, name.c_str(), REG_SZ, value.c_str(), size))
        Fail(L"Unable to write Key/Value " + subKey + L"//" + name, status);
    if (const LSTATUS status = ::RegCloseKey(fKey.release()))
        Fail(L"Unable to close Key " + subKey, status);
}

std::wstring CRegistry::handleString(const UnicodeString& text)
{
    return std::wstring(text.view());
}

UnicodeString CRegistry::handleString(const std::wstring& text)
{
    return text.c_str();
}

void CRegistry::promptRegStr()
{
    std::wcout << L"REG VALUE:: " << fLastString << std::endl;
}

void CRegistry::promptRegVal()
{
    std::wcout << L"REG VALUE:: " << fLastNumber << std::endl;
}

void CRegistry::Fail(const UnicodeString& text, LSTATUS status)
{
    fKey.reset();
    throw RegistryError(text, status);
}

void CRegistry::CloseKey(const UnicodeString& subKey)
{
    if (const LSTATUS status = ::RegCloseKey(fKey.release()))
        Fail(LibraryText(L"IDS_REGERR_CLOSEKEY", subKey), status);
}
