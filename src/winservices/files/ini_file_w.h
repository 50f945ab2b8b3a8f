#pragma once

#include "winservices/files/ini_section.h"

namespace WIN {

class BTL_API CIniFileW : public GIniSection<UnicodeString> {
public:
    /// The folder, with its final delimiter, for file names that have none.
    static void SetPath(const UnicodeString& folder);

    using GIniSection::GIniSection;
    CIniFileW();
    CIniFileW(const UnicodeString& section, const UnicodeString& file);

    using GIniSection::Init;
    void Init(const UnicodeString& section, const UnicodeString& file);
};

} // namespace WIN
