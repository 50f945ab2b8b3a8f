/*
 * Stores a document's objects in an ini file in one of two layouts and reads them back. Both
 * implementations share AIniFileImp, which stamps the info section, escapes values and feeds the
 * keys of the current section one by one to the virtual ReadKey(). The current section is state
 * that decides where a read, write or delete goes, so it has to be set first. The public classes
 * only forward to their implementation.
 */
#include "ui/properties/document_files.h"

#include "foundation/text/quoting.h"
#include "platform/rtl/files.h"
#include "winservices/files/ini_text.h"
#include "winservices/system/system_info.h"

#include <ranges>

namespace PROP {
namespace {

// Escaped values are marked, so that a backslash in all the others means itself.
constexpr std::wstring_view kEscapedStart = L"escaped[";

bool IsEscaped(std::wstring_view value)
{
    // The two tests cannot share a character, so the shortest match is "escaped[]", which stands
    // for the empty text.
    return value.starts_with(kEscapedStart) && value.ends_with(L']');
}

bool NeedsEscaping(const UnicodeString& value)
{
    const std::wstring_view text = value;
    // A lone quote mark is not a pair, hence the length test. The profile functions strip a
    // matching pair on reading.
    const bool quoted = text.size() > 1 && text.front() == text.back() && (text[0] == L'"' || text[0] == L'\'');
    // A value that already looks marked is marked again: "escaped[x]" is stored as
    // "escaped[escaped[x]]", and ReadValue() takes off only the outer layer.
    return quoted || text.find_first_of(L"\r\n") != text.npos || value != value.Trim() || IsEscaped(text);
}

} // namespace

// The profile functions would look for a bare file name in the Windows folder.
AIniFileImp::AIniFileImp(ADocument* document, const UnicodeString& file, const UnicodeString& section)
    : CWIN_IniFile(ExpandFileName(file), section), fDocument(document)
{}

void AIniFileImp::WriteInfo()
{
    ForceDirectories(getPath());
    const bool isNew = CreateNewUnicodeIniFile();
    const UnicodeString now = DateTimeToStr(Now());
    const UnicodeString user = WIN::GetUserNameW();

    const UnicodeString section = getSection();
    setSection(kInfoSection);
    if (isNew) {
        WriteString(L"CreationDateTime", now);
        WriteString(L"CreationAuthor..", user);
    }
    WriteString(L"ChangeDate......", now);
    WriteString(L"ChangeAuthor....", user);
    if (isNew)
        WriteString(L"Translation.....", L"?");
    // CKeyFormatIniFile deletes the current section right after this call, and that would
    // otherwise be the info section.
    setSection(section);
}

void AIniFileImp::ReadAllKeys()
{
    TStringList keys;
    ReadKeys(&keys);
    for (const UnicodeString& key : keys)
        ReadKey(key);
}

UnicodeString AIniFileImp::ReadValue(const UnicodeString& key) const
{
    const UnicodeString value = ReadString(key);
    if (!IsEscaped(value))
        return value;
    // From "escaped[abc]" this leaves "abc]"; the next line drops the bracket before it resolves
    // the escapes.
    const std::wstring_view inside = value.view().substr(kEscapedStart.size());
    return BTL::ApplyEscapeSequences(UnicodeString(inside.substr(0, inside.size() - 1)));
}

void AIniFileImp::WriteValue(const UnicodeString& key, const UnicodeString& value)
{
    if (key.IsEmpty())
        return;
    if (NeedsEscaping(value))
        WriteString(key, UnicodeString(kEscapedStart) + BTL::InsertEscapeSequences(value) + L"]");
    else
        WriteString(key, value);
}

class CSectionFormatIniFile::Implementation : public AIniFileImp {
public:
    using AIniFileImp::AIniFileImp;

    void Write()
    {
        WriteInfo();
        const CObjects& objects = fDocument->getObjects();
        for (const auto& [name, object] : std::ranges::subrange(objects.sbegin(), objects.send())) {
            if (name.IsEmpty())
                continue;
            CProperties properties;
            object->GetProperties(properties);
            setSection(name);
            // Keys of properties that the object no longer has would otherwise survive in the
            // file.
            DeleteSection();
            // Also true for an object without any properties, since all_of holds for an empty
            // range.
            if (std::ranges::all_of(properties, &UnicodeString::IsEmpty, &CProperty::Name)) // WriteValue() skips those
                KeepEmptySection();
            for (const CProperty& property : properties)
                WriteValue(property.Name, property.Value);
        }
        Flush();
    }

    void Read()
    {
        TStringList sections;
        ReadSections(&sections);
        for (const UnicodeString& section : sections) {
            if (section == kInfoSection)
                continue;
            // ReadKey() writes into fObject, so it is set before the keys are read. A section
            // without keys still yields its object.
            fObject = fDocument->InsertNewObject(section);
            setSection(section);
            ReadAllKeys();
        }
    }

    void ReadKey(const UnicodeString& key) override
    {
        fObject->DeleteProperty(key); // The object may be from an earlier capture or read.
        fObject->AddProperty(key, ReadValue(key));
    }

private:
    /// The name alone, so that reading gives the object again. The profile functions keep a section whose last key
    /// is deleted, but make none without one.
    void KeepEmptySection()
    {
        constexpr wchar_t kPlaceholder[] = L"_";
        WriteString(kPlaceholder, L"");
        DeleteKey(kPlaceholder);
    }

    CObject* fObject = nullptr;
};

CSectionFormatIniFile::CSectionFormatIniFile(ADocument* document, const UnicodeString& file)
    : fImplementation(std::make_unique<Implementation>(document, file, UnicodeString()))
{}

// Defined here because unique_ptr needs the complete Implementation to delete it.
CSectionFormatIniFile::~CSectionFormatIniFile() = default;

void CSectionFormatIniFile::Write()
{
    fImplementation->Write();
}

void CSectionFormatIniFile::Read()
{
    fImplementation->Read();
}

class CKeyFormatIniFile::Implementation : public AIniFileImp {
public:
    using AIniFileImp::AIniFileImp;

    void Write()
    {
        WriteInfo();
        DeleteSection();
        // The brackets keep blanks and quotes at the ends of the object's text away from the ends
        // of the value, so these need no escaping.
        for (const UTL::GAutoPtr<CObject>& object : fDocument->getObjects())
            WriteValue(object->getName(), BTL::IniText::InBrackets(object->GetPropString()));
        Flush();
    }

    void Read()
    {
        DiscardCache();
        ReadAllKeys();
    }

    void ReadKey(const UnicodeString& key) override
    {
        // Undoes Write() in reverse order: first the escaping, then the brackets.
        fDocument->InsertNewObject(key)->SetProperties(BTL::IniText::WithoutBrackets(ReadValue(key)));
    }
};

CKeyFormatIniFile::CKeyFormatIniFile(ADocument* document, const UnicodeString& file, const UnicodeString& section)
    : fImplementation(std::make_unique<Implementation>(document, file, section))
{}

CKeyFormatIniFile::~CKeyFormatIniFile() = default;

void CKeyFormatIniFile::Write()
{
    fImplementation->Write();
}

void CKeyFormatIniFile::Read()
{
    fImplementation->Read();
}

} // namespace PROP
