/*
 * Reads and writes the keys of one INI section through the Windows profile functions, for 8-bit
 * and wide text from the same templates. Init settles the section and file name, and fHasFile then
 * chooses between the private-profile functions and those that take no file name. Strings come in
 * through Read and Get and go out through WriteString and Put; the typed accessors only convert
 * around these. Each pair of reader and writer must use the same form: the same words for a bool,
 * the same locale for a float, the same encoding for UTF-8.
 */
#include "winservices/files/ini_section.h"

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

// The limit given to ReadBoundedText for a single value.
constexpr unsigned kValueSize = 32768;

/// The one of the two that goes with the character type.
template <typename Char, typename Ansi, typename Wide>
auto For(Ansi ansi, Wide wide)
{
    // The comparison serves as index: false picks element 0, the 8-bit one, and true element 1.
    // Both arguments are evaluated in either case.
    return std::get<std::same_as<Char, wchar_t>>(std::pair(ansi, wide));
}

/// The text that an 8-bit file stores as the UTF-8 bytes of `text`.
template <typename Text>
Text Utf8Bytes(const UnicodeString& text)
{
    return Narrow(text, kUtf8CodePage);
}

} // namespace

template <typename Text>
GIniSection<Text>::GIniSection() = default;

template <typename Text>
GIniSection<Text>::GIniSection(const Text& section)
{
    Init(section);
}

template <typename Text>
GIniSection<Text>::GIniSection(const Text& section, const Text& name, const Text& folder)
{
    Init(section, name, folder);
}

// The unused int only tells this constructor from the one with section, name and folder. Both
// flags are set without a look at the strings, so an empty file name still counts as a file here.
template <typename Text>
GIniSection<Text>::GIniSection(int, const Text& file, const Text& section)
    : fSection(section), fFile(file), fHasSection(true), fHasFile(true)
{}

template <typename Text>
void GIniSection<Text>::InitBelow(const Text& defaultFolder, const Text& section, const Text& file)
{
    // With the default "C:\Cfg\", "app.ini" becomes "C:\Cfg\app.ini", while "D:\x\app.ini" stays.
    // If the default is empty, a bare name reaches Windows as it is, and the profile functions
    // look for it in the Windows folder.
    Init(section, file, ExtractFilePath(file).IsEmpty() ? defaultFolder : Text());
}

template <typename Text>
void GIniSection<Text>::Init(const Text& section)
{
    Init(section, {}, {});
}

template <typename Text>
void GIniSection<Text>::Init(const Text& section, const Text& name, const Text& folder)
{
    SetSection(section);
    fHasFile = !name.IsEmpty();
    // A folder without a name is dropped, so fFile is empty whenever fHasFile is false.
    fFile = fHasFile ? folder + name : Text();
}

template <typename Text>
void GIniSection<Text>::Clear()
{
    Init({});
}

template <typename Text>
void GIniSection<Text>::SetSection(const Text& section)
{
    fSection = section;
    fHasSection = !section.IsEmpty();
}

template <typename Text>
Text GIniSection<Text>::GetIniFileName() const
{
    return fFile;
}

template <typename Text>
bool GIniSection<Text>::FileExists() const
{
    return System::FileExists(fFile);
}

template <typename Text>
bool GIniSection<Text>::FileReadOnly()
{
    return BTL::FileReadOnly(fFile);
}

template <typename Text>
bool GIniSection<Text>::ShowReadOnlyWarinig()
{
    if (!FileReadOnly())
        return false;
    BTL::MessageBox1(BTL::LibraryText(L"IDS_IniFileReadOnlyWarning", UnicodeString(fFile)), MB_ICONWARNING);
    return true;
}

template <typename Text>
int GIniSection<Text>::PrepareWrite()
{
    // A missing file is not read-only either, so this also succeeds for a file that the first
    // write is yet to create.
    if (!FileReadOnly())
        return ERROR_SUCCESS;
    // A failure comes back as a Windows error code and is not thrown, unlike one in WriteString.
    const int error = BTL::FileSetAttrOff(fFile, faReadOnly);
    if (error == ERROR_SUCCESS)
        Flush();
    return error;
}

