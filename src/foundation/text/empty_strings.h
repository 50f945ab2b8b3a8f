#pragma once

#include "platform/rtl/strings.h"

// What getters return when they have nothing to give.

BTL_API extern const UnicodeString kEmptyString;
BTL_API extern const AnsiString kEmptyAnsiString;
BTL_API extern const char* const kEmptyACharString;
BTL_API extern const wchar_t* const kEmptyWCharString;
BTL_API extern const wchar_t* const kEmptyCharString;
