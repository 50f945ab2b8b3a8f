#pragma once

#include "addin/dialogs/progress_dialog.h"
#include "exchange/tester/rows.h"
#include "host/generated/record_classes.h"
#include "platform/data/database.h"
#include "ui/forms/form_creator.h"

namespace CVAPP {

/// Writes the host's current device list into a new tester file. Made for one export; it never writes to the host.
class TDataModule_Export : public TDataModule {
    DECLARE_CLASS(TDataModule_Export, TDataModule)

    using TDataModule::TDataModule;

    /// The whole export, with its questions and messages. Returns the number of devices written.
    int RunExport();

    /// Reads the listed devices and their customers. False after a cancel, and after a failure, which it shows.
    bool CollectDevices();

private:
    void CollectListedDevices();
    HKRO::AwCDevice* LoadDeviceRecord(std::int64_t id) { return fDatabase.LoadById<HKRO::AwCDevice>(id); }
    /// Copies the empty template. A failure discards the copy.
    void CopyTemplate(const UnicodeString& partial);
    /// Writes the rows into the copy, which then takes its name; also after a cancel. A failure discards the copy.
    void WriteNewFile(const UnicodeString& partial, const UnicodeString& path);
    void WriteTesterDatabase(const UnicodeString& path);
    void CloseTesterDatabase();
    /// Closes the new file and gives it its name. When that fails, it discards the file and raises.
    void Finish(const UnicodeString& partial, const UnicodeString& path);
    /// Closes and removes what there is of the new file, and notes for the failure's message whether it could.
    void Discard(const UnicodeString& partial);
    bool RunPhase(const UnicodeString& failureText, const std::function<void()>& phase);

    TSQLiteUniProvider* SQLiteUniProvider = nullptr;
    TUniConnection* UniConnection = nullptr;
    TUniTable* UniTable = nullptr;

    AW::CRoDatabase fDatabase{0, true};
    /// Taken one by one from a heap that an import has left full of holes, the rows cost a fifth of the export.
    std::pmr::monotonic_buffer_resource fDeviceMemory;
    CDeviceMap fDevices{&fDeviceMemory};
    CCustomerMap fCustomers;
    int fWrittenDevices = 0;
    bool fIsPartialMade = false;
    /// What became of the new file after a failure.
    UnicodeString fDiscarded;
    BTL::GAuto_FormPtr<TDLG_PROGBAR> fProgress;
};

} // namespace CVAPP
