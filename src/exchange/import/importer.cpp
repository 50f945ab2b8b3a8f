/*
 * Carries the chosen tests of a tester file into the host's database, one transaction for each
 * run. ImportHeaders turns the framework's exceptions into messages around Run, which opens the
 * transaction, has Transfer go through the tests, commits, and only then marks them as imported,
 * shows the tally and refreshes the host's tables. For each test, Transfer finds the customer,
 * then the device, then the values, and hands them to the report, since each step needs what the
 * one before has found. The Load methods fill the maps that these steps use, so they come before a
 * run.
 */
#include "exchange/import/importer.h"

#include "addin/dialogs/progress_dialog.h"
#include "addin/dialogs/task_kind_dialog.h"
#include "addin/texts.h"
#include "exchange/import/customer_import.h"
#include "exchange/import/device_import.h"
#include "exchange/import/report_import.h"
#include "exchange/import/shared_keys.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/scope_exit.h"
#include "ui/forms/form_creator.h"

namespace CVAPP {

namespace {

/// One run's host transaction. Rolls back unless Commit() succeeded.
class ImportTransaction {
public:
    explicit ImportTransaction(AW::CRoDatabase& database) : fDatabase(database)
    {
        fDatabase.ClearCaches();
        fDatabase.StartTransaction();
    }
    // A copy would carry its own fCommitted, and could roll back after the other had committed.
    ImportTransaction(const ImportTransaction&) = delete;
    ImportTransaction& operator=(const ImportTransaction&) = delete;

    ~ImportTransaction()
    {
        // An exception that left a destructor would end the program, and this one also runs while
        // a failed run is being unwound.
        try {
            if (!fCommitted)
                fDatabase.Rollback();
        } catch (...) {
            HandleCurrentException(nullptr);
        }
    }

