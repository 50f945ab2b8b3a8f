#pragma once

#include "host/proxies/user_rights.h"

namespace CVAPP {

enum class ERight { Import = 5, Export = 6 };

/// Asks the host about the user who is logged in. The import right also allows changing a testing person.
inline bool UserHasRight(ERight right)
{
    return AW::CUserRights(0, true).HasPrivilege(L"GLOBAL", L"TESTING", static_cast<int>(right), -1);
}

} // namespace CVAPP
