#pragma once

#include "settings/ini/win_ini_file.h"
#include "ui/properties/document.h"

// The two layouts of a document's ini file. Both keep a section "__INFO__", which says who wrote the file and when.
// A new file is UTF-16, and its folder is made. An object without a name is not written: it could not be read.
//
// A value is written as it stands, unless the ini format would change it (line breaks; blanks or quotes at its ends).
// Then it is written as escaped[...], with \r, \n, \t and \\ inside.
namespace PROP {

/// Who wrote the file and when; it holds no object.
inline constexpr wchar_t kInfoSection[] = L"__INFO__";

class BTL_API AIniFileImp : public BTL::CWIN_IniFile {
public:
    AIniFileImp(ADocument* document, const UnicodeString& file, const UnicodeString& section);

    /// Reads one key of the current section into the document.
    virtual void ReadKey(const UnicodeString& key) = 0;
    /// The first step of writing. The current section stays.
    void WriteInfo();

protected:
    void ReadAllKeys();
    UnicodeString ReadValue(const UnicodeString& key) const;
    void WriteValue(const UnicodeString& key, const UnicodeString& value);

    ADocument* fDocument;
};

/// A section for each object, with a key for each property.
class BTL_API CSectionFormatIniFile {
public:
    CSectionFormatIniFile(ADocument* document, const UnicodeString& file);
    ~CSectionFormatIniFile();

    /// Sections of other objects stay.
    void Write();
    void Read();

private:
    class Implementation;
    std::unique_ptr<Implementation> fImplementation;
};

/// One section, with a key for each object, whose value is the object's text in square brackets.
class BTL_API CKeyFormatIniFile {
public:
    CKeyFormatIniFile(ADocument* document, const UnicodeString& file, const UnicodeString& section);
    ~CKeyFormatIniFile();

    /// Replaces the whole section.
    void Write();
    void Read();

private:
    class Implementation;
    std::unique_ptr<Implementation> fImplementation;
};

} // namespace PROP
