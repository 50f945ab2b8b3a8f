#pragma once

#include "foundation/text/twins.h"
#include "support/printers.h"
#include "support/scoped_locale.h"

#include <gmock/gmock.h>

/// Runs a generic check once for each string type. The check gets a function that makes such a string of a literal.
template <typename Check>
void ForBothTwins(Check check)
{
    {
        SCOPED_TRACE("UnicodeString");
        check([](std::string_view text) { return UnicodeString(text); });
    }
    SCOPED_TRACE("AnsiString");
    check([](std::string_view text) { return AnsiString(text); });
}

/// Runs a check in the German and in the American locale.
template <typename Check>
void InBothLocales(Check check)
{
    for (const unsigned id : {ScopedLocale::kGerman, ScopedLocale::kAmerican}) {
        SCOPED_TRACE(id == ScopedLocale::kGerman ? "German" : "American");
        const ScopedLocale locale(id);
        check();
    }
}

/// The text with the locale's decimal separator in the place of each '.'.
inline UnicodeString Localized(UnicodeString text)
{
    std::replace(text.data(), text.data() + text.Length(), L'.', FormatSettings.DecimalSeparator);
    return text;
}