template <typename Text>
int GIniSection<Text>::DiscardCache()
{
    if (fHasFile)
        return IniText::DiscardProfileCache();
    return For<Char>(::WriteProfileStringA, ::WriteProfileStringW)(nullptr, nullptr, nullptr);
}

template <typename Text>
int GIniSection<Text>::Flush()
{
    if (!fHasFile)
        return TRUE;
    // Three null arguments write no key; they make Windows flush what it has cached for this file.
    return For<Char>(::WritePrivateProfileStringA, ::WritePrivateProfileStringW)(nullptr, nullptr, nullptr,
                                                                                 fFile.c_str());
}

template <typename Text>
template <typename Target>
unsigned GIniSection<Text>::Get(const Char* section, const Char* key, const Char* def, Target* buffer,
                                unsigned size) const
{
    // When the buffer has the file's character type, Windows fills it directly. Otherwise the text
    // is read in that type first and then converted.
    if constexpr (std::same_as<Target, Char>) {
        if (!fHasFile)
            return For<Char>(::GetProfileStringA, ::GetProfileStringW)(section, key, def, buffer, size);
        return For<Char>(::GetPrivateProfileStringA, ::GetPrivateProfileStringW)(section, key, def, buffer, size,
                                                                                 fFile.c_str());
    } else {
        // Needed for the copy below, where `size - 1` would wrap round to 4294967295.
        if (size == 0)
            return 0;
        // The inner call passes a buffer of type Char, so it takes the first branch and the
        // recursion ends there.
        const auto text =
            ReadBoundedText<Text>(size, [&](Char* own, unsigned room) { return Get(section, key, def, own, room); });
        // Copies at most size - 1 characters and sets the 0 behind them: with size 4, index 3 at
        // the latest. The copy goes by length and not up to the first 0, because lists of names
        // have a 0 between the entries.
        if (buffer)
            buffer[For<Target>(AnsiString(text), UnicodeString(text)).view().copy(buffer, size - 1)] = 0;
        // Counted in the file's character type, not in the buffer's, and also returned when the
        // buffer is null.
        return text.Length();
    }
}

template <typename Text>
Text GIniSection<Text>::Read(const Text& key, const Text& def) const
{
    // Windows itself supplies `def` for a missing key. An empty key is passed as "" and not as
    // null, so it cannot turn the read into a list of keys.
    return ReadBoundedText<Text>(kValueSize, [&](Char* buffer, unsigned size) {
        return Get(Section(), key.c_str(), def.c_str(), buffer, size);
    });
}

// A null value removes the key, and a null key removes the section. A failure leaves the Windows
// error for the caller to pick up.
template <typename Text>
bool GIniSection<Text>::Put(const Char* key, const Char* value)
{
    if (!fHasFile)
        return For<Char>(::WriteProfileStringA, ::WriteProfileStringW)(Section(), key, value);
    return For<Char>(::WritePrivateProfileStringA, ::WritePrivateProfileStringW)(Section(), key, value, fFile.c_str());
}

template <typename Text>
unsigned GIniSection<Text>::GetSections(wchar_t* buffer, unsigned size) const
{
    // Null for both section and key asks for the names of all sections.
    return Get(nullptr, nullptr, Text().c_str(), buffer, size);
}

template <typename Text>
unsigned GIniSection<Text>::GetSections(char* buffer, unsigned size) const
{
    return Get(nullptr, nullptr, Text().c_str(), buffer, size);
}

template <typename Text>
unsigned GIniSection<Text>::GetKeys(wchar_t* buffer, unsigned size) const
{
    // A null key asks for the names of the section's keys instead of a value.
    return Get(Section(), nullptr, Text().c_str(), buffer, size);
}

template <typename Text>
unsigned GIniSection<Text>::GetKeys(char* buffer, unsigned size) const
{
    return Get(Section(), nullptr, Text().c_str(), buffer, size);
}

