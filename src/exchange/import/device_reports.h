#pragma once

#include "exchange/import/import_run.h"
#include "platform/rtl/memory.h"

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace CVAPP {

/// A report with what the device's state and due dates are worked out from. The host's test date may hold the day
/// alone, so the time stamps that the import writes decide between two tests of one day: a repair is often tested on
/// the day of the failure.
struct DatedReport {
    /// Reads the report's dates.
    DatedReport(const HKRO::AwCTestReport& report, RecordId id);

    bool IsOlderThan(const DatedReport& other) const
    {
        return date != other.date ? date < other.date : timestamp != 0 && timestamp < other.timestamp;
    }

    RecordId id;
    double date;
    double timestamp;
};

/// A device's first, previous and latest report, of reports added in the order of their ids.
struct ReportHistory {
    explicit ReportHistory(const DatedReport& only) : first(only), latest(only) {}

    /// Of two reports of the same moment, the one added later counts as the newer.
    void Add(const DatedReport& report)
    {
        if (report.IsOlderThan(first))
            first = report;
        if (!report.IsOlderThan(latest))
            previous = std::exchange(latest, report);
        else if (!previous || !report.IsOlderThan(*previous))
            previous = report;
    }

    DatedReport first;
    DatedReport latest;
    std::optional<DatedReport> previous;
};

/// The reports of one device, as the run knows them.
class KnownReports {
public:
    /// Whether the device had a report of that moment before the run.
    bool HadBefore(TDateTime moment) const;
    /// Null while the device has none.
    const ReportHistory* History() const { return fHistory ? &*fHistory : nullptr; }
    /// Whether a report of the same day and a later moment has given the due date its present values; kNotFound
    /// stands for the device's standard test.
    bool IsSupersededOnItsDay(const DatedReport& report, RecordId dueDateId) const;

private:
    friend class DeviceReports;

    /// A report, and the due date that it has given its values; kNotFound where it names none.
    struct Entry {
        auto Key() const { return std::tuple(report.date, dueDateId, report.timestamp); }

        DatedReport report;
        RecordId dueDateId;
    };

    /// In the order of their ids. One that the host has given a lower id than another has the history worked out anew.
    void Add(const DatedReport& report, RecordId dueDateId, bool earlier);
    void SetDueDate(const DatedReport& report, RecordId dueDateId);

    template <typename T>
    using List = std::vector<T, ManagedAllocator<T>>;
    /// The time stamps of the reports from before the run, in order.
    List<double> fEarlierMoments;
    /// All of them, in order of Key().
    List<Entry> fReports;
    std::optional<ReportHistory> fHistory;
    RecordId fHighestId = kNotFound;
};

/// What a run knows of the reports of each device that it has tested: read from the host at the device's first test,
/// and kept in line with the reports that the run stores, since nothing else adds or changes a report while it runs. So
/// a device's hundredth test costs what its first does.
class DeviceReports {
public:
    explicit DeviceReports(ImportRun& run) : fRun(run) {}

    /// Read at the first need; null where the host gives no such device, which is asked for again the next time.
    const KnownReports* Find(RecordId deviceId);

    /// A report that the run has stored, as the host gives it back.
    void AddStored(RecordId deviceId, const DatedReport& report);
    /// One that the host did not give back: the device's reports are read again at their next need.
    void ForgetStored(RecordId deviceId, RecordId reportId);

    /// A report of the run has been given that due date, and stored.
    void SetDueDate(RecordId deviceId, const DatedReport& report, RecordId dueDateId);

private:
    ImportRun& fRun;
    std::map<RecordId, KnownReports, std::less<>, ManagedAllocator<std::pair<const RecordId, KnownReports>>> fDevices;
    /// The reports of this run, which say nothing about what the host had before it; in order.
    KnownReports::List<RecordId> fStored;
};

} // namespace CVAPP
