/*
 * Keeps many settings files in one JSON tree in memory, with file, section and key as its three
 * levels. Load replaces the tree and Save writes it out whole; between them, reads and writes
 * touch only the tree. The selected file and section are held as names with two flags, and each
 * access walks down from the root again. Reads go through const lookups that end in a null value
 * when a name is missing, while writes go through WritableFile, which inserts what is missing. The
 * import reads ini files through the Windows profile functions and feeds them into the same
 * writers.
 */
#include "settings/ini/json_ini.h"

#include "foundation/containers/strings_update.h"
#include "foundation/text/number_conversion.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "settings/environment/paths.h"
#include "settings/ini/win_ini_file.h"
#include "settings/streams/std_stream_adapters.h"
#include "winservices/files/file_utilities.h"
#include "winservices/files/folder_search.h"

#include <json/json.h>

namespace BTL {
namespace {

std::string ToUtf8(const UnicodeString& text)
{
    return std::string(UTF8String(text).view());
}

// The const index operator answers a missing name with jsoncpp's shared null value, where the
// non-const one would insert the name. A null parent gives null as well, so calls can be nested
// without a check at each level.
const Json::Value& Member(const Json::Value& parent, const UnicodeString& name)
{
    return parent[ToUtf8(name)];
}

// The names come in the sorted order of the JSON object, not in the order in which they were
// written. A null parent gives an empty list.
void GetMemberNames(const Json::Value& parent, TStrings* names)
{
    const CStringsUpdate update(names);
    names->Clear();
    for (const std::string& name : parent.getMemberNames())
        names->Add(Widen(name, kUtf8CodePage));
}

// LastDelimiter counts from 1, so 0 means that no such character occurs. Hexadecimal text such as
// "$1F" or "0x1F" is refused here and so is not turned into the number 31.
bool IsDecimalInteger(const UnicodeString& text)
{
    return IsIntStrong(text) && text.LastDelimiter(L"$xX") == 0;
}

// The integer test comes before the one for doubles, so that "42" is stored as an integer and
// large values keep all their digits. Only the exact spellings "true" and "false" become booleans;
// "True" goes on to the other tests.
void WriteAsBestKind(AIni& target, const UnicodeString& key, const UnicodeString& text)
{
    if (text == L"true" || text == L"false")
        target.WriteBool(key, text == L"true");
    else if (IsDecimalInteger(text))
        target.WriteInt64(key, BTL::StrToInt64Def(text, 0));
    else if (IsDouble(text))
        target.WriteFloat(key, ToDouble(text));
    else
        target.WriteString(key, text);
}

void ImportSections(AIni& source, AIni& target)
{
    TStringList sections;
    source.ReadSections(&sections);
    for (const UnicodeString& section : sections) {
        // Reading and writing both work on the current section, so both sides must be moved before
        // the first key. Keys that the target already has and the source lacks stay.
        source.setSection(section);
        target.setSection(section);
        TStringList keys;
        source.ReadKeys(&keys);
        for (const UnicodeString& key : keys)
            WriteAsBestKind(target, key, source.ReadString(key));
    }
}

} // namespace

CJsonIniImp::CJsonIniImp(const UnicodeString& jsonFile) : fJsonFile(jsonFile), fRoot(std::make_unique<Json::Value>()) {}

// Defined here because the header only declares Json::Value, and unique_ptr needs the complete
// type to delete it.
CJsonIniImp::~CJsonIniImp() = default;

void CJsonIniImp::Load()
{
    if (!System::FileExists(fJsonFile))
        return;
    CStdInFileStream stream(fJsonFile);
    Json::CharReaderBuilder reader;
    reader["collectComments"] = false;
    // Parsed into a value of its own, so that a parse error leaves fRoot untouched.
    Json::Value document;
    if (std::string error; !Json::parseFromStream(reader, stream, &document, &error))
        throw Exception(L"Parse-Error in JSON-File: \"" + fJsonFile + L"\"\nError:\n" + Widen(error, kUtf8CodePage));
    *fRoot = std::move(document);

    // The new document may lack the selected names, so both are selected again, the file first
    // because SetSection creates a section only inside a selected file. With "a" and "b" selected,
    // loading {} gives {"a": {"b": null}}.
    if (!GetFile().IsEmpty())
        SetFile(GetFile());
    SetSection(GetSection());
}

void CJsonIniImp::Save()
{
    Json::StreamWriterBuilder writer;
    writer["commentStyle"] = "None";
    writer["indentation"] = "\t";
    // Made in full before the file is opened, since fmCreate empties the file.
    const std::string text = Json::writeString(writer, *fRoot);

    CStdOutFileStream stream(fJsonFile, fmCreate);
    // With badbit raising, the explicit flush reports a failed write here; an error during the
    // stream's destruction would go unnoticed.
    stream.exceptions(std::ios_base::badbit);
    stream << text << '\n' << std::flush;
}

void CJsonIniImp::SetFile(const UnicodeString& file)
{
    AIniImp::SetFile(file);
    fFileSelected = true;
    WritableFile();
}

void CJsonIniImp::SetSection(const UnicodeString& section)
{
    AIniImp::SetSection(section);
    fSectionSelected = !section.IsEmpty();
    // The index expression stands alone for its side effect: it inserts the section as null and
    // turns a null file entry into an object.
    if (fFileSelected && fSectionSelected)
        WritableFile()[ToUtf8(section)];
}

bool CJsonIniImp::GetUseUnicode()
{
    return true;
}

// After SetFile alone the entry is null, which gives false. The first section makes it an object,
// and it remains one when Clear or EraseSection empties it.
bool CJsonIniImp::FileExists()
{
    return !CurrentFile().isNull();
}

bool CJsonIniImp::SectionExists(const UnicodeString& section)
{
    return CurrentFile().isMember(ToUtf8(section));
}

// A key that holds a JSON null exists by this test, although Read gives the default for it.
bool CJsonIniImp::KeyExists(const UnicodeString& section, const UnicodeString& key)
{
    return Member(CurrentFile(), section).isMember(ToUtf8(key));
}

bool CJsonIniImp::KeyExists2(const UnicodeString& key)
{
    return CurrentSection().isMember(ToUtf8(key));
}

// Without a file or a section to list, the caller's lines stay as they are.
void CJsonIniImp::ReadSections(TStrings* sections)
{
    if (fFileSelected)
        GetMemberNames(CurrentFile(), sections);
}

void CJsonIniImp::ReadKeys(const UnicodeString& section, TStrings* keys)
{
    if (SectionExists(section))
        GetMemberNames(Member(CurrentFile(), section), keys);
}

// Only the flag is reset, so writes are dropped until the next SetSection. Load also calls
// SetSection, with the name that GetSection gives.
void CJsonIniImp::Clear()
{
    if (!fFileSelected)
        return;
    WritableFile().clear();
    fSectionSelected = false;
}

void CJsonIniImp::EraseSection(const UnicodeString& section)
{
    if (fFileSelected)
        WritableFile().removeMember(ToUtf8(section));
}

void CJsonIniImp::DeleteKey(const UnicodeString& key)
{
    // The test also proves that a file and a section are selected; without it, the non-const
    // lookup would create a missing section.
    if (KeyExists2(key))
        WritableFile()[ToUtf8(GetSection())].removeMember(ToUtf8(key));
}

template <typename Result>
Result CJsonIniImp::Read(const UnicodeString& key, Result def) const
{
    const Json::Value& value = Member(CurrentSection(), key);
    return value.isNull() ? def : value.as<Result>();
}

void CJsonIniImp::Write(const UnicodeString& key, Json::Value value)
{
    if (fFileSelected && fSectionSelected)
        WritableFile()[ToUtf8(GetSection())][ToUtf8(key)] = std::move(value);
}

// clang-format off
bool CJsonIniImp::ReadBool(const UnicodeString& key, bool def) { return Read(key, def); }
int CJsonIniImp::ReadInteger(const UnicodeString& key, int def) { return Read(key, def); }
// A stored 3000000000 is returned here, but raises in ReadInteger because it does not fit an int.
int64_t CJsonIniImp::ReadInt64(const UnicodeString& key, int64_t def) { return Read(key, def); }
double CJsonIniImp::ReadFloat(const UnicodeString& key, double def) { return Read(key, def); }
void CJsonIniImp::WriteBool(const UnicodeString& key, bool value) { Write(key, value); }
void CJsonIniImp::WriteInteger(const UnicodeString& key, int value) { Write(key, value); }
void CJsonIniImp::WriteInt64(const UnicodeString& key, int64_t value) { Write(key, value); }
void CJsonIniImp::WriteFloat(const UnicodeString& key, double value) { Write(key, value); }
void CJsonIniImp::WriteString(const UnicodeString& key, const UnicodeString& value) { Write(key, ToUtf8(value)); }
void CJsonIniImp::WriteUTF8String(const UnicodeString& key, const UnicodeString& value) { WriteString(key, value); }
// clang-format on

UnicodeString CJsonIniImp::ReadString(const UnicodeString& key, const UnicodeString& def)
{
    const Json::Value& value = Member(CurrentSection(), key);
    return value.isString() ? Widen(value.asString(), kUtf8CodePage) : def;
}

UnicodeString CJsonIniImp::ReadUTF8String(const UnicodeString& key, const UnicodeString& def)
{
    return ReadString(key, def);
}

bool CJsonIniImp::HasDocument() const
{
    return !fRoot->isNull();
}

const Json::Value& CJsonIniImp::CurrentFile() const
{
    return fFileSelected ? Member(*fRoot, GetFile()) : Json::Value::nullSingleton();
}

const Json::Value& CJsonIniImp::CurrentSection() const
{
    return fSectionSelected ? Member(CurrentFile(), GetSection()) : Json::Value::nullSingleton();
}

// Does not look at fFileSelected, so callers check it first; SetFile sets it just before the call.
Json::Value& CJsonIniImp::WritableFile()
{
    return (*fRoot)[ToUtf8(GetFile())];
}

CJsonIni::CJsonIni(const UnicodeString& jsonFile) : AIni(new CJsonIniImp(jsonFile)) {}

CJsonIni::CJsonIni(const UnicodeString& jsonFile, const UnicodeString& iniFile) : CJsonIni(jsonFile)
{
    // ImportIniFiles derives the name in the same way, so "C:\data\app.ini" selects what was
    // imported from that file, under "app".
    setFile(ExtractFileName(iniFile, true));
}

CJsonIni::~CJsonIni() = default;

// Files that differ only in folder or extension share one entry and are merged. The last imported
// file stays selected, and nothing reaches the disk until Save.
void CJsonIni::ImportIniFiles(const UnicodeString& folder, const UnicodeString& mask)
{
    TStringList names;
    GetFiles(folder, mask, &names);
    for (const UnicodeString& name : names) {
        // In full, since the profile functions look for a bare name in the Windows folder.
        CWIN_IniFile source(ExpandFileName(AddPathDelimiter(folder) + name));
        setFile(ExtractFileName(name, true));
        ImportSections(source, *this);
    }
}

bool CJsonIni::Exists() const
{
    return JsonImp().HasDocument();
}

UnicodeString CJsonIni::getJsonFileName() const
{
    return JsonImp().GetJsonFile();
}

// The cast is to a reference, so an implementation of another class would raise std::bad_cast.
const CJsonIniImp& CJsonIni::JsonImp() const
{
    return dynamic_cast<const CJsonIniImp&>(*GetImp());
}

} // namespace BTL
