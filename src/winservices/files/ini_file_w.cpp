/*
 * Gives CIniFileW its default folder, which Init joins to bare file names, so that SetPath affects
 * only later calls of Init.
 */
#include "winservices/files/ini_file_w.h"

namespace WIN {
namespace {

constinit UnicodeString gDefaultFolder;

} // namespace

void CIniFileW::SetPath(const UnicodeString& folder)
{
    gDefaultFolder = folder;
}

CIniFileW::CIniFileW() = default;

CIniFileW::CIniFileW(const UnicodeString& section, const UnicodeString& file)
{
    Init(section, file);
}

void CIniFileW::Init(const UnicodeString& section, const UnicodeString& file)
{
    InitBelow(gDefaultFolder, section, file);
}

} // namespace WIN
