#pragma once

#include "platform/rtl/ini_files.h"
#include "settings/ini/ini.h"

namespace BTL {

/// Forwards to one of the framework's ini objects, whose errors pass through. Until there is one, every operation
/// raises EInvalidOperation.
class BTL_API ACustomIniFileImp : public AIniImp {
public:
    ACustomIniFileImp();
    explicit ACustomIniFileImp(const UnicodeString& file);
    ~ACustomIniFileImp() override;

    void Save() override;
    bool FileReadOnly() override;
    bool FileExists() override;
    bool SectionExists(const UnicodeString& section) override;
    bool KeyExists(const UnicodeString& section, const UnicodeString& key) override;
    void ReadSections(TStrings* sections) override;
    void ReadKeys(const UnicodeString& section, TStrings* keys) override;
    void ReadSectionValues(const UnicodeString& section, TStrings* lines) override;
    void EraseSection(const UnicodeString& section) override;
    void DeleteKey(const UnicodeString& key) override;
    bool ReadBool(const UnicodeString& key, bool def) override;
    int ReadInteger(const UnicodeString& key, int def) override;
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) override;
    void WriteBool(const UnicodeString& key, bool value) override;
    void WriteInteger(const UnicodeString& key, int value) override;
    void WriteString(const UnicodeString& key, const UnicodeString& value) override;

protected:
    std::unique_ptr<TCustomIniFile> fIni;

private:
    TCustomIniFile& Ini() const;
};

/// On a TIniFile.
class BTL_API CIniFileImp : public ACustomIniFileImp {
public:
    CIniFileImp();
    explicit CIniFileImp(const UnicodeString& file);
    ~CIniFileImp() override;

    void SetFile(const UnicodeString& file) override;
};

class BTL_API CIniFileEx : public AIni {
public:
    CIniFileEx();
    explicit CIniFileEx(const UnicodeString& file);
    CIniFileEx(const UnicodeString& file, const UnicodeString& section);
    ~CIniFileEx() override;
};

} // namespace BTL
