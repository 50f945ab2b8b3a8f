#include "platform/rtl/format_settings.h"

#include "platform/rtl/win32.h"

namespace System {
namespace {

UnicodeString LocaleText(LCID locale, LCTYPE type, const wchar_t* fallback = L"")
{
    wchar_t text[128];
    return GetLocaleInfoW(locale, type, text, std::size(text)) > 0 ? text : fallback;
}

wchar_t LocaleCharacter(LCID locale, LCTYPE type, wchar_t fallback)
{
    const UnicodeString text = LocaleText(locale, type);
    return text.IsEmpty() ? fallback : text[1];
}

/// Windows tells the 12-hour clock by "h" and the 24-hour clock by "H"; our formats tell it by "AMPM".
UnicodeString TimeFormat(const UnicodeString& windowsFormat, const wchar_t* afterHour)
{
    const bool twoDigits = windowsFormat.Pos(L"HH") != 0 || windowsFormat.Pos(L"hh") != 0;
    const bool twelveHours = windowsFormat.Pos(L'H') == 0;
    return UnicodeString(twoDigits ? L"hh" : L"h") + afterHour + (twelveHours ? L" AMPM" : L"");
}

} // namespace

TFormatSettings FormatSettings = TFormatSettings::Create(LOCALE_USER_DEFAULT);

TFormatSettings TFormatSettings::Create(unsigned localeId)
{
    TFormatSettings settings;
    settings.DecimalSeparator = LocaleCharacter(localeId, LOCALE_SDECIMAL, L'.');
    settings.ThousandSeparator = LocaleCharacter(localeId, LOCALE_STHOUSAND, L'\0');
    settings.DateSeparator = LocaleCharacter(localeId, LOCALE_SDATE, L'/');
    settings.TimeSeparator = LocaleCharacter(localeId, LOCALE_STIME, L':');
    settings.ShortDateFormat = LocaleText(localeId, LOCALE_SSHORTDATE, L"MM/dd/yyyy");
    settings.LongDateFormat = LocaleText(localeId, LOCALE_SLONGDATE, L"dddd, dd MMMM yyyy");

    const UnicodeString windowsTimeFormat = LocaleText(localeId, LOCALE_STIMEFORMAT, L"HH:mm:ss");
    settings.ShortTimeFormat = TimeFormat(windowsTimeFormat, L":mm");
    settings.LongTimeFormat = TimeFormat(windowsTimeFormat, L":mm:ss");
    settings.TimeAMString = LocaleText(localeId, LOCALE_S1159, L"AM");
    settings.TimePMString = LocaleText(localeId, LOCALE_S2359, L"PM");

    for (unsigned month = 0; month < 12; ++month) {
        settings.ShortMonthNames[month] = LocaleText(localeId, LOCALE_SABBREVMONTHNAME1 + month);
        settings.LongMonthNames[month] = LocaleText(localeId, LOCALE_SMONTHNAME1 + month);
    }
    for (unsigned day = 0; day < 7; ++day) {
        const unsigned sinceMonday = (day + 6) % 7;
        settings.ShortDayNames[day] = LocaleText(localeId, LOCALE_SABBREVDAYNAME1 + sinceMonday);
        settings.LongDayNames[day] = LocaleText(localeId, LOCALE_SDAYNAME1 + sinceMonday);
    }
    return settings;
}

const TFormatSettings& TFormatSettings::Invariant()
{
    static const TFormatSettings settings = Create(LOCALE_INVARIANT);
    return settings;
}

} // namespace System
