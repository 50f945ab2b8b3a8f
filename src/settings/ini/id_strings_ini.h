#pragma once

#include "settings/ini/ini.h"
#include "ui/messages/id_strings.h"

namespace BTL {

/// Texts by number in the current section, stored with escape sequences. The key is the number in a FormatFloat
/// pattern; a null pattern means nine digits.
class BTL_API AIDSIni : public AIni, public AID_Strings {
public:
    AIDSIni();
    explicit AIDSIni(AIniImp* imp);
    AIDSIni(AIniImp* imp, const char* keyFormat);
    AIDSIni(AIniImp* imp, const wchar_t* keyFormat);
    ~AIDSIni() override;

    void SetDefaultKeyFormat();

    bool IDKeyExists(int id) const;
    void WriteIDString(int id, const UnicodeString& text);
    UnicodeString GetString(int id) override;
    UnicodeString GetStringDef(int id, const UnicodeString& def) override;

private:
    UnicodeString KeyOf(int id) const;

    UnicodeString fKeyFormat;
};

/// Through the Windows profile functions.
class BTL_API CIDSIniFile : public AIDSIni {
public:
    CIDSIniFile();
    explicit CIDSIniFile(const UnicodeString& file);
    CIDSIniFile(const UnicodeString& file, const UnicodeString& section, const char* keyFormat);
    CIDSIniFile(const UnicodeString& file, const UnicodeString& section, const wchar_t* keyFormat);
    ~CIDSIniFile() override;
};

} // namespace BTL
