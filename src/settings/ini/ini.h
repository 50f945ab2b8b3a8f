#pragma once

#include "platform/rtl/date_time.h"
#include "settings/ini/ini_imp.h"

#include <cstdarg>
#include <memory>

namespace UTL {
class CDoubleVector;
class CFlags;
class CInt64Vector;
class CIntVector;
} // namespace UTL

namespace BTL {

class CStringPairs;

/// Typed settings by key, in a current section of a current file. The back end decides where they live; what it raises
/// passes through. A value that is missing or does not convert gives the default, which is never written back.
/// Keys, words and texts may also be given as 8-bit strings.
class BTL_API AIni {
public:
    /// Nothing but SetImp may be called until there is a back end.
    AIni();
    /// These two take the back end over.
    explicit AIni(AIniImp* imp);
    void SetImp(AIniImp* imp);
    virtual ~AIni();

    /// Folder and file name are joined as they stand.
    void Init(const UnicodeString& section, const UnicodeString& fileName, const UnicodeString& folder);
    void setFile(const UnicodeString& file);
    void setSection(const UnicodeString& section);
    void setUserId(int64_t id);
    /// With its folder, if it has one, in absolute form.
    UnicodeString getFile() const;
    UnicodeString getPath() const;
    UnicodeString getFileName() const;
    UnicodeString getSection() const;
    int64_t getUserId() const;
    bool getUseUnicode() const;
    /// Whether the back end is a CIniStreamImp.
    bool getIsIniStream() const;

    void Load();
    void LoadAnsi();
    void Save();
    void Flush();
    void Begin();
    void End();
    void OnError();

    bool FileReadOnly() const;
    bool FileExists() const;
    /// Warns when the file is read-only, and returns whether it is.
    bool ShowReadOnlyWarinig() const;
    bool SectionExists(const UnicodeString& section) const;
    bool KeyExists(const UnicodeString& section, const UnicodeString& key) const;
    bool KeyExists(const UnicodeString& key) const;

    // Whether these clear the list first is up to the back end.
    void ReadSections(TStrings* sections) const;
    void ReadKeys(TStrings* keys) const;
    void ReadKeys(const UnicodeString& section, TStrings* keys) const;
    void ReadValues(const UnicodeString& section, TStrings* values) const;
    /// Lines of the form key=value.
    void ReadSectionValues(const UnicodeString& section, TStrings* lines) const;
    void ReadSectionValues(const UnicodeString& section, TStrings* keys, TStrings* values) const;
    void ReadSectionValues(const UnicodeString& section, CStringPairs& pairs) const;

    // "Write" keeps the other keys, "WriteMissing" also the values of those that exist, and "Set" keeps nothing.
    // An empty `sourceSection` means the section of the same name.
    void WriteSectionValues(const UnicodeString& section, TStrings* lines);
    void WriteSectionValues(const UnicodeString& section, const CStringPairs& pairs);
    void WriteSectionValues(const UnicodeString& section, const AIni& source, const UnicodeString& sourceSection = {});
    void WriteMissingSectionValues(const UnicodeString& section, TStrings* lines);
    void WriteMissingSectionValues(const UnicodeString& section, const AIni& source,
                                   const UnicodeString& sourceSection = {});
    void SetSectionValues(const UnicodeString& section, TStrings* lines);
    void SetSectionValues(const UnicodeString& section, const CStringPairs& pairs);
    void SetSectionValues(const UnicodeString& section, const AIni& source, const UnicodeString& sourceSection = {});
    void WriteValues(const AIni& source);
    void WriteMissingValues(const AIni& source);
    void SetValues(const AIni& source);

    void Clear();
    void EraseSection(const UnicodeString& section);
    void DeleteSection();
    void DeleteKey(const UnicodeString& key);

    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def = {}) const;
    void WriteString(const UnicodeString& key, const UnicodeString& value);
    bool ReadBool(const UnicodeString& key, bool def) const;
    void WriteBool(const UnicodeString& key, bool value);
    /// The words may have any case in the file.
    bool ReadBool(const UnicodeString& key, const UnicodeString& trueWord, const UnicodeString& falseWord,
                  bool def) const;
    void WriteBool(const UnicodeString& key, bool value, const UnicodeString& trueWord, const UnicodeString& falseWord);
    char ReadChar(const UnicodeString& key, char def) const;
    void WriteChar(const UnicodeString& key, char value);

