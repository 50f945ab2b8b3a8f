#pragma once

#include "foundation/core/pascal_object.h"
#include "platform/rtl/ini_files.h"
#include "winservices/files/ini_file_w.h"

#include <functional>

// Thin wrappers over the profile functions and the framework's ini classes. They have nothing to do with AIni.

namespace BTL {

/// One section of a Windows ini file, which can hand each of its keys to an action.
class BTL_API CIniFile : public WIN::CIniFileW {
public:
    using ReadAction = std::function<void(const UnicodeString& key, CIniFile& ini)>;

    class AReadAction {
    public:
        virtual ~AReadAction() = default;
        virtual void Read(const UnicodeString& key) = 0;
    };

    CIniFile();
    /// A section of the Windows profile.
    CIniFile(const UnicodeString& section, ReadAction action);
    CIniFile(const UnicodeString& section, const UnicodeString& file, ReadAction action = {});
    CIniFile(const UnicodeString& section, const UnicodeString& fileName, const UnicodeString& folder,
             ReadAction action = {});
    virtual ~CIniFile();

    /// Calls the read action, if there is one.
    virtual void Read(const UnicodeString& key);
    /// These go through the keys in the file's order.
    void DoReadAll(AReadAction& action) const;
    void ReadAll();
    /// Appends to the list.
    void GetAllKeys(TStrings* keys) const;
    void ReadSections(TStrings* sections) const;

private:
    ReadAction fReadAction;
};

/// The sections of a file: ReadAll hands each to the action.
class BTL_API CSectionReader : public CIniFile {
public:
    using SectionAction = std::function<void(const UnicodeString& section, const wchar_t* file)>;

    explicit CSectionReader(const UnicodeString& file, SectionAction action = {});

    void Read(const UnicodeString& section) override;
    /// Appends to the list.
    void GetAllSections(TStrings* sections) const;
    bool SectionExists(const UnicodeString& section) const;

private:
    SectionAction fSectionAction;
};

class BTL_API CIniFile2 : public CIniFile {
public:
    CIniFile2();
    explicit CIniFile2(const UnicodeString& file);
    CIniFile2(const UnicodeString& section, const UnicodeString& file);

    int ReadInt(const UnicodeString& key, int def) const;
    /// Numbers have single precision here.
    double ReadFloat(const UnicodeString& key, double def) const;
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def = {}) const;
    UnicodeString ReadCommaText(const UnicodeString& key, const UnicodeString& def = {}) const;
    // WriteInt and WriteString are inherited.
    bool WriteFloat(const UnicodeString& key, double value);
};

/// Works on whichever ini object a pointer variable holds at the time.
class BTL_API MIniFile {
public:
    template <std::derived_from<TCustomIniFile> Ini>
    explicit MIniFile(Ini*& ini) : fIni([&ini] { return ini; })
    {}

    /// Replaces the list's lines by the section's values, without their keys.
    void ReadValues(const UnicodeString& section, TStrings* values) const;

private:
    std::function<TCustomIniFile*()> fIni;
};

/// Owns an ini object that has read the whole file. Nothing is written back unless that is told to.
class BTL_API CIniFile3 : public GBasePascalObject<TMemIniFile>, public MIniFile {
public:
    CIniFile3();
    explicit CIniFile3(const UnicodeString& file);

    void Init(const UnicodeString& file);
};

// Whole sections. The lists that these fill are cleared first; a failed write raises EIniFileException.

BTL_API bool SectionExists(const UnicodeString& file, const UnicodeString& section);
BTL_API void ReadSections(const UnicodeString& file, TStrings* sections);
/// Each key needs a value of the same index.
BTL_API void WriteSection(const UnicodeString& file, const UnicodeString& section, const TStrings* keys,
                          const TStrings* values);
BTL_API void ReadSection(const UnicodeString& file, const UnicodeString& section, TStrings* keys, TStrings* values);
/// The values, without their keys.
BTL_API void ReadSectionValues(const UnicodeString& file, const UnicodeString& section, TStrings* values);
/// Keys that only the target has stay.
BTL_API void CopyIniFile(const UnicodeString& target, const UnicodeString& source);

} // namespace BTL
