#pragma once

#include "addin/settings/import_settings.h"
#include "platform/rtl/ini_files.h"

#include <array>
#include <optional>

// What the import takes from the host's own settings file, "hk.ini". A missing file or key gives the defaults.
namespace CVAPP {

enum EIntervalUnit { kIU_None = -1, kIU_Years = 1, kIU_Months, kIU_Weeks, kIU_Days };

struct TestInterval {
    int count = 0;
    int unit = 0;
};

/// The section "OPTIONS" of "hk.ini", read once for all the values taken from it.
class HostOptions {
public:
    HostOptions();
    UnicodeString Text(const UnicodeString& key) const { return fFile.ReadString(L"OPTIONS", key, {}); }
    int Number(const UnicodeString& key) const;
    bool Flag(const UnicodeString& key) const;

private:
    TCachedIniFile fFile;
};

/// By hazard class.
using HostTestIntervals = std::array<TestInterval, kHazardClassCount>;
HostTestIntervals ReadHostTestIntervals();

/// The company that carried out the tests.
struct ServiceProvider {
    UnicodeString number;
    UnicodeString name;
    UnicodeString street;
    UnicodeString zipCode;
    UnicodeString city;
};

/// Whether new reports are protected against changes.
bool ReadReportProtection(const HostOptions& options);

/// Nothing unless the host has one switched on.
std::optional<ServiceProvider> ReadServiceProvider(const HostOptions& options);

/// What a new report takes from the host's settings.
struct ReportOptions {
    /// Whether it is protected against changes.
    bool protection = false;
    /// Nothing unless the host has one switched on.
    std::optional<ServiceProvider> serviceProvider;
};

/// Read for every report, so that a change of the file during a run is heard from the next test on. It looks at the
/// file once.
ReportOptions ReadReportOptions();

} // namespace CVAPP
