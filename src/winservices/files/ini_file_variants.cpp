/*
 * Connects three INI classes to GIniSection, each with a default folder shared by all its objects.
 * The constructors hand over to Init, which combines that folder with the file name once, so
 * SetPath must come before the objects that are to use it. CIniFileA and CIniFileW2 leave a name
 * with a folder alone, while CIniFileOld always prepends its own. Reading is mostly passed on to
 * the base class; only the 8-bit readers of CIniFileOld call Windows directly.
 */
#include "winservices/files/ini_file_variants.h"

#include "foundation/text/quoting.h"
#include "foundation/text/std_string.h"
#include "platform/rtl/win32.h"
#include "ui/messages/message_boxes.h"
#include "winservices/library_text.h"

namespace WIN {
namespace {

// constinit gives these strings their value before any dynamic initialisation, so a global object
// in another file may already call SetPath or Init.
constinit AnsiString gFolderOfA;
constinit UnicodeString gFolderOfOld;
constinit UnicodeString gFolderOfW2;

} // namespace

void CIniFileA::SetPath(const AnsiString& folder)
{
    // The folder is later joined to the name without a delimiter, so it must bring its own:
    // "C:\Cfg\" and "a.ini" give "C:\Cfg\a.ini".
    gFolderOfA = folder;
}

CIniFileA::CIniFileA() = default;

CIniFileA::CIniFileA(const AnsiString& section, const AnsiString& file)
{
    Init(section, file);
}

void CIniFileA::Init(const AnsiString& section, const AnsiString& file)
{
    InitBelow(gFolderOfA, section, file);
}

void CIniFileOld::SetPath(const UnicodeString& folder)
{
    gFolderOfOld = folder;
}

CIniFileOld::CIniFileOld() = default;

CIniFileOld::CIniFileOld(const UnicodeString& section, const UnicodeString& file)
{
    Init(section, file);
}

void CIniFileOld::Init(const UnicodeString& section, const UnicodeString& file)
{
    // The folder is passed on without a look at `file`: "C:\Cfg\" and "sub\a.ini" give
    // "C:\Cfg\sub\a.ini", where InitBelow would leave "sub\a.ini" as it is. With an empty `file`
    // the folder is dropped too, and the object works without a file.
    Init(section, file, gFolderOfOld);
}

bool CIniFileOld::GetSections(wchar_t* buffer, unsigned size) const
{
    // The base class must be named here, or the function would call itself without end. Its count
    // of characters becomes a yes or no.
    return GIniSection::GetSections(buffer, size) > 0;
}

bool CIniFileOld::GetSections(char* buffer, unsigned size) const
{
    // A null section makes Windows list the names of all sections.
    return GetAnsi(nullptr, nullptr, "", buffer, size);
}

bool CIniFileOld::GetKeys(wchar_t* buffer, unsigned size) const
{
    return GIniSection::GetKeys(buffer, size) > 0;
}

bool CIniFileOld::GetKeys(char* buffer, unsigned size) const
{
    // Without a section this passes "" and not null, since null would list the sections instead of
    // keys.
    return GetAnsi(Narrow(fSection).c_str(), nullptr, "", buffer, size);
}

bool CIniFileOld::GetString(const UnicodeString& key, wchar_t* buffer, unsigned size, const wchar_t* def) const
{
    return GIniSection::GetString(key, buffer, size, def) > 0;
}

bool CIniFileOld::GetString(const AnsiString& key, char* buffer, unsigned size, const char* def) const
{
    // A default that is not empty makes the result true even for a missing key, because Windows
    // copies it into the buffer and counts it.
    return GetAnsi(Narrow(fSection).c_str(), key.c_str(), def ? def : "", buffer, size);
}

bool CIniFileOld::GetAnsi(const char* section, const char* key, const char* def, char* buffer, unsigned size) const
{
    // The returned count leaves out the final 0, so a key with an empty value gives false, like a
    // missing one. The narrowed file name is a temporary that lives until the call has returned.
    return fHasFile ? ::GetPrivateProfileStringA(section, key, def, buffer, size, Narrow(fFile).c_str()) > 0
                    : ::GetProfileStringA(section, key, def, buffer, size) > 0;
}

void CIniFileW2::SetPath(const UnicodeString& folder)
{
    gFolderOfW2 = folder;
}

CIniFileW2::CIniFileW2() = default;

CIniFileW2::CIniFileW2(const UnicodeString& section, const UnicodeString& file)
{
    Init(section, file);
}

void CIniFileW2::Init(const UnicodeString& section, const UnicodeString& file)
{
    InitBelow(gFolderOfW2, section, file);
}

bool CIniFileW2::ShowReadOnlyWarinig()
{
    if (!FileReadOnly())
        return false;
    // The backslashes of the name are escaped first, because the whole text is unescaped
    // afterwards. Otherwise the "\n" in "C:\new.ini" would be taken for an escape sequence.
    const UnicodeString warning = BTL::LibraryText(L"IDS_IniFileReadOnlyWarning", BTL::InsertEscapeSequences(fFile));
    BTL::MessageBox1(BTL::ApplyEscapeSequences(warning), MB_ICONWARNING);
    return true;
}

unsigned CIniFileW2::ReadSections(wchar_t* buffer, unsigned size) const
{
    // Private inheritance hides the base's "Get" readers from users of this class, so each reader
    // here passes its arguments on unchanged.
    return GetSections(buffer, size);
}

unsigned CIniFileW2::ReadSections(char* buffer, unsigned size) const
{
    // Takes the converting path of GIniSection::Get: the names are read as wide text and then
    // narrowed into the buffer.
    return GetSections(buffer, size);
}

unsigned CIniFileW2::ReadKeys(wchar_t* buffer, unsigned size) const
{
    return GetKeys(buffer, size);
}

unsigned CIniFileW2::ReadKeys(char* buffer, unsigned size) const
{
    return GetKeys(buffer, size);
}

unsigned CIniFileW2::ReadStringBuf(const UnicodeString& key, wchar_t* buffer, unsigned size, const wchar_t* def) const
{
    return GetString(key, buffer, size, def);
}

unsigned CIniFileW2::ReadStringBuf(const AnsiString& key, char* buffer, unsigned size, const char* def) const
{
    return GetString(key, buffer, size, def);
}

bool CIniFileW2::ReadStringBuf(const UnicodeString& key, UnicodeString& value) const
{
    return GetString(key, value);
}

bool CIniFileW2::ReadStringBuf(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const
{
    return GetString(key, value, def);
}

UnicodeString CIniFileW2::ReadString(const UnicodeString& key)
{
    return GetVclString(key);
}

UnicodeString CIniFileW2::ReadString(const UnicodeString& key, const UnicodeString& def)
{
    return GetVclString(key, def);
}

AnsiString CIniFileW2::ReadAnsiString(const AnsiString& key, const char* def) const
{
    // The key and the default are widened for the read, and the value is narrowed again.
    return GetAnsiString(key, def);
}

UnicodeString CIniFileW2::ReadUnicodeString(const UnicodeString& key, const wchar_t* def) const
{
    return GetUnicodeString(key, def);
}

UTL::CString CIniFileW2::ReadSTDString(const AnsiString& key, const char* def) const
{
    return GetSTDString(key, def);
}

bool CIniFileW2::ReadBool(const UnicodeString& key, bool def) const
{
    return GetBool(key, def);
}

bool CIniFileW2::ReadBool(const UnicodeString& key, const UnicodeString& trueText, const UnicodeString& falseText,
                          bool def) const
{
    return GetBool(key, trueText, falseText, def);
}

int CIniFileW2::ReadInt(const UnicodeString& key, int def) const
{
    // Windows parses the number here, whereas ReadInt64 and ReadFloat read text and parse it in
    // GIniSection.
    return GetInt(key, def);
}

int64_t CIniFileW2::ReadInt64(const UnicodeString& key, int64_t def) const
{
    return GetInt64(key, def);
}

float CIniFileW2::ReadFloat(const UnicodeString& key, float def) const
{
    return GetFloat(key, def);
}

UnicodeString CIniFileW2::ReadEscSeqString(const UnicodeString& key, const wchar_t* def) const
{
    return GetEscSeqString(key, def);
}

bool CIniFileW2::ReadCommaText(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const
{
    return GetCommaText(key, value, def);
}

UnicodeString CIniFileW2::ReadCommaText(const UnicodeString& key, const UnicodeString& def) const
{
    return GetCommaText(key, def);
}

UnicodeString CIniFileW2::ReadUTF8String(const UnicodeString& key, const UnicodeString& def)
{
    return GetUTF8String(key, def);
}

} // namespace WIN
