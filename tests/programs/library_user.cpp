// Another module of the host, as it would use the base library: it links only to the DLLs, and calls one thing of
// each of the library's layers. Prints what differs, and exits with the number of differences.

#include "foundation/text/editing.h"
#include "foundation/text/number_conversion.h"
#include "settings/ini/ini_stream.h"
#include "ui/input/text_validators.h"
#include "winservices/files/file_utilities.h"

#include <cstdio>

namespace {

int gDifferences = 0;

void Expect(bool holds, const char* what)
{
    if (!holds) {
        std::printf("differs: %s\n", what);
        ++gDifferences;
    }
}

} // namespace

int wmain()
{
    // Foundation types and text functions.
    int number = 0;
    Expect(BTL::ToInt(UnicodeString(L"42"), number) && number == 42, "a number read from a text");
    Expect(BTL::ClearBlanks(UnicodeString(L" a b ")) == L"ab", "blanks cleared");

    // Windows services.
    Expect(!BTL::IsFileNameValid(L"con.txt") && BTL::IsFileNameValid(L"Prüfung.txt"), "file names checked");

    // Settings files.
    BTL::CIniStringStream settings(L"[Device]\r\nInterval=12\r\n");
    settings.setSection(L"Device");
    Expect(settings.ReadInt(L"Interval", 0) == 12, "a setting read");

    // The user-interface library.
    BTL::CNumberTextValidator months(1, 24);
    Expect(months.Validate(L"12") && !months.Validate(L"1x"), "a number validated while it is typed");

    std::printf("%d difference(s)\n", gDifferences);
    return gDifferences;
}
