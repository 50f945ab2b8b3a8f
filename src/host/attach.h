#pragma once

#include "host/protocol/host_block.h"

#include <deque>
#include <string>

extern "C" {

/// The host attaches the add-in. A host that refuses our interface version finds its block untouched.
__declspec(dllexport) void LUMID(AW::CHostBlock* block);

/// The host asks which definition of its database the record classes were made for.
__declspec(dllexport) void LUMID_RO(AW::CHostBlock* block);
}

namespace AW {

struct CRegisteredClass {
    std::string TypeName; ///< With its namespace: "AW::CMenuItem".
    ObjectFactory Factory;
};

using CRegisteredClasses = std::deque<CRegisteredClass>;

/// Queues a class whose objects the host may create. The next attach hands it over.
void RegisterObjectClass(const char* typeName, ObjectFactory factory);

/// Passes the queued classes to the host in the order of their registration, and forgets them.
void HandOverRegisteredClasses(CHostBlock& block);

/// Null until the host has accepted the add-in.
CHostBlock* GetHostBlock();

/// Raises EHostError before the host has accepted the add-in.
HostContext GetHostContext();

} // namespace AW
