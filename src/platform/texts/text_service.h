#pragma once

#include "platform/rtl/strings.h"

#include <cstdarg>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

/// A text file cannot be opened. The message is UTF-8.
class TEXTS_API INIException : public std::runtime_error {
public:
    explicit INIException(const UnicodeString& message);
};

/// The texts of one language, by section and key (both case-sensitive).
///
/// A text file is UTF-8 and holds "[section]" lines, "key=text" lines and ";" comments. In a text, \n is a line break,
/// \t a tab, \s a blank (for the ends, which are trimmed) and \\ a backslash.
/// A key that is missing gives the key itself, and one line in the log the first time.
class TEXTS_API TVN_IDS {
public:
    /// Raises INIException.
    explicit TVN_IDS(const UnicodeString& path);
    virtual ~TVN_IDS() = default;

    /// Chooses the section for the look-ups that name none. The others leave it alone.
    void SetSect(const UnicodeString& section) { fSection = section; }
    UnicodeString ValueS(const UnicodeString& key) const { return ValueS(fSection, key); }
    UnicodeString ValueS(const UnicodeString& section, const UnicodeString& key) const;

    // These use the text as a wide printf format: %s takes a `const wchar_t*`.

    UnicodeString ValueEval_VA(const UnicodeString& key, va_list arguments) const;
    UnicodeString ValueEvalSect(const UnicodeString& section, UnicodeString key, ...) const;
    /// The first further argument is the key, as a `const char*`.
    UnicodeString ValueEval(UnicodeString section, ...) const;

    /// Nothing is logged until the log has a folder.
    void SetLogPath(const UnicodeString& folder) { fLogFolder = folder; }
    void SetLogName(const UnicodeString& fileName) { fLogName = fileName; }

private:
    void LogMissing(const UnicodeString& section, const UnicodeString& key) const;

    UnicodeString fPath;
    std::unordered_map<UnicodeString, std::unordered_map<UnicodeString, UnicodeString>> fSections;
    UnicodeString fSection;
    UnicodeString fLogFolder;
    UnicodeString fLogName = L"Log_IDS.log";
    mutable std::unordered_set<UnicodeString> fLogged;
};

/// The texts of the base library. The program sets it up; until then it is null.
extern TEXTS_API std::unique_ptr<TVN_IDS> g_IDS;
extern TEXTS_API std::unique_ptr<TVN_IDS>& _g_IDS;

/// The lower edge of the splash dialog, for a program that places something below it.
extern TEXTS_API int gBottomBuf;

/// Opens a text file. Raises INIException.
TEXTS_API std::unique_ptr<TVN_IDS> CreateIDSUP(const UnicodeString& folder, const UnicodeString& fileName);

/// The file with a module's texts: "<name>_de.ids" for "de" or "German", "<name>_en.ids" for any other language.
/// The base library's name is "Library".
TEXTS_API UnicodeString KL_getAddInIdsName(const UnicodeString& name, const UnicodeString& language);

// The same look-ups on g_IDS. While that is null, they give the key.

TEXTS_API void I18N_SetSect(const UnicodeString& section);
TEXTS_API UnicodeString I18N_Value(const UnicodeString& key);
TEXTS_API UnicodeString I18N_Value(const UnicodeString& section, const UnicodeString& key);
TEXTS_API UnicodeString I18N_ValueEvalSect(const UnicodeString& section, UnicodeString key, ...);
