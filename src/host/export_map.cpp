#include "host/export_map.h"

namespace KW {
namespace {

CFunctionExportMap& Exports()
{
    static CFunctionExportMap exports;
    return exports;
}

UnicodeString KeyOf(const char* className, const char* methodName)
{
    return UnicodeString(className) + L"." + UnicodeString(methodName);
}

} // namespace

void RegisterExport(AW::UntypedFunction function, const char* className, const char* methodName)
{
    Exports()[KeyOf(className, methodName)] = function;
}

AW::UntypedFunction LookupExport(const char* className, const char* methodName)
{
    const auto found = Exports().find(KeyOf(className, methodName));
    return found == Exports().end() ? nullptr : found->second;
}

} // namespace KW
