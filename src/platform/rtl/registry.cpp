#include "platform/rtl/registry.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/system_texts.h"

namespace System {

void TRegistry::SetRootKey(HKEY root)
{
    CloseKey();
    fRoot = root;
}

bool TRegistry::OpenKey(const UnicodeString& key)
{
    fKey = Open(key);
    return static_cast<bool>(fKey);
}

void TRegistry::GetValueNames(TStrings* names) const
{
    constexpr DWORD kLongestName = 16383;
    names->Clear();
    std::vector<wchar_t> name(kLongestName + 1);
    for (DWORD index = 0;; ++index) {
        DWORD length = kLongestName + 1;
        if (RegEnumValueW(fKey.get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return;
        names->Add(name.data());
    }
}

UnicodeString TRegistry::ReadString(const UnicodeString& name) const
{
    constexpr DWORD kTexts = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    std::vector<wchar_t> text;
    DWORD size = MAX_PATH * sizeof(wchar_t);
    LSTATUS status;
    do {
        text.assign(size / sizeof(wchar_t) + 1, 0);
        status = RegGetValueW(fKey.get(), nullptr, name.c_str(), kTexts, nullptr, text.data(), &size);
    } while (status == ERROR_MORE_DATA);

    if (status == ERROR_FILE_NOT_FOUND)
        return {};
    if (status != ERROR_SUCCESS)
        throw ERegistryException(
            FormatText(L"Cannot read the registry value \"%s\". %s", name, SysErrorMessage(status)));
    return text.data();
}

UniqueKey TRegistry::Open(const UnicodeString& key) const
{
    const wchar_t* relative = key.c_str() + key.view().starts_with(L'\\');
    HKEY opened;
    return UniqueKey(RegOpenKeyExW(fRoot, relative, 0, fAccess, &opened) == ERROR_SUCCESS ? opened : nullptr);
}

} // namespace System
