#pragma once

#include "platform/rtl/strings.h"

#include <array>

namespace System {

/// How numbers, dates and times are written and read. The formats are those of FormatDateTime.
struct FRAMEWORK_API TFormatSettings {
    /// The settings of a Windows locale, such as 0x0407 for Germany.
    static TFormatSettings Create(unsigned localeId);

    /// The same on every machine, with "." as decimal separator: for files and SQL.
    static const TFormatSettings& Invariant();

    wchar_t DecimalSeparator = L'.';
    wchar_t ThousandSeparator = L',';
    wchar_t DateSeparator = L'/';
    wchar_t TimeSeparator = L':';
    UnicodeString ShortDateFormat;
    UnicodeString LongDateFormat;
    UnicodeString ShortTimeFormat;
    UnicodeString LongTimeFormat;
    UnicodeString TimeAMString;
    UnicodeString TimePMString;
    std::array<UnicodeString, 12> ShortMonthNames;
    std::array<UnicodeString, 12> LongMonthNames;
    std::array<UnicodeString, 7> ShortDayNames; ///< From Sunday on.
    std::array<UnicodeString, 7> LongDayNames;
};

/// The process-wide settings, read from the user's locale when the framework loads. Nothing locks them.
extern FRAMEWORK_API TFormatSettings FormatSettings;

} // namespace System
