#pragma once

#include "settings/ini/ini.h"

#include <optional>

namespace BTL {

/// Settings in a file that is read and written directly, through the Windows profile functions. Names may have any
/// case. A value, and a list of names, is cut at 65534 characters. A write that fails raises an Exception that names
/// the file; the functions that fill a list clear it first.
class BTL_API CWIN_IniFileImp : public AIniImp {
public:
    CWIN_IniFileImp();
    explicit CWIN_IniFileImp(const UnicodeString& file);
    ~CWIN_IniFileImp() override;

    /// Removes the read-only attribute and flushes.
    void Save() override;
    void Flush() override;
    void SetFile(const UnicodeString& file) override;
    /// Whether the file began with a byte-order mark when it was first found.
    bool GetUseUnicode() override;
    bool FileReadOnly() override;
    bool FileExists() override;
    /// A key with an empty value counts as missing.
    bool KeyExists(const UnicodeString& section, const UnicodeString& key) override;
    void ReadSections(TStrings* sections) override;
    void ReadKeys(const UnicodeString& section, TStrings* keys) override;
    void EraseSection(const UnicodeString& section) override;
    void DeleteKey(const UnicodeString& key) override;
    int ReadInteger(const UnicodeString& key, int def) override;
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) override;
    void WriteString(const UnicodeString& key, const UnicodeString& value) override;

private:
    UnicodeString Get(const wchar_t* section, const wchar_t* key, const wchar_t* def) const;
    void GetNames(const wchar_t* section, TStrings* names) const;
    void Put(const UnicodeString& section, const wchar_t* key, const wchar_t* value);

    std::optional<bool> fHasByteOrderMark;
};

class BTL_API CWIN_IniFile : public AIni {
public:
    CWIN_IniFile();
    explicit CWIN_IniFile(const UnicodeString& file);
    CWIN_IniFile(const UnicodeString& file, const UnicodeString& section);
    ~CWIN_IniFile() override;

    /// Creates the file so that Windows keeps it in UTF-16. False, and nothing is changed, when it exists.
    bool CreateNewUnicodeIniFile();
    /// Makes the next read see the file as it is on the disk.
    void DiscardCache();
};

} // namespace BTL
