#pragma once

#include "exchange/import/device_reports.h"

namespace CVAPP {

/// The same day so many months later, or that month's last, at midnight. Raises EConvertError when there is none.
TDateTime AddMonthsClamped(int months, TDateTime date);

/// Keeps the host's test dates and device states in line with the reports of one run.
class TestPlanning {
public:
    TestPlanning(ImportRun& run, DeviceReports& reports, RecordId taskKindId)
        : fRun(run), fReports(reports), fTaskKindId(taskKindId)
    {}

    /// Gives a new report of that device its date and that of the next test. A device that did not pass is due at once;
    /// a test without a date gives no next date.
    void SetReportTestDates(HKRO::AwCTestReport& report, RecordId deviceId, bool passed, TDateTime testDate);

    /// Finds the device's first, previous and latest report, and takes its state from the latest. `stored` is the
    /// report of that id that was just stored, where the host has given it back.
    void UpdateDeviceTestState(RecordId deviceId, RecordId storedId, const HKRO::AwCTestReport* stored);

    /// Writes a stored report's result into the device's standard-test fields, or into its due date of the run's task
    /// kind, unless a newer test has set them. A test without a date changes neither.
    void UpdateDueDate(RecordId deviceId, HKRO::AwCDevice& device, HKRO::AwCTestReport& report,
                       const DatedReport& dated);

private:
    void PlanNextTest(HKRO::AwCTestReport& report, const HKRO::AwCDevice& device, TDateTime testDate);
    const HKRO::AwCDeviceTask* FindTask(const HKRO::AwCDeviceTaskList* tasks) const;
    bool IsSuperseded(RecordId deviceId, const DatedReport& dated, RecordId dueDateId, TDateTime lastDate);
    void UpdateStandardTest(RecordId deviceId, HKRO::AwCDevice& device, const HKRO::AwCTestReport& report,
                            const DatedReport& dated);
    HKRO::AwCDeviceDueDate* FindDueDate(const HKRO::AwCDeviceDueDates& dueDates) const;
    HKRO::AwCDeviceDueDate& NewDueDate(const HKRO::AwCDevice& device);

    ImportRun& fRun;
    DeviceReports& fReports;
    RecordId fTaskKindId;
};

} // namespace CVAPP
