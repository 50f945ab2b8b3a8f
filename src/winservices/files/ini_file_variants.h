/*
 * Declares three INI classes over GIniSection, which differ in character type, in the treatment of
 * the default folder and in what they expose. SetPath stores a folder per class, and the
 * two-argument Init and constructor use it. The using-declarations matter: an Init or GetString
 * declared here would otherwise hide the base's overloads. CIniFileOld makes the 64-bit accessors
 * private, and CIniFileW2 inherits privately, so only what it lists or wraps can be called from
 * outside.
 */
#pragma once

#include "winservices/files/ini_section.h"

// The siblings of CIniFileW. Each has a default folder of its own.
namespace WIN {

/// On the 8-bit profile functions.
class BTL_API CIniFileA : public GIniSection<AnsiString> {
public:
    // Affects later calls of Init, not objects that already have their file name. The folder needs
    // its final backslash.
    static void SetPath(const AnsiString& folder);

    using GIniSection::GIniSection;
    CIniFileA();
    CIniFileA(const AnsiString& section, const AnsiString& file);

    using GIniSection::Init;
    // An empty `file` selects the profile functions that take no file name, and the default folder
    // is then ignored.
    void Init(const AnsiString& section, const AnsiString& file);
};

/// Puts the default folder in front of every file name, also one that has a folder.
class BTL_API CIniFileOld : public GIniSection<UnicodeString> {
public:
    static void SetPath(const UnicodeString& folder);

    using GIniSection::GIniSection;
    CIniFileOld();
    CIniFileOld(const UnicodeString& section, const UnicodeString& file);

    using GIniSection::Init;
    void Init(const UnicodeString& section, const UnicodeString& file);

    // These say whether anything was read. The 8-bit forms need a buffer, and find no keys without a section.
    bool GetSections(wchar_t* buffer, unsigned size) const;
    // Reads through the 8-bit Windows functions directly, unlike the base's form, which reads wide
    // text and converts it.
    bool GetSections(char* buffer, unsigned size) const;
    bool GetKeys(wchar_t* buffer, unsigned size) const;
    bool GetKeys(char* buffer, unsigned size) const;
    using GIniSection::GetString;
    // Hides the base's function with the same parameters, which returns a count instead.
    bool GetString(const UnicodeString& key, wchar_t* buffer, unsigned size, const wchar_t* def) const;
    bool GetString(const AnsiString& key, char* buffer, unsigned size, const char* def) const;

private:
    using GIniSection::GetInt64;
    using GIniSection::WriteInt64;

    // Null for `section` lists the sections, and null for `key` lists the section's keys. `def`
    // must not be null here; GetString replaces a null one by "".
    bool GetAnsi(const char* section, const char* key, const char* def, char* buffer, unsigned size) const;
};

/// With readers named "Read" instead of "Get".
class BTL_API CIniFileW2 : private GIniSection<UnicodeString> {
public:
    static void SetPath(const UnicodeString& folder);

    using GIniSection::GIniSection;
    CIniFileW2();
    CIniFileW2(const UnicodeString& section, const UnicodeString& file);

    using GIniSection::Init;
    void Init(const UnicodeString& section, const UnicodeString& file);

    using GIniSection::Clear;
    using GIniSection::DeleteKey;
    using GIniSection::DeleteSection;
    using GIniSection::DiscardCache;
    using GIniSection::FileExists;
    using GIniSection::FileReadOnly;
    using GIniSection::Flush;
    using GIniSection::PrepareWrite;
    using GIniSection::SetSection;
    using GIniSection::WriteBool;
    using GIniSection::WriteCommaText;
    using GIniSection::WriteEscSeqString;
    using GIniSection::WriteFloat;
    using GIniSection::WriteInt;
    using GIniSection::WriteInt64;
    using GIniSection::WriteSTDString;
    using GIniSection::WriteString;
    using GIniSection::WriteUTF8String;

    /// Escape sequences count in the warning's text, but not in the file's name.
    bool ShowReadOnlyWarinig();

    // Returns the number of characters, where CIniFileOld returns only whether there were any.
    unsigned ReadSections(wchar_t* buffer, unsigned size) const;
    // The count is that of the wide text before narrowing, so it can differ from the number of
    // bytes stored. A size of 0 reads nothing and gives 0.
    unsigned ReadSections(char* buffer, unsigned size) const;
    unsigned ReadKeys(wchar_t* buffer, unsigned size) const;
    unsigned ReadKeys(char* buffer, unsigned size) const;
    unsigned ReadStringBuf(const UnicodeString& key, wchar_t* buffer, unsigned size, const wchar_t* def) const;
    unsigned ReadStringBuf(const AnsiString& key, char* buffer, unsigned size, const char* def) const;
    // False for a missing key and for an empty value alike.
    bool ReadStringBuf(const UnicodeString& key, UnicodeString& value) const;
    // True whenever `value` ends up with text, even if that is only the default.
    bool ReadStringBuf(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const;
    UnicodeString ReadString(const UnicodeString& key);
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def);
    AnsiString ReadAnsiString(const AnsiString& key, const char* def) const;
    UnicodeString ReadUnicodeString(const UnicodeString& key, const wchar_t* def) const;
    UTL::CString ReadSTDString(const AnsiString& key, const char* def) const;
    bool ReadBool(const UnicodeString& key, bool def) const;
    bool ReadBool(const UnicodeString& key, const UnicodeString& trueText, const UnicodeString& falseText,
                  bool def) const;
    int ReadInt(const UnicodeString& key, int def) const;
    // Text that is no number gives `def`, as a missing key does.
    int64_t ReadInt64(const UnicodeString& key, int64_t def) const;
    // "+oo" and "-oo" stand for the largest and the lowest finite float.
    float ReadFloat(const UnicodeString& key, float def) const;
    // Escape sequences are applied to the default as well.
    UnicodeString ReadEscSeqString(const UnicodeString& key, const wchar_t* def) const;
    // Brackets are taken off the default too, but only after the result has been decided.
    bool ReadCommaText(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const;
    UnicodeString ReadCommaText(const UnicodeString& key, const UnicodeString& def) const;
    // The default takes the same way through UTF-8 as a stored value.
    UnicodeString ReadUTF8String(const UnicodeString& key, const UnicodeString& def);
};

} // namespace WIN
