#pragma once

#include "platform/rtl/format_settings.h"
#include "platform/rtl/scope_exit.h"

/// Makes the process-wide format settings those of a locale until the scope is left.
class ScopedLocale {
public:
    static constexpr unsigned kGerman = 0x0407;
    static constexpr unsigned kAmerican = 0x0409;

    explicit ScopedLocale(unsigned localeId) : fSettings(FormatSettings, TFormatSettings::Create(localeId))
    {
        // Wine's locale data leave out the leading zeros that Windows writes.
        if (localeId == kGerman)
            FormatSettings.ShortDateFormat = L"dd.MM.yyyy";
    }

private:
    ScopedValue<TFormatSettings> fSettings;
};
