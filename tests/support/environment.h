#pragma once

#include "platform/rtl/strings.h"

#include <string>

/// A new, empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends with a backslash.
    const UnicodeString& Path() const { return fPath; }
    UnicodeString operator/(const UnicodeString& name) const { return fPath + name; }

    /// Makes a file, and the folders above it, and returns its path.
    UnicodeString Write(const UnicodeString& name, std::string_view bytes) const;
    std::string Read(const UnicodeString& name) const;

private:
    UnicodeString fPath;
};

std::string ReadFileBytes(const UnicodeString& path);

/// The installation of this build, with a final backslash.
UnicodeString StageFolder();

/// Sets up g_IDS with the base library's texts, as a host does, until the scope is left.
class LibraryTexts {
public:
    explicit LibraryTexts(const UnicodeString& language = L"en");
    LibraryTexts(const LibraryTexts&) = delete;
    LibraryTexts& operator=(const LibraryTexts&) = delete;
    ~LibraryTexts();
};
