#include "platform/rtl/ini_files.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/system_texts.h"
#include "platform/rtl/text_utils.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <unordered_map>

namespace System {

namespace {

void RefuseLineBreaks(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value)
{
    if ((section + key + value).LastDelimiter(sLineBreak))
        throw EIniFileException(FormatText(L"The setting \"%s\" cannot be stored with a line break", key));
}

/// Without a key the profile function gives the section's keys, and without a section the sections, each ended by NUL.
UnicodeString ReadProfile(const UnicodeString& file, const wchar_t* section, const wchar_t* key,
                          const wchar_t* fallback)
{
    return ReadGrowing([&](wchar_t* buffer, DWORD size) {
        return GetPrivateProfileStringW(section, key, fallback, buffer, size, file.c_str());
    });
}

void SplitNames(const UnicodeString& names, TStrings* list)
{
    list->Clear();
    for (const wchar_t* name = names.c_str(); name < names.end(); name += wcslen(name) + 1)
        list->Add(name);
}

/// A file's size and time of writing; zeros for a missing file.
using FileStamp = std::pair<uint64_t, uint64_t>;

/// Nothing for a file written a moment ago: the clock is coarse, so another write could still get the same time.
std::optional<FileStamp> SettledStampOf(const UnicodeString& fileName)
{
    constexpr int64_t kMoment = 50 * 10'000; // 50 ms
    WIN32_FILE_ATTRIBUTE_DATA file;
    if (!GetFileAttributesExW(fileName.c_str(), GetFileExInfoStandard, &file))
        return FileStamp();
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const auto written = std::bit_cast<int64_t>(file.ftLastWriteTime);
    if (std::abs(std::bit_cast<int64_t>(now) - written) < kMoment)
        return std::nullopt;
    return FileStamp(uint64_t{file.nFileSizeHigh} << 32 | file.nFileSizeLow, written);
}

auto Named(const UnicodeString& name)
{
    return [&name](const auto& item) { return AnsiSameText(item.name, name); };
}

template <typename Items>
auto* FindNamed(Items& items, const UnicodeString& name)
{
    const auto found = std::ranges::find_if(items, Named(name));
    return found == items.end() ? nullptr : &*found;
}

template <typename Item>
Item& FindOrAdd(std::vector<Item>& items, const UnicodeString& name)
{
    Item* found = FindNamed(items, name);
    return found ? *found : items.emplace_back(Item{name, {}});
}

} // namespace

void ParseIniLines(const TStrings& lines, const IniValueHandler& handler)
{
    UnicodeString section;
    for (const UnicodeString& untrimmed : lines) {
        const UnicodeString line = untrimmed.Trim();
        if (line.view().starts_with(L'[') && line.view().ends_with(L']'))
            section = line.SubString(2, line.Length() - 2).Trim();
        else if (const int separator = line.Pos(L'='); separator && !line.view().starts_with(L';'))
            handler(section, line.SubString(1, separator - 1).Trim(), line.SubString(separator + 1).Trim());
    }
}

int TCustomIniFile::ReadInteger(const UnicodeString& section, const UnicodeString& key, int fallback) const
{
    return StrToIntDef(ReadString(section, key, {}), fallback);
}

void TCustomIniFile::WriteInteger(const UnicodeString& section, const UnicodeString& key, int value)
{
    WriteString(section, key, IntToStr(value));
}

bool TCustomIniFile::ReadBool(const UnicodeString& section, const UnicodeString& key, bool fallback) const
{
    return ReadInteger(section, key, fallback) != 0;
}

void TCustomIniFile::WriteBool(const UnicodeString& section, const UnicodeString& key, bool value)
{
    WriteInteger(section, key, value);
}

void TCustomIniFile::ReadSectionValues(const UnicodeString& section, TStrings* lines) const
{
    TStringList keys;
    ReadSection(section, &keys);
    lines->Clear();
    for (const UnicodeString& key : keys)
        lines->Add(key + L"=" + ReadString(section, key, {}));
}

bool TCustomIniFile::SectionExists(const UnicodeString& section) const
{
    TStringList keys;
    ReadSection(section, &keys);
    return keys.GetCount() > 0;
}

bool TCustomIniFile::ValueExists(const UnicodeString& section, const UnicodeString& key) const
{
    TStringList keys;
    ReadSection(section, &keys);
    return keys.IndexOf(key) >= 0;
}

UnicodeString TIniFile::ReadString(const UnicodeString& section, const UnicodeString& key,
                                   const UnicodeString& fallback) const
{
    return ReadProfile(GetFileName(), section.c_str(), key.c_str(), fallback.c_str());
}

void TIniFile::WriteString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value)
{
    RefuseLineBreaks(section, key, value);
    Write(section, key.c_str(), value.c_str());
}

