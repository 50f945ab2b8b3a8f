#pragma once

#include "exchange/import/master_data_import.h"
#include "exchange/user_fields.h"

#include <array>
#include <optional>

namespace CVAPP {

/// Finds or creates the host's devices with their master data, for one run.
class DeviceImport {
public:
    DeviceImport(ImportRun& run, CDeviceMap& devices) : fRun(run), fDevices(devices), fMasterData(run) {}

    /// The host's id of the device; kNotFound when the tester file does not list it, or when the host made none.
    RecordId ImportDevice(const CDeviceKey& key, RecordId customerId);

    using UserFieldOpenings = std::array<UnicodeString, std::size(kUserFields)>;

private:
    /// The host records that a device refers to. It has a location or a department, as the user has chosen; neither
    /// where its place is not to change.
    struct References {
        RecordId customer = kNoRecord;
        /// kNoRecord where the file tells no type.
        RecordId type = kNoRecord;
        RecordId location = kNoRecord;
        RecordId department = kNotFound;
        /// The department found or made for this device; null when it has none. Valid for the present test only.
        const HKRO::AwCDepartment* departmentRecord = nullptr;
    };

    /// Changes nothing.
    HKRO::AwCDevice* FindInventoryDevice(const CDevice& device, RecordId customerId);
    /// Whether a refresh leaves the device where it is: where the file names no place, or the one that it has.
    bool KeepsItsPlace(const HKRO::AwCDevice& record, const CDevice& device) const;
    void ImportPlace(const CDevice& device, References& references);
    /// The device that the search found, refreshed where the user wants that, or else a new one.
    RecordId FindOrCreateInventoryDevice(const CDevice& device, HKRO::AwCDevice* found, const References& references);
    RecordId CreateInventoryDevice(const CDevice& device, const References& references);
    void Refresh(HKRO::AwCDevice& record, const CDevice& device, const References& references);

    ImportRun& fRun;
    CDeviceMap& fDevices;
    MasterDataImport fMasterData;
    std::optional<UserFieldOpenings> fUserFieldOpenings;
    /// The type of each host device that the run has met or made, by its number and customer; kNoRecord or kNotFound
    /// for none. Only the run changes it, and a device is met at each of its tests.
    std::map<std::pair<UnicodeString, RecordId>, RecordId> fDeviceTypes;
};

} // namespace CVAPP
