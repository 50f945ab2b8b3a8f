#include "foundation/text/empty_strings.h"

constinit const UnicodeString kEmptyString;
constinit const AnsiString kEmptyAnsiString;
const char* const kEmptyACharString = "";
const wchar_t* const kEmptyWCharString = L"";
const wchar_t* const kEmptyCharString = L"";
