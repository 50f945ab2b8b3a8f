#pragma once

#include "exchange/import/measured_values.h"
#include "exchange/import/tester_memory.h"
#include "exchange/tester/tester_file.h"

namespace CVAPP {

class TDLG_PROGBAR;

using CImportedDataMap = std::map<CTestKey, bool>;

/// Imports the tests of one tester file, in as many runs as the user starts.
class Importer {
public:
    Importer(TesterFile& file, AW::CRoDatabase& database) : fFile(file), fDatabase(database) {}

    // What a run needs besides its tests. After a device's row was corrected, the devices must be loaded again.
    void LoadFunctionDescriptions() { fFuncDscr = ReadFunctionDescriptions(); }
    void LoadCustomers() { fCustomers = fFile.ReadTesterCustomers(); }
    void LoadDevices() { fDevices = fFile.ReadTesterDevices(fDeviceMemory); }

    /// One run, in one host transaction: a cancel or a failure leaves nothing of it. It tells the user how it ended;
    /// only an exception that is not the framework's is passed on.
    void ImportHeaders(const CHeaderList& headers, TDLG_PROGBAR& progress);

    /// Says that a command found no test to import, in the words that end a run.
    static void ShowNoneImported();

    /// Whether a run that was committed has handled the test, be it by passing over it.
    bool IsImported(const CTestKey& test) const { return fImported.contains(test); }

private:
    /// What became of a run's tests.
    struct RunTally {
        int stored = 0;
        int alreadyThere = 0;
        /// Their device or their values are missing in the file.
        int passedOver = 0;
        /// Their customer number, ID number and test number do not tell which values are theirs.
        int untold = 0;
    };

    void Run(const CHeaderList& headers, TDLG_PROGBAR& progress);
    RunTally Transfer(ImportRun& run, const CHeaderList& headers, RecordId taskKindId, TDLG_PROGBAR& progress);
    static UnicodeString OutcomeText(const RunTally& tally);
    static void ShowOutcome(const RunTally& tally, const ImportRun& run);
    void RefreshHostTables();

    TesterFile& fFile;
    AW::CRoDatabase& fDatabase;
    CFuncDscrMap fFuncDscr;
    CCustomerMap fCustomers;
    /// The devices' nodes come from a pool of their own, not one by one from a heap that the host's records leave full
    /// of holes, where each would cost a search.
    std::pmr::unsynchronized_pool_resource fDeviceMemory;
    CDeviceMap fDevices{&fDeviceMemory};
    TesterMemory fTesters;
    CImportedDataMap fImported;
};

} // namespace CVAPP
