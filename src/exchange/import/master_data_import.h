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
    /// The type for a device's row, with its manufacturer and kind, each found or made. When it creates a type, the
    /// row gets that type's name. kNoRecord for a row that names no type, kind or protection class. `hostDevice` is
    /// the device that the host has for the row, if any, and `ownTypeId` its type as the run knows it: it keeps its
    /// own type, manufacturer and kind wherever they read as the row names them.
    RecordId ImportDeviceType(CDevice& device, const HKRO::AwCDevice* hostDevice, RecordId ownTypeId);

private:
    /// A type's manufacturer or kind as the file tells it: the id of the record found by its name, or nullopt where
    /// the file names none, as the export writes for none and for one without a name. Any such one fits that.
    using Reference = std::optional<RecordId>;
    struct TypeFit {
        Reference manufacturer;
        Reference kind;
        auto operator<=>(const TypeFit&) const = default;
    };
    static bool Fits(const HKRO::AwCDevType& type, const UnicodeString& name, const TypeFit& fit);

    /// A device's own type, with the names of its manufacturer and kind as the export writes them.
    struct OwnType {
        AnsiString name;
        RecordId manufacturerId;
        AnsiString manufacturer;
        RecordId kindId;
        AnsiString kind;
    };
    /// Null for a type that the host does not have. `loaded` gets the record when this call has read it.
    const OwnType* OwnTypeOf(const HKRO::AwCDevice& device, RecordId typeId, HKRO::AwCDevType*& loaded);
    /// `type` is null for a type that the host does not have.
    void NoteOwnType(RecordId typeId, const HKRO::AwCDevType* type);
    /// The oldest type of the name that fits.
    HKRO::AwCDevType* FindType(const UnicodeString& name, const TypeFit& fit);

    template <typename Record>
    struct Lookup;
    template <typename Record>
    RecordId FindOrCreate(const Lookup<Record>& lookup, const UnicodeString& name,
                          const std::function<void(Record&)>& fill);

    void UpdateDeviceType(RecordId typeId, HKRO::AwCDevType* type, const CDevice& device);
    /// `made` gets the new type, when there is one.
    RecordId CreateDeviceType(const CDevice& device, RecordId manufacturerId, RecordId kindId, HKRO::AwCDevType*& made);

    /// What a refresh writes into a type from a device.
    using TypeDetails = std::tuple<UnicodeString, UnicodeString, int, UnicodeString, UnicodeString, UnicodeString,
                                   UnicodeString, UnicodeString>;
    static TypeDetails DetailsOf(const CDevice& device);

    ImportRun& fRun;
    std::optional<HostTestIntervals> fHostTestIntervals;
    // What the run has found or made, by what it looks for. A run changes none of the fields that it searches by, and
    // a record that it made is the only one by its name, so each search would give the same again.
    std::map<std::pair<HKRO::EClass, UnicodeString>, RecordId> fIds;
    /// By the type's name as the device would have it, its manufacturer and its kind.
    std::map<std::pair<UnicodeString, TypeFit>, RecordId> fTypeIds;
    /// The devices' own types that the run has read, by id: it changes none of what they hold.
    std::map<RecordId, std::optional<OwnType>> fOwnTypes;
    /// What the last refresh of each type wrote, as long as it was stored: the same again would change nothing.
    std::map<RecordId, TypeDetails> fRefreshedTypes;
};

} // namespace CVAPP
