#pragma once

#include "platform/rtl/string_list.h"

#include <cstdint>

namespace BTL {

/// The base of the back ends behind AIni. A back end supplies the six pure operations; everything else is built on
/// them, with values stored as texts. Operations that name no section work on the current one, and a value that is
/// missing or does not convert gives the default.
class BTL_API AIniImp {
public:
    AIniImp();
    AIniImp(const UnicodeString& file, int64_t userId);
    AIniImp(const AIniImp&) = delete;
    AIniImp& operator=(const AIniImp&) = delete;
    virtual ~AIniImp();

    // These do nothing here.
    virtual void Load();
    virtual void LoadAnsi();
    virtual void Save();
    virtual void Flush();
    virtual void Begin();
    virtual void End();
    virtual void OnError();

    virtual void SetUserId(int64_t id);
    virtual void SetFile(const UnicodeString& file);
    virtual void SetSection(const UnicodeString& section);
    virtual bool GetUseUnicode();
    virtual bool FileReadOnly();
    virtual bool FileExists();

    /// Whether the section has a key.
    virtual bool SectionExists(const UnicodeString& section);
    virtual bool KeyExists(const UnicodeString& section, const UnicodeString& key);
    virtual bool KeyExists2(const UnicodeString& key);

    virtual void ReadSections(TStrings* sections) = 0;
    virtual void ReadKeys(const UnicodeString& section, TStrings* keys) = 0;
    // These three clear their lists first.
    virtual void ReadValues(const UnicodeString& section, TStrings* values);
    /// Lines of the form key=value.
    virtual void ReadSectionValues(const UnicodeString& section, TStrings* lines);
    virtual void ReadSectionValues2(const UnicodeString& section, TStrings* keys, TStrings* values);
    /// Leaves the keys alone that the section has already, in whatever case.
    virtual void WriteMissingSectionValues(const UnicodeString& section, TStrings* lines);
    /// Keys and values are trimmed; a line without "=" is skipped.
    virtual void WriteSectionValues(const UnicodeString& section, TStrings* lines);
    virtual void Clear();
    virtual void EraseSection(const UnicodeString& section) = 0;
    virtual void DeleteKey(const UnicodeString& key) = 0;

    /// Any integer but 0 is true; "TRUE" is no integer.
    virtual bool ReadBool(const UnicodeString& key, bool def);
    /// An empty value gives character 0.
    virtual char ReadChar(const UnicodeString& key, char def);
    virtual wchar_t ReadWChar(const UnicodeString& key, wchar_t def);
    virtual int ReadInteger(const UnicodeString& key, int def);
    virtual int64_t ReadInt64(const UnicodeString& key, int64_t def);
    /// With "." or ","; "+oo" and "-oo" are the largest and the lowest number.
    virtual double ReadFloat(const UnicodeString& key, double def);
    virtual UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) = 0;

    virtual void WriteBool(const UnicodeString& key, bool value);
    virtual void WriteChar(const UnicodeString& key, char value);
    virtual void WriteWChar(const UnicodeString& key, wchar_t value);
    virtual void WriteInteger(const UnicodeString& key, int value);
    virtual void WriteInt64(const UnicodeString& key, int64_t value);
    virtual void WriteFloat(const UnicodeString& key, double value);
    virtual void WriteString(const UnicodeString& key, const UnicodeString& value) = 0;

    /// For a file of 8-bit text, which then holds key and value in UTF-8.
    virtual UnicodeString ReadUTF8String(const UnicodeString& key, const UnicodeString& def);
    virtual void WriteUTF8String(const UnicodeString& key, const UnicodeString& value);

    // Two hexadecimal digits for each byte.
    AnsiString ReadBinaryData(const UnicodeString& key);
    /// Returns the number of bytes stored, which may be more than `size`.
    int ReadBinaryData(const UnicodeString& key, void* buffer, int size);
    void WriteBinaryData(const UnicodeString& key, const void* data, int size);

    int64_t GetUserId() const { return fUserId; }
    /// As it was given.
    const UnicodeString& GetFile() const { return fFile; }
    /// Absolute; empty for a bare file name.
    const UnicodeString& GetPath() const { return fPath; }
    const UnicodeString& GetFileName() const { return fFileName; }
    const UnicodeString& GetSection() const { return fSection; }

private:
    int64_t fUserId = 0;
    UnicodeString fFile;
    UnicodeString fPath;
    UnicodeString fFileName;
    UnicodeString fSection;
};

/// Makes another section the current one until the scope is left.
class BTL_API CIniImpSection {
public:
    CIniImpSection(AIniImp* imp, const UnicodeString& section);
    CIniImpSection(const CIniImpSection&) = delete;
    CIniImpSection& operator=(const CIniImpSection&) = delete;
    ~CIniImpSection();

private:
    AIniImp* fImp;
    UnicodeString fSaved;
};

} // namespace BTL