    // Three names for 32-bit integers.
    int ReadInt(const UnicodeString& key, int def) const;
    int ReadInteger(const UnicodeString& key, int def) const;
    int ReadNativeInt(const UnicodeString& key, int def) const;
    void WriteInt(const UnicodeString& key, int value);
    void WriteInteger(const UnicodeString& key, int value);
    void WriteNativeInt(const UnicodeString& key, int value);
    int64_t ReadInt64(const UnicodeString& key, int64_t def) const;
    void WriteInt64(const UnicodeString& key, int64_t value);
    /// A missing key gives 0; only a text that is no number gives the default.
    int ReadHex(const UnicodeString& key, int def) const;
    /// Stored with "." whatever the locale.
    double ReadFloat(const UnicodeString& key, double def) const;
    void WriteFloat(const UnicodeString& key, double value);
    /// "yyyy-mm-dd hh:nn:ss.ccc"; 0 for a missing key.
    TDateTime ReadSqlDateTime(const UnicodeString& key) const;

    // These are stored between square brackets, which keep the blanks at their ends. An item of a vector that is no
    // number raises EConvertError.
    UnicodeString ReadStringEx(const UnicodeString& key, const UnicodeString& def = {}) const;
    void WriteStringEx(const UnicodeString& key, const UnicodeString& value);
    UnicodeString ReadCommaText(const UnicodeString& key, const UnicodeString& def = {}) const;
    void WriteCommaText(const UnicodeString& key, const UnicodeString& commaText);
    void ReadStrings(const UnicodeString& key, TStrings* list) const;
    void WriteStrings(const UnicodeString& key, const TStrings* list);
    void ReadFlags(const UnicodeString& key, UTL::CFlags& flags) const;
    void WriteFlags(const UnicodeString& key, const UTL::CFlags& flags);
    void ReadInts(const UnicodeString& key, UTL::CIntVector& values) const;
    void ReadInts(const UnicodeString& key, UTL::CInt64Vector& values) const;
    void WriteInts(const UnicodeString& key, const UTL::CIntVector& values);
    void WriteInts(const UnicodeString& key, const UTL::CInt64Vector& values);
    void ReadDoubles(const UnicodeString& key, UTL::CDoubleVector& values) const;
    void WriteDoubles(const UnicodeString& key, const UTL::CDoubleVector& values);
    /// The values that the file lacks get the default.
    void ReadBools(const UnicodeString& key, bool* values, int count, bool def) const;
    void WriteBools(const UnicodeString& key, const bool* values, int count);
    /// Any bytes, with only the control characters escaped.
    AnsiString ReadData(const UnicodeString& key, const AnsiString& def = {}) const;
    void WriteData(const UnicodeString& key, const AnsiString& data);

    // Texts with line breaks and tabs as escape sequences. The _V and _VA forms use them as wide printf formats.
    UnicodeString ReadEscSeqString(const UnicodeString& key, const UnicodeString& def = {}) const;
    void WriteEscSeqString(const UnicodeString& key, const UnicodeString& value);
    UnicodeString ReadString_V(const UnicodeString& key, va_list arguments) const;
    UnicodeString ReadString_VA(UnicodeString key, ...) const;
    /// The key is the id with nine digits.
    UnicodeString ReadIDString(int id, const UnicodeString& def = {}) const;
    UnicodeString ReadIDString_V(int id, va_list arguments) const;
    UnicodeString ReadIDString_VA(int id, ...) const;

    /// Obfuscated, not protected: see Encrypt. The default is plain text.
    UnicodeString ReadCryptString(const UnicodeString& key, const UnicodeString& def = {}) const;
    void WriteCryptString(const UnicodeString& key, const UnicodeString& value);
    UnicodeString ReadUTF8String(const UnicodeString& key, const UnicodeString& def = {}) const;
    void WriteUTF8String(const UnicodeString& key, const UnicodeString& value);

    // Two hexadecimal digits for each byte.
    AnsiString ReadBinaryData(const UnicodeString& key) const;
    /// Returns the number of bytes stored, which may be more than `size`.
    int ReadBinaryData(const UnicodeString& key, void* buffer, int size) const;
    void WriteBinaryData(const UnicodeString& key, const AnsiString& data);
    void WriteBinaryData(const UnicodeString& key, const void* data, int size);

protected:
    /// Run after every load and before every save.
    virtual void DoLoad();
    virtual void DoSave();

    AIniImp* GetImp() const { return fImp.get(); }
    static UnicodeString IdToKey(int id);

private:
    std::unique_ptr<AIniImp> fImp;
};

} // namespace BTL
