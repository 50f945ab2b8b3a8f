#include "settings/ini/ini_stream_imp.h"

#include "foundation/text/editing.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "winservices/files/ini_text.h"
#include "winservices/library_text.h"

namespace BTL {
namespace {

/// A stream that holds a UTF-8 text has its names in UTF-8 too.
unsigned NameCodePage(const TStream* stream)
{
    const auto* const text = dynamic_cast<const TStringStream*>(stream);
    return text && text->GetEncoding() == TEncoding::UTF8() ? kUtf8CodePage : kAnsiCodePage;
}

/// The lines of a whole stream, behind its byte-order mark.
class LineReader {
public:
    LineReader(TStream* stream, unsigned valueCodePage)
        : fNameCodePage(NameCodePage(stream)), fValueCodePage(valueCodePage)
    {
        stream->SetPosition(0);
        const std::vector<unsigned char> bytes = stream->ReadToEnd();
        const TEncoding* encoding = nullptr;
        const int markLength = TEncoding::GetBufferEncoding(bytes, encoding);
        if (encoding == TEncoding::Unicode() || encoding == TEncoding::BigEndianUnicode()) {
            // An editor has saved the file. Positions then count in this copy.
            fText = Narrow(encoding->GetString(std::span(bytes).subspan(markLength)), kUtf8CodePage).view();
            fNameCodePage = fValueCodePage = kUtf8CodePage;
        } else {
            fText.assign(bytes.begin(), bytes.end());
            fNext = markLength;
            // The mark of UTF-8 says so for the whole file, names included.
            if (markLength > 0)
                fNameCodePage = fValueCodePage = kUtf8CodePage;
        }
    }

    bool AtEnd() const { return fNext == fText.size(); }
    bool AtSection() const { return fText[fNext] == '['; }
    std::size_t GetPosition() const { return fNext; }

    /// A line ends at LF, and its text at the first CR. Valid as long as the reader.
    std::string_view ReadLine()
    {
        const auto start = fText.cbegin() + fNext;
        const auto end = std::find(start, fText.cend(), '\n');
        fNext = std::min<std::size_t>(end - fText.cbegin() + 1, fText.size());
        return {start, std::find(start, end, '\r')};
    }

    /// The position behind the character that ends this part of a line.
    int PositionBehind(std::string_view part) const
    {
        return static_cast<int>(std::min<std::size_t>(part.data() - fText.data() + part.size() + 1, fText.size()));
    }

