#include "exchange/import/test_planning.h"

#include "addin/dialogs/task_kind_dialog.h"
#include "addin/tester_values.h"
#include "exchange/import/host_settings.h"
#include "foundation/dates/date_arithmetic.h"

#include <array>

namespace CVAPP {

using namespace HKRO;

namespace {

// Columns that only this file reads.
CCachedFieldNo gLastStandardTest("F_LAST_STANDARD_TEST");
CCachedFieldNo gLastDate("F_LAST_DATE");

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

void WriteResult(AwCDeviceDueDate& dueDate, const AnsiString& userStatus, const AwCTestReport& report,
                 const DatedReport& dated)
{
    dueDate.SetUserStatus(userStatus);
    dueDate.SetStatus(ResultStatus(report));
    dueDate.SetLastDate(dated.date);
    dueDate.SetDate(report.GetNextTestDate());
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

void TestPlanning::UpdateDeviceTestState(RecordId deviceId, RecordId storedId, const AwCTestReport* stored)
{
    fRun.Attempt([&] {
        AwCDevice& device = ImportRun::Required(fRun.Database().LoadById<AwCDevice>(deviceId));
        const KnownReports* reports = fReports.Find(deviceId);
        const ReportHistory* history = reports ? reports->History() : nullptr;
        if (!history)
            throw Exception(LastHostError()); // The one just stored must be among them.
        // Each loaded once: most often the latest is the report just stored, and the first and the previous are one.
        std::array<std::pair<RecordId, const AwCTestReport*>, 4> records{{{storedId, stored}}};
        const auto record = [&](const DatedReport& dated) -> const AwCTestReport& {
            auto slot =
                std::ranges::find_if(records, [&](const auto& each) { return !each.second || each.first == dated.id; });
            if (!slot->second)
                *slot = {dated.id, &ImportRun::Required(fRun.Database().LoadById<AwCTestReport>(dated.id))};
            return *slot->second;
        };
        device.SetFirstTestReport(&record(history->first));
        device.SetPrevTestReport(&record(history->previous.value_or(history->latest)));
        const AwCTestReport& latest = record(history->latest);
        device.SetLastTestReport(&latest);
        // Only where no report has a date is the latest one without: the device keeps the dates that it had then.
        if (IsDated(history->latest.date)) {
            device.SetLastSafety_Test(history->latest.date);
            device.SetNextSafety_Test(latest.GetNextTestDate());
        }
        device.SetStatus(DeviceStatus(latest));
        ImportRun::SaveOrRaise(device);
    });
}

void TestPlanning::UpdateDueDate(RecordId deviceId, AwCDevice& device, AwCTestReport& report, const DatedReport& dated)
{
    if (!IsDated(dated.date))
        return; // It tells nothing of when the device is due.
    if (fTaskKindId == kStandardTest)
        return UpdateStandardTest(deviceId, device, report, dated);
    AwCDeviceDueDates* dueDates = device.GetDeviceDueDates();
    if (!dueDates)
        return fRun.NoteNotStored(LastHostError());

    AwCDeviceDueDate* dueDate = FindDueDate(*dueDates);
    if (!dueDate) {
        dueDate = &NewDueDate(device);
        WriteResult(*dueDate, "I", report, dated);
        if (!fRun.SaveOrNote(*dueDate))
            return;
        dueDates->AddItem(dueDate);
    } else if (!IsSuperseded(deviceId, dated, dueDate->GetId(), dueDate->GetDate(gLastDate.Of(*dueDate)))) {
        WriteResult(*dueDate, "A", report, dated);
        fRun.SaveOrNote(*dueDate);
    }
    report.SetDueDateId(dueDate->GetId());
    if (fRun.SaveOrNote(report))
        fReports.SetDueDate(deviceId, dated, dueDate->GetId());
}

/// Whether the due date, or the standard test for a due date of kNotFound, was last set by a newer test than this one.
bool TestPlanning::IsSuperseded(RecordId deviceId, const DatedReport& dated, RecordId dueDateId, TDateTime lastDate)
{
    if (lastDate != dated.date)
        return lastDate > dated.date;
    return ImportRun::Required(fReports.Find(deviceId)).IsSupersededOnItsDay(dated, dueDateId);
}

void TestPlanning::UpdateStandardTest(RecordId deviceId, AwCDevice& device, const AwCTestReport& report,
                                      const DatedReport& dated)
{
    if (IsSuperseded(deviceId, dated, kNotFound, device.GetDate(gLastStandardTest.Of(device))))
        return;
    device.SetStatusOfStandardTest(ResultStatus(report));
    device.SetLastStandardTest(dated.date);
    device.SetNextStandardTest(report.GetNextTestDate());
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
