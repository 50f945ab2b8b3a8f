#include "settings/ini/id_strings_ini.h"

#include "foundation/text/number_conversion.h"
#include "settings/ini/win_ini_file.h"

namespace BTL {
namespace {

constexpr const wchar_t* kDefaultKeyFormat = L"000000000";

} // namespace

AIDSIni::AIDSIni() : fKeyFormat(kDefaultKeyFormat) {}

AIDSIni::AIDSIni(AIniImp* imp) : AIDSIni(imp, kDefaultKeyFormat) {}

AIDSIni::AIDSIni(AIniImp* imp, const char* keyFormat) : AIDSIni(imp, keyFormat ? Widen(keyFormat).c_str() : nullptr) {}

AIDSIni::AIDSIni(AIniImp* imp, const wchar_t* keyFormat)
    : AIni(imp), fKeyFormat(keyFormat ? keyFormat : kDefaultKeyFormat)
{}

AIDSIni::~AIDSIni() = default;

void AIDSIni::SetDefaultKeyFormat()
{
    fKeyFormat = kDefaultKeyFormat;
}

bool AIDSIni::IDKeyExists(int id) const
{
    return KeyExists(KeyOf(id));
}

void AIDSIni::WriteIDString(int id, const UnicodeString& text)
{
    WriteEscSeqString(KeyOf(id), text);
}

UnicodeString AIDSIni::GetString(int id)
{
    return ReadEscSeqString(KeyOf(id));
}

UnicodeString AIDSIni::GetStringDef(int id, const UnicodeString& def)
{
    return ReadEscSeqString(KeyOf(id), def);
}

UnicodeString AIDSIni::KeyOf(int id) const
{
    return FormatInt(fKeyFormat, id);
}

CIDSIniFile::CIDSIniFile() : AIDSIni(new CWIN_IniFileImp) {}

CIDSIniFile::CIDSIniFile(const UnicodeString& file) : AIDSIni(new CWIN_IniFileImp(file)) {}

CIDSIniFile::CIDSIniFile(const UnicodeString& file, const UnicodeString& section, const char* keyFormat)
    : AIDSIni(new CWIN_IniFileImp(file), keyFormat)
{
    setSection(section);
}

CIDSIniFile::CIDSIniFile(const UnicodeString& file, const UnicodeString& section, const wchar_t* keyFormat)
    : AIDSIni(new CWIN_IniFileImp(file), keyFormat)
{
    setSection(section);
}

CIDSIniFile::~CIDSIniFile() = default;

} // namespace BTL
