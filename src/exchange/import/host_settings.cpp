/*
 * Turns the text values of the host's options into numbers, flags and small structs. Each reader
 * goes through HostOptions, whose Text gives an empty string for a missing key, so that such a key
 * ends as 0, false or an empty field.
 */
#include "exchange/import/host_settings.h"

#include "platform/rtl/ini_files.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"
#include "settings/environment/paths.h"

namespace CVAPP {

HostOptions::HostOptions() : fFile(BTL::GetUserIniPath() + L"hk.ini") {}

int HostOptions::Number(const UnicodeString& key) const
{
    return StrToIntDef(Text(key), 0);
}

bool HostOptions::Flag(const UnicodeString& key) const
{
    // Case and outer blanks do not count: " true " switches the option on, while "1" or "yes"
    // leaves it off.
    return SameText(Text(key).Trim(), L"TRUE");
}

HostTestIntervals ReadHostTestIntervals()
{
    const HostOptions options;
    HostTestIntervals intervals;
    for (int i = 0; i < kHazardClassCount; ++i) {
        intervals[i].count = options.Number(L"TestInterval" + IntToStr(i));
        // Class 0 has a count alone, always in months; class 2 reads "TestInterval2" and
        // "TestIntervalUnit2". A missing unit gives 0, which is none of the EIntervalUnit values.
        intervals[i].unit = i == 0 ? kIU_Months : options.Number(L"TestIntervalUnit" + IntToStr(i));
    }
    return intervals;
}

bool ReadReportProtection(const HostOptions& options)
{
    return options.Flag(L"DefaultReportProtection");
}

std::optional<ServiceProvider> ReadServiceProvider(const HostOptions& options)
{
    if (!options.Flag(L"ServiceProviderActive"))
        return std::nullopt;
    return ServiceProvider{options.Text(L"ServiceProviderNo"), options.Text(L"ServiceProviderName"),
                           options.Text(L"ServiceProviderStreet"), options.Text(L"ServiceProviderZipCode"),
                           options.Text(L"ServiceProviderCity")};
}

ReportOptions ReadReportOptions()
{
    const HostOptions options;
    return {ReadReportProtection(options), ReadServiceProvider(options)};
}

} // namespace CVAPP
