/*
 * Counts the steps of a phase on a progress window and bundles quick ones, so that showing them
 * does not slow the work. PreparePhase sets the maximum that QuickStep compares with, so it comes
 * before any step.
 */
#include "addin/dialogs/progress_dialog.h"

#include "addin/dialogs/add_in_form.h"
#include "addin/texts.h"
#include "platform/forms/application.h"
#include "ui/forms/wait_cursor.h"

namespace CVAPP {

DEFINE_CLASS(TDLG_PROGBAR)
{
    PUBLISH_FIELD(FLabel0);
    PUBLISH_FIELD(FLabel3);
    PUBLISH_METHOD(FormKeyDown);
}

void TDLG_PROGBAR::AfterConstruction()
{
    Inherited::AfterConstruction();
    SetCaptions({{fBtn_Ok, L"IDS_Exit"}, {fBtn_Cancel, L"IDS_ftb_Cancel"}});
}

void TDLG_PROGBAR::StartProgress()
{
    const BTL::CHourGlassCursorAppStart cursor;
    Start();
}

void TDLG_PROGBAR::Step()
{
    StepBy(1);
    // Messages go first, so that a waiting click on Cancel counts in the check below.
    Application->ProcessMessages();
    ThrowIfUserCancel();
}

void TDLG_PROGBAR::QuickStep()
{
    constexpr int kLongPhase = 1000;
    constexpr ULONGLONG kPauseMilliseconds = 40;
    const ULONGLONG now = GetTickCount64();
    // The last step is shown at once, or the held-back ones would stay missing: 1990 shown + 9
    // held back + 1 reaches 2000.
    const bool isLast = GetPosition() + fUnshownSteps + 1 >= GetMax();
    if (GetMax() > kLongPhase && now - fLastShown < kPauseMilliseconds && !isLast) {
        ++fUnshownSteps;
        return;
    }
    fLastShown = now;
    StepBy(std::exchange(fUnshownSteps, 0));
    Step();
}

void TDLG_PROGBAR::FormKeyDown(TObject*, WORD& key, TShiftState)
{
    ShowHelpOnF1(key);
}

void TDLG_PROGBAR::PreparePhase(int steps, const wchar_t* phaseKey, const wchar_t* stepKey)
{
    Prepare(steps, true, true, UiText(phaseKey), UiText(stepKey));
    FLabel3->SetCaption({});
    // Steps held back in a cancelled phase would otherwise be added to this one.
    fUnshownSteps = 0;
}

} // namespace CVAPP
