#pragma once

#include "platform/forms/input.h"

namespace BTL {

/// Shows a wait cursor until the scope is left. It does nothing outside the main thread, without a screen, while wait
/// cursors are disabled, or when the screen shows that cursor already.
class BTL_API AHourGlassCursor {
public:
    AHourGlassCursor(TCursor cursor, bool show);
    AHourGlassCursor(const AHourGlassCursor&) = delete;
    AHourGlassCursor& operator=(const AHourGlassCursor&) = delete;
    ~AHourGlassCursor();

    /// Between these two, which nest, new guards do nothing.
    static void Disable();
    static void Enable();
    /// The same, but repeated calls count once. The caller keeps `saved`, which starts as -1.
    static void Disable(int& saved);
    static void Enable(int& saved);

private:
    static int smDisabled;

    bool active = false;
    TCursor oldCursor = crDefault;
};

class BTL_API CHourGlassCursor : public AHourGlassCursor {
public:
    explicit CHourGlassCursor(bool show = true) : AHourGlassCursor(crHourGlass, show) {}
};

class BTL_API CHourGlassCursorAppStart : public AHourGlassCursor {
public:
    explicit CHourGlassCursorAppStart(bool show = true) : AHourGlassCursor(crAppStart, show) {}
};

class BTL_API CHourGlassCursorSQLWait : public AHourGlassCursor {
public:
    explicit CHourGlassCursorSQLWait(bool show = true) : AHourGlassCursor(crSQLWait, show) {}
};

} // namespace BTL