void TIniFile::ReadSections(TStrings* sections) const
{
    SplitNames(ReadProfile(GetFileName(), nullptr, nullptr, nullptr), sections);
}

void TIniFile::ReadSection(const UnicodeString& section, TStrings* keys) const
{
    SplitNames(ReadProfile(GetFileName(), section.c_str(), nullptr, nullptr), keys);
}

void TIniFile::EraseSection(const UnicodeString& section)
{
    Write(section, nullptr, nullptr);
}

void TIniFile::DeleteKey(const UnicodeString& section, const UnicodeString& key)
{
    Write(section, key.c_str(), nullptr);
}

void TIniFile::UpdateFile()
{
    // This form only flushes, and reports failure whatever happened.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, GetFileName().c_str());
}

void TIniFile::Write(const UnicodeString& section, const wchar_t* key, const wchar_t* value)
{
    if (!WritePrivateProfileStringW(section.c_str(), key, value, GetFileName().c_str())) {
        const DWORD code = GetLastError();
        throw EIniFileException(FormatText(L"Cannot write to \"%s\". %s", GetFileName(), SysErrorMessage(code)));
    }
}

struct TCachedIniFile::Memory {
    static Memory& Of(const UnicodeString& fileName)
    {
        static std::map<UnicodeString, Memory> files;
        return files[fileName];
    }

    std::optional<FileStamp> stamp;
    std::unordered_map<UnicodeString, std::unordered_map<UnicodeString, UnicodeString>> values;
};

TCachedIniFile::TCachedIniFile(const UnicodeString& fileName)
    : TIniFile(fileName), fMemory(Memory::Of(fileName)), fStamp(SettledStampOf(fileName))
{
    if (!fStamp || fStamp != fMemory.stamp)
        fMemory = {fStamp, {}};
}

bool TCachedIniFile::IsCurrent() const
{
    return fStamp && fStamp == fMemory.stamp && SettledStampOf(GetFileName()) == fStamp;
}

UnicodeString TCachedIniFile::ReadString(const UnicodeString& section, const UnicodeString& key,
                                         const UnicodeString& fallback) const
{
    // No value holds a line break, so one can stand for a missing key.
    static const UnicodeString kMissing = L"<\n>";
    auto& values = fMemory.values[section];
    auto value = values.find(key);
    if (value == values.end())
        value = values.emplace(key, TIniFile::ReadString(section, key, kMissing)).first;
    return value->second == kMissing ? fallback : value->second;
}

void TCachedIniFile::Write(const UnicodeString& section, const wchar_t* key, const wchar_t* value)
{
    fMemory = {};
    TIniFile::Write(section, key, value);
}

TMemIniFile::TMemIniFile(const UnicodeString& fileName, const TEncoding* encoding)
    : TCustomIniFile(fileName), fEncoding(encoding)
{
    if (!FileExists(fileName))
        return;
    TMemoryStream content;
    content.LoadFromFile(fileName);
    TEncoding::GetBufferEncoding(content.GetBytes(), fEncoding);
    TStringList lines;
    lines.LoadFromStream(&content, fEncoding);
    ParseIniLines(lines, [this](const UnicodeString& section, const UnicodeString& key, const UnicodeString& value) {
        FindOrAdd(fSections, section).entries.push_back({key, value});
    });
}

UnicodeString TMemIniFile::ReadString(const UnicodeString& section, const UnicodeString& key,
                                      const UnicodeString& fallback) const
{
    const Section* found = FindNamed(fSections, section);
    const Entry* entry = found ? FindNamed(found->entries, key) : nullptr;
    return entry ? entry->value : fallback;
}

void TMemIniFile::WriteString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value)
{
    RefuseLineBreaks(section, key, value);
    FindOrAdd(FindOrAdd(fSections, section).entries, key).value = value;
}

void TMemIniFile::ReadSections(TStrings* sections) const
{
    sections->Clear();
    for (const Section& section : fSections)
        sections->Add(section.name);
}

void TMemIniFile::ReadSection(const UnicodeString& section, TStrings* keys) const
{
    keys->Clear();
    if (const Section* found = FindNamed(fSections, section))
        for (const Entry& entry : found->entries)
            keys->Add(entry.name);
}

void TMemIniFile::EraseSection(const UnicodeString& section)
{
    std::erase_if(fSections, Named(section));
}

void TMemIniFile::DeleteKey(const UnicodeString& section, const UnicodeString& key)
{
    if (Section* found = FindNamed(fSections, section))
        std::erase_if(found->entries, Named(key));
}

void TMemIniFile::UpdateFile()
{
    TStringList lines;
    for (const Section& section : fSections) {
        lines.Add(L"[" + section.name + L"]");
        for (const Entry& entry : section.entries)
            lines.Add(entry.name + L"=" + entry.value);
        lines.Add({});
    }
    lines.SaveToFile(GetFileName(), fEncoding);
}

} // namespace System
