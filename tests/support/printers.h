#pragma once

// Lets GoogleTest show the framework's values readably.

#include "platform/rtl/numbers.h"
#include "platform/rtl/variant.h"

#include <gtest/gtest.h>

#include <ostream>

namespace System {

template <typename Char, unsigned CodePage>
void PrintTo(const BasicString<Char, CodePage>& text, std::ostream* stream)
{
    *stream << '"' << UTF8String(text).view() << '"';
}

inline void PrintTo(TDateTime value, std::ostream* stream)
{
    PrintTo(FormatDateTime(L"yyyy-mm-dd hh:nn:ss.zzz", value, TFormatSettings::Invariant()), stream);
}

inline void PrintTo(Currency value, std::ostream* stream)
{
    PrintTo(CurrToStr(value, TFormatSettings::Invariant()), stream);
}

inline void PrintTo(const Variant& value, std::ostream* stream)
{
    *stream << "variant of type " << value.Type() << ' ';
    if (!value.IsArray())
        PrintTo(VarToStr(value), stream);
}

} // namespace System

/// A literal that is compared with a string is shown as its text, not as its address.
template <>
class testing::internal::FormatForComparison<const wchar_t*, UnicodeString> {
public:
    static std::string Format(const wchar_t* text) { return PrintToString(UnicodeString(text)); }
};
