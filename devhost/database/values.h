#pragma once

#include "devhost/database/connection.h"
#include "platform/rtl/variant.h"

namespace DevHost {

inline bool IsNull(const Value& value)
{
    return std::holds_alternative<std::monostate>(value);
}

Value TextValue(const UnicodeString& text);
Value TextValue(const AnsiString& text);

/// "2025-03-04T09:30:00", with as many decimals as it takes for ToDateTime to give exactly this date-time again.
/// Raises EConvertError outside the years 1 to 9999.
Value DateTimeValue(double dateTime);

// Null gives zero or the empty text. A text that is no number or date raises a framework exception.

Variant ToVariant(const Value& value);
UnicodeString ToText(const Value& value);
AnsiString ToAnsiText(const Value& value);
std::int64_t ToInteger(const Value& value);
double ToFloat(const Value& value);
/// Takes "T" or a blank in front of the time, and a date without a time.
double ToDateTime(const Value& value);

} // namespace DevHost
