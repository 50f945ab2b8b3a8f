#include "exchange/export/device_rows.h"

#include "addin/tester_values.h"
#include "addin/texts.h"
#include "exchange/host_lookup.h"
#include "exchange/host_text.h"
#include "exchange/user_fields.h"
#include "foundation/text/number_conversion.h"
#include "platform/rtl/numbers.h"

namespace CVAPP {

using namespace HKRO;

namespace {

std::array<AnsiString, 20> UserFieldsOf(const AwCDevice& device)
{
    return {device.GetUserDef0(),  device.GetUserDef1(),  device.GetUserDef2(),  device.GetUserDef3(),
            device.GetUserDef4(),  device.GetUserDef5(),  device.GetUserDef6(),  device.GetUserDef7(),
            device.GetUserDef8(),  device.GetUserDef9(),  device.GetUserDef10(), device.GetUserDef11(),
            device.GetUserDef12(), device.GetUserDef13(), device.GetUserDef14(), device.GetUserDef15(),
            device.GetUserDef16(), device.GetUserDef17(), device.GetUserDef18(), device.GetUserDef19()};
}

UnicodeString QuantityText(double value, const wchar_t* unit)
{
    return value > 0 ? FloatToStr(value) + unit : UnicodeString();
}

UnicodeString PowerText(const AwCDevType& type)
{
    const double power = type.GetNominalPower1();
    return power != 0 ? FloatToStr(power) + PowerUnitText(type.GetNominalPowerUnit1()) : UnicodeString();
}

/// The text columns of a device's row that its type fills, each with the type's value.
constexpr struct {
    UnicodeString CDevice::*column;
    UnicodeString (*of)(const AwCDevType& type);
} kTypeColumns[] = {
    {&CDevice::DeviceDescription, [](const AwCDevType& type) -> UnicodeString { return KindNameOf(type); }},
    {&CDevice::Manufacturer, [](const AwCDevType& type) -> UnicodeString { return ManufacturerNameOf(type); }},
    {&CDevice::Type, [](const AwCDevType& type) -> UnicodeString { return type.GetTypeName(); }},
    {&CDevice::Class, [](const AwCDevType& type) { return ProtectionClassText(type.GetClassEquip()); }},
    {&CDevice::Standard, [](const AwCDevType& type) -> UnicodeString { return type.GetCeNo(); }},
    {&CDevice::CableLength, [](const AwCDevType& type) { return QuantityText(type.GetLineLength(), L"m"); }},
    {&CDevice::CableCrossection,
     [](const AwCDevType& type) { return QuantityText(type.GetLeadCrossSection(), L"mm2"); }},
    {&CDevice::Power, PowerText},
    {&CDevice::OCVoltage,
     [](const AwCDevType& type) {
         const double voltage = type.GetNominalVoltage1();
         return voltage > 0 ? FloatToStr(voltage) : UnicodeString();
     }},
    {&CDevice::AppliedParts, [](const AwCDevType& type) { return AppliedPartTypeText(type.GetInsulationType()); }},
    {&CDevice::RCDType, [](const AwCDevType& type) { return RcdTypeText(type.GetRcdType()); }},
    {&CDevice::RCDIDN, [](const AwCDevType& type) { return QuantityText(type.GetRcdIDeltaN(), L"mA"); }},
};

/// A row that holds what the type tells, and nothing else.
CDevice RowOfType(const AwCDevType& type)
{
    CDevice fromType;
    for (const auto& [column, of] : kTypeColumns)
        fromType.*column = of(type);
    fromType.TestInterval = type.GetTestInterval();
    return fromType;
}

/// Gives the row what a type told `fromType`. Where the type has no text, the device's own stays: a voltage that only
/// the user field holds.
void TakeFromType(CDevice& row, const CDevice& fromType)
{
    for (const auto& [column, of] : kTypeColumns)
        if (!(fromType.*column).IsEmpty())
            row.*column = fromType.*column;
    row.TestInterval = fromType.TestInterval;
}

/// What the import takes Location for under the same option: the name of the device's location, or of its department.
/// So a device comes back to the place that it has.
UnicodeString PlaceOf(const AwCDevice& device, bool departmentAsLocation)
{
    if (departmentAsLocation) {
        const AwCLocation* location = device.GetLocation();
        return location ? location->GetLocationName() : AnsiString();
    }
    const AwCDepartment* department = device.GetDepartment();
    return department ? department->GetName() : AnsiString();
}

/// What the device itself and its place tell.
CDevice OwnRowOf(const AwCDevice& device, const UnicodeString& customerNumber, std::span<const AnsiString> captions,
                 const CIniFile& settings)
{
    CDevice row;
    row.CustomerNumber = customerNumber;
    row.IDNumber = device.GetDevNo();
    row.FactoryNumber = device.GetSerialNo();
    row.Remark = device.GetMemo();
    if (const UnicodeString status = device.GetUserStatus(); BTL::IsInt(status))
        BTL::ToInt(status, row.Status);
    row.Location = PlaceOf(device, settings.GetDepartmentAsLocation());

    const auto userFields = UserFieldsOf(device);
    for (std::size_t i = 0; i < std::size(kUserFields); ++i)
        row.*kUserFields[i].column = UserFieldByCaption(userFields, captions[i]);
    return row;
}

} // namespace

CCustomer CustomerRowOf(const AwCCustomer& customer)
{
    const AwCLuCountry* country = customer.GetLuCountry();
    return {
        .CustomerNumber = customer.GetCustNo(),
        .Name = customer.GetAcronym(),
        .Contact = customer.GetContact(),
        .Street = customer.GetAddressLine1(),
        .ZIP = customer.GetZip(),
        .City = customer.GetCity(),
        .Country = country ? country->GetDsgn() : AnsiString(),
        .Tel = customer.GetPhoneNo(),
        .Fax = customer.GetFaxNo(),
        .Email = customer.GetEMail(),
        .Remark = customer.GetMemo(),
        .Timestamp = customer.GetRaUpdateTimestamp(),
        .ArchiveDate = customer.GetRaInsertTimestamp(),
        .ArchiveInterval = customer.GetEdblIValue1(),
    };
}

std::vector<AnsiString> UserFieldCaptions()
{
    std::vector<AnsiString> captions;
    for (const UserField& field : kUserFields)
        captions.push_back(ToHostText(DatabaseText(field.labelKey)));
    return captions;
}

const DeviceRows::Customer* DeviceRows::CustomerOf(const AwCDevice& device)
{
    const AwCCustomer* customer = device.GetCustomer();
    if (!customer)
        return nullptr;
    const std::int64_t id = customer->GetCustId();
    auto [known, isNew] = fCustomers.try_emplace(id);
    if (isNew)
        known->second = {id, CustomerRowOf(*customer)};
    return &known->second;
}

CDevice DeviceRows::RowOf(const AwCDevice& device, const UnicodeString& customerNumber)
{
    CDevice row = OwnRowOf(device, customerNumber, fCaptions, fSettings);
    if (const AwCDevType* type = device.GetDevType()) {
        auto [fromType, isNew] = fTypes.try_emplace(type->GetTypeId());
        if (isNew)
            fromType->second = RowOfType(*type);
        TakeFromType(row, fromType->second); // Last, since the type's voltage goes before that of the user field.
    } else {
        // The interval of its hazard class, which the import takes back for the same class.
        row.TestInterval = IntervalOfHazardClass(device.GetHazardClass(), fSettings);
    }
    return row;
}

UnicodeString UserFieldByCaption(std::span<const AnsiString> fields, const AnsiString& caption)
{
    const auto found = std::ranges::find_if(fields, [&](const AnsiString& field) { return field.Pos(caption) > 0; });
    return found == fields.end() ? UnicodeString() : TextAfterBracketedTag(*found);
}

} // namespace CVAPP
