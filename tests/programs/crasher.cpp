// Stands for a test program that crashes: it lists one test, and each run of a test ends in an access violation.

#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--gtest_list_tests") == 0) {
        std::puts("Crashing.\n  Always");
        return 0;
    }
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 0;
}
