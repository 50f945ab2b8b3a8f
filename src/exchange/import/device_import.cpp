#include "exchange/import/device_import.h"

#include "addin/tester_values.h"
#include "addin/texts.h"
#include "exchange/host_text.h"
#include "exchange/user_fields.h"
#include "platform/rtl/numbers.h"

namespace CVAPP {

using HKRO::AwCDevice;

namespace {

constexpr int kNumberField = 8;
constexpr int kCustomerField = 4;

void WriteUserFields(AwCDevice& record, const CDevice& device)
{
    for (const UserField& field : kUserFields)
        (record.*field.set)(ToHostText(L"[" + UiText(field.labelKey) + L":" + device.*field.column + L"]"));
}

} // namespace

AwCDevice* FindHostDevice(ImportRun& run, const UnicodeString& idNumber, RecordId customerId)
{
    return run.FindByNumber<AwCDevice>(idNumber, {kNumberField, kCustomerField}, {customerId});
}

RecordId DeviceImport::ImportDevice(const CDeviceKey& key, RecordId customerId)
{
    const auto listed = fDevices.find(key);
    if (listed == fDevices.end())
        return kNotFound;
    CDevice& device = listed->second;

    References references{.customer = customerId};
    if (fRun.Settings().GetDepartmentAsLocation())
        references.location = fMasterData.ImportLocation(device.Location, customerId);
    else
        references.department = fMasterData.FindOrCreateDepartment(device.Location);
    const RecordId manufacturerId = fMasterData.ImportManufacturer(device.Manufacturer);
    const RecordId kindId = fMasterData.ImportDeviceKind(device.DeviceDescription);
    references.type = fMasterData.ImportDeviceType(device, manufacturerId, kindId);
    return FindOrCreateInventoryDevice(device, references);
}

RecordId DeviceImport::FindOrCreateInventoryDevice(const CDevice& device, const References& references)
{
    const RecordId id = FindInventoryDevice(device, references);
    return id != kNotFound ? id : CreateInventoryDevice(device, references);
}

RecordId DeviceImport::FindInventoryDevice(const CDevice& device, const References& references)
{
    return Explaining(L"Unknown error while searching inventory record:\n", [&] {
        RecordId& known = fIds[{ToHostNumber(device.IDNumber), references.customer}];
        AwCDevice* record = nullptr;
        if (known <= kNotFound) {
            record = FindHostDevice(fRun, device.IDNumber, references.customer);
            if (!record)
                return kNotFound;
            known = record->GetDevId();
        }
        if (fRun.Settings().GetRefreshDeviceData())
            Refresh(known, record, device, references);
        return known;
    });
}

/// `record` may be null for a device that was found before; it is loaded only when there is something to write.
void DeviceImport::Refresh(RecordId deviceId, AwCDevice* record, const CDevice& device, const References& references)
{
    const DeviceDetails details{references.type, device.FactoryNumber, references.location, references.department,
                                HazardClassOfInterval(device.TestInterval, fRun.Settings())};
    if (const auto refreshed = fRefreshed.find(deviceId); refreshed != fRefreshed.end() && refreshed->second == details)
        return;
    fRefreshed.erase(deviceId);
    AwCDevice& stored = record ? *record : ImportRun::Required(fRun.Database().LoadById<AwCDevice>(deviceId));
    if (references.type > 0)
        stored.SetTypeId(references.type);
    if (!device.FactoryNumber.IsEmpty())
        stored.SetSerialNo(ToHostText(device.FactoryNumber));
    if (references.location > 0 || references.department > 0) {
        stored.SetLocationId(references.location);
        stored.SetDepartmentId(references.department);
    }
    stored.SetHazardClass(std::get<4>(details));
    if (fRun.SaveOrNote(stored))
        fRefreshed.emplace(deviceId, details);
}

RecordId DeviceImport::CreateInventoryDevice(const CDevice& device, const References& references)
{
    return Explaining(WithVersion(UiText(L"IDS_Ex_AddDev")), [&] {
        AwCDevice* record = fRun.CreateOrNote<AwCDevice>();
        if (!record)
            return kNotFound;
        record->SetDevNo(ToHostNumber(device.IDNumber));
        record->SetCustId(references.customer);
        record->SetTypeId(references.type);
        record->SetMemo(ToHostText(device.Remark));
        record->SetUserStatus(ToHostText(IntToStr(device.Status)));
        record->SetHazardClass(HazardClassOfInterval(device.TestInterval, fRun.Settings()));
        if (fRun.Settings().GetDepartmentAsLocation()) {
            record->SetLocationId(references.location);
        } else if (references.department > kNotFound) {
            // The one that the device import found or made: a department that the host refused is not tried again,
            // and its refusal is named once.
            record->SetDepartmentId(references.department);
            record->SetDepartment(
                &ImportRun::Required(fRun.Database().LoadById<HKRO::AwCDepartment>(references.department)));
        }
        if (fRun.Settings().GetImportAllMeasuredValues())
            WriteUserFields(*record, device);
        record->SetSerialNo(device.FactoryNumber.IsEmpty() ? AnsiString("___") : ToHostText(device.FactoryNumber));
        ImportRun::SaveOrRaise(*record);
        const RecordId id = record->GetDevId();
        fIds[{ToHostNumber(device.IDNumber), references.customer}] = id;
        return id;
    });
}

} // namespace CVAPP
