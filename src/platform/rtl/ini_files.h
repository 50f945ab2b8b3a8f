#pragma once

#include "platform/rtl/string_list.h"

#include <optional>
#include <vector>

namespace System {

using IniValueHandler =
    std::function<void(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value)>;

/// Hands over every key=value line, trimmed, with its section. Comments and other lines are passed over.
FRAMEWORK_API void ParseIniLines(const TStrings& lines, const IniValueHandler& handler);

/// Values by section and key, both matched without regard to case. A missing value gives the caller's default.
/// The functions that fill a list clear it first.
class FRAMEWORK_API TCustomIniFile : public TObject {
public:
    explicit TCustomIniFile(const UnicodeString& fileName) : fFileName(fileName) {}

    const UnicodeString& GetFileName() const { return fFileName; }

    virtual UnicodeString ReadString(const UnicodeString& section, const UnicodeString& key,
                                     const UnicodeString& fallback) const = 0;
    /// Raises EIniFileException when it fails, and for a line break, which would add keys of its own.
    virtual void WriteString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value) = 0;
    virtual void ReadSections(TStrings* sections) const = 0;
    virtual void ReadSection(const UnicodeString& section, TStrings* keys) const = 0;
    virtual void EraseSection(const UnicodeString& section) = 0;
    virtual void DeleteKey(const UnicodeString& section, const UnicodeString& key) = 0;
    /// Writes what is pending.
    virtual void UpdateFile() = 0;

    /// A value that is no integer gives the default too.
    int ReadInteger(const UnicodeString& section, const UnicodeString& key, int fallback) const;
    void WriteInteger(const UnicodeString& section, const UnicodeString& key, int value);
    /// Stored as 1 and 0.
    bool ReadBool(const UnicodeString& section, const UnicodeString& key, bool fallback) const;
    void WriteBool(const UnicodeString& section, const UnicodeString& key, bool value);
    /// Lines of the form key=value.
    void ReadSectionValues(const UnicodeString& section, TStrings* lines) const;
    /// Whether the section has a key.
    bool SectionExists(const UnicodeString& section) const;
    bool ValueExists(const UnicodeString& section, const UnicodeString& key) const;

private:
    UnicodeString fFileName;
};

/// Reads and writes the file directly, through the Windows profile functions.
class FRAMEWORK_API TIniFile : public TCustomIniFile {
public:
    using TCustomIniFile::TCustomIniFile;

    UnicodeString ReadString(const UnicodeString& section, const UnicodeString& key,
                             const UnicodeString& fallback) const override;
    void WriteString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value) override;
    void ReadSections(TStrings* sections) const override;
    void ReadSection(const UnicodeString& section, TStrings* keys) const override;
    void EraseSection(const UnicodeString& section) override;
    void DeleteKey(const UnicodeString& section, const UnicodeString& key) override;
    void UpdateFile() override;

protected:
    /// Without a value it deletes the key, and without a key the section.
    virtual void Write(const UnicodeString& section, const wchar_t* key, const wchar_t* value);
};

/// A TIniFile for settings that are read again and again: each profile call opens the file, which is slow. The values
/// read are remembered for the process, and an object uses them while the file's size and time are those that they were
/// read at. It compares these once, when it is made, so make one for each use.
class FRAMEWORK_API TCachedIniFile : public TIniFile {
public:
    explicit TCachedIniFile(const UnicodeString& fileName);

    /// Whether reading the file now would give what this object read: the file has kept the size and time that it had
    /// when this object was made, and the process has not written to it since. It looks at the file once.
    bool IsCurrent() const;

    UnicodeString ReadString(const UnicodeString& section, const UnicodeString& key,
                             const UnicodeString& fallback) const override;

protected:
    void Write(const UnicodeString& section, const wchar_t* key, const wchar_t* value) override;

private:
    struct Memory;
    Memory& fMemory;
    /// Not the remembered one, which the next object made of a changed file renews.
    std::optional<std::pair<uint64_t, uint64_t>> fStamp;
};

/// Reads the whole file at once (a missing one is empty) and writes it only on UpdateFile, without comments and
/// empty sections.
class FRAMEWORK_API TMemIniFile : public TCustomIniFile {
public:
    /// Without an encoding, the file's byte-order mark decides, and else the system code page.
    explicit TMemIniFile(const UnicodeString& fileName, const TEncoding* encoding = nullptr);

    UnicodeString ReadString(const UnicodeString& section, const UnicodeString& key,
                             const UnicodeString& fallback) const override;
    void WriteString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value) override;
    void ReadSections(TStrings* sections) const override;
    void ReadSection(const UnicodeString& section, TStrings* keys) const override;
    void EraseSection(const UnicodeString& section) override;
    void DeleteKey(const UnicodeString& section, const UnicodeString& key) override;
    void UpdateFile() override;

private:
    struct Entry {
        UnicodeString name;
        UnicodeString value;
    };
    struct Section {
        UnicodeString name;
        std::vector<Entry> entries;
    };

    std::vector<Section> fSections;
    const TEncoding* fEncoding;
};

} // namespace System
