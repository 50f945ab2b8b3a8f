#include "exchange/import/master_data_import.h"

#include "addin/tester_values.h"
#include "addin/texts.h"
#include "exchange/host_lookup.h"
#include "exchange/host_text.h"
#include "foundation/text/number_conversion.h"
#include "platform/rtl/format.h"

namespace CVAPP {

using namespace HKRO;

namespace {

constexpr int kLocationNameField = 3;
constexpr int kDepartmentNameField = 2;
constexpr int kTypeNameField = 4;
constexpr int kTypeManufacturerField = 3;
constexpr int kTypeKindField = 2;
constexpr int kLongestManufacturer = 80;
constexpr int kLongestTypeName = 40;

UnicodeString TypeNameOf(const CDevice& device)
{
    return StorableText(device.Type.IsEmpty() ? device.DeviceDescription + L" " +
                                                    ProtectionClassText(ProtectionClassFromText(device.Class))
                                              : device.Type);
}

/// The name for a type's attempt-th namesake. The name gives way to the suffix, so that no two attempts are alike.
UnicodeString NumberedTypeName(const UnicodeString& name, int attempt)
{
    const UnicodeString suffix = attempt == 0 ? UnicodeString() : FormatText(L" (dup%d) ", attempt);
    return name.SubString(1, kLongestTypeName - suffix.Length()) + suffix;
}

/// Whether the host's name is the one that the import would store for the file's text, spelled and cut alike. An
/// empty text reads as a null one.
bool ReadsAs(const AnsiString& stored, const UnicodeString& given, int longest = INT32_MAX)
{
    return StorableText(stored).SubString(1, longest) == StorableText(given).SubString(1, longest);
}

void SetIfPlainNumber(AwCDevType& type, void (AwCDevType::*set)(const double&), const UnicodeString& text)
{
    if (double number; BTL::ToDouble(text, number))
        (type.*set)(number);
}

/// What a new type and a refreshed one take from a device in the same way.
void WriteCommonDetails(AwCDevType& type, const CDevice& device)
{
    type.SetClassEquip(ProtectionClassFromText(device.Class));
    type.SetCeNo(ToHostText(device.Standard));
    type.SetTestInterval(device.TestInterval);
    type.SetRcdType(RcdTypeFromText(device.RCDType));
    SetIfPlainNumber(type, &AwCDevType::SetRcdIDeltaN, device.RCDIDN);
}

} // namespace

template <typename Record>
struct MasterDataImport::Lookup {
    int nameField;
    RecordId (Record::*getId)() const;
    const wchar_t* searchErrorKey;
    const wchar_t* createErrorKey;
};

template <typename Record>
RecordId MasterDataImport::FindOrCreate(const Lookup<Record>& lookup, const UnicodeString& name,
                                        const std::function<void(Record&)>& fill)
{
    RecordId& known = fIds[{Record::kClass, name}];
    if (known > kNotFound)
        return known;
    known = Explaining(Explanation(lookup.searchErrorKey), [&] {
        const Record* record = fRun.Find<Record>(name, {lookup.nameField});
        return record ? (record->*lookup.getId)() : kNotFound;
    });
    if (known != kNotFound)
        return known;
    known = Explaining(Explanation(lookup.createErrorKey), [&] {
        Record* record = fRun.CreateOrNote<Record>();
        if (!record)
            return kNoRecord;
        fill(*record);
        ImportRun::SaveOrRaise(*record);
        return CreatedId((record->*lookup.getId)());
    });
    return known;
}

RecordId MasterDataImport::ImportLocation(const UnicodeString& name, RecordId customerId)
{
    const RecordId found = Explaining(Explanation(L"IDS_Ex_SearchLoca"), [&] {
        const auto isCustomers = [&](const AwCLocation& location) {
            const RecordId owner = location.GetCustId();
            return customerId > kNotFound ? owner == customerId : owner <= kNotFound;
        };
        const AwCLocation* location = fRun.FindWhere<AwCLocation>(name, {kLocationNameField}, {}, isCustomers);
        return location ? location->GetLocationId() : kNotFound;
    });
    if (found != kNotFound)
        return found;
    return Explaining(Explanation(L"IDS_Ex_AddLoca"), [&] {
        AwCLocation* location = fRun.CreateOrNote<AwCLocation>();
        if (!location)
            return kNoRecord;
        location->SetLocationName(ToHostText(name));
        location->SetCustId(customerId);
        ImportRun::SaveOrRaise(*location);
        return CreatedId(location->GetLocationId());
    });
}

AwCDepartment* MasterDataImport::FindOrCreateDepartment(const UnicodeString& name)
{
    AwCDepartment* department = nullptr;
    bool lookedUp = false;
    fRun.Attempt([&] {
        static const AW::CRoFieldNos byName(kDepartmentNameField);
        department = fRun.Find<AwCDepartment>(name, byName);
        lookedUp = true;
    });
    // A look-up that failed does not say that the host lacks the department: one made now could be its second.
    if (department || !lookedUp)
        return department;
    fRun.Attempt([&] {
        AwCDepartment& created = fRun.CreateOrRaise<AwCDepartment>();
        created.SetName(ToHostText(name));
        ImportRun::SaveOrRaise(created);
        department = &created;
    });
    return department;
}

RecordId MasterDataImport::ImportManufacturer(const UnicodeString& acronym)
{
    constexpr Lookup<AwCManufacturer> kLookup{1, &AwCManufacturer::GetManufacturerId, L"IDS_Ex_Manufacturer",
                                              L"IDS_Ex_AddDevKind"};
    if (acronym.IsEmpty())
        return kNoRecord;
    const UnicodeString name = StorableText(acronym).SubString(1, kLongestManufacturer);
    return FindOrCreate<AwCManufacturer>(kLookup, name, [&](auto& record) { record.SetAcronym(ToHostText(name)); });
}

RecordId MasterDataImport::ImportDeviceKind(const UnicodeString& description)
{
    constexpr Lookup<AwCDevKind> kLookup{7, &AwCDevKind::GetDevKindId, L"IDS_Ex_SearchDevKind", L"IDS_Ex_AddDevKind"};
    if (description.IsEmpty())
        return kNoRecord;
    return FindOrCreate<AwCDevKind>(kLookup, description, [&](auto& kind) { kind.SetDscr(ToHostText(description)); });
}

bool MasterDataImport::Fits(const AwCDevType& type, const UnicodeString& name, const TypeFit& fit)
{
    const auto refersTo = [](const Reference& wanted, RecordId id, const auto& nameOf) {
        if (!wanted)
            return nameOf().IsEmpty();
        // As the host's key compares it, where a null reads as no record.
        return *wanted == kNoRecord ? id <= kNotFound : id == *wanted;
    };
    return type.GetTypeName() == ToHostText(name) &&
           refersTo(fit.manufacturer, type.GetManufacturerId(), [&] { return ManufacturerNameOf(type); }) &&
           refersTo(fit.kind, type.GetDevKindId(), [&] { return KindNameOf(type); });
}

AwCDevType* MasterDataImport::FindType(const UnicodeString& name, const TypeFit& fit)
{
    const auto& [manufacturer, kind] = fit;
    if (manufacturer && kind)
        return fRun.Find<AwCDevType>(name, {kTypeNameField, kTypeManufacturerField, kTypeKindField},
                                     {*manufacturer, *kind});
    // The key holds what the file names; of the types that it gives, those whose other reference has no name fit.
    const auto fits = [&](const AwCDevType& type) { return Fits(type, name, fit); };
    if (manufacturer)
        return fRun.FindWhere<AwCDevType>(name, {kTypeNameField, kTypeManufacturerField}, {*manufacturer}, fits);
    if (kind)
        return fRun.FindWhere<AwCDevType>(name, {kTypeNameField, kTypeKindField}, {*kind}, fits);
    return fRun.FindWhere<AwCDevType>(name, {kTypeNameField}, {}, fits);
}

void MasterDataImport::NoteOwnType(RecordId typeId, const AwCDevType* type)
{
    std::optional<OwnType> own;
    if (type)
        own = OwnType{type->GetTypeName(), type->GetManufacturerId(), ManufacturerNameOf(*type), type->GetDevKindId(),
                      KindNameOf(*type)};
    fOwnTypes.emplace(typeId, std::move(own));
}

const MasterDataImport::OwnType* MasterDataImport::OwnTypeOf(const AwCDevice& device, RecordId typeId,
                                                             AwCDevType*& loaded)
{
    loaded = nullptr;
    if (typeId <= kNotFound)
        return nullptr;
    // A device meets its type again at each of its tests, and other devices of the type: the host is asked once in a
    // run for each type.
    auto known = fOwnTypes.find(typeId);
    if (known == fOwnTypes.end()) {
        loaded = device.GetDevType();
        // What the run knows of the device's type is what the host holds, unless the host refused to store it.
        if (loaded && loaded->GetTypeId() != typeId)
            return nullptr;
        NoteOwnType(typeId, loaded);
        known = fOwnTypes.find(typeId);
    }
    return known->second ? &*known->second : nullptr;
}

RecordId MasterDataImport::ImportDeviceType(CDevice& device, const AwCDevice* hostDevice, RecordId ownTypeId)
{
    // The file names a device's master data as the export wrote them, and several of the host's may read alike: the
    // oldest of a name would take the device to another's type, and a refresh would write into that. So the device's
    // own serve wherever they read as the file names them, and the search only where they do not.
    AwCDevType* loaded = nullptr;
    const OwnType* own = hostDevice ? OwnTypeOf(*hostDevice, ownTypeId, loaded) : nullptr;
    const bool ownManufacturer = own && ReadsAs(own->manufacturer, device.Manufacturer, kLongestManufacturer);
    const bool ownKind = own && ReadsAs(own->kind, device.DeviceDescription);
    // Where the file names none, none: a type made for such a row has none.
    const RecordId manufacturerId = ownManufacturer && !device.Manufacturer.IsEmpty()
                                        ? own->manufacturerId
                                        : ImportManufacturer(device.Manufacturer);
    const RecordId kindId =
        ownKind && !device.DeviceDescription.IsEmpty() ? own->kindId : ImportDeviceKind(device.DeviceDescription);

    // The export writes a device without a type so. A type named by a blank would be made for it, and given to every
    // such device.
    if (device.Type.IsEmpty() && device.DeviceDescription.IsEmpty() && device.Class.IsEmpty())
        return kNoRecord;
    const UnicodeString wanted = TypeNameOf(device);
    // The export writes an empty text for a type without a name, which the import would name by kind and class.
    if (ownManufacturer && ownKind &&
        (ReadsAs(own->name, wanted, kLongestTypeName) || (device.Type.IsEmpty() && own->name.IsEmpty()))) {
        UpdateDeviceType(ownTypeId, loaded, device);
        return ownTypeId;
    }
    const TypeFit fit{device.Manufacturer.IsEmpty() ? Reference() : manufacturerId,
                      device.DeviceDescription.IsEmpty() ? Reference() : kindId};
    RecordId& known = fTypeIds[{wanted, fit}];
    if (known > kNotFound) {
        UpdateDeviceType(known, nullptr, device);
        return known;
    }
    for (int attempt = 0;; ++attempt) {
        const UnicodeString name = NumberedTypeName(wanted, attempt);
        if (auto* type = FindType(name, fit)) {
            known = type->GetTypeId();
            if (!fOwnTypes.contains(known))
                NoteOwnType(known, type);
            UpdateDeviceType(known, type, device);
            return known;
        }
        // A manufacturer has each type name once, so a namesake of another kind takes the name.
        if (!fRun.Find<AwCDevType>(name, {kTypeNameField, kTypeManufacturerField}, {manufacturerId})) {
            device.Type = name;
            AwCDevType* made = nullptr;
            known = CreateDeviceType(device, manufacturerId, kindId, made);
            if (made)
                NoteOwnType(known, made);
            return known;
        }
    }
}

MasterDataImport::TypeDetails MasterDataImport::DetailsOf(const CDevice& device)
{
    return {device.Class,  device.Standard,    device.TestInterval,     device.RCDType,
            device.RCDIDN, device.CableLength, device.CableCrossection, device.Power};
}

/// `type` may be null for a type that was found before; it is loaded only when there is something to write.
void MasterDataImport::UpdateDeviceType(RecordId typeId, AwCDevType* type, const CDevice& device)
{
    if (!fRun.Settings().GetRefreshDeviceData())
        return;
    const TypeDetails details = DetailsOf(device);
    if (const auto refreshed = fRefreshedTypes.find(typeId);
        refreshed != fRefreshedTypes.end() && refreshed->second == details)
        return;
    fRefreshedTypes.erase(typeId);
    fRun.Attempt([&] {
        AwCDevType& record = type ? *type : ImportRun::Required(fRun.Database().LoadById<AwCDevType>(typeId));
        WriteCommonDetails(record, device);
        SetIfPlainNumber(record, &AwCDevType::SetLineLength, device.CableLength);
        SetIfPlainNumber(record, &AwCDevType::SetLeadCrossSection, device.CableCrossection);
        SetIfPlainNumber(record, &AwCDevType::SetNominalPower1, device.Power);
        ImportRun::SaveOrRaise(record);
        fRefreshedTypes.emplace(typeId, details);
    });
}

RecordId MasterDataImport::CreateDeviceType(const CDevice& device, RecordId manufacturerId, RecordId kindId,
                                            AwCDevType*& made)
{
    if (!fHostTestIntervals)
        fHostTestIntervals = ReadHostTestIntervals();

    return Explaining(ExplanationWithVersion(L"IDS_Ex_AddDevType"), [&] {
        AwCDevType* type = fRun.CreateOrNote<AwCDevType>();
        if (!type)
            return kNoRecord;
        type->SetDevKindId(kindId);
        type->SetTypeName(ToHostText(device.Type));
        type->SetManufacturerId(manufacturerId);
        WriteCommonDetails(*type, device);
        type->SetLineLength(ParseMeasuredValue(device.CableLength).Value);
        type->SetLeadCrossSection(ParseMeasuredValue(device.CableCrossection).Value);
        const CValue power = ParseMeasuredValue(device.Power);
        type->SetNominalPower1(power.Value);
        type->SetNominalPowerUnit1(PowerUnitFromText(power.Unit));
        SetIfPlainNumber(*type, &AwCDevType::SetNominalVoltage1, device.OCVoltage);
        type->SetInsulationType(AppliedPartTypeFromText(device.AppliedParts));
        for (int hazardClass = 0; hazardClass < kHazardClassCount; ++hazardClass) {
            type->SetInterval(hazardClass, (*fHostTestIntervals)[hazardClass].count);
            type->SetIntervalUnit(hazardClass, (*fHostTestIntervals)[hazardClass].unit);
        }
        ImportRun::SaveOrRaise(*type);
        const RecordId id = CreatedId(type->GetTypeId());
        if (id != kNoRecord)
            made = type;
        return id;
    });
}

} // namespace CVAPP
