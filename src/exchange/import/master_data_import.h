#pragma once

#include "exchange/import/host_settings.h"
#include "exchange/import/import_run.h"
#include "exchange/tester/rows.h"

namespace CVAPP {

/// Finds by name, or creates, the records that a device refers to. For one run.
class MasterDataImport {
public:
    explicit MasterDataImport(ImportRun& run) : fRun(run) {}

    /// Searched by name among the customer's locations: another customer's of that name is not the device's place.
    RecordId ImportLocation(const UnicodeString& name, RecordId customerId);
    /// Null when it could not be stored, which does not end the run.
    HKRO::AwCDepartment* FindOrCreateDepartment(const UnicodeString& name);
    /// These two give kNoRecord for an empty text.
    RecordId ImportManufacturer(const UnicodeString& acronym);
    RecordId ImportDeviceKind(const UnicodeString& description);
    /// When it creates a type, the device's row gets that type's name. kNoRecord for a device whose row names no type,
    /// kind or protection class.
    RecordId ImportDeviceType(CDevice& device, RecordId manufacturerId, RecordId kindId);

private:
    template <typename Record>
    struct Lookup;
    template <typename Record>
    RecordId FindOrCreate(const Lookup<Record>& lookup, const UnicodeString& name,
                          const std::function<void(Record&)>& fill);

    void UpdateDeviceType(HKRO::AwCDevType& type, const CDevice& device);
    RecordId CreateDeviceType(const CDevice& device, RecordId manufacturerId, RecordId kindId);

    ImportRun& fRun;
    std::optional<HostTestIntervals> fHostTestIntervals;
};

} // namespace CVAPP
