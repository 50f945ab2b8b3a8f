#pragma once

#include "addin/settings/import_settings.h"
#include "exchange/tester/rows.h"
#include "host/generated/record_classes.h"

#include <map>
#include <span>

namespace CVAPP {

/// A host customer as a row of the tester file.
CCustomer CustomerRowOf(const HKRO::AwCCustomer& customer);

/// In the language of the host's database, for DeviceRowOf.
std::vector<AnsiString> UserFieldCaptions();

/// Host devices as rows of the tester file. What many devices share, their customer and their type, is read from the
/// host once: nothing changes it while the export reads, and each record takes many calls to the host.
class DeviceRows {
public:
    /// A host customer as a row, with the host's id.
    struct Customer {
        std::int64_t id;
        CCustomer row;
    };
    /// Null when the device has no customer.
    const Customer* CustomerOf(const HKRO::AwCDevice& device);
    /// With what its type and its place tell. Its place is what the import would take Location for, under the
    /// add-in's settings as they are now.
    CDevice RowOf(const HKRO::AwCDevice& device, const UnicodeString& customerNumber);

private:
    const CIniFile fSettings;
    const std::vector<AnsiString> fCaptions = UserFieldCaptions();
    std::map<std::int64_t, Customer> fCustomers;
    /// Rows that hold what a type tells, by the type's id.
    std::map<std::int64_t, CDevice> fTypes;
};

/// The value in the first of a device's user-defined fields that holds the caption; empty when none does.
UnicodeString UserFieldByCaption(std::span<const AnsiString> fields, const AnsiString& caption);

} // namespace CVAPP
