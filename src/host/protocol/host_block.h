#pragma once

// What host and add-in exchange when the add-in is attached. Both sides are built against this folder.

#include "platform/rtl/strings.h"

#include <cstddef>
#include <cstdint>

namespace AW {

/// Names an object of the host, its "peer". 0 is no object.
using HostHandle = std::uint32_t;

/// Belongs to the host, and is handed back to it unchanged.
using HostContext = void*;

/// A number or pointer whose meaning only the host knows.
using HostValue = std::intptr_t;

/// A function that was found by name. Its name tells its real signature.
using UntypedFunction = void (*)();

/// Makes an add-in object for a host object.
using ObjectFactory = void* (*)(HostHandle handle);

inline constexpr std::int32_t kInterfaceTag = 0x53462B41;
inline constexpr std::int32_t kInterfaceVersion = 1100;
inline constexpr std::int32_t kRoInterfaceVersion = 110;
/// The definition of the host's database that the record classes were made for.
inline constexpr std::int32_t kRecordDefinitionNo = 11904;

struct CHostBlock;

struct CHostFunctionTable {
    /// Not 0 when the host accepts such an add-in.
    std::int32_t (*CheckInterface)(std::int32_t tag, std::int32_t version);
    void (*RegisterAddInClass)(CHostBlock* block, const char* typeName, ObjectFactory factory);
    UntypedFunction Reserved;
    HostHandle (*AttachAddIn)(void* addIn, HostContext context);
    /// Null when the host has no such function.
    UntypedFunction (*GetFunction)(const char* className, const char* methodName);
};

struct CExportLookup {
    /// Null when the add-in has no such function.
    UntypedFunction (*LookupExport)(const char* className, const char* methodName);
};

/// Owned by the host, and valid until the add-in is unloaded.
struct CHostBlock {
    // Written by the host
    std::uint32_t Reserved[2] = {};
    UnicodeString ApplicationName;
    HostContext Context = nullptr;
    const CHostFunctionTable* Functions = nullptr;

    // Written by the add-in
    std::int32_t InterfaceTag = 0;
    std::int32_t InterfaceVersion = 0;
    UnicodeString AddInName;
    void* AddIn = nullptr;
    const CExportLookup* Exports = nullptr;
    std::int32_t RecordDefinitionNo = 0;
};

/// What the host tells about itself. The add-in reads only one flag of it.
struct CAppVersionInfo {
    std::int32_t Layout = 3;
    std::int32_t Values[5] = {};
    std::uint8_t Flags[12] = {};
    std::uint8_t SupportsTaskKinds = 0;
    std::uint8_t MoreFlags[4] = {};
    std::int32_t LastValue = 0;
};

static_assert(sizeof(CAppVersionInfo) == 48);
static_assert(offsetof(CAppVersionInfo, Flags) == 24);
static_assert(offsetof(CAppVersionInfo, SupportsTaskKinds) == 36);
static_assert(offsetof(CAppVersionInfo, LastValue) == 44);

#ifndef _WIN64
static_assert(offsetof(CHostBlock, ApplicationName) == 0x08);
static_assert(offsetof(CHostBlock, Context) == 0x0C);
static_assert(offsetof(CHostBlock, Functions) == 0x10);
static_assert(offsetof(CHostBlock, InterfaceTag) == 0x14);
static_assert(offsetof(CHostBlock, InterfaceVersion) == 0x18);
static_assert(offsetof(CHostBlock, AddInName) == 0x1C);
static_assert(offsetof(CHostBlock, AddIn) == 0x20);
static_assert(offsetof(CHostBlock, Exports) == 0x24);
static_assert(offsetof(CHostBlock, RecordDefinitionNo) == 0x28);
static_assert(offsetof(CHostFunctionTable, AttachAddIn) == 3 * 4);
static_assert(offsetof(CHostFunctionTable, GetFunction) == 4 * 4);
#endif

} // namespace AW
