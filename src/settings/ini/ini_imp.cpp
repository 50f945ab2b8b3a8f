#include "settings/ini/ini_imp.h"

#include "foundation/containers/string_pairs.h"
#include "foundation/text/binary_text.h"
#include "foundation/text/number_conversion.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numbers.h"
#include "settings/environment/paths.h"
#include "winservices/files/ini_text.h"

#include <limits>

namespace BTL {
namespace {

void WriteLines(AIniImp* imp, const UnicodeString& section, TStrings* lines, const TStrings& keptKeys)
{
    const CIniImpSection current(imp, section);
    CStringPairs pairs;
    pairs.Add(lines);
    for (const CStringPair& pair : pairs) {
        if (keptKeys.IndexOf(pair.first) < 0)
            imp->WriteString(pair.first, pair.second);
    }
}

} // namespace

AIniImp::AIniImp() = default;

AIniImp::AIniImp(const UnicodeString& file, int64_t userId) : fUserId(userId)
{
    AIniImp::SetFile(file);
}

AIniImp::~AIniImp() = default;

void AIniImp::Load() {}
void AIniImp::LoadAnsi() {}
void AIniImp::Save() {}
void AIniImp::Flush() {}
void AIniImp::Begin() {}
void AIniImp::End() {}
void AIniImp::OnError() {}

void AIniImp::SetUserId(int64_t id)
{
    fUserId = id;
}

void AIniImp::SetFile(const UnicodeString& file)
{
    fFile = file;
    fPath = BTL::ExtractFilePath(fFile);
    fFileName = System::ExtractFileName(fFile);
}

void AIniImp::SetSection(const UnicodeString& section)
{
    fSection = section;
}

bool AIniImp::GetUseUnicode()
{
    return false;
}

bool AIniImp::FileReadOnly()
{
    return false;
}

bool AIniImp::FileExists()
{
    return true;
}

bool AIniImp::SectionExists(const UnicodeString& section)
{
    TStringList keys;
    ReadKeys(section, &keys);
    return keys.GetCount() > 0;
}

bool AIniImp::KeyExists(const UnicodeString& section, const UnicodeString& key)
{
    TStringList keys;
    ReadKeys(section, &keys);
    return keys.IndexOf(key) >= 0;
}

bool AIniImp::KeyExists2(const UnicodeString& key)
{
    return KeyExists(fSection, key);
}

void AIniImp::ReadValues(const UnicodeString& section, TStrings* values)
{
    TStringList keys;
    AIniImp::ReadSectionValues2(section, &keys, values);
}

void AIniImp::ReadSectionValues(const UnicodeString& section, TStrings* lines)
{
    TStringList keys;
    TStringList values;
    AIniImp::ReadSectionValues2(section, &keys, &values);
    CStringPairs pairs;
    pairs.Add(&keys, &values);
    pairs.GetPairs(lines);
}

void AIniImp::ReadSectionValues2(const UnicodeString& section, TStrings* keys, TStrings* values)
{
    const CIniImpSection current(this, section);
    keys->Clear();
    values->Clear();
    ReadKeys(section, keys);
    for (const UnicodeString& key : *keys)
        values->Add(ReadString(key, {}));
}

void AIniImp::WriteMissingSectionValues(const UnicodeString& section, TStrings* lines)
{
    TStringList present;
    present.SetSorted(true);
    ReadKeys(section, &present);
    WriteLines(this, section, lines, present);
}

void AIniImp::WriteSectionValues(const UnicodeString& section, TStrings* lines)
{
    WriteLines(this, section, lines, TStringList());
}

void AIniImp::Clear()
{
    TStringList sections;
    ReadSections(&sections);
    for (const UnicodeString& section : sections)
        EraseSection(section);
}

bool AIniImp::ReadBool(const UnicodeString& key, bool def)
{
    return System::StrToIntDef(ReadString(key, {}), def) != 0;
}

char AIniImp::ReadChar(const UnicodeString& key, char def)
{
    return static_cast<char>(AIniImp::ReadWChar(key, static_cast<unsigned char>(def)));
}

wchar_t AIniImp::ReadWChar(const UnicodeString& key, wchar_t def)
{
    return *ReadString(key, def).c_str();
}

int AIniImp::ReadInteger(const UnicodeString& key, int def)
{
    return System::StrToIntDef(ReadString(key, {}), def);
}

int64_t AIniImp::ReadInt64(const UnicodeString& key, int64_t def)
{
    return System::StrToInt64Def(ReadString(key, {}), def);
}

double AIniImp::ReadFloat(const UnicodeString& key, double def)
{
    const UnicodeString text = ReadString(key, {});
    if (text == L"+oo")
        return std::numeric_limits<double>::max();
    if (text == L"-oo")
        return std::numeric_limits<double>::lowest();
    return ToDoubleDef(text, def);
}

void AIniImp::WriteBool(const UnicodeString& key, bool value)
{
    WriteString(key, value ? L"1" : L"0");
}

void AIniImp::WriteChar(const UnicodeString& key, char value)
{
    // By its code, as ReadChar takes it back.
    AIniImp::WriteWChar(key, static_cast<unsigned char>(value));
}

void AIniImp::WriteWChar(const UnicodeString& key, wchar_t value)
{
    WriteString(key, value ? UnicodeString(value) : UnicodeString());
}

void AIniImp::WriteInteger(const UnicodeString& key, int value)
{
    WriteString(key, IntToStr(value));
}

void AIniImp::WriteInt64(const UnicodeString& key, int64_t value)
{
    WriteString(key, IntToStr(value));
}

void AIniImp::WriteFloat(const UnicodeString& key, double value)
{
    // Rounded to 15 digits, the two extremes would lie outside the range and not be read back.
    if (value == std::numeric_limits<double>::max())
        WriteString(key, L"+oo");
    else if (value == std::numeric_limits<double>::lowest())
        WriteString(key, L"-oo");
    else
        WriteString(key, FloatToStr(value));
}

UnicodeString AIniImp::ReadUTF8String(const UnicodeString& key, const UnicodeString& def)
{
    return IniText::FromUtf8Bytes(ReadString(IniText::ToUtf8Bytes(key), IniText::ToUtf8Bytes(def)));
}

void AIniImp::WriteUTF8String(const UnicodeString& key, const UnicodeString& value)
{
    WriteString(IniText::ToUtf8Bytes(key), IniText::ToUtf8Bytes(value));
}

AnsiString AIniImp::ReadBinaryData(const UnicodeString& key)
{
    return HexToBinaryData(ReadString(key, {}));
}

int AIniImp::ReadBinaryData(const UnicodeString& key, void* buffer, int size)
{
    const AnsiString bytes = ReadBinaryData(key);
    if (buffer && size > 0)
        bytes.view().copy(static_cast<char*>(buffer), size);
    return bytes.Length();
}

void AIniImp::WriteBinaryData(const UnicodeString& key, const void* data, int size)
{
    WriteString(key, data && size > 0 ? BinaryDataToHexW(data, size) : UnicodeString());
}

CIniImpSection::CIniImpSection(AIniImp* imp, const UnicodeString& section) : fImp(imp), fSaved(imp->GetSection())
{
    fImp->SetSection(section);
}

CIniImpSection::~CIniImpSection()
{
    fImp->SetSection(fSaved);
}

} // namespace BTL
