#pragma once

#include "platform/rtl/scope_exit.h"
#include "platform/rtl/strings.h"

#include <cstdarg>

/// Declares `name` as the arguments behind the parameter `last`, until the scope is left by whatever path.
#define VA_ARGUMENTS(name, last)                                                                                       \
    va_list name;                                                                                                      \
    va_start(name, last);                                                                                              \
    const ::System::ScopeExit name##End([&name] { va_end(name); })

namespace System {

inline constexpr int kMaxFormattedLength = 1 << 24;

/// Formats like printf and cuts the result at `maxLength` characters.
///
/// "%s" and "%c" take characters of the format's own width, "%S" and "%C" those of the other; "%hs" is always 8-bit and
/// "%ls" always wide. A null text gives "(null)". The decimal separator is always ".". "%n" raises EConvertError; any
/// other unknown conversion stays as it stands and takes no argument.
FRAMEWORK_API UnicodeString FormatTextV(const wchar_t* format, va_list arguments, int maxLength = kMaxFormattedLength);
FRAMEWORK_API AnsiString FormatTextV(const char* format, va_list arguments, int maxLength = kMaxFormattedLength);

namespace Detail {

FRAMEWORK_API UnicodeString FormatArguments(const wchar_t* format, ...);
FRAMEWORK_API AnsiString FormatArguments(const char* format, ...);

template <typename T>
auto AsVariadicArgument(const T& value)
{
    if constexpr (requires { value.c_str(); }) {
        return value.c_str();
    } else {
        static_assert(std::is_scalar_v<std::decay_t<T>>, "Only numbers, pointers and strings can be formatted");
        return value;
    }
}

} // namespace Detail

/// FormatTextV with the arguments written out. String objects may be passed as they are.
template <typename Char, typename... Arguments>
auto FormatText(const Char* format, const Arguments&... arguments)
{
    return Detail::FormatArguments(format, Detail::AsVariadicArgument(arguments)...);
}

} // namespace System
