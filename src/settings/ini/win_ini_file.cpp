/*
 * Passes each read and write straight to the Windows profile functions, so no settings are held
 * here. Text reads and name lists go through Get, and changes go through Put, which turns a
 * failure into an exception. The one thing remembered between calls is whether the file has a
 * byte-order mark, and that is forgotten when another file is set.
 */
#include "settings/ini/win_ini_file.h"

#include "foundation/containers/strings_update.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "settings/streams/typed_streams.h"
#include "winservices/files/file_utilities.h"
#include "winservices/files/ini_text.h"
#include "winservices/library_text.h"
#include "winservices/system/text_buffer.h"

namespace BTL {

CWIN_IniFileImp::CWIN_IniFileImp() = default;

CWIN_IniFileImp::CWIN_IniFileImp(const UnicodeString& file) : AIniImp(file, 0) {}

CWIN_IniFileImp::~CWIN_IniFileImp() = default;

// A read-only file is flushed only if its attribute could be removed, and the attribute is not put
// back. For a missing file nothing happens.
void CWIN_IniFileImp::Save()
{
    if (FileReadOnly() ? FileSetAttrOff(GetFile(), faReadOnly) == ERROR_SUCCESS : FileExists())
        Flush();
}

// Null for section, key and value together asks Windows to write out its cached copy of the file.
void CWIN_IniFileImp::Flush()
{
    ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, GetFile().c_str());
}

void CWIN_IniFileImp::SetFile(const UnicodeString& file)
{
    AIniImp::SetFile(file);
    fHasByteOrderMark.reset();
}

bool CWIN_IniFileImp::GetUseUnicode()
{
    // The answer is stored only once the file exists, so asking too early gives false without
    // fixing it for a file that is created later.
    if (!fHasByteOrderMark && FileExists())
        fHasByteOrderMark = CFileStream(GetFile()).ReadUnicodeFileType() != uftNone;
    return fHasByteOrderMark.value_or(false);
}

bool CWIN_IniFileImp::FileReadOnly()
{
    return BTL::FileReadOnly(GetFile());
}

bool CWIN_IniFileImp::FileExists()
{
    return System::FileExists(GetFile());
}

bool CWIN_IniFileImp::KeyExists(const UnicodeString& section, const UnicodeString& key)
{
    return !Get(section.c_str(), key.c_str(), L"").IsEmpty();
}

void CWIN_IniFileImp::ReadSections(TStrings* sections)
{
    GetNames(nullptr, sections);
}

void CWIN_IniFileImp::ReadKeys(const UnicodeString& section, TStrings* keys)
{
    GetNames(section.c_str(), keys);
}

// A null key deletes the section with all its keys; DeleteKey passes a null value instead, which
// deletes one key.
void CWIN_IniFileImp::EraseSection(const UnicodeString& section)
{
    Put(section, nullptr, nullptr);
}

void CWIN_IniFileImp::DeleteKey(const UnicodeString& key)
{
    Put(GetSection(), key.c_str(), nullptr);
}

int CWIN_IniFileImp::ReadInteger(const UnicodeString& key, int def)
{
    // The function returns an unsigned number, and the cast restores the sign: a default of -1
    // comes back as 4294967295 and becomes -1 again.
    return static_cast<int>(::GetPrivateProfileIntW(GetSection().c_str(), key.c_str(), def, GetFile().c_str()));
}

UnicodeString CWIN_IniFileImp::ReadString(const UnicodeString& key, const UnicodeString& def)
{
    return Get(GetSection().c_str(), key.c_str(), def.c_str());
}

void CWIN_IniFileImp::WriteString(const UnicodeString& key, const UnicodeString& value)
{
    // The profile functions write whatever they are given, and would read it back as other keys.
    const bool keyStorable = IniText::IsStorableKey(key.view());
    // The flag also selects the name for the message: the key if that is unusable, otherwise the
    // section.
    if (!keyStorable || !IniText::IsStorableSection(GetSection().view()))
        throw EIniFileException(LibraryText(L"kIDS_IniBadName", keyStorable ? GetSection() : key));
    if (!IniText::IsStorableValue(value.view()))
        throw EIniFileException(LibraryText(L"kIDS_IniLineBreak", key));
    Put(GetSection(), key.c_str(), value.c_str());
}

// The bound includes the terminating NUL, which leaves 65534 characters. Windows strips a pair of
// quotes that encloses a value.
UnicodeString CWIN_IniFileImp::Get(const wchar_t* section, const wchar_t* key, const wchar_t* def) const
{
    return WIN::ReadBoundedText(65535, [&](wchar_t* buffer, unsigned size) {
        return ::GetPrivateProfileStringW(section, key, def, buffer, size, GetFile().c_str());
    });
}

void CWIN_IniFileImp::GetNames(const wchar_t* section, TStrings* names) const
{
    const CStringsUpdate update(names);
    names->Clear();
    // With a null key Windows returns all key names of the section, and with a null section all
    // section names, each ended by a NUL.
    IniText::ForEachName(Get(section, nullptr, L""), [names](const UnicodeString& name) { names->Add(name); });
}

void CWIN_IniFileImp::Put(const UnicodeString& section, const wchar_t* key, const wchar_t* value)
{
    if (!::WritePrivateProfileStringW(section.c_str(), key, value, GetFile().c_str()))
        throw Exception(LibraryText(L"kIDS_IniFileWriteError", GetFile()));
}

CWIN_IniFile::CWIN_IniFile() : AIni(new CWIN_IniFileImp) {}

CWIN_IniFile::CWIN_IniFile(const UnicodeString& file) : AIni(new CWIN_IniFileImp(file)) {}

CWIN_IniFile::CWIN_IniFile(const UnicodeString& file, const UnicodeString& section) : CWIN_IniFile(file)
{
    setSection(section);
}

CWIN_IniFile::~CWIN_IniFile() = default;

bool CWIN_IniFile::CreateNewUnicodeIniFile()
{
    if (FileExists())
        return false;
    // Windows keeps the encoding that it finds in an existing file, so the mark must be there
    // before the first setting is written. The temporary stream closes the file at the end of the
    // statement.
    CFileStream(GetImp()->GetFile(), fmCreate | fmShareDenyNone).WriteUnicodeFileType(uftUTF16LE);
    return true;
}

void CWIN_IniFile::DiscardCache()
{
    IniText::DiscardProfileCache();
}

} // namespace BTL
