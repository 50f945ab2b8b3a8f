#pragma once

#include "exchange/import/master_data_import.h"

namespace CVAPP {

/// The host's device of that ID number at that customer. For kNoRecord, among the devices without a customer.
HKRO::AwCDevice* FindHostDevice(ImportRun& run, const UnicodeString& idNumber, RecordId customerId);

/// Finds or creates the host's devices with their master data, for one run.
class DeviceImport {
public:
    DeviceImport(ImportRun& run, CDeviceMap& devices) : fRun(run), fDevices(devices), fMasterData(run) {}

    /// The host's id of the device; kNotFound when the tester file does not list it, or when the host made none.
    RecordId ImportDevice(const CDeviceKey& key, RecordId customerId);

private:
    /// The host records that a device refers to. It has a location or a department, as the user has chosen.
    struct References {
        RecordId customer = kNoRecord;
        RecordId type = kNoRecord;
        RecordId location = kNoRecord;
        /// The department found or made for this device; kNotFound when it has none.
        RecordId department = kNotFound;
    };

    RecordId FindOrCreateInventoryDevice(const CDevice& device, const References& references);
    RecordId FindInventoryDevice(const CDevice& device, const References& references);
    RecordId CreateInventoryDevice(const CDevice& device, const References& references);
    void Refresh(RecordId deviceId, HKRO::AwCDevice* record, const CDevice& device, const References& references);

    /// What a refresh writes into a device: type, serial number, location, department and hazard class.
    using DeviceDetails = std::tuple<RecordId, UnicodeString, RecordId, RecordId, int>;

    ImportRun& fRun;
    CDeviceMap& fDevices;
    MasterDataImport fMasterData;
    /// The host's devices that the run has found or made, by ID number as stored and customer. A run changes neither.
    std::map<std::pair<AnsiString, RecordId>, RecordId> fIds;
    /// What the last refresh of each device wrote, as long as it was stored: the same again would change nothing.
    std::map<RecordId, DeviceDetails> fRefreshed;
};

} // namespace CVAPP
