#pragma once

#include "platform/rtl/files.h"

/// Polls for up to twenty seconds.
template <typename Condition>
bool Eventually(Condition condition)
{
    for (int attempt = 0; attempt < 1000; ++attempt, Sleep(20)) {
        if (condition())
            return true;
    }
    return false;
}

/// Starts tests/programs/beneath_wine.py, for which Wine gives no handle to wait on.
inline bool StartBeneathWine(const UnicodeString& arguments)
{
    const UnicodeString script = ExtractFilePath(GetModuleName(nullptr)) + L"beneath_wine.py";
    UnicodeString commandLine = L"script " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    return CreateProcessW(script.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process);
}
