#pragma once

#include "exchange/import/measured_values.h"
#include "exchange/import/test_planning.h"
#include "exchange/import/tester_memory.h"

namespace CVAPP {

/// Stands in the message of the exception that ends a run because the user cancelled a question.
inline constexpr wchar_t kCancelMarker[] = L"CancelImport";

/// What became of a test.
enum class ReportOutcome {
    kStored,
    /// The device had a report of the test's moment before the run began.
    kAlreadyThere,
    /// The host refused it, and the user was warned.
    kNotStored,
};

/// Turns tests into the host's reports, for one run.
class ReportImport {
public:
    ReportImport(ImportRun& run, RecordId taskKindId, const CFuncDscrMap& descriptions, TesterMemory& testers)
        : fRun(run), fReports(run), fPlanning(run, fReports, taskKindId), fDescriptions(descriptions), fTesters(testers)
    {}

    ReportOutcome ImportTestReport(const CResultHeader& test, const CResultList& results, RecordId deviceId);

private:
    bool HasReportOfTestDate(TDateTime testDate, RecordId deviceId);
    RecordId StoreReport(const CResultHeader& test, const CResultList& results, RecordId deviceId);
    void WriteTester(HKRO::AwCTestReport& report, const CResultHeader& test);
    void UpdateDevice(RecordId deviceId, RecordId reportId);

    ImportRun& fRun;
    DeviceReports fReports;
    TestPlanning fPlanning;
    const CFuncDscrMap& fDescriptions;
    TesterMemory& fTesters;
};

} // namespace CVAPP
