#pragma once

#include "platform/rtl/strings.h"

#include <cstdint>

namespace UTL {
class CString;
}

namespace WIN {

/// One section of an ini file or, without a file, of the Windows profile. Every operation is one call of the profile
/// functions for the text type, which is UnicodeString or AnsiString; nothing is cached.
///
/// Readers never raise: what is missing gives the default, and a value is cut at 32767 characters. Writers report a
/// failure through ThrowLastError, and return false where that returns.
template <typename Text>
class BTL_API GIniSection {
public:
    using Char = typename Text::value_type;

    GIniSection();
    explicit GIniSection(const Text& section);
    GIniSection(const Text& section, const Text& name, const Text& folder);
    /// Takes both names as they stand, even when they are empty.
    GIniSection(int, const Text& file, const Text& section);

    void Init(const Text& section);
    /// Folder and name are joined as they stand.
    void Init(const Text& section, const Text& name, const Text& folder);
    void Clear();
    void SetSection(const Text& section);
    Text GetIniFileName() const;

    bool FileExists() const;
    bool FileReadOnly();
    /// Warns when the file is read-only, and returns whether it is.
    bool ShowReadOnlyWarinig();
    /// Removes the read-only attribute. 0, or the Windows error code.
    int PrepareWrite();
    int DiscardCache();
    int Flush();

    // Names separated by NUL characters, cut to the buffer; the result is their length. The buffer of the other
    // character type may be null. Without a section, the keys are the sections.
    unsigned GetSections(wchar_t* buffer, unsigned size) const;
    unsigned GetSections(char* buffer, unsigned size) const;
    unsigned GetKeys(wchar_t* buffer, unsigned size) const;
    unsigned GetKeys(char* buffer, unsigned size) const;

    unsigned GetString(const Text& key, wchar_t* buffer, unsigned size, const wchar_t* def) const;
    unsigned GetString(const AnsiString& key, char* buffer, unsigned size, const char* def) const;
    /// True when `value` is not empty afterwards.
    bool GetString(const Text& key, Text& value) const;
    bool GetString(const Text& key, Text& value, const Text& def) const;
    Text GetVclString(const Text& key);
    Text GetVclString(const Text& key, const Text& def);
    AnsiString GetAnsiString(const AnsiString& key, const char* def) const;
    UnicodeString GetUnicodeString(const UnicodeString& key, const wchar_t* def) const;
    UTL::CString GetSTDString(const AnsiString& key, const char* def) const;
    /// "TRUE" or "FALSE" in any case; anything else, "1" included, gives the default.
    bool GetBool(const Text& key, bool def) const;
    bool GetBool(const Text& key, const Text& trueText, const Text& falseText, bool def) const;
    int GetInt(const Text& key, int def) const;
    int64_t GetInt64(const Text& key, int64_t def) const;
    /// The leading number, with "." as decimal point. "+oo" and "-oo" are the largest and the lowest float.
    float GetFloat(const Text& key, float def) const;
    Text GetEscSeqString(const Text& key, const Char* def) const;
    /// The value without the square brackets around it.
    bool GetCommaText(const Text& key, Text& value, const Text& def) const;
    Text GetCommaText(const Text& key, const Text& def) const;
    Text GetUTF8String(const Text& key, const UnicodeString& def);

    bool WriteString(const Text& key, const Text& text);
    bool WriteSTDString(const Text& key, const UTL::CString& text);
    bool WriteBool(const Text& key, bool value);
    bool WriteBool(const Text& key, bool value, const Text& trueText, const Text& falseText);
    bool WriteInt(const Text& key, int value);
    bool WriteInt64(const Text& key, int64_t value);
    /// With six significant digits.
    bool WriteFloat(const Text& key, float value);
    bool WriteEscSeqString(const Text& key, const Text& text);
    bool WriteCommaText(const Text& key, const Text& text);
    bool WriteUTF8String(const Text& key, const Text& text);

    // These two report failure by their result alone.
    bool DeleteKey(const Text& key);
    bool DeleteSection();

protected:
    /// The folder is used only for a file name that has none.
    void InitBelow(const Text& defaultFolder, const Text& section, const Text& file);

    Text fSection;
    Text fFile;
    bool fHasSection = false;
    bool fHasFile = false;

private:
    const Char* Section() const { return fHasSection ? fSection.c_str() : nullptr; }
    template <typename Target>
    unsigned Get(const Char* section, const Char* key, const Char* def, Target* buffer, unsigned size) const;
    Text Read(const Text& key, const Text& def = {}) const;
    bool Put(const Char* key, const Char* value);
};

} // namespace WIN
