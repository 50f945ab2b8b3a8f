#include "exchange/import/device_reports.h"

#include <algorithm>

namespace CVAPP {

using HKRO::AwCTestReport;

namespace {

HKRO::CCachedFieldNo gDueDateId("K_DUE_DATE_ID");

} // namespace

DatedReport::DatedReport(const AwCTestReport& report, RecordId id)
    : id(id), date(report.GetTestDate()), timestamp(report.GetEdblTimestamp1())
{}

bool KnownReports::HadBefore(TDateTime moment) const
{
    return std::ranges::binary_search(fEarlierMoments, static_cast<double>(moment));
}

bool KnownReports::IsSupersededOnItsDay(const DatedReport& report, RecordId dueDateId) const
{
    if (report.timestamp == 0)
        return false; // Without a time stamp, it is older than none of its day.
    // The first that comes after it is of its day and due date only where it is of a later moment.
    const auto next =
        std::ranges::upper_bound(fReports, std::tuple(report.date, dueDateId, report.timestamp), {}, &Entry::Key);
    return next != fReports.end() && next->report.date == report.date && next->dueDateId == dueDateId;
}

void KnownReports::Add(const DatedReport& report, RecordId dueDateId, bool earlier)
{
    if (earlier)
        fEarlierMoments.insert(std::ranges::upper_bound(fEarlierMoments, report.timestamp), report.timestamp);
    const Entry entry{report, dueDateId};
    fReports.insert(std::ranges::upper_bound(fReports, entry.Key(), {}, &Entry::Key), entry);

    if (report.id > fHighestId) {
        fHighestId = report.id;
        if (fHistory)
            fHistory->Add(report);
        else
            fHistory.emplace(report);
        return;
    }
    // The history is that of the reports in the order of their ids.
    List<DatedReport> byId;
    byId.reserve(fReports.size());
    for (const Entry& each : fReports)
        byId.push_back(each.report);
    std::ranges::sort(byId, {}, &DatedReport::id);
    fHistory.emplace(byId.front());
    for (auto each = byId.begin() + 1; each != byId.end(); ++each)
        fHistory->Add(*each);
}

void KnownReports::SetDueDate(const DatedReport& report, RecordId dueDateId)
{
    // A report of the run, which named no due date before.
    const auto alike = std::ranges::equal_range(fReports, Entry{report, kNotFound}.Key(), {}, &Entry::Key);
    const auto found = std::ranges::find(alike, report.id, [](const Entry& entry) { return entry.report.id; });
    if (found == alike.end())
        return;
    fReports.erase(found);
    const Entry entry{report, dueDateId};
    fReports.insert(std::ranges::upper_bound(fReports, entry.Key(), {}, &Entry::Key), entry);
}

const KnownReports* DeviceReports::Find(RecordId deviceId)
{
    if (const auto known = fDevices.find(deviceId); known != fDevices.end())
        return &known->second;
    const HKRO::AwCDevice* device = fRun.Database().LoadById<HKRO::AwCDevice>(deviceId);
    if (!device)
        return nullptr;

    struct Read {
        DatedReport report;
        RecordId dueDateId;
    };
    KnownReports::List<Read> reads;
    const auto* reports = device->GetTestReportSet();
    for (int i = 0, count = reports ? reports->GetCount() : 0; i < count; ++i) {
        const AwCTestReport& report = ImportRun::Required(reports->GetItem(i));
        reads.push_back(
            {DatedReport(report, report.GetReportId()), std::max(report.GetInt64(gDueDateId.Of(report)), kNotFound)});
    }
    // The history takes them in the order of their ids, as the host's cursor gives them.
    std::ranges::sort(reads, {}, [](const Read& read) { return read.report.id; });
    KnownReports& known = fDevices[deviceId];
    for (const Read& read : reads)
        known.Add(read.report, read.dueDateId, !std::ranges::binary_search(fStored, read.report.id));
    return &known;
}

void DeviceReports::AddStored(RecordId deviceId, const DatedReport& report)
{
    fStored.insert(std::ranges::upper_bound(fStored, report.id), report.id);
    // A device that is not known yet is read with this report at its next need.
    if (const auto known = fDevices.find(deviceId); known != fDevices.end())
        known->second.Add(report, kNotFound, false);
}

void DeviceReports::ForgetStored(RecordId deviceId, RecordId reportId)
{
    fStored.insert(std::ranges::upper_bound(fStored, reportId), reportId);
    fDevices.erase(deviceId);
}

void DeviceReports::SetDueDate(RecordId deviceId, const DatedReport& report, RecordId dueDateId)
{
    if (const auto known = fDevices.find(deviceId); known != fDevices.end())
        known->second.SetDueDate(report, dueDateId);
}

} // namespace CVAPP
