#pragma once

#include "platform/rtl/format_settings.h"

#include <cstdint>

namespace System {

/// An exact amount with four decimals.
struct Currency {
    static constexpr int kScale = 10000;

    constexpr Currency() = default;
    template <std::same_as<int> Integer>
    constexpr Currency(Integer units) : Val(std::int64_t{units} * kScale)
    {}

    static constexpr Currency FromScaled(std::int64_t scaled)
    {
        Currency amount;
        amount.Val = scaled;
        return amount;
    }

    constexpr explicit operator double() const { return static_cast<double>(Val) / kScale; }
    friend constexpr auto operator<=>(Currency, Currency) = default;

    std::int64_t Val = 0; ///< The amount times kScale.
};

/// Rounds to four decimals; raises EConvertError when the amount does not fit.
FRAMEWORK_API Currency FloatToCurr(long double value);

/// Without trailing zeros and thousands separators.
FRAMEWORK_API UnicodeString CurrToStr(Currency value, const TFormatSettings& settings = FormatSettings);

/// Reads what StrToFloat reads; raises EConvertError for anything else and when the amount does not fit.
FRAMEWORK_API Currency StrToCurr(std::wstring_view text, const TFormatSettings& settings = FormatSettings);

} // namespace System