template <typename Text>
unsigned GIniSection<Text>::GetString(const Text& key, wchar_t* buffer, unsigned size, const wchar_t* def) const
{
    // The converted key and default are temporaries that live until Get has returned, so the
    // pointers stay valid for the call.
    return Get(Section(), Text(key).c_str(), Text(def).c_str(), buffer, size);
}

template <typename Text>
unsigned GIniSection<Text>::GetString(const AnsiString& key, char* buffer, unsigned size, const char* def) const
{
    return Get(Section(), Text(key).c_str(), Text(def).c_str(), buffer, size);
}

template <typename Text>
bool GIniSection<Text>::GetString(const Text& key, Text& value) const
{
    return GetString(key, value, {});
}

template <typename Text>
bool GIniSection<Text>::GetString(const Text& key, Text& value, const Text& def) const
{
    value = Read(key, def);
    // Judged by the text alone: an existing key with an empty value gives false, and a missing key
    // with a default that is not empty gives true.
    return !value.IsEmpty();
}

template <typename Text>
Text GIniSection<Text>::GetVclString(const Text& key)
{
    return Read(key);
}

template <typename Text>
Text GIniSection<Text>::GetVclString(const Text& key, const Text& def)
{
    return Read(key, def);
}

template <typename Text>
AnsiString GIniSection<Text>::GetAnsiString(const AnsiString& key, const char* def) const
{
    return AnsiString(Read(Text(key), Text(def)));
}

template <typename Text>
UnicodeString GIniSection<Text>::GetUnicodeString(const UnicodeString& key, const wchar_t* def) const
{
    return Read(Text(key), Text(def));
}

template <typename Text>
UTL::CString GIniSection<Text>::GetSTDString(const AnsiString& key, const char* def) const
{
    return UTL::CString(GetAnsiString(key, def).c_str());
}

template <typename Text>
bool GIniSection<Text>::GetBool(const Text& key, bool def) const
{
    // The words must match those in the short form of WriteBool, or stored values would no longer
    // be recognised.
    return GetBool(key, "TRUE", "FALSE", def);
}

template <typename Text>
bool GIniSection<Text>::GetBool(const Text& key, const Text& trueText, const Text& falseText, bool def) const
{
    return IniText::ToBool(Read(key), trueText, falseText, def);
}

template <typename Text>
int GIniSection<Text>::GetInt(const Text& key, int def) const
{
    // Windows returns the number unsigned, and the cast restores the sign: a default of -1 comes
    // back as 4294967295 and becomes -1 again.
    if (!fHasFile)
        return static_cast<int>(For<Char>(::GetProfileIntA, ::GetProfileIntW)(Section(), key.c_str(), def));
    return static_cast<int>(
        For<Char>(::GetPrivateProfileIntA, ::GetPrivateProfileIntW)(Section(), key.c_str(), def, fFile.c_str()));
}

template <typename Text>
int64_t GIniSection<Text>::GetInt64(const Text& key, int64_t def) const
{
    // Read as text, because the integer functions of Windows stop at 32 bits and could not return
    // 5000000000.
    return System::StrToInt64Def(UnicodeString(Read(key)), def);
}

template <typename Text>
float GIniSection<Text>::GetFloat(const Text& key, float def) const
{
    const UnicodeString text = Read(key);
    // Both words are caught before the stream, which could not parse them, and yield finite limits
    // instead of infinities.
    if (text == L"+oo")
        return std::numeric_limits<float>::max();
    if (text == L"-oo")
        return std::numeric_limits<float>::lowest();
    std::wistringstream stream(text.c_str());
    // Makes "." the decimal point whatever the program's locale is, in agreement with WriteFloat.
    stream.imbue(std::locale::classic());
    float value = 0;
    // Only the start must be a number: "1.5 mm" gives 1.5. An empty or missing value fails to
    // parse and gives `def`.
    return stream >> value ? value : def;
}

