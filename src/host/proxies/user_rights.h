#pragma once

#include "host/proxy.h"

namespace AW {

/// The rights of the user who is logged in.
class CUserRights : public GProxy<Host::UserRights> {
public:
    CUserRights(HostHandle handle, bool create) { LinkToHost<Host::UserRights>(create, handle, this); }

    bool HasPrivilege(const UnicodeString& scope, const UnicodeString& group, int right, int detail) const
    {
        return Call<Host::UserRights::HasPrivilege>(scope, group, right, detail);
    }
};

} // namespace AW
