/*
 * Imports one test for one device, from the check for an earlier report to the update of the
 * device. A test of a moment that the device's reports had before is left out. Otherwise the
 * report is filled, saved once, and loaded again by its id, since the history, the device's state
 * and the due date all build on the stored report. A refused report comes back as an outcome,
 * while a cancelled question leaves as an exception.
 */
#include "exchange/import/report_import.h"

#include "addin/tester_values.h"
#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "exchange/host_text.h"
#include "exchange/import/host_settings.h"
#include "platform/forms/dialogs.h"

#include <optional>

namespace CVAPP {

using HKRO::AwCDevice;
using HKRO::AwCTestReport;

namespace {

void WarnNotSaved()
{
    MessageDlg(UiText(L"IDS_TestRepNotSave"), mtWarning, {mbOK});
}

void WriteServiceProvider(AwCTestReport& report, const ServiceProvider& provider)
{
    report.SetServiceProviderNo(ToHostText(provider.number));
    report.SetServiceProviderName(ToHostText(provider.name));
    report.SetServiceProviderStreet(ToHostText(provider.street));
    report.SetServiceProviderZipCode(ToHostText(provider.zipCode));
    report.SetServiceProviderCity(ToHostText(provider.city));
}

} // namespace

ReportOutcome ReportImport::ImportTestReport(const CResultHeader& test, const CResultList& results, RecordId deviceId)
{
    if (HasReportOfTestDate(test.TestDate, deviceId))
        return ReportOutcome::kAlreadyThere;
    return Explaining(Explanation(L"IDS_Ex_AddTestRport"), [&] {
        const RecordId reportId = StoreReport(test, results, deviceId);
        if (reportId == kNotFound) {
            WarnNotSaved();
            return ReportOutcome::kNotStored;
        }
        // Needs the id that exists only after saving. The report is in the host by now, so a
        // device that cannot be loaded is only noted and the outcome stays kStored.
        UpdateDevice(deviceId, reportId);
        return ReportOutcome::kStored;
    });
}

/// The moment tells a test, whatever the user has corrected in its report since. Two tests of one moment in one file
/// are both stored, since the reports of this run are not compared.
bool ReportImport::HasReportOfTestDate(TDateTime testDate, RecordId deviceId)
{
    return Explaining(Explanation(L"IDS_Ex_SearchReport"), [&] {
        const KnownReports* reports = fReports.Find(deviceId);
        return reports && reports->HadBefore(testDate);
    });
}

// Gives kNotFound when the host does not create the report or does not save it. Save comes last,
// so an exception on the way, as from WriteTester, leaves the new report unsaved.
RecordId ReportImport::StoreReport(const CResultHeader& test, const CResultList& results, RecordId deviceId)
{
    AwCTestReport* report = fRun.Database().Create<AwCTestReport>();
    if (!report)
        return kNotFound;
    const int finalResult = FinalResultFromText(test.TestResult);
    report->SetDevId(deviceId);
    report->SetReportNo(ToHostText(fRun.Database().GenTestReportNo(deviceId)));
    report->SetTeManufacturer(0, ToHostText(AWU::AAddIn::GetModuleAddIn()->GetCompanyName()));
    report->SetFinalRslt(finalResult);
    report->SetMemo(ToHostText(test.Remark));
    WriteTester(*report, test);
    const ReportOptions options = ReadReportOptions();
    report->SetProtected(options.protection);
    report->SetEdblTimestamp1(test.TestDate);
    if (options.serviceProvider)
        WriteServiceProvider(*report, *options.serviceProvider);
    ImportMeasuredValues(fRun, *report, results, fDescriptions);
    // Any verdict but kFR_Passed counts as not passed and makes the test's own date the next one:
    // failed on 3 May, due on 3 May.
    fPlanning.SetReportTestDates(*report, deviceId, finalResult == kFR_Passed, test.TestDate);
    return report->Save(true) ? report->GetReportId() : kNotFound;
}

void ReportImport::WriteTester(AwCTestReport& report, const CResultHeader& test)
{
    const auto tester = fTesters.Settle(test);
    if (!tester) {
        WarnNotSaved();
        throw Exception(kCancelMarker);
    }
    report.SetTesterName(ToHostText(tester->person));
    report.SetTeType(0, ToHostText(tester->equipment.type));
    report.SetTeSerialNo(0, ToHostText(tester->equipment.serialNumber));
}

void ReportImport::UpdateDevice(RecordId deviceId, RecordId reportId)
{
    auto* report = fRun.Database().LoadById<AwCTestReport>(reportId);
    const std::optional<DatedReport> dated = report ? std::optional(DatedReport(*report, reportId)) : std::nullopt;
    // Must come before the planning, which takes the first, previous and latest report from this
    // history and raises an exception where there is none.
    if (dated)
        fReports.AddStored(deviceId, *dated);
    else
        fReports.ForgetStored(deviceId, reportId);
    // The report may be null here: the planning then loads the reports that it needs by their ids.
    fPlanning.UpdateDeviceTestState(deviceId, reportId, report);
    auto* device = fRun.Database().LoadById<AwCDevice>(deviceId);
    // A set date implies a loaded report, so the pointer can be followed. Without the device or
    // the report, the due date stays as it was.
    if (device && dated)
        fPlanning.UpdateDueDate(deviceId, *device, *report, *dated);
    else
        fRun.NoteNotStored(LastHostError());
}

} // namespace CVAPP
