#include "exchange/import/test_planning.h"

#include "addin/dialogs/task_kind_dialog.h"
#include "addin/tester_values.h"
#include "exchange/import/host_settings.h"
#include "foundation/dates/date_arithmetic.h"

namespace CVAPP {

using namespace HKRO;

/// A report with the moment of its test. The host's test date may hold the day alone, so the time stamps that the
/// import writes decide between two tests of one day: a repair is often tested on the day of the failure.
struct DatedReport {
    explicit DatedReport(const AwCTestReport& report) : DatedReport(report, report.GetTestDate()) {}
    /// Of a report whose date has been read.
    DatedReport(const AwCTestReport& report, double date)
        : report(&report), date(date), timestamp(report.GetEdblTimestamp1())
    {}

    bool IsOlderThan(const DatedReport& other) const
    {
        return date != other.date ? date < other.date : timestamp != 0 && timestamp < other.timestamp;
    }

    const AwCTestReport* report;
    double date;
    double timestamp;
};

namespace {

constexpr int kReportIdField = 0;
constexpr int kReportDeviceField = 1;

// Columns that only this file reads.
CCachedFieldNo gLastStandardTest("F_LAST_STANDARD_TEST");
CCachedFieldNo gLastDate("F_LAST_DATE");
CCachedFieldNo gDueDateId("K_DUE_DATE_ID");

/// A test of the tester's day 0 has no date: the tester wrote none, and a date from it would be due in 1900.
bool IsDated(TDateTime date)
{
    return DateOf(date) != 0;
}

/// The host's status of a standard test or a due date.
int ResultStatus(const AwCTestReport& report)
{
    const auto result = report.GetFinalRslt();
    return result == kFR_Failed ? 4 : result == 1 ? 5 : 3;
}

/// The host's status of a device whose latest report this is.
int DeviceStatus(const AwCTestReport& report)
{
    const auto result = report.GetFinalRslt();
    return result == kFR_Passed || result == 2 ? 3 : 4;
}

/// The interval of a device type or task for the device's hazard class, or for the next lower one that has an interval.
TestInterval IntervalFor(const auto& owner, const AwCDevice& device)
{
    int hazardClass = std::clamp(device.GetHazardClass(), 0, kHazardClassCount - 1);
    int unit = owner.GetIntervalUnit(hazardClass);
    while (hazardClass > 0 && unit == kIU_None)
        unit = owner.GetIntervalUnit(--hazardClass);
    return {owner.GetInterval(hazardClass), unit};
}

std::optional<TDateTime> DateAfter(TDateTime date, TestInterval interval)
{
    switch (interval.unit) {
    case kIU_Years: return BTL::IncYear(date, interval.count);
    case kIU_Months: return BTL::IncMonth(date, interval.count);
    case kIU_Weeks: return BTL::IncWeek(date, interval.count);
    case kIU_Days: return BTL::IncDay(date, interval.count);
    default: return std::nullopt;
    }
}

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

/// Raises when the host gives no reports: the one just stored must be among them.
ReportHistory ReadHistory(AW::CRoDatabase& database, RecordId deviceId)
{
    std::optional<ReportHistory> history;
    AW::CRoCursor cursor(database, AwCTestReport::kClass);
    static const AW::CRoFieldNos byDevice(kReportDeviceField), inOrderOfIds(kReportIdField);
    if (cursor.Open4(AW::CRoKey(deviceId), byDevice, inOrderOfIds)) {
        for (; !cursor.isEof(); cursor.Next()) {
            const DatedReport report(ImportRun::Required(AW::RoCast<AwCTestReport>(cursor.getCurRecord())));
            if (history)
                history->Add(report);
            else
                history.emplace(report);
        }
    }
    if (!history)
        throw Exception(LastHostError());
    cursor.Close();
    return *history;
}

/// Whether the due date, or the standard test for a due date of kNotFound, was last set by a newer test than this one.
bool IsSuperseded(const DatedReport& dated, const AwCDevice& device, RecordId dueDateId, TDateTime lastDate)
{
    if (lastDate != dated.date)
        return lastDate > dated.date;
    const AwCTestReportSet& reports = ImportRun::Required(device.GetTestReportSet());
    for (int i = 0, count = reports.GetCount(); i < count; ++i) {
        const AwCTestReport& other = ImportRun::Required(reports.GetItem(i));
        const DatedReport rival(other);
        if (rival.date == dated.date && dated.IsOlderThan(rival) &&
            std::max(other.GetInt64(gDueDateId.Of(other)), kNotFound) == dueDateId)
            return true;
    }
    return false;
}

void WriteResult(AwCDeviceDueDate& dueDate, const AnsiString& userStatus, const DatedReport& dated)
{
    dueDate.SetUserStatus(userStatus);
    dueDate.SetStatus(ResultStatus(*dated.report));
    dueDate.SetLastDate(dated.date);
    dueDate.SetDate(dated.report->GetNextTestDate());
}

} // namespace

TDateTime AddMonthsClamped(int months, TDateTime date)
{
    Word year, month, day;
    DecodeDate(date, year, month, day);
    const int64_t monthsSinceYear0 = int64_t{year} * 12 + (month - 1) + months;
    const int newYear = static_cast<int>(monthsSinceYear0 / 12);
    const int newMonth = static_cast<int>(monthsSinceYear0 % 12) + 1;
    const TDateTime first = EncodeDate(newYear, newMonth, 1);
    return first + (std::min<int>(day, DaysInAMonth(newYear, newMonth)) - 1);
}

void TestPlanning::SetReportTestDates(AwCTestReport& report, RecordId deviceId, bool passed, TDateTime testDate)
{
    report.SetTestDate(testDate);
    if (!passed)
        return report.SetNextTestDate(testDate); // Without a date, none.
    fRun.Attempt(
        [&] { PlanNextTest(report, ImportRun::Required(fRun.Database().LoadById<AwCDevice>(deviceId)), testDate); });
}

void TestPlanning::PlanNextTest(AwCTestReport& report, const AwCDevice& device, TDateTime testDate)
{
    const AwCDevType* type = device.GetDevType();
    const AwCDeviceTask* task = nullptr;
    if (fTaskKindId != kStandardTest) {
        // A task needs a type that lists tasks.
        const AwCDeviceTaskList* tasks = type ? type->GetDeviceTaskList() : nullptr;
        if (!tasks)
            return;
        if ((task = FindTask(tasks))) {
            report.SetTaskId(task->GetId());
            report.SetTestSpecName(task->GetDsgn());
            if (task->GetAutoUpdate() == 0)
                return;
        }
    }
    if (!IsDated(testDate))
        return; // Nothing to plan from: the next date stays empty, while the report still names its task.

    std::optional<TDateTime> next;
    if (!type) {
        // The host has no interval for it, so the import's own for its hazard class serves.
        next = AddMonthsClamped(
            fRun.Settings().GetTestInterval(std::clamp(device.GetHazardClass(), 0, kHazardClassCount - 1)), testDate);
    } else if (task) {
        const TestInterval interval = IntervalFor(*task, device);
        next = interval.unit == kIU_None ? testDate : DateAfter(testDate, interval);
    } else if (fTaskKindId == kStandardTest) {
        next = DateAfter(testDate, IntervalFor(*type, device));
        if (next && DateOf(*next) == 0)
            next.reset();
    }
    report.SetNextTestDate(next ? *next : AddMonthsClamped(type->GetTestInterval(), testDate));
}

const AwCDeviceTask* TestPlanning::FindTask(const AwCDeviceTaskList* tasks) const
{
    for (int i = 0, count = tasks ? tasks->GetCount() : 0; i < count; ++i) {
        const AwCDeviceTask* task = ImportRun::Required(tasks->GetItem(i)).GetDeviceTask();
        const AwCDeviceTaskKind* kind = task ? task->GetDeviceTaskKind() : nullptr;
        if (kind && kind->GetId() == fTaskKindId)
            return task;
    }
    return nullptr;
}

void TestPlanning::UpdateDeviceTestState(RecordId deviceId)
{
    fRun.Attempt([&] {
        AwCDevice& device = ImportRun::Required(fRun.Database().LoadById<AwCDevice>(deviceId));
        const ReportHistory history = ReadHistory(fRun.Database(), deviceId);
        const AwCTestReport& latest = *history.latest.report;
        device.SetFirstTestReport(history.first.report);
        device.SetPrevTestReport(history.previous.value_or(history.latest).report);
        device.SetLastTestReport(&latest);
        // Only where no report has a date is the latest one without: the device keeps the dates that it had then.
        if (IsDated(history.latest.date)) {
            device.SetLastSafety_Test(history.latest.date);
            device.SetNextSafety_Test(latest.GetNextTestDate());
        }
        device.SetStatus(DeviceStatus(latest));
        ImportRun::SaveOrRaise(device);
    });
}

void TestPlanning::UpdateDueDate(AwCDevice& device, AwCTestReport& report)
{
    const TDateTime testDate = report.GetTestDate();
    if (!IsDated(testDate))
        return; // It tells nothing of when the device is due.
    // Read once: nothing changes the report until its due date is named.
    const DatedReport dated(report, testDate);
    if (fTaskKindId == kStandardTest)
        return UpdateStandardTest(device, dated);
    AwCDeviceDueDates* dueDates = device.GetDeviceDueDates();
    if (!dueDates)
        return fRun.NoteNotStored(LastHostError());

    AwCDeviceDueDate* dueDate = FindDueDate(*dueDates);
    if (!dueDate) {
        dueDate = &NewDueDate(device);
        WriteResult(*dueDate, "I", dated);
        if (!fRun.SaveOrNote(*dueDate))
            return;
        dueDates->AddItem(dueDate);
    } else if (!IsSuperseded(dated, device, dueDate->GetId(), dueDate->GetDate(gLastDate.Of(*dueDate)))) {
        WriteResult(*dueDate, "A", dated);
        fRun.SaveOrNote(*dueDate);
    }
    report.SetDueDateId(dueDate->GetId());
    fRun.SaveOrNote(report);
}

void TestPlanning::UpdateStandardTest(AwCDevice& device, const DatedReport& dated)
{
    if (IsSuperseded(dated, device, kNotFound, device.GetDate(gLastStandardTest.Of(device))))
        return;
    device.SetStatusOfStandardTest(ResultStatus(*dated.report));
    device.SetLastStandardTest(dated.date);
    device.SetNextStandardTest(dated.report->GetNextTestDate());
    fRun.SaveOrNote(device);
}

AwCDeviceDueDate* TestPlanning::FindDueDate(const AwCDeviceDueDates& dueDates) const
{
    for (int i = 0, count = dueDates.GetCount(); i < count; ++i)
        if (AwCDeviceDueDate& dueDate = ImportRun::Required(dueDates.GetItem(i));
            dueDate.GetTaskKindId() == fTaskKindId)
            return &dueDate;
    return nullptr;
}

AwCDeviceDueDate& TestPlanning::NewDueDate(const AwCDevice& device)
{
    const AwCDevType* type = device.GetDevType();
    const AwCDeviceTask* task = FindTask(type ? type->GetDeviceTaskList() : nullptr);
    auto& dueDate = fRun.CreateOrRaise<AwCDeviceDueDate>();
    dueDate.SetDevice(&device);
    if (task)
        dueDate.SetTaskId(task->GetId());
    dueDate.SetTaskKindId(fTaskKindId);
    return dueDate;
}

} // namespace CVAPP
