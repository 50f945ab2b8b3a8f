#include "winservices/files/ini_file_w.h"

#include "foundation/text/quoting.h"
#include "foundation/text/std_string.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numbers.h"
#include "ui/messages/message_boxes.h"
#include "winservices/errors.h"
#include "winservices/files/file_utilities.h"
#include "winservices/files/ini_text.h"
#include "winservices/library_text.h"
#include "winservices/system/text_buffer.h"

#include <limits>
#include <sstream>

namespace WIN {
namespace {

namespace IniText = BTL::IniText;

constexpr unsigned kValueSize = 32768;

constinit UnicodeString gDefaultFolder;

/// Serves an 8-bit buffer, which may be null, from a wide read of the same size.
template <typename Fill>
unsigned ReadNarrow(char* buffer, unsigned size, Fill fill)
{
    if (size == 0)
        return 0;
    const UnicodeString text = ReadBoundedText(size, fill);
    if (buffer)
        buffer[Narrow(text).view().copy(buffer, size - 1)] = '\0';
    return text.Length();
}

} // namespace

void CIniFileW::SetPath(const UnicodeString& folder)
{
    gDefaultFolder = folder;
}

CIniFileW::CIniFileW() = default;

CIniFileW::CIniFileW(const UnicodeString& section)
{
    Init(section);
}

CIniFileW::CIniFileW(const UnicodeString& section, const UnicodeString& file)
{
    Init(section, file);
}

CIniFileW::CIniFileW(const UnicodeString& section, const UnicodeString& name, const UnicodeString& folder)
{
    Init(section, name, folder);
}

CIniFileW::CIniFileW(int, const UnicodeString& file, const UnicodeString& section)
    : fSection(section), fFile(file), fHasSection(true), fHasFile(true)
{}

CIniFileW::~CIniFileW() = default;

void CIniFileW::Init(const UnicodeString& section)
{
    Init(section, {}, {});
}

void CIniFileW::Init(const UnicodeString& section, const UnicodeString& file)
{
    Init(section, file, ExtractFilePath(file).IsEmpty() ? gDefaultFolder : UnicodeString());
}

void CIniFileW::Init(const UnicodeString& section, const UnicodeString& name, const UnicodeString& folder)
{
    SetSection(section);
    fHasFile = !name.IsEmpty();
    fFile = fHasFile ? folder + name : UnicodeString();
}

void CIniFileW::Clear()
{
    Init({});
}

void CIniFileW::SetSection(const UnicodeString& section)
{
    fSection = section;
    fHasSection = !section.IsEmpty();
}

UnicodeString CIniFileW::GetIniFileName() const
{
    return fFile;
}

bool CIniFileW::FileExists() const
{
    return System::FileExists(fFile);
}

bool CIniFileW::FileReadOnly()
{
    return BTL::FileReadOnly(fFile);
}

bool CIniFileW::ShowReadOnlyWarinig()
{
    if (!FileReadOnly())
        return false;
    BTL::MessageBox1(BTL::LibraryText(L"IDS_IniFileReadOnlyWarning", fFile), MB_ICONWARNING);
    return true;
}

int CIniFileW::PrepareWrite()
{
    if (!FileReadOnly())
        return ERROR_SUCCESS;
    const int error = BTL::FileSetAttrOff(fFile, faReadOnly);
    if (error == ERROR_SUCCESS)
        Flush();
    return error;
}

int CIniFileW::DiscardCache()
{
    return fHasFile ? IniText::DiscardProfileCache() : ::WriteProfileStringW(nullptr, nullptr, nullptr);
}

int CIniFileW::Flush()
{
    return fHasFile ? ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, fFile.c_str()) : TRUE;
}

unsigned CIniFileW::Get(const wchar_t* section, const wchar_t* key, const wchar_t* def, wchar_t* buffer,
                        unsigned size) const
{
    return fHasFile ? ::GetPrivateProfileStringW(section, key, def, buffer, size, fFile.c_str())
                    : ::GetProfileStringW(section, key, def, buffer, size);
}

bool CIniFileW::Put(const wchar_t* key, const wchar_t* value)
{
    return fHasFile ? ::WritePrivateProfileStringW(Section(), key, value, fFile.c_str())
                    : ::WriteProfileStringW(Section(), key, value);
}

unsigned CIniFileW::GetSections(wchar_t* buffer, unsigned size) const
{
    return Get(nullptr, nullptr, L"", buffer, size);
}

unsigned CIniFileW::GetSections(char* buffer, unsigned size) const
{
    return ReadNarrow(buffer, size, [this](wchar_t* wide, unsigned room) { return GetSections(wide, room); });
}

unsigned CIniFileW::GetKeys(wchar_t* buffer, unsigned size) const
{
    return Get(Section(), nullptr, L"", buffer, size);
}

unsigned CIniFileW::GetKeys(char* buffer, unsigned size) const
{
    return ReadNarrow(buffer, size, [this](wchar_t* wide, unsigned room) { return GetKeys(wide, room); });
}

unsigned CIniFileW::GetString(const UnicodeString& key, wchar_t* buffer, unsigned size, const wchar_t* def) const
{
    return Get(Section(), key.c_str(), def ? def : L"", buffer, size);
}

