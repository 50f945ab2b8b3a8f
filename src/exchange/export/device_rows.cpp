#include "exchange/export/device_rows.h"

#include "addin/tester_values.h"
#include "addin/texts.h"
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

void TakeFromType(CDevice& row, const AwCDevType& type)
{
    if (const AwCDevKind* kind = type.GetDevKind())
        row.DeviceDescription = kind->GetDscr();
    if (const AwCManufacturer* manufacturer = type.GetManufacturer())
        row.Manufacturer = manufacturer->GetAcronym();
    row.Type = type.GetTypeName();
    row.Class = ProtectionClassText(type.GetClassEquip());
    row.Standard = type.GetCeNo();
    row.TestInterval = type.GetTestInterval();
    row.CableLength = QuantityText(type.GetLineLength(), L"m");
    row.CableCrossection = QuantityText(type.GetLeadCrossSection(), L"mm2");
    if (const double power = type.GetNominalPower1(); power != 0)
        row.Power = FloatToStr(power) + PowerUnitText(type.GetNominalPowerUnit1());
    if (const double voltage = type.GetNominalVoltage1(); voltage > 0)
        row.OCVoltage = FloatToStr(voltage);
    row.AppliedParts = AppliedPartTypeText(type.GetInsulationType());
    row.RCDType = RcdTypeText(type.GetRcdType());
    row.RCDIDN = QuantityText(type.GetRcdIDeltaN(), L"mA");
}

/// Gives the row what a type told `fromType`.
void TakeFromType(CDevice& row, const CDevice& fromType)
{
    static constexpr UnicodeString CDevice::*kTypeColumns[] = {
        &CDevice::DeviceDescription,
        &CDevice::Manufacturer,
        &CDevice::Type,
        &CDevice::Class,
        &CDevice::Standard,
        &CDevice::CableLength,
        &CDevice::CableCrossection,
        &CDevice::Power,
        &CDevice::AppliedParts,
        &CDevice::RCDType,
        &CDevice::RCDIDN,
    };
    for (const auto column : kTypeColumns)
        row.*column = fromType.*column;
    row.TestInterval = fromType.TestInterval;
    if (!fromType.OCVoltage.IsEmpty())
        row.OCVoltage = fromType.OCVoltage;
}

/// What the device itself and its location tell.
CDevice OwnRowOf(const AwCDevice& device, const UnicodeString& customerNumber, std::span<const AnsiString> captions)
{
    CDevice row;
    row.CustomerNumber = customerNumber;
    row.IDNumber = device.GetDevNo();
    row.FactoryNumber = device.GetSerialNo();
    row.Remark = device.GetMemo();
    if (const UnicodeString status = device.GetUserStatus(); BTL::IsInt(status))
        BTL::ToInt(status, row.Status);
    if (const AwCLocation* location = device.GetLocation())
        row.Location = location->GetLocationName();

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

const CCustomer* DeviceRows::CustomerOf(const AwCDevice& device)
{
    const AwCCustomer* customer = device.GetCustomer();
    if (!customer)
        return nullptr;
    auto [row, isNew] = fCustomers.try_emplace(customer->GetCustId());
    if (isNew)
        row->second = CustomerRowOf(*customer);
    return &row->second;
}

CDevice DeviceRows::RowOf(const AwCDevice& device, const UnicodeString& customerNumber)
{
    CDevice row = OwnRowOf(device, customerNumber, fCaptions);
    if (const AwCDevType* type = device.GetDevType()) {
        auto [fromType, isNew] = fTypes.try_emplace(type->GetTypeId());
        if (isNew)
            TakeFromType(fromType->second, *type);
        TakeFromType(row, fromType->second); // Last, since the type's voltage goes before that of the user field.
    }
    return row;
}

UnicodeString UserFieldByCaption(std::span<const AnsiString> fields, const AnsiString& caption)
{
    const auto found = std::ranges::find_if(fields, [&](const AnsiString& field) { return field.Pos(caption) > 0; });
    return found == fields.end() ? UnicodeString() : TextAfterBracketedTag(*found);
}

} // namespace CVAPP