template <typename Text>
Text GIniSection<Text>::GetEscSeqString(const Text& key, const Char* def) const
{
    // The default passes through the conversion as well, so a backslash in it must be written as
    // an escape sequence.
    return Text(BTL::ApplyEscapeSequences(UnicodeString(Read(key, def))));
}

template <typename Text>
bool GIniSection<Text>::GetCommaText(const Text& key, Text& value, const Text& def) const
{
    // Noted before the brackets go, so a value of nothing but brackets still counts as read.
    const bool read = GetString(key, value, def);
    value = Text(IniText::WithoutBrackets(value));
    return read;
}

template <typename Text>
Text GIniSection<Text>::GetCommaText(const Text& key, const Text& def) const
{
    return Text(IniText::WithoutBrackets(Read(key, def)));
}

template <typename Text>
Text GIniSection<Text>::GetUTF8String(const Text& key, const UnicodeString& def)
{
    // The key is encoded just as WriteUTF8String does it, or a key such as "é", stored as the
    // bytes C3 A9, would not be found. The default is encoded too, because the result is decoded
    // whichever of the two it is.
    return Text(Widen(AnsiString(Read(Utf8Bytes<Text>(key), Utf8Bytes<Text>(def))), kUtf8CodePage));
}

template <typename Text>
bool GIniSection<Text>::WriteString(const Text& key, const Text& text)
{
    if (Put(key.c_str(), text.c_str()))
        return true;
    // Must follow the failed Put directly, while the last Windows error is still that of the
    // write. The other writers end up here too, so their failures are reported in the same way.
    ThrowLastError();
    return false;
}

template <typename Text>
bool GIniSection<Text>::WriteSTDString(const Text& key, const UTL::CString& text)
{
    return WriteString(key, text.c_str());
}

template <typename Text>
bool GIniSection<Text>::WriteBool(const Text& key, bool value)
{
    return WriteBool(key, value, "TRUE", "FALSE");
}

template <typename Text>
bool GIniSection<Text>::WriteBool(const Text& key, bool value, const Text& trueText, const Text& falseText)
{
    return WriteString(key, value ? trueText : falseText);
}

template <typename Text>
bool GIniSection<Text>::WriteInt(const Text& key, int value)
{
    return WriteInt64(key, value);
}

template <typename Text>
bool GIniSection<Text>::WriteInt64(const Text& key, int64_t value)
{
    return WriteString(key, Text(IntToStr(value)));
}

template <typename Text>
bool GIniSection<Text>::WriteFloat(const Text& key, float value)
{
    std::wostringstream stream;
    stream.imbue(std::locale::classic());
    // The stream's standard precision keeps six significant digits: 0.1234567 is written as
    // 0.123457.
    stream << value;
    return WriteString(key, Text(stream.str()));
}

template <typename Text>
bool GIniSection<Text>::WriteEscSeqString(const Text& key, const Text& text)
{
    return WriteString(key, Text(BTL::InsertEscapeSequences(UnicodeString(text))));
}

template <typename Text>
bool GIniSection<Text>::WriteCommaText(const Text& key, const Text& text)
{
    return WriteString(key, Text(IniText::InBrackets(text)));
}

template <typename Text>
bool GIniSection<Text>::WriteUTF8String(const Text& key, const Text& text)
{
    return WriteString(Utf8Bytes<Text>(key), Utf8Bytes<Text>(text));
}

template <typename Text>
bool GIniSection<Text>::DeleteKey(const Text& key)
{
    // A failure only shows in the result; nothing is thrown as in WriteString. An empty key is
    // passed as "" and not as null, so it does not delete the section.
    return Put(key.c_str(), nullptr);
}

template <typename Text>
bool GIniSection<Text>::DeleteSection()
{
    // The null key removes the section with all its keys.
    return Put(nullptr, nullptr);
}

// The member functions are defined in this file alone, so other files can link only to the two
// instantiations made here. A further text type would need its own line, and a branch in For.
template class GIniSection<UnicodeString>;
template class GIniSection<AnsiString>;

} // namespace WIN
