#pragma once

// Lets GoogleTest show the framework's values readably.

#include "platform/rtl/numbers.h"
#include "platform/rtl/variant.h"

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
