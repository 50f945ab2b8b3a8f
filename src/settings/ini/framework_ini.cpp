#include "settings/ini/framework_ini.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "winservices/files/file_utilities.h"

namespace BTL {

ACustomIniFileImp::ACustomIniFileImp() = default;

ACustomIniFileImp::ACustomIniFileImp(const UnicodeString& file) : AIniImp(file, 0) {}

ACustomIniFileImp::~ACustomIniFileImp() = default;

TCustomIniFile& ACustomIniFileImp::Ini() const
{
    if (!fIni)
        throw EInvalidOperation(L"The settings have no file");
    return *fIni;
}

void ACustomIniFileImp::Save()
{
    Ini().UpdateFile();
}

bool ACustomIniFileImp::FileReadOnly()
{
    return BTL::FileReadOnly(Ini().GetFileName());
}

bool ACustomIniFileImp::FileExists()
{
    return System::FileExists(Ini().GetFileName());
}

bool ACustomIniFileImp::SectionExists(const UnicodeString& section)
{
    return Ini().SectionExists(section);
}

bool ACustomIniFileImp::KeyExists(const UnicodeString& section, const UnicodeString& key)
{
    return Ini().ValueExists(section, key);
}

void ACustomIniFileImp::ReadSections(TStrings* sections)
{
    Ini().ReadSections(sections);
}

void ACustomIniFileImp::ReadKeys(const UnicodeString& section, TStrings* keys)
{
    Ini().ReadSection(section, keys);
}

void ACustomIniFileImp::ReadSectionValues(const UnicodeString& section, TStrings* lines)
{
    Ini().ReadSectionValues(section, lines);
}

void ACustomIniFileImp::EraseSection(const UnicodeString& section)
{
    Ini().EraseSection(section);
}

void ACustomIniFileImp::DeleteKey(const UnicodeString& key)
{
    Ini().DeleteKey(GetSection(), key);
}

bool ACustomIniFileImp::ReadBool(const UnicodeString& key, bool def)
{
    return Ini().ReadBool(GetSection(), key, def);
}

int ACustomIniFileImp::ReadInteger(const UnicodeString& key, int def)
{
    return Ini().ReadInteger(GetSection(), key, def);
}

UnicodeString ACustomIniFileImp::ReadString(const UnicodeString& key, const UnicodeString& def)
{
    return Ini().ReadString(GetSection(), key, def);
}

void ACustomIniFileImp::WriteBool(const UnicodeString& key, bool value)
{
    Ini().WriteBool(GetSection(), key, value);
}

void ACustomIniFileImp::WriteInteger(const UnicodeString& key, int value)
{
    Ini().WriteInteger(GetSection(), key, value);
}

void ACustomIniFileImp::WriteString(const UnicodeString& key, const UnicodeString& value)
{
    Ini().WriteString(GetSection(), key, value);
}

CIniFileImp::CIniFileImp() = default;

CIniFileImp::CIniFileImp(const UnicodeString& file) : ACustomIniFileImp(file)
{
    fIni = std::make_unique<TIniFile>(file);
}

CIniFileImp::~CIniFileImp() = default;

void CIniFileImp::SetFile(const UnicodeString& file)
{
    if (GetPath() + GetFileName() == file)
        return;
    fIni = std::make_unique<TIniFile>(file);
    AIniImp::SetFile(file);
}

CIniFileEx::CIniFileEx() : AIni(new CIniFileImp) {}

CIniFileEx::CIniFileEx(const UnicodeString& file) : AIni(new CIniFileImp(file)) {}

CIniFileEx::CIniFileEx(const UnicodeString& file, const UnicodeString& section) : CIniFileEx(file)
{
    setSection(section);
}

CIniFileEx::~CIniFileEx() = default;

} // namespace BTL
