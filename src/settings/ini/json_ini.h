#pragma once

#include "settings/ini/ini.h"

namespace Json {
class Value;
}

namespace BTL {

/// Many settings files in one JSON document: {"file": {"section": {"key": value}}}. The case of a name counts.
///
/// Values keep their kind. ReadString gives the default for anything but a string; the other readers raise a
/// std::exception for a value that they cannot convert. Selecting a file or a section creates it as null. Nothing is
/// read or written until both are selected, in either order.
class BTL_API CJsonIniImp : public AIniImp {
public:
    explicit CJsonIniImp(const UnicodeString& jsonFile);
    ~CJsonIniImp() override;

    /// The document stays as it is when the JSON file is missing, or cannot be parsed, which raises an Exception.
    void Load() override;
    /// Raises the stream's error when the file cannot be written in full.
    void Save() override;
    /// The section of the same name in that file becomes the current one.
    void SetFile(const UnicodeString& file) override;
    /// An empty name selects none.
    void SetSection(const UnicodeString& section) override;

    bool GetUseUnicode() override;
    /// Whether the selected file has ever had a section.
    bool FileExists() override;
    bool SectionExists(const UnicodeString& section) override;
    bool KeyExists(const UnicodeString& section, const UnicodeString& key) override;
    bool KeyExists2(const UnicodeString& key) override;
    void ReadSections(TStrings* sections) override;
    void ReadKeys(const UnicodeString& section, TStrings* keys) override;

    /// Empties the selected file, and selects no section.
    void Clear() override;
    /// The current section stays selected, and comes back with the next write.
    void EraseSection(const UnicodeString& section) override;
    void DeleteKey(const UnicodeString& key) override;

    bool ReadBool(const UnicodeString& key, bool def) override;
    int ReadInteger(const UnicodeString& key, int def) override;
    int64_t ReadInt64(const UnicodeString& key, int64_t def) override;
    double ReadFloat(const UnicodeString& key, double def) override;
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) override;
    void WriteBool(const UnicodeString& key, bool value) override;
    void WriteInteger(const UnicodeString& key, int value) override;
    void WriteInt64(const UnicodeString& key, int64_t value) override;
    void WriteFloat(const UnicodeString& key, double value) override;
    void WriteString(const UnicodeString& key, const UnicodeString& value) override;
    UnicodeString ReadUTF8String(const UnicodeString& key, const UnicodeString& def) override;
    void WriteUTF8String(const UnicodeString& key, const UnicodeString& value) override;

    bool HasDocument() const;
    const UnicodeString& GetJsonFile() const { return fJsonFile; }

private:
    // The selection is kept as names and looked up each time, so that nothing points into a value that has gone. What
    // is not selected or missing is the null value.
    const Json::Value& CurrentFile() const;
    const Json::Value& CurrentSection() const;
    /// Creates it; a file must be selected.
    Json::Value& WritableFile();
    template <typename Result>
    Result Read(const UnicodeString& key, Result def) const;
    void Write(const UnicodeString& key, Json::Value value);

    UnicodeString fJsonFile;
    std::unique_ptr<Json::Value> fRoot;
    bool fFileSelected = false;
    bool fSectionSelected = false;
};

/// Nothing is read before Load, or written before Save.
class BTL_API CJsonIni : public AIni {
public:
    explicit CJsonIni(const UnicodeString& jsonFile);
    /// Selects the ini file, by its name without folder and extension.
    CJsonIni(const UnicodeString& jsonFile, const UnicodeString& iniFile);
    ~CJsonIni() override;

    /// Adds the folder's matching ini files. "true", "false" and decimal numbers become values of those kinds.
    void ImportIniFiles(const UnicodeString& folder, const UnicodeString& mask);

    /// Whether anything has been loaded or selected.
    bool Exists() const;
    UnicodeString getJsonFileName() const;

private:
    const CJsonIniImp& JsonImp() const;
};

} // namespace BTL
