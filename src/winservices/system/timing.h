#pragma once

#include "platform/rtl/strings.h"

#include <cstdint>

// All times are milliseconds of the system's 32-bit tick count, and stay right across one wrap of it.

namespace WIN {

/// "h:m:s" without leading zeros; below one second with three decimals.
BTL_API UnicodeString GetDuration(unsigned long milliseconds);

/// A stopwatch that runs from its construction.
class BTL_API CTickCount {
public:
    CTickCount();

    void Start();
    /// Records the time since the start as the last duration. The watch runs on.
    unsigned Stop();
    unsigned GetTicks() const;
    UnicodeString getLastDuration() const;
    UnicodeString getCurDuration() const;
    /// Tells the user the time that remains and the average for one item. Empty unless 0 < done <= total.
    UnicodeString GetDuartionInfo(int64_t done, int64_t total) const;

private:
    unsigned fStart;
    unsigned fLastDuration = 0;
};

} // namespace WIN

namespace BTL {

/// A countdown that runs from its construction.
class BTL_API CTimer {
public:
    explicit CTimer(int milliseconds);

    void Start(int milliseconds);
    /// True until the countdown has expired.
    explicit operator bool();
    /// Waits for the end, keeping a processor busy.
    void Sleep();
    /// Waits for the end, sleeping between the looks at the clock.
    void SleepEx(int milliseconds);
    /// The time since the start.
    unsigned GetTicks() const;
    UnicodeString GetDuration() const;

private:
    WIN::CTickCount fWatch;
    unsigned fDuration = 0;
    bool fExpired = false;
};

} // namespace BTL