unsigned CIniFileW::GetString(const AnsiString& key, char* buffer, unsigned size, const char* def) const
{
    return ReadNarrow(buffer, size, [&](wchar_t* wide, unsigned room) {
        return GetString(UnicodeString(key), wide, room, UnicodeString(def).c_str());
    });
}

bool CIniFileW::GetString(const UnicodeString& key, UnicodeString& value) const
{
    return GetString(key, value, {});
}

bool CIniFileW::GetString(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const
{
    value = GetUnicodeString(key, def.c_str());
    return !value.IsEmpty();
}

UnicodeString CIniFileW::GetVclString(const UnicodeString& key)
{
    return GetUnicodeString(key, nullptr);
}

UnicodeString CIniFileW::GetVclString(const UnicodeString& key, const UnicodeString& def)
{
    return GetUnicodeString(key, def.c_str());
}

AnsiString CIniFileW::GetAnsiString(const AnsiString& key, const char* def) const
{
    return Narrow(GetUnicodeString(key, UnicodeString(def).c_str()));
}

UnicodeString CIniFileW::GetUnicodeString(const UnicodeString& key, const wchar_t* def) const
{
    return ReadBoundedText(kValueSize,
                           [&](wchar_t* buffer, unsigned size) { return GetString(key, buffer, size, def); });
}

UTL::CString CIniFileW::GetSTDString(const AnsiString& key, const char* def) const
{
    return UTL::CString(GetAnsiString(key, def).c_str());
}

bool CIniFileW::GetBool(const UnicodeString& key, bool def) const
{
    return GetBool(key, L"TRUE", L"FALSE", def);
}

bool CIniFileW::GetBool(const UnicodeString& key, const UnicodeString& trueText, const UnicodeString& falseText,
                        bool def) const
{
    return IniText::ToBool(GetUnicodeString(key, nullptr), trueText, falseText, def);
}

int CIniFileW::GetInt(const UnicodeString& key, int def) const
{
    return static_cast<int>(fHasFile ? ::GetPrivateProfileIntW(Section(), key.c_str(), def, fFile.c_str())
                                     : ::GetProfileIntW(Section(), key.c_str(), def));
}

int64_t CIniFileW::GetInt64(const UnicodeString& key, int64_t def) const
{
    return System::StrToInt64Def(GetUnicodeString(key, nullptr), def);
}

float CIniFileW::GetFloat(const UnicodeString& key, float def) const
{
    const UnicodeString text = GetUnicodeString(key, nullptr);
    if (text == L"+oo")
        return std::numeric_limits<float>::max();
    if (text == L"-oo")
        return std::numeric_limits<float>::lowest();
    std::wistringstream stream(text.c_str());
    stream.imbue(std::locale::classic());
    float value = 0;
    return stream >> value ? value : def;
}

UnicodeString CIniFileW::GetEscSeqString(const UnicodeString& key, const wchar_t* def) const
{
    return BTL::ApplyEscapeSequences(GetUnicodeString(key, def));
}

bool CIniFileW::GetCommaText(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const
{
    const bool read = GetString(key, value, def);
    value = IniText::WithoutBrackets(value);
    return read;
}

UnicodeString CIniFileW::GetCommaText(const UnicodeString& key, const UnicodeString& def) const
{
    return IniText::WithoutBrackets(GetUnicodeString(key, def.c_str()));
}

UnicodeString CIniFileW::GetUTF8String(const UnicodeString& key, const UnicodeString& def)
{
    return IniText::FromUtf8Bytes(GetVclString(IniText::ToUtf8Bytes(key), IniText::ToUtf8Bytes(def)));
}

bool CIniFileW::WriteString(const UnicodeString& key, const UnicodeString& text)
{
    if (Put(key.c_str(), text.c_str()))
        return true;
    ThrowLastError();
    return false;
}

bool CIniFileW::WriteSTDString(const UnicodeString& key, const UTL::CString& text)
{
    return WriteString(key, text.c_str());
}

bool CIniFileW::WriteBool(const UnicodeString& key, bool value)
{
    return WriteBool(key, value, L"TRUE", L"FALSE");
}

bool CIniFileW::WriteBool(const UnicodeString& key, bool value, const UnicodeString& trueText,
                          const UnicodeString& falseText)
{
    return WriteString(key, value ? trueText : falseText);
}

bool CIniFileW::WriteInt(const UnicodeString& key, int value)
{
    return WriteInt64(key, value);
}

bool CIniFileW::WriteInt64(const UnicodeString& key, int64_t value)
{
    return WriteString(key, IntToStr(value));
}

bool CIniFileW::WriteFloat(const UnicodeString& key, float value)
{
    std::wostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return WriteString(key, stream.str());
}

bool CIniFileW::WriteEscSeqString(const UnicodeString& key, const UnicodeString& text)
{
    return WriteString(key, BTL::InsertEscapeSequences(text));
}

bool CIniFileW::WriteCommaText(const UnicodeString& key, const UnicodeString& text)
{
    return WriteString(key, IniText::InBrackets(text));
}

bool CIniFileW::WriteUTF8String(const UnicodeString& key, const UnicodeString& text)
{
    return WriteString(IniText::ToUtf8Bytes(key), IniText::ToUtf8Bytes(text));
}

bool CIniFileW::DeleteKey(const UnicodeString& key)
{
    return Put(key.c_str(), nullptr);
}

bool CIniFileW::DeleteSection()
{
    return Put(nullptr, nullptr);
}

} // namespace WIN
