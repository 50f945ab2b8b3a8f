/*
 * Adds the import options to the settings that the base class loads and saves. The Transfer
 * functions each serve both directions and are called by the base class with the section already
 * set.
 */
#include "addin/settings/import_settings.h"

#include "addin/utility_add_in.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"

namespace CVAPP {

void CIniFile::SaveChanges()
{
    // Save() writes nothing while fModified is false, so the flag is forced.
    fModified = true;
    Save();
}

void CIniFile::TransferCommunication(Direction direction)
{
    // This add-in has no key for the data file's mode, which follows the support mode.
    bool supportMode = GetSupportMode();
    // When reading, a stored 1 makes the data file mode kDFM_Via and a 0 makes it kDFM_None. The
    // base call below reads the logging key again, but leaves the data file mode alone.
    Transfer(direction, kSupportModeKey, supportMode, false);
    if (direction == Direction::Read)
        SetSupportMode(supportMode);
    AWU::CIniFile::TransferCommunication(direction);
}

void CIniFile::TransferImport(Direction direction)
{
    // The base version is not called, so its "Data file mode" key is neither read nor written.
    Transfer(direction, L"Last import file path", fLastImportFilePath, L"DB.sqlite3");
}

void CIniFile::TransferSpecific(Direction direction)
{
    // The key texts are the file format: with another spelling, a stored value is no longer found
    // and the fallback applies.
    Transfer(direction, L"Referesh import data", fRefreshImportData, false);
    Transfer(direction, L"Referesh import device data", fRefreshDeviceData, false);
    Transfer(direction, L"Referesh import customer data", fRefreshCustomerData, false);
    Transfer(direction, L"delete imported data", fDeleteImportedData, false);
    Transfer(direction, L"department as location", fDepartmentAsLocation, false);
    // Class 3, for example, has the key "Test interval for HC 3" and falls back to 6 months.
    for (int i = 0; i < kHazardClassCount; ++i)
        Transfer(direction, L"Test interval for HC " + IntToStr(i), fTestIntervals[i], kDefaultTestIntervals[i]);
    Transfer(direction, L"Import all measure value", fImportAllMeasuredValues, true);
    if (HostSupportsTaskKinds()) {
        Transfer(direction, L"Use task kinds", fUseTaskKinds, true);
        Transfer(direction, L"Last task kind", fLastTaskKind, {});
    }
}

bool HostSupportsTaskKinds()
{
    AW::CAppVersionInfo info;
    AWU::ThisAddIn().GetAppVersionInfo(info);
    return info.SupportsTaskKinds != 0;
}

UnicodeString ReplaceFirst(const UnicodeString& text, const UnicodeString& pattern, const UnicodeString& replacement)
{
    // With no flags only the first match is replaced: "-" to "+" turns "a-b-c" into "a+b-c".
    return StringReplace(text, pattern, replacement, {});
}

} // namespace CVAPP
