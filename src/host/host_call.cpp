/*
 * Builds the error for a missing host function; `%hs` takes its narrow names.
 */
#include "host/host_call.h"

#include "platform/rtl/format.h"

namespace AW {

void ThrowMissingHostFunction(const char* className, const char* methodName)
{
    throw EHostError(FormatText(L"The host does not offer the function %hs.%hs.", className, methodName));
}

} // namespace AW
