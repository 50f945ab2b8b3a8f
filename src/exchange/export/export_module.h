#pragma once

#include "addin/dialogs/progress_dialog.h"
#include "exchange/export/device_rows.h"
#include "exchange/import/import_run.h"
#include "exchange/tester/rows.h"
#include "host/generated/record_classes.h"
#include "platform/data/database.h"
#include "ui/forms/form_creator.h"

#include <set>

namespace CVAPP {

/// Writes the host's current device list into a new tester file. Made for one export; it never writes to the host.
class TDataModule_Export : public TDataModule {
    DECLARE_CLASS(TDataModule_Export, TDataModule)

    using TDataModule::TDataModule;

    /// The whole export, with its questions and messages. Returns the number of devices written.
    int RunExport();

    /// Reads the listed devices and their customers, and leaves out those that would not come back to themselves. False
    /// after a cancel, and after a failure, which it shows.
    bool CollectDevices();

private:
    /// A listed device, as the file is to hold it.
    struct ListedDevice {
        std::int64_t id = 0;
        /// 0 for a device without a customer.
        std::int64_t customerId = 0;
        UnicodeString customerName;
        CDevice row;
    };
    /// By the key under which the file will hold them.
    using Devices = std::pmr::map<CDeviceKey, ListedDevice>;

    void CollectListedDevices();
    /// Takes the devices that the file cannot tell apart out of those to write, and names them for the message.
    void LeaveOutUntold();
    /// Takes out each device that a test of its key would not come back to, as the import finds it in the file that is
    /// to be written.
    void LeaveOutNotFoundAgain(ImportRun& run);
    void LeaveOutCustomersWithoutDevices();
    /// Takes a device out of those to write; `names` are how the message names it and those that share its key.
    /// Returns the next device.
    Devices::iterator LeaveOut(Devices::iterator device, std::vector<UnicodeString> names);
    /// As the message names it: its customer and its ID number.
    static UnicodeString NameOf(const ListedDevice& device);
    UnicodeString CountMessage() const;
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
    /// The rows come from one buffer, not one by one from a heap that an import may have left full of holes.
    std::pmr::monotonic_buffer_resource fDeviceMemory;
    Devices fDevices{&fDeviceMemory};
    CCustomerMap fCustomers;
    // The file knows a device by its ID number at its customer's number, and a customer by its number. Where several
    // listed devices or customers share those, a test of the tester's could come back to any of them.
    /// The host's customer of each number, the first that was listed.
    std::map<UnicodeString, std::int64_t> fCustomerIds;
    std::set<UnicodeString> fSharedNumbers;
    /// Of each key that several devices share, how each of them is named to the user, by its id.
    std::map<CDeviceKey, std::map<std::int64_t, UnicodeString>> fSharedKeys;
    /// How the devices left out are named, by their keys.
    std::map<CDeviceKey, std::vector<UnicodeString>> fLeftOut;
    /// How the devices left out are named, a line for each, with how many a line stands for.
    std::vector<std::pair<UnicodeString, int>> fUntold;
    int fUntoldDevices = 0;
    int fWrittenDevices = 0;
    bool fIsPartialMade = false;
    /// What became of the new file after a failure.
    UnicodeString fDiscarded;
    BTL::GAuto_FormPtr<TDLG_PROGBAR> fProgress;
};

} // namespace CVAPP
