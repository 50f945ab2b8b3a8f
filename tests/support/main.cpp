#include "platform/rtl/win32.h"
#include "support/dialogs.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // A crash must end the test, not wait in a box for a user.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    testing::InitGoogleMock(&argc, argv);
    InstallDialogSupport();
    return RUN_ALL_TESTS();
}
