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
        RecordId department = kNotFound;
        /// The department found or made for this device; null when it has none. Valid for the present test only.
        const HKRO::AwCDepartment* departmentRecord = nullptr;
    };

    RecordId FindOrCreateInventoryDevice(const CDevice& device, const References& references);
    RecordId FindInventoryDevice(const CDevice& device, const References& references);
    RecordId CreateInventoryDevice(const CDevice& device, const References& references);
    void Refresh(HKRO::AwCDevice& record, const CDevice& device, const References& references);

    ImportRun& fRun;
    CDeviceMap& fDevices;
    MasterDataImport fMasterData;
};

} // namespace CVAPP
