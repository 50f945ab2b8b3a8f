#include "platform/rtl/simple_mapi.h"

#include <bit>

namespace System {

ULONG MapiSendMail(LHANDLE logon, HWND parent, MapiMessage& message, FLAGS flags, ULONG reserved)
{
    // Never freed: the mail program may leave threads and windows behind in it.
    static const HMODULE library = LoadLibraryExW(L"mapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const auto send = std::bit_cast<LPMAPISENDMAIL>(library ? GetProcAddress(library, "MAPISendMail") : nullptr);
    return send ? send(logon, reinterpret_cast<ULONG_PTR>(parent), &message, flags, reserved) : MAPI_E_FAILURE;
}

} // namespace System