    void Commit()
    {
        fDatabase.Commit();
        // Set after the host's commit has returned: when that throws, the destructor still rolls
        // back.
        fCommitted = true;
    }

private:
    AW::CRoDatabase& fDatabase;
    bool fCommitted = false;
};

// Asks the user only where the settings want task kinds and the host supports them; otherwise it
// is the standard test. A refused dialog raises the cancel marker, which undoes the run and ends
// as the cancel message in ImportHeaders.
RecordId ChooseTaskKind(const CIniFile& settings)
{
    RecordId taskKindId = kStandardTest;
    if (settings.GetUseTaskKinds() && HostSupportsTaskKinds() &&
        !BTL::GAuto_FormPtr<TDLG_TaskKind>()->FillTaskKinds(taskKindId))
        throw Exception(kCancelMarker);
    return taskKindId;
}

} // namespace

UnicodeString Importer::OutcomeText(const RunTally& tally)
{
    // The number of stored tests is told even when it is 0; the other counts appear only above 0.
    // With 3 stored and 1 passed over, the text has two parts.
    UnicodeString outcome = UiText(L"IDS_TestReportNb") + IntToStr(tally.stored);
    if (tally.alreadyThere > 0)
        outcome += FormatText(UiText(L"IDS_TestsAlreadyThere").c_str(), tally.alreadyThere);
    if (tally.passedOver > 0)
        outcome += FormatText(UiText(L"IDS_TestsPassedOver").c_str(), tally.passedOver);
    if (tally.untold > 0)
        outcome += FormatText(UiText(L"IDS_TestsUntold").c_str(), tally.untold);
    return outcome;
}

void Importer::ShowNoneImported()
{
    MessageDlg(OutcomeText(RunTally()), mtInformation, {mbOK});
}

/// Tells what became of the run's tests, also when none was stored.
void Importer::ShowOutcome(const RunTally& tally, const ImportRun& run)
{
    MessageDlg(OutcomeText(tally), mtInformation, {mbOK});
    if (run.GetNotStoredCount() > 0)
        MessageDlg(FormatText(UiText(L"IDS_UpdatesNotStored").c_str(), run.GetNotStoredCount(), run.GetFirstReason()),
                   mtWarning, {mbOK});
}

void Importer::ImportHeaders(const CHeaderList& headers, TDLG_PROGBAR& progress)
{
    try {
        Run(headers, progress);
    } catch (EProgressException) {
        // The user has just pressed Cancel, and needs no message about it.
    } catch (const Exception& error) {
        // Searched for anywhere in the message, because Explaining may have put its explanation in
        // front of the marker.
        if (error.Message.Pos(kCancelMarker))
            MessageDlg(UiText(L"IDS_Msg_Importcancel"), mtInformation, {mbOK});
        else
            MessageDlg(UiText(L"IDS_Ex_ImportRun") + error.Message, mtError, {mbOK});
    }
}

void Importer::Run(const CHeaderList& headers, TDLG_PROGBAR& progress)
{
    fTesters.BeginRun();
    ImportRun run(fDatabase);
    // Declared after the run, so that on a failure the rollback comes before the run's own data
    // are destroyed.
    ImportTransaction transaction(fDatabase);
    const RunTally tally =
        headers.empty() ? RunTally() : Transfer(run, headers, ChooseTaskKind(run.Settings()), progress);
    transaction.Commit();

    // Reached only when the commit did not throw, so the tests of a failed run stay unmarked.
    for (const CResultHeader& test : headers)
        fImported[CTestKey::Of(test)] = true;
    if (!headers.empty())
        ShowOutcome(tally, run);
    try {
        RefreshHostTables();
    } catch (const Exception& error) {
        MessageDlg(error.Message, mtError, {mbOK}); // Not as a failed run: its tests are stored.
    }
}

Importer::RunTally Importer::Transfer(ImportRun& run, const CHeaderList& headers, RecordId taskKindId,
                                      TDLG_PROGBAR& progress)
{
    CustomerImport customers(run, fCustomers);
    DeviceImport devices(run, fDevices);
    ReportImport reports(run, taskKindId, fFuncDscr, fTesters);

    progress.PrepareTransferToDBase(static_cast<int>(headers.size()));
    progress.StartProgress();
    // Stops the display on a cancel or an error too, and before Run commits or rolls back.
    const ScopeExit stopProgress([&] { progress.StopProgress(); });

    RunTally tally;
    fFile.ReadTogether([&] {
        // Judged over the whole file: a test that the run leaves out still has its share of the rows.
        SharedKeys sharedKeys(fFile.ReadHeadersSharingTheirKey());
        for (const CResultHeader& test : headers) {
            const SharedKeys::Use use = sharedKeys.Take(test);
            if (use != SharedKeys::Use::kRepeated) { // A header written twice is handled with its first copy.
                run.BeginTest();
                const RecordId customerId = customers.ImportCustomer(test);
                const CDeviceKey device = CDeviceKey::Of(test);
                const RecordId deviceId = devices.ImportDevice(device, customerId);
                const CWhereClause filter = BuildWhereClause(test.CustomerNumber, test.IDNumber, test.TestNumber);
                const bool isUntold = filter.Text.IsEmpty() || use == SharedKeys::Use::kUntold;
                CResultList results = deviceId == kNotFound || isUntold ? CResultList() : fFile.ReadResults(filter);
                // The filter knows only the customer, ID and test number, so it cannot tell the
                // copies of a header apart; the rows are cut down to one copy here.
                if (use == SharedKeys::Use::kFirstCopy)
                    results = sharedKeys.OneCopyOf(test, results);
                // Without rows, the reason decides the count. A device with an id counts as untold
                // if its rows cannot be told apart, else as passed over. Without an id, the test
                // is passed over only if the file does not list the device.
                if (!results.empty()) {
                    switch (reports.ImportTestReport(test, results, deviceId)) {
                    case ReportOutcome::kStored: ++tally.stored; break;
                    case ReportOutcome::kAlreadyThere: ++tally.alreadyThere; break;
                    case ReportOutcome::kNotStored: break; // The user was warned.
                    }
                } else if (deviceId != kNotFound && isUntold) {
                    ++tally.untold;
                } else if (deviceId != kNotFound || !fDevices.contains(device)) {
                    ++tally.passedOver; // A device that the host refused is named in the warning at the end.
                }
            }
            // Also for a repeated header, since the display was prepared for as many steps as
            // there are headers.
            progress.Step();
        }
    });
    return tally;
}

// An exception from one refresh skips those after it; Run shows its message, and the stored tests
// remain.
void Importer::RefreshHostTables()
{
    for (const int lookup : {9, 8, 10, 5, 1, 69, 3, 4})
        fDatabase.RefreshLookupDS(lookup);
    for (const int keywordTable : {7, 6, 5, 3, 1, 3})
        fDatabase.RefreshKWTable(keywordTable);
}

} // namespace CVAPP
