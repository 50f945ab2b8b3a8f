#include "settings/ini/ini_file.h"

#include "winservices/files/ini_text.h"
#include "winservices/system/text_buffer.h"

namespace BTL {
namespace {

template <typename Action>
void ForEachKey(const WIN::CIniFileW& ini, Action action)
{
    const UnicodeString keys =
        WIN::ReadBoundedText(65535, [&](wchar_t* buffer, unsigned size) { return ini.GetKeys(buffer, size); });
    IniText::ForEachName(keys, action);
}

void ReadKeysAndValues(const TCustomIniFile& ini, const UnicodeString& section, TStrings* keys, TStrings* values)
{
    values->Clear();
    ini.ReadSection(section, keys);
    for (const UnicodeString& key : *keys)
        values->Add(ini.ReadString(section, key, {}));
}

} // namespace

CIniFile::CIniFile() = default;

CIniFile::CIniFile(const UnicodeString& section, ReadAction action) : CIniFileW(section), fReadAction(std::move(action))
{}

CIniFile::CIniFile(const UnicodeString& section, const UnicodeString& file, ReadAction action)
    : CIniFileW(section, file), fReadAction(std::move(action))
{}

CIniFile::CIniFile(const UnicodeString& section, const UnicodeString& fileName, const UnicodeString& folder,
                   ReadAction action)
    : CIniFileW(section, fileName, folder), fReadAction(std::move(action))
{}

CIniFile::~CIniFile() = default;

void CIniFile::Read(const UnicodeString& key)
{
    if (fReadAction)
        fReadAction(key, *this);
}

void CIniFile::DoReadAll(AReadAction& action) const
{
    ForEachKey(*this, [&](const UnicodeString& key) { action.Read(key); });
}

void CIniFile::ReadAll()
{
    ForEachKey(*this, [this](const UnicodeString& key) { Read(key); });
}

void CIniFile::GetAllKeys(TStrings* keys) const
{
    ForEachKey(*this, [keys](const UnicodeString& key) { keys->Add(key); });
}

void CIniFile::ReadSections(TStrings* sections) const
{
    BTL::ReadSections(GetIniFileName(), sections);
}

CSectionReader::CSectionReader(const UnicodeString& file, SectionAction action)
    : CIniFile({}, file), fSectionAction(std::move(action))
{}

void CSectionReader::Read(const UnicodeString& section)
{
    if (fSectionAction)
        fSectionAction(section, GetIniFileName().c_str());
}

void CSectionReader::GetAllSections(TStrings* sections) const
{
    GetAllKeys(sections);
}

bool CSectionReader::SectionExists(const UnicodeString& section) const
{
    return BTL::SectionExists(GetIniFileName(), section);
}

CIniFile2::CIniFile2() = default;

CIniFile2::CIniFile2(const UnicodeString& file) : CIniFile({}, file) {}

CIniFile2::CIniFile2(const UnicodeString& section, const UnicodeString& file) : CIniFile(section, file) {}

int CIniFile2::ReadInt(const UnicodeString& key, int def) const
{
    return GetInt(key, def);
}

double CIniFile2::ReadFloat(const UnicodeString& key, double def) const
{
    return GetFloat(key, static_cast<float>(def));
}

UnicodeString CIniFile2::ReadString(const UnicodeString& key, const UnicodeString& def) const
{
    return GetUnicodeString(key, def.c_str());
}

UnicodeString CIniFile2::ReadCommaText(const UnicodeString& key, const UnicodeString& def) const
{
    return GetCommaText(key, def);
}

bool CIniFile2::WriteFloat(const UnicodeString& key, double value)
{
    return CIniFileW::WriteFloat(key, static_cast<float>(value));
}

void MIniFile::ReadValues(const UnicodeString& section, TStrings* values) const
{
    TStringList keys;
    if (const TCustomIniFile* const ini = fIni())
        ReadKeysAndValues(*ini, section, &keys, values);
    else
        values->Clear();
}

CIniFile3::CIniFile3() : GBasePascalObject(nullptr), MIniFile(fObject) {}

CIniFile3::CIniFile3(const UnicodeString& file) : CIniFile3()
{
    Init(file);
}

void CIniFile3::Init(const UnicodeString& file)
{
    delete std::exchange(fObject, new TMemIniFile(file));
}

bool SectionExists(const UnicodeString& file, const UnicodeString& section)
{
    return TIniFile(file).SectionExists(section);
}

void ReadSections(const UnicodeString& file, TStrings* sections)
{
    TIniFile(file).ReadSections(sections);
}

void WriteSection(const UnicodeString& file, const UnicodeString& section, const TStrings* keys, const TStrings* values)
{
    TIniFile ini(file);
    for (int index = 0; index < keys->GetCount(); ++index)
        ini.WriteString(section, keys->GetString(index), values->GetString(index));
}

void ReadSection(const UnicodeString& file, const UnicodeString& section, TStrings* keys, TStrings* values)
{
    ReadKeysAndValues(TIniFile(file), section, keys, values);
}

void ReadSectionValues(const UnicodeString& file, const UnicodeString& section, TStrings* values)
{
    TStringList keys;
    ReadSection(file, section, &keys, values);
}

void CopyIniFile(const UnicodeString& target, const UnicodeString& source)
{
    TStringList sections;
    ReadSections(source, &sections);
    for (const UnicodeString& section : sections) {
        TStringList keys;
        TStringList values;
        ReadSection(source, section, &keys, &values);
        WriteSection(target, section, &keys, &values);
    }
}

} // namespace BTL
