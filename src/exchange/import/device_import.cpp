/*
 * Brings a listed device into the host and returns its id. ImportDevice() first searches the
 * host's device, then settles its place and its type, and only then writes, so that the record
 * gets references that are already resolved. A device that is found is changed only if the
 * settings ask for a refresh; one that is not found is created. The type that each host device has
 * is remembered during the run, since several rows may lead to the same device.
 */
#include "exchange/import/device_import.h"

#include "addin/tester_values.h"
#include "addin/texts.h"
#include "exchange/host_text.h"
#include "exchange/import/key_look_up.h"
#include "exchange/user_fields.h"
#include "platform/rtl/numbers.h"

namespace CVAPP {

using HKRO::AwCDevice;

namespace {

/// "[label:", for each user-defined field.
DeviceImport::UserFieldOpenings OpeningsOfUserFields()
{
    DeviceImport::UserFieldOpenings openings;
    for (std::size_t i = 0; i < std::size(kUserFields); ++i)
        openings[i] = L"[" + UiText(kUserFields[i].labelKey) + L":";
    return openings;
}

void WriteUserFields(AwCDevice& record, const CDevice& device, const DeviceImport::UserFieldOpenings& openings)
{
    // The openings are read in step with kUserFields, so they must come from
    // OpeningsOfUserFields(), which fills them in that order. A label "Room" and a value "12" are
    // stored as "[Room:12]".
    const UnicodeString* opening = openings.data();
    for (const UserField& field : kUserFields)
        (record.*field.set)(ToHostText(*opening++ + device.*field.column + L"]"));
}

} // namespace

RecordId DeviceImport::ImportDevice(const CDeviceKey& key, RecordId customerId)
{
    const auto listed = fDevices.find(key);
    // A test whose device the file does not list ends here, before the host is searched or
    // changed.
    if (listed == fDevices.end())
        return kNotFound;
    CDevice& device = listed->second;

    // Searched first, as a device that stays where it is needs no place looked up or made.
    AwCDevice* record = FindInventoryDevice(device, customerId);
    const bool refresh = record && fRun.Settings().GetRefreshDeviceData();
    References references{.customer = customerId};
    // When this is skipped, the references name no new place, and a refresh leaves the location
    // and department of the record alone.
    if (!record || (refresh && !KeepsItsPlace(*record, device)))
        ImportPlace(device, references);
    // By what the host's device is found by, as two rows may find one.
    const std::pair hostKey{StorableNumber(device.IDNumber), customerId};
    RecordId ownType = kNotFound;
    if (record) {
        auto known = fDeviceTypes.find(hostKey);
        // The type is read from the record only when the device is first met, and before anything
        // below can change it. Later rows for the same device get the remembered one.
        if (known == fDeviceTypes.end())
            known = fDeviceTypes.emplace(hostKey, record->GetTypeId()).first;
        ownType = known->second;
    }
    references.type = fMasterData.ImportDeviceType(device, record, ownType);
    const RecordId id = FindOrCreateInventoryDevice(device, record, references);
    // Follows what was written: a new device, or a refresh with a type above 0, which is the same
    // condition under which Refresh() sets the type. Otherwise the remembered type stays valid.
    if (!record || (refresh && references.type > kNotFound))
        fDeviceTypes[hostKey] = references.type;
    return id;
}

RecordId DeviceImport::FindOrCreateInventoryDevice(const CDevice& device, AwCDevice* found,
                                                   const References& references)
{
    if (!found)
        return CreateInventoryDevice(device, references);
    // Without a refresh, nothing is written and the device serves only by its id.
    if (fRun.Settings().GetRefreshDeviceData())
        Explaining(L"Unknown error while searching inventory record:\n", [&] { Refresh(*found, device, references); });
    return found->GetDevId();
}

AwCDevice* DeviceImport::FindInventoryDevice(const CDevice& device, RecordId customerId)
{
    return Explaining(L"Unknown error while searching inventory record:\n",
                      [&] { return FindHostDevice(fRun, device.IDNumber, customerId); });
}

bool DeviceImport::KeepsItsPlace(const AwCDevice& record, const CDevice& device) const
{
    // An empty place in the file says nothing about the device, so it counts as unmoved and no
    // place is looked up for it.
    if (device.Location.IsEmpty())
        return true;
    // Compared in the host's spelling. A name with a character that the code page lacks would
    // otherwise differ from its own stored form, and the device would seem to have moved at each
    // refresh.
    const AnsiString name = ToHostText(device.Location);
    if (fRun.Settings().GetDepartmentAsLocation()) {
        const HKRO::AwCLocation* location = record.GetLocation();
        // A device without a location counts as moved, so that it receives the one that the file
        // names.
        return location && location->GetLocationName() == name;
    }
    const HKRO::AwCDepartment* department = record.GetDepartment();
    return department && department->GetName() == name;
}

void DeviceImport::ImportPlace(const CDevice& device, References& references)
{
    // The setting decides which of the two the file's single place column fills; KeepsItsPlace()
    // must make the same choice, or it would compare with the wrong record.
    if (fRun.Settings().GetDepartmentAsLocation())
        references.location = fMasterData.ImportLocation(device.Location, references.customer);
    else if (auto* department = fMasterData.FindOrCreateDepartment(device.Location)) {
        references.department = department->GetId();
        references.departmentRecord = department;
    }
}

void DeviceImport::Refresh(AwCDevice& record, const CDevice& device, const References& references)
{
    if (references.type > 0)
        record.SetTypeId(references.type);
    // An empty serial number leaves the stored one, unlike a creation, which writes a placeholder.
    if (!device.FactoryNumber.IsEmpty())
        record.SetSerialNo(ToHostText(device.FactoryNumber));
    // One known reference is enough to write both fields, so the old place is replaced as a whole
    // and not mixed with the new one.
    if (references.location > 0 || references.department > 0) {
        record.SetLocationId(references.location);
        record.SetDepartmentId(references.department);
    }
    // Only an interval that is no longer its class's changes the class.
    if (device.TestInterval != IntervalOfHazardClass(record.GetHazardClass(), fRun.Settings()))
        record.SetHazardClass(HazardClassOfInterval(device.TestInterval, fRun.Settings()));
    fRun.SaveOrNote(record);
}

RecordId DeviceImport::CreateInventoryDevice(const CDevice& device, const References& references)
{
    return Explaining(ExplanationWithVersion(L"IDS_Ex_AddDev"), [&] {
        AwCDevice* record = fRun.CreateOrNote<AwCDevice>();
        if (!record)
            return kNotFound;
        // Uses the number spelling, in which different ID numbers stay apart: "Zőld-1" is stored
        // as "Z#0151ld-1" where the code page lacks the letter, and not as "Zold-1".
        record->SetDevNo(ToHostNumber(device.IDNumber));
        record->SetCustId(references.customer);
        if (references.type != kNoRecord)
            record->SetTypeId(references.type);
        record->SetMemo(ToHostText(device.Remark));
        record->SetUserStatus(ToHostText(IntToStr(device.Status)));
        record->SetHazardClass(HazardClassOfInterval(device.TestInterval, fRun.Settings()));
        if (fRun.Settings().GetDepartmentAsLocation()) {
            record->SetLocationId(references.location);
        } else if (const auto* department = references.departmentRecord) {
            // The one that the device import found or made: a department that the host refused is not tried again,
            // and its refusal is named once.
            record->SetDepartmentId(department->GetId());
            record->SetDepartment(department);
        }
        if (fRun.Settings().GetImportAllMeasuredValues()) {
            if (!fUserFieldOpenings) // The same for every device of the run, and needed for none without the option.
                fUserFieldOpenings = OpeningsOfUserFields();
            WriteUserFields(*record, device, *fUserFieldOpenings);
        }
        record->SetSerialNo(device.FactoryNumber.IsEmpty() ? AnsiString("___") : ToHostText(device.FactoryNumber));
        // A failed save raises here, so the id below is returned only for a device that was saved.
        ImportRun::SaveOrRaise(*record);
        return record->GetDevId();
    });
}

} // namespace CVAPP
