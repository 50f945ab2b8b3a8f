#pragma once

#include "host/generated/record_classes.h"

#include <functional>
#include <initializer_list>

namespace CVAPP {

/// The id of a host record.
using RecordId = std::int64_t;
inline constexpr RecordId kNotFound = 0;
/// There was nothing to import, or nothing was created.
inline constexpr RecordId kNoRecord = -1;

/// Why the host refused the last call.
UnicodeString LastHostError();

/// The record whose fields hold a text, in the spelling in which it is stored, and the ids that follow; of several, the
/// oldest that `accept` takes. What the host holds as null is found as an empty value, which is what the export writes
/// for it: an empty text finds a null one, and an id of kNoRecord an empty reference (null, or the kNoRecord that an
/// earlier import stored). Such a look-up, and one with `accept`, reads each record that matches the rest of the key.
AW::ARoObject* FindOldest(AW::CRoDatabase& database, HKRO::EClass classNo, const UnicodeString& storedText,
                          const AW::CRoFieldNos& fields, std::initializer_list<RecordId> ids,
                          const std::function<bool(AW::ARoObject&)>& accept = nullptr);

/// Whether a look-up by those values reads the records that match.
bool WalksFor(const UnicodeString& storedText, std::initializer_list<RecordId> ids);

/// The names of a type's manufacturer and device kind, as the export writes them and the import finds them again: an
/// empty text for none.
AnsiString ManufacturerNameOf(const HKRO::AwCDevType& type);
AnsiString KindNameOf(const HKRO::AwCDevType& type);

/// The field by which a customer is found: its short name.
const AW::CRoFieldNos& CustomerByAcronym();

} // namespace CVAPP
