#pragma once

#include "platform/rtl/strings.h"

#include <cstdint>

namespace UTL {
class CString;
}

namespace WIN {

/// One section of an ini file or, without a file, of the Windows profile. Every operation is one call of the profile
/// functions; nothing is cached.
///
/// Readers never raise: what is missing gives the default, and a value is cut at 32767 characters. Writers report a
/// failure through ThrowLastError, and return false where that returns.
class BTL_API CIniFileW {
public:
    /// The folder, with its final delimiter, for file names that have none.
    static void SetPath(const UnicodeString& folder);

    CIniFileW();
    explicit CIniFileW(const UnicodeString& section);
    CIniFileW(const UnicodeString& section, const UnicodeString& file);
    CIniFileW(const UnicodeString& section, const UnicodeString& name, const UnicodeString& folder);
    /// Takes both names as they stand, even when they are empty.
    CIniFileW(int, const UnicodeString& file, const UnicodeString& section);
    CIniFileW(const CIniFileW&) = default;
    CIniFileW& operator=(const CIniFileW&) = default;
    ~CIniFileW();

    void Init(const UnicodeString& section);
    void Init(const UnicodeString& section, const UnicodeString& file);
    /// Folder and name are joined as they stand.
    void Init(const UnicodeString& section, const UnicodeString& name, const UnicodeString& folder);
    void Clear();
    void SetSection(const UnicodeString& section);
    UnicodeString GetIniFileName() const;

    bool FileExists() const;
    bool FileReadOnly();
    /// Warns when the file is read-only, and returns whether it is.
    bool ShowReadOnlyWarinig();
    /// Removes the read-only attribute. 0, or the Windows error code.
    int PrepareWrite();
    int DiscardCache();
    int Flush();

    // Names separated by NUL characters, cut to the buffer; the result is their length. The 8-bit forms accept a null
    // buffer. Without a section, the keys are the sections.
    unsigned GetSections(wchar_t* buffer, unsigned size) const;
    unsigned GetSections(char* buffer, unsigned size) const;
    unsigned GetKeys(wchar_t* buffer, unsigned size) const;
    unsigned GetKeys(char* buffer, unsigned size) const;

    unsigned GetString(const UnicodeString& key, wchar_t* buffer, unsigned size, const wchar_t* def) const;
    unsigned GetString(const AnsiString& key, char* buffer, unsigned size, const char* def) const;
    /// True when `value` is not empty afterwards.
    bool GetString(const UnicodeString& key, UnicodeString& value) const;
    bool GetString(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const;
    UnicodeString GetVclString(const UnicodeString& key);
    UnicodeString GetVclString(const UnicodeString& key, const UnicodeString& def);
    AnsiString GetAnsiString(const AnsiString& key, const char* def) const;
    UnicodeString GetUnicodeString(const UnicodeString& key, const wchar_t* def) const;
    UTL::CString GetSTDString(const AnsiString& key, const char* def) const;
    /// "TRUE" or "FALSE" in any case; anything else, "1" included, gives the default.
    bool GetBool(const UnicodeString& key, bool def) const;
    bool GetBool(const UnicodeString& key, const UnicodeString& trueText, const UnicodeString& falseText,
                 bool def) const;
    int GetInt(const UnicodeString& key, int def) const;
    int64_t GetInt64(const UnicodeString& key, int64_t def) const;
    /// The leading number, with "." as decimal point. "+oo" and "-oo" are the largest and the lowest float.
    float GetFloat(const UnicodeString& key, float def) const;
    UnicodeString GetEscSeqString(const UnicodeString& key, const wchar_t* def) const;
    /// The value without the square brackets around it.
    bool GetCommaText(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const;
    UnicodeString GetCommaText(const UnicodeString& key, const UnicodeString& def) const;
    UnicodeString GetUTF8String(const UnicodeString& key, const UnicodeString& def);

    bool WriteString(const UnicodeString& key, const UnicodeString& text);
    bool WriteSTDString(const UnicodeString& key, const UTL::CString& text);
    bool WriteBool(const UnicodeString& key, bool value);
    bool WriteBool(const UnicodeString& key, bool value, const UnicodeString& trueText, const UnicodeString& falseText);
    bool WriteInt(const UnicodeString& key, int value);
    bool WriteInt64(const UnicodeString& key, int64_t value);
    /// With six significant digits.
    bool WriteFloat(const UnicodeString& key, float value);
    bool WriteEscSeqString(const UnicodeString& key, const UnicodeString& text);
    bool WriteCommaText(const UnicodeString& key, const UnicodeString& text);
    bool WriteUTF8String(const UnicodeString& key, const UnicodeString& text);

    // These two report failure by their result alone.
    bool DeleteKey(const UnicodeString& key);
    bool DeleteSection();

private:
    const wchar_t* Section() const { return fHasSection ? fSection.c_str() : nullptr; }
    unsigned Get(const wchar_t* section, const wchar_t* key, const wchar_t* def, wchar_t* buffer, unsigned size) const;
    bool Put(const wchar_t* key, const wchar_t* value);

    UnicodeString fSection;
    UnicodeString fFile;
    bool fHasSection = false;
    bool fHasFile = false;
};

} // namespace WIN
