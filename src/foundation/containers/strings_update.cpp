#include "foundation/containers/strings_update.h"

#include "platform/rtl/string_list.h"

namespace BTL {

CStringsUpdate::CStringsUpdate(TStrings* strings) : fStrings(strings)
{
    if (fStrings)
        fStrings->BeginUpdate();
}

CStringsUpdate::~CStringsUpdate()
{
    if (fStrings)
        fStrings->EndUpdate();
}

} // namespace BTL