    UnicodeString ToName(std::string_view bytes) const { return Widen(bytes, fNameCodePage); }
    UnicodeString ToValue(std::string_view bytes) const { return Widen(bytes, fValueCodePage); }

private:
    std::string fText;
    std::size_t fNext = 0;
    unsigned fNameCodePage;
    unsigned fValueCodePage;
};

UnicodeString TakeHeadline(TStream* stream)
{
    LineReader reader(stream, kAnsiCodePage);
    const UnicodeString headline = reader.AtSection() ? UnicodeString() : reader.ToName(reader.ReadLine());
    stream->SetPosition(reader.GetPosition());
    return headline;
}

bool IsKeyLine(std::string_view line)
{
    return line.find('=') != line.npos && static_cast<unsigned char>(line.front()) >= ' ' && line.front() != ';';
}

void CheckValue(const UnicodeString& value, const UnicodeString& name)
{
    if (!IniText::IsStorableValue(value.view()))
        throw EIniFileException(LibraryText(L"kIDS_IniLineBreak", name));
}

void CheckKey(const UnicodeString& key, const UnicodeString& value)
{
    if (!IniText::IsStorableKey(key.view()))
        throw EIniFileException(LibraryText(L"kIDS_IniBadName", key));
    CheckValue(value, key);
}

void CheckSection(const UnicodeString& section)
{
    if (!IniText::IsStorableSection(section.view()))
        throw EIniFileException(LibraryText(L"kIDS_IniBadName", section));
}

} // namespace

CIniStreamImp::CIniStreamImp(const UnicodeString& file, int64_t userId) : AIniImp(file, userId) {}

CIniStreamImp::CIniStreamImp(TStream* stream) : fStream(stream) {}

CIniStreamImp::CIniStreamImp(TStream* stream, const UnicodeString& file, int64_t userId)
    : AIniImp(file, userId), fStream(stream)
{}

CIniStreamImp::~CIniStreamImp() = default;

// clang-format off
void CIniStreamImp::SetStream(TStream* stream) { fStream = stream; }
void CIniStreamImp::Load() { LoadFromStream(fStream); }
void CIniStreamImp::LoadAnsi() { LoadAnsiFromStream(fStream); }
void CIniStreamImp::Save() { SaveToStream(fStream); }
void CIniStreamImp::SaveAnsi() { SaveAnsiToStream(fStream); }
void CIniStreamImp::LoadFromStream(TStream* stream) { LoadText(stream, kUtf8CodePage); }
void CIniStreamImp::LoadAnsiFromStream(TStream* stream) { LoadText(stream, kAnsiCodePage); }
void CIniStreamImp::SaveToStream(TStream* stream) { SaveText(stream, kUtf8CodePage); }
void CIniStreamImp::SaveAnsiToStream(TStream* stream) { SaveText(stream, kAnsiCodePage); }
void CIniStreamImp::ReadHeadline() { ReadHeadlineFromStream(fStream); }
void CIniStreamImp::SkipHeadline() { ReadHeadlineFromStream(fStream); }
// clang-format on

void CIniStreamImp::ReadHeadlineFromStream(TStream* stream)
{
    if (!stream)
        return;
    Headline = TakeHeadline(stream);
    if (OnReadHeadline)
        OnReadHeadline(Narrow(Headline));
}

void CIniStreamImp::SkipHeadlineFromStream(TStream* stream)
{
    if (stream)
        TakeHeadline(stream);
}

void CIniStreamImp::LoadText(TStream* stream, unsigned valueCodePage)
{
    if (!stream)
        return;
    if (!Headline.IsEmpty())
        ReadHeadlineFromStream(stream);
    LineReader reader(stream, valueCodePage);
    DropContent();

    // The headline is skipped like every line outside the sections.
    CSection* section = nullptr;
    while (!reader.AtEnd()) {
        const std::string_view line = reader.ReadLine();
        if (line.starts_with('[')) {
            const std::string_view nameBytes = line.substr(0, line.find(']')).substr(1);
            const UnicodeString name = reader.ToName(nameBytes);
            if (OnLoadSection)
                OnLoadSection(Narrow(name), reader.PositionBehind(nameBytes));
            section = &fSections[name];
        } else if (line.starts_with('\0')) {
            section = nullptr;
        } else if (section && IsKeyLine(line)) {
            const std::size_t equals = line.find('=');
            const UnicodeString key = reader.ToName(line.substr(0, equals)).Trim();
            const UnicodeString value = reader.ToValue(line.substr(equals + 1)).Trim();
            (*section)[key] = IsQuotedStr(value, L'"') ? ExtractQuotedStr(value, L'"') : value;
            if (OnLoadKey)
                OnLoadKey(Narrow(key), Narrow(value), reader.PositionBehind(line));
        }
    }
}

void CIniStreamImp::SaveText(TStream* stream, unsigned valueCodePage)
{
    if (!stream)
        throw EStreamError(LibraryText(L"kIDS_IniFileWriteError", GetFile()));

    // Put together first, so that a refusal, or an event's exception, leaves the stream as it was.
    CheckValue(Headline, Headline);
    const unsigned nameCodePage = NameCodePage(stream);
    AnsiString text = Headline.IsEmpty() ? AnsiString() : Narrow(Headline, nameCodePage) + "\r\n\r\n";
    int index = 0;
    for (const auto& [name, section] : fSections) {
        if (section.empty())
            continue;
        CheckSection(name);
        if (OnSaveSection)
            OnSaveSection(Narrow(name));
        text += "[" + Narrow(name, nameCodePage) + "]\r\n";
        for (const auto& [key, value] : section) {
            CheckKey(key, value);
            if (OnSaveKey)
                OnSaveKey(Narrow(key), Narrow(value), index++);
            text += Narrow(key, nameCodePage) + "=" + Narrow(value, valueCodePage) + "\r\n";
        }
        text += "\r\n";
    }
    stream->SetSize(0);
    stream->SetPosition(0);
    stream->WriteBuffer(text.c_str(), text.Length());
}

void CIniStreamImp::SetSection(const UnicodeString& section)
{
    AIniImp::SetSection(section);
    fCurrent = section.IsEmpty() ? nullptr : &fSections[section];
}

bool CIniStreamImp::FileExists()
{
    return GetFile().IsEmpty() || System::FileExists(GetFile());
}

bool CIniStreamImp::SectionExists(const UnicodeString& section)
{
    return fSections.contains(section);
}

bool CIniStreamImp::KeyExists(const UnicodeString& section, const UnicodeString& key)
{
    return SectionOrEmpty(section).contains(key);
}

bool CIniStreamImp::KeyExists2(const UnicodeString& key)
{
    return fCurrent && fCurrent->contains(key);
}

void CIniStreamImp::ReadSections(TStrings* sections)
{
    for (const auto& [name, section] : fSections)
        sections->Add(name);
}

void CIniStreamImp::ReadKeys(const UnicodeString& section, TStrings* keys)
{
    for (const auto& [key, value] : SectionOrEmpty(section))
        keys->Add(key);
}

void CIniStreamImp::ReadValues(const UnicodeString& section, TStrings* values)
{
    for (const auto& [key, value] : SectionOrEmpty(section))
        values->Add(value);
}

void CIniStreamImp::EraseSection(const UnicodeString& section)
{
    if (SectionExists(section))
        fSections[section].clear();
}

void CIniStreamImp::DeleteKey(const UnicodeString& key)
{
    if (fCurrent)
        fCurrent->erase(key);
}

UnicodeString CIniStreamImp::ReadString(const UnicodeString& key, const UnicodeString& def)
{
    return KeyExists2(key) ? fCurrent->at(key) : def;
}

void CIniStreamImp::WriteString(const UnicodeString& key, const UnicodeString& value)
{
    const UnicodeString name = key.Trim();
    CheckKey(name, value);
    if (fCurrent)
        (*fCurrent)[name] = value;
}

void CIniStreamImp::GetStrings(TStrings* lines) const
{
    for (const auto& [name, section] : fSections) {
        if (section.empty())
            continue;
        lines->Add(L"[" + name + L"]");
        for (const auto& [key, value] : section)
            lines->Add(key + L"=" + value);
        lines->Add({});
    }
}

void CIniStreamImp::SetStrings(const TStrings* lines)
{
    DropContent();
    CSection* section = nullptr;
    for (const UnicodeString& line : *lines) {
        const int equals = line.Pos(L'=');
        if (line.view().starts_with(L'['))
            section = line.view().ends_with(L']') ? &fSections[line.SubString(2, line.Length() - 2)] : nullptr;
        else if (section && equals > 0 && line[1] != L';')
            (*section)[line.SubString(1, equals - 1).Trim()] = line.SubString(equals + 1);
    }
}

int CIniStreamImp::GetItemCount() const
{
    int count = 0;
    for (const auto& [name, section] : fSections)
        count += static_cast<int>(section.size());
    return count;
}

int CIniStreamImp::GetItemCount(const UnicodeString& section) const
{
    return static_cast<int>(SectionOrEmpty(section).size());
}

const CIniStreamImp::CSection& CIniStreamImp::SectionOrEmpty(const UnicodeString& name) const
{
    static const CSection none;
    const auto found = fSections.find(name);
    return found == fSections.end() ? none : found->second;
}

void CIniStreamImp::DropContent()
{
    fCurrent = nullptr;
    fSections.clear();
}

} // namespace BTL
