#include "exchange/import/host_settings.h"

#include "platform/rtl/ini_files.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"
#include "settings/environment/paths.h"

namespace CVAPP {

namespace {

class HostOptions {
public:
    UnicodeString Text(const UnicodeString& key) const { return fFile.ReadString(L"OPTIONS", key, {}); }
    int Number(const UnicodeString& key) const { return StrToIntDef(Text(key), 0); }
    bool Flag(const UnicodeString& key) const { return SameText(Text(key).Trim(), L"TRUE"); }

private:
    TCachedIniFile fFile{BTL::GetUserIniPath() + L"hk.ini"};
};

} // namespace

HostTestIntervals ReadHostTestIntervals()
{
    const HostOptions options;
    HostTestIntervals intervals;
    for (int i = 0; i < kHazardClassCount; ++i) {
        intervals[i].count = options.Number(L"TestInterval" + IntToStr(i));
        intervals[i].unit = i == 0 ? kIU_Months : options.Number(L"TestIntervalUnit" + IntToStr(i));
    }
    return intervals;
}

ReportOptions ReadReportOptions()
{
    const HostOptions options;
    ReportOptions read;
    read.protection = options.Flag(L"DefaultReportProtection");
    if (options.Flag(L"ServiceProviderActive"))
        read.serviceProvider =
            ServiceProvider{options.Text(L"ServiceProviderNo"), options.Text(L"ServiceProviderName"),
                            options.Text(L"ServiceProviderStreet"), options.Text(L"ServiceProviderZipCode"),
                            options.Text(L"ServiceProviderCity")};
    return read;
}

} // namespace CVAPP
