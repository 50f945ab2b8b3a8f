/*
 * Changes the screen's cursor in the constructor and puts the old one back in the destructor,
 * provided that the constructor changed it. A static counter shared by all guards keeps new ones
 * inactive while it is above zero; guards that are already active still restore their cursor.
 */
#include "ui/forms/wait_cursor.h"

#include "platform/forms/application.h"
#include "winservices/system/main_thread.h"

namespace BTL {

namespace {
constexpr int kNothingSaved = -1;
}

int AHourGlassCursor::smDisabled = 0;

AHourGlassCursor::AHourGlassCursor(TCursor cursor, bool show)
    : active(show && smDisabled <= 0 && Screen && Screen->GetCursor() != cursor && IsTheCurrentThreadTheMainThread())
{
    if (!active)
        return;
    oldCursor = Screen->GetCursor();
    Screen->SetCursor(cursor);
}

AHourGlassCursor::~AHourGlassCursor()
{
    if (active && Screen)
        Screen->SetCursor(oldCursor);
}

void AHourGlassCursor::Disable()
{
    ++smDisabled;
}

void AHourGlassCursor::Enable()
{
    if (smDisabled > 0)
        --smDisabled;
}

void AHourGlassCursor::Disable(int& saved)
{
    // With the counter at 0, the first call makes `saved` 0 and the counter 1, and a second call
    // changes nothing. Enable then puts back 0 and resets `saved` to -1.
    if (saved == kNothingSaved)
        saved = smDisabled++;
}

void AHourGlassCursor::Enable(int& saved)
{
    if (saved != kNothingSaved)
        smDisabled = std::exchange(saved, kNothingSaved);
}

} // namespace BTL
