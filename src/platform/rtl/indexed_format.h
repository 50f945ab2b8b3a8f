#pragma once

#include "platform/rtl/strings.h"

#include <span>

namespace System {

/// Fills "%[index:][-][width][.precision]s" with the texts; "%%" is a percent sign. Arguments count from 0, and a
/// specifier without index takes the one after the last. Raises EConvertError for any other specifier, and for a
/// missing argument.
FRAMEWORK_API UnicodeString Format(const UnicodeString& format, std::span<const UnicodeString> arguments);

} // namespace System
