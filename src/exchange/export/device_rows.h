#pragma once

#include "exchange/tester/rows.h"
#include "host/generated/record_classes.h"

#include <span>

namespace CVAPP {

/// A host customer as a row of the tester file.
CCustomer CustomerRowOf(const HKRO::AwCCustomer& customer);

/// In the language of the host's database, for DeviceRowOf.
std::vector<AnsiString> UserFieldCaptions();

/// A host device, with what its type and location tell, as a row of the tester file.
CDevice DeviceRowOf(const HKRO::AwCDevice& device, const UnicodeString& customerNumber,
                    std::span<const AnsiString> captions);

/// The value in the first of a device's user-defined fields that holds the caption; empty when none does.
UnicodeString UserFieldByCaption(std::span<const AnsiString> fields, const AnsiString& caption);

} // namespace CVAPP
