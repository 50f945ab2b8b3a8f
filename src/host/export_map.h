#pragma once

#include "host/protocol/host_block.h"

#include <map>

namespace KW {

/// The functions that the host may call, by "Class.Method". Case matters.
using CFunctionExportMap = std::map<UnicodeString, AW::UntypedFunction>;

/// Replaces a function that was registered under the same names.
void RegisterExport(AW::UntypedFunction function, const char* className, const char* methodName);

/// Null for names that were not registered.
AW::UntypedFunction LookupExport(const char* className, const char* methodName);

} // namespace KW
