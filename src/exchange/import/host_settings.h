#pragma once

#include "addin/settings/import_settings.h"

#include <array>
#include <optional>

// What the import takes from the host's own settings file, "hk.ini". A missing file or key gives the defaults.
namespace CVAPP {

enum EIntervalUnit { kIU_None = -1, kIU_Years = 1, kIU_Months, kIU_Weeks, kIU_Days };

struct TestInterval {
    int count = 0;
    int unit = 0;
};

/// By hazard class.
using HostTestIntervals = std::array<TestInterval, kHazardClassCount>;
HostTestIntervals ReadHostTestIntervals();

/// Whether new reports are protected against changes.
bool ReadReportProtection();

/// The company that carried out the tests.
struct ServiceProvider {
    UnicodeString number;
    UnicodeString name;
    UnicodeString street;
    UnicodeString zipCode;
    UnicodeString city;
};

/// Nothing unless the host has one switched on.
std::optional<ServiceProvider> ReadServiceProvider();

} // namespace CVAPP
