#include "settings/ini/ini.h"

#include "foundation/containers/flags.h"
#include "foundation/containers/numeric_vectors.h"
#include "foundation/containers/string_pairs.h"
#include "foundation/containers/strings_update.h"
#include "foundation/core/localized_texts.h"
#include "foundation/dates/date_text.h"
#include "foundation/text/binary_text.h"
#include "foundation/text/number_conversion.h"
#include "foundation/text/quoting.h"
#include "settings/ini/crypt.h"
#include "settings/ini/ini_stream.h"
#include "winservices/files/ini_text.h"
#include "winservices/library_text.h"

namespace BTL {
namespace {

/// A section's content as lines of the form key=value.
struct Lines : TStringList {
    explicit Lines(const CStringPairs& pairs) { pairs.GetPairs(this); }
    Lines(const AIni& source, const UnicodeString& section, const UnicodeString& defaultSection)
    {
        source.ReadSectionValues(section.IsEmpty() ? defaultSection : section, this);
    }
};

struct SectionNames : TStringList {
    explicit SectionNames(const AIni& ini) { ini.ReadSections(this); }
};

// Raw bytes are stored as the characters that the code page gives them, since only those survive in an 8-bit file.
// A byte that has no character there keeps its code.

wchar_t ByteToCharacter(char byte)
{
    const AnsiString bytes(byte);
    const UnicodeString text = Widen(bytes);
    return text.Length() == 1 && Narrow(text) == bytes ? text[1] : static_cast<unsigned char>(byte);
}

char CharacterToByte(wchar_t character)
{
    const UnicodeString text(character);
    const AnsiString bytes = Narrow(text);
    return bytes.Length() == 1 && Widen(bytes) == text ? bytes[1] : static_cast<char>(character);
}

template <typename To, typename From>
To Converted(const From& from, auto convert)
{
    To to;
    for (const auto item : from)
        to += convert(item);
    return to;
}

} // namespace

AIni::AIni() = default;

AIni::AIni(AIniImp* imp) : fImp(imp) {}

AIni::~AIni() = default;

void AIni::SetImp(AIniImp* imp)
{
    if (imp != fImp.get())
        fImp.reset(imp);
}

void AIni::Init(const UnicodeString& section, const UnicodeString& fileName, const UnicodeString& folder)
{
    setSection(section);
    setFile(folder + fileName);
}

// clang-format off
void AIni::setFile(const UnicodeString& file) { fImp->SetFile(file); }
void AIni::setSection(const UnicodeString& section) { fImp->SetSection(section); }
void AIni::setUserId(int64_t id) { fImp->SetUserId(id); }
UnicodeString AIni::getFile() const { return getPath() + getFileName(); }
UnicodeString AIni::getPath() const { return fImp->GetPath(); }
UnicodeString AIni::getFileName() const { return fImp->GetFileName(); }
UnicodeString AIni::getSection() const { return fImp->GetSection(); }
int64_t AIni::getUserId() const { return fImp->GetUserId(); }
bool AIni::getUseUnicode() const { return fImp->GetUseUnicode(); }
bool AIni::getIsIniStream() const { return dynamic_cast<CIniStreamImp*>(fImp.get()) != nullptr; }

void AIni::Flush() { fImp->Flush(); }
void AIni::Begin() { fImp->Begin(); }
void AIni::End() { fImp->End(); }
void AIni::OnError() { fImp->OnError(); }

bool AIni::FileReadOnly() const { return fImp->FileReadOnly(); }
bool AIni::FileExists() const { return fImp->FileExists(); }
bool AIni::SectionExists(const UnicodeString& section) const { return fImp->SectionExists(section); }
bool AIni::KeyExists(const UnicodeString& key) const { return fImp->KeyExists2(key); }

void AIni::Clear() { fImp->Clear(); }
void AIni::EraseSection(const UnicodeString& section) { fImp->EraseSection(section); }
void AIni::DeleteSection() { EraseSection(getSection()); }
void AIni::DeleteKey(const UnicodeString& key) { fImp->DeleteKey(key); }

bool AIni::ReadBool(const UnicodeString& key, bool def) const { return fImp->ReadBool(key, def); }
char AIni::ReadChar(const UnicodeString& key, char def) const { return fImp->ReadChar(key, def); }
int AIni::ReadInt(const UnicodeString& key, int def) const { return fImp->ReadInteger(key, def); }
int AIni::ReadInteger(const UnicodeString& key, int def) const { return ReadInt(key, def); }
int AIni::ReadNativeInt(const UnicodeString& key, int def) const { return ReadInt(key, def); }
int64_t AIni::ReadInt64(const UnicodeString& key, int64_t def) const { return fImp->ReadInt64(key, def); }
AnsiString AIni::ReadBinaryData(const UnicodeString& key) const { return fImp->ReadBinaryData(key); }

void AIni::WriteString(const UnicodeString& key, const UnicodeString& value) { fImp->WriteString(key, value); }
void AIni::WriteBool(const UnicodeString& key, bool value) { fImp->WriteBool(key, value); }
void AIni::WriteChar(const UnicodeString& key, char value) { fImp->WriteChar(key, value); }
void AIni::WriteInt(const UnicodeString& key, int value) { fImp->WriteInteger(key, value); }
void AIni::WriteInteger(const UnicodeString& key, int value) { WriteInt(key, value); }
void AIni::WriteNativeInt(const UnicodeString& key, int value) { WriteInt(key, value); }
void AIni::WriteInt64(const UnicodeString& key, int64_t value) { fImp->WriteInt64(key, value); }
void AIni::WriteUTF8String(const UnicodeString& key, const UnicodeString& value) { fImp->WriteUTF8String(key, value); }
// clang-format on

void AIni::Load()
{
    fImp->Load();
    DoLoad();
}

void AIni::LoadAnsi()
{
    fImp->LoadAnsi();
    DoLoad();
}

void AIni::Save()
{
    DoSave();
    fImp->Save();
}

void AIni::DoLoad() {}

void AIni::DoSave() {}

bool AIni::ShowReadOnlyWarinig() const
{
    if (!FileReadOnly())
        return false;
    Ci18nRep::MessageBox1_VASect(kLibrarySection, L"IDS_IniFileReadOnlyWarning", MB_ICONWARNING, getFile().c_str());
    return true;
}

bool AIni::KeyExists(const UnicodeString& section, const UnicodeString& key) const
{
    return fImp->KeyExists(section, key);
}

// Whole sections

void AIni::ReadSections(TStrings* sections) const
{
    fImp->ReadSections(sections);
}

void AIni::ReadKeys(TStrings* keys) const
{
    ReadKeys(getSection(), keys);
}

void AIni::ReadKeys(const UnicodeString& section, TStrings* keys) const
{
    const CStringsUpdate update(keys);
    fImp->ReadKeys(section, keys);
}

void AIni::ReadValues(const UnicodeString& section, TStrings* values) const
{
    const CStringsUpdate update(values);
    fImp->ReadValues(section, values);
}

void AIni::ReadSectionValues(const UnicodeString& section, TStrings* lines) const
{
    const CStringsUpdate update(lines);
    fImp->ReadSectionValues(section, lines);
}

void AIni::ReadSectionValues(const UnicodeString& section, TStrings* keys, TStrings* values) const
{
    const CStringsUpdate keysUpdate(keys);
    const CStringsUpdate valuesUpdate(values);
    fImp->ReadSectionValues2(section, keys, values);
}

void AIni::ReadSectionValues(const UnicodeString& section, CStringPairs& pairs) const
{
    TStringList keys;
    TStringList values;
    ReadSectionValues(section, &keys, &values);
    pairs.clear();
    pairs.Add(&keys, &values);
}

void AIni::WriteSectionValues(const UnicodeString& section, TStrings* lines)
{
    fImp->WriteSectionValues(section, lines);
}

void AIni::WriteSectionValues(const UnicodeString& section, const CStringPairs& pairs)
{
    Lines lines(pairs);
    WriteSectionValues(section, &lines);
}

void AIni::WriteSectionValues(const UnicodeString& section, const AIni& source, const UnicodeString& sourceSection)
{
    Lines lines(source, sourceSection, section);
    WriteSectionValues(section, &lines);
}

void AIni::WriteMissingSectionValues(const UnicodeString& section, TStrings* lines)
{
    fImp->WriteMissingSectionValues(section, lines);
}

void AIni::WriteMissingSectionValues(const UnicodeString& section, const AIni& source,
                                     const UnicodeString& sourceSection)
{
    Lines lines(source, sourceSection, section);
    WriteMissingSectionValues(section, &lines);
}

void AIni::SetSectionValues(const UnicodeString& section, TStrings* lines)
{
    EraseSection(section);
    WriteSectionValues(section, lines);
}

void AIni::SetSectionValues(const UnicodeString& section, const CStringPairs& pairs)
{
    Lines lines(pairs);
    SetSectionValues(section, &lines);
}

void AIni::SetSectionValues(const UnicodeString& section, const AIni& source, const UnicodeString& sourceSection)
{
    Lines lines(source, sourceSection, section);
    SetSectionValues(section, &lines);
}

void AIni::WriteValues(const AIni& source)
{
    for (const UnicodeString& section : SectionNames(source))
        WriteSectionValues(section, source);
}

void AIni::WriteMissingValues(const AIni& source)
{
    for (const UnicodeString& section : SectionNames(source))
        WriteMissingSectionValues(section, source);
}

void AIni::SetValues(const AIni& source)
{
    if (&source == this)
        return;
    Clear();
    WriteValues(source);
}

// Single values

UnicodeString AIni::ReadString(const UnicodeString& key, const UnicodeString& def) const
{
    return fImp->ReadString(key, def);
}

bool AIni::ReadBool(const UnicodeString& key, const UnicodeString& trueWord, const UnicodeString& falseWord,
                    bool def) const
{
    return IniText::ToBool(ReadString(key), trueWord, falseWord, def);
}

void AIni::WriteBool(const UnicodeString& key, bool value, const UnicodeString& trueWord,
                     const UnicodeString& falseWord)
{
    WriteString(key, value ? trueWord : falseWord);
}

int AIni::ReadHex(const UnicodeString& key, int def) const
{
    int value = 0;
    return HexToInt(ReadString(key, L"0"), value) ? value : def;
}

double AIni::ReadFloat(const UnicodeString& key, double def) const
{
    const CSetDecimalSeparator point('.');
    return fImp->ReadFloat(key, def);
}

void AIni::WriteFloat(const UnicodeString& key, double value)
{
    const CSetDecimalSeparator point('.');
    fImp->WriteFloat(key, value);
}

TDateTime AIni::ReadSqlDateTime(const UnicodeString& key) const
{
    const UnicodeString text = ReadString(key);
    return text.IsEmpty() ? TDateTime() : BTL::StrToDateTime(L"yyyy-mm-dd hh:nn:ss.ccc", text);
}

// Values between brackets

UnicodeString AIni::ReadStringEx(const UnicodeString& key, const UnicodeString& def) const
{
    return IniText::WithoutBrackets(ReadString(key, def));
}

void AIni::WriteStringEx(const UnicodeString& key, const UnicodeString& value)
{
    WriteString(key, IniText::InBrackets(value));
}

UnicodeString AIni::ReadCommaText(const UnicodeString& key, const UnicodeString& def) const
{
    return ReadStringEx(key, def);
}

void AIni::WriteCommaText(const UnicodeString& key, const UnicodeString& commaText)
{
    WriteStringEx(key, commaText);
}

void AIni::ReadStrings(const UnicodeString& key, TStrings* list) const
{
    list->SetCommaText(ReadCommaText(key));
}

void AIni::WriteStrings(const UnicodeString& key, const TStrings* list)
{
    WriteCommaText(key, list->GetCommaText());
}

void AIni::ReadFlags(const UnicodeString& key, UTL::CFlags& flags) const
{
    flags.setCommaText(ReadCommaText(key));
}

void AIni::WriteFlags(const UnicodeString& key, const UTL::CFlags& flags)
{
    WriteCommaText(key, flags.getCommaText());
}

void AIni::ReadInts(const UnicodeString& key, UTL::CIntVector& values) const
{
    values.setCommaText(ReadCommaText(key));
}

void AIni::ReadInts(const UnicodeString& key, UTL::CInt64Vector& values) const
{
    values.setCommaText(ReadCommaText(key));
}

void AIni::WriteInts(const UnicodeString& key, const UTL::CIntVector& values)
{
    WriteCommaText(key, values.getCommaText());
}

void AIni::WriteInts(const UnicodeString& key, const UTL::CInt64Vector& values)
{
    WriteCommaText(key, values.getCommaText());
}

void AIni::ReadDoubles(const UnicodeString& key, UTL::CDoubleVector& values) const
{
    values.setCommaText(ReadCommaText(key));
}

void AIni::WriteDoubles(const UnicodeString& key, const UTL::CDoubleVector& values)
{
    WriteCommaText(key, values.getCommaText());
}

void AIni::ReadBools(const UnicodeString& key, bool* values, int count, bool def) const
{
    UTL::CIntVector stored;
    ReadInts(key, stored);
    for (int index = 0; index < count; ++index)
        values[index] = std::cmp_less(index, stored.getCount()) ? stored.getItem(index) != 0 : def;
}

void AIni::WriteBools(const UnicodeString& key, const bool* values, int count)
{
    UTL::CFlags flags(count);
    for (int index = 0; index < count; ++index)
        flags.setItem(index, values[index]);
    WriteFlags(key, flags);
}

AnsiString AIni::ReadData(const UnicodeString& key, const AnsiString& def) const
{
    const UnicodeString text = ReadStringEx(key, Converted<UnicodeString>(def, ByteToCharacter));
    return StringToBinaryData(Converted<AnsiString>(text, CharacterToByte));
}

void AIni::WriteData(const UnicodeString& key, const AnsiString& data)
{
    WriteStringEx(key, Converted<UnicodeString>(BinaryDataToStringA(data), ByteToCharacter));
}

// Encoded texts

UnicodeString AIni::ReadEscSeqString(const UnicodeString& key, const UnicodeString& def) const
{
    return ApplyEscapeSequences(ReadString(key, def));
}

void AIni::WriteEscSeqString(const UnicodeString& key, const UnicodeString& value)
{
    WriteString(key, InsertEscapeSequences(value));
}

UnicodeString AIni::ReadString_V(const UnicodeString& key, va_list arguments) const
{
    return FormatTextV(ReadEscSeqString(key).c_str(), arguments);
}

UnicodeString AIni::ReadString_VA(UnicodeString key, ...) const
{
    VA_ARGUMENTS(arguments, key);
    return ReadString_V(key, arguments);
}

UnicodeString AIni::IdToKey(int id)
{
    return FormatText(L"%.9d", id);
}

UnicodeString AIni::ReadIDString(int id, const UnicodeString& def) const
{
    return ReadEscSeqString(IdToKey(id), def);
}

UnicodeString AIni::ReadIDString_V(int id, va_list arguments) const
{
    return ReadString_V(IdToKey(id), arguments);
}

UnicodeString AIni::ReadIDString_VA(int id, ...) const
{
    VA_ARGUMENTS(arguments, id);
    return ReadIDString_V(id, arguments);
}

UnicodeString AIni::ReadCryptString(const UnicodeString& key, const UnicodeString& def) const
{
    const UnicodeString cipherText = ReadString(key);
    return cipherText.IsEmpty() ? def : Decrypt(cipherText);
}

void AIni::WriteCryptString(const UnicodeString& key, const UnicodeString& value)
{
    WriteString(key, Encrypt(value));
}

UnicodeString AIni::ReadUTF8String(const UnicodeString& key, const UnicodeString& def) const
{
    return fImp->ReadUTF8String(key, def);
}

int AIni::ReadBinaryData(const UnicodeString& key, void* buffer, int size) const
{
    return fImp->ReadBinaryData(key, buffer, size);
}

void AIni::WriteBinaryData(const UnicodeString& key, const AnsiString& data)
{
    WriteBinaryData(key, data.c_str(), data.Length());
}

void AIni::WriteBinaryData(const UnicodeString& key, const void* data, int size)
{
    fImp->WriteBinaryData(key, data, size);
}

} // namespace BTL
