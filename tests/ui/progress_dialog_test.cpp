/*
 * Runs the progress dialog with real window messages and checks cancelling, layout, delayed
 * movement and painting. Begin prepares and shows a run; position changes then update the form,
 * handle waiting messages and throw if a cancel is to be checked. Delayed movement is driven by a
 * timer, so those tests pump messages until it has switched itself off.
 */
#include "ui/progress/progress_dialog.h"

#include "ui/form_fixture.h"
#include "ui/styles/styles.h"

namespace {

class ProgressDialog : public testing::Test {
protected:
    // Can be called again on the same dialog: a new run clears the cancel of the last one.
    void Begin(int max, bool checkUserCancel)
    {
        dialog.Prepare(max, checkUserCancel, true, L"Work", L"Step");
        dialog.Start();
    }

    LibraryTexts texts;
    BTL::CProgressDialog dialog;
};

} // namespace

TEST_F(ProgressDialog, TheUserStopsALoop)
{
    // The messages are posted, not sent, so they wait in the queue until the dialog handles them
    // during a step. Closing the window, Escape and the OK button end the loop just like Cancel.
    const std::function<void()> gestures[] = {
        [&] { PostMessageW(dialog->fBtn_Cancel->GetHandle(), BM_CLICK, 0, 0); },
        [&] { PostMessageW(dialog->fBtn_Cancel->GetHandle(), WM_KEYDOWN, VK_ESCAPE, 0); },
        [&] { PostMessageW(dialog->GetHandle(), WM_CLOSE, 0, 0); },
        [&] { PostMessageW(dialog->fBtn_Ok->GetHandle(), BM_CLICK, 0, 0); }};
    dialog->SetShowOk(true);
    for (const auto& gesture : gestures) {
        Begin(100, true);
        const auto loop = [&] {
            for (int step = 1; step <= 100; ++step) {
                if (step == 40)
                    gesture();
                dialog.IncPosition(1);
            }
        };
        EXPECT_THROW(loop(), EProgressException);
        // The gesture is posted at position 39; the step to 40 is counted first, then the message
        // is handled and the exception thrown.
        EXPECT_EQ(dialog.getPosition(), 40);
        dialog.Stop();
        EXPECT_FALSE(dialog->GetVisible());
    }
}

TEST_F(ProgressDialog, AnUncheckedCancelIsOnlyRecorded)
{
    int maxEvents = 0;
    const auto count = [&](TObject*) { ++maxEvents; };
    dialog->OnMaxPosition = Bind(count);
    Begin(2, false);
    ClickControl(dialog->fBtn_Cancel);
    // The third step goes beyond the maximum of 2. It still sets its text and raises the event
    // again, hence two events for positions 2 and 3.
    for (int step = 1; step <= 3; ++step)
        dialog->IncPositionExt_VA(1, 2, "%s %d", "row", step);
    EXPECT_TRUE(dialog.getUserCancel());
    EXPECT_EQ(dialog.getText2(), L"row 3");
    EXPECT_EQ(maxEvents, 2);
}

TEST_F(ProgressDialog, ShowsOnlyThePanelsWithContentInTheirOrder)
{
    TStringList lines;
    // The second round shows that nothing of the previous layout is carried over when the same
    // form is prepared again.
    for (int round = 0; round < 2; ++round) {
        dialog.Prepare(0, false, true, L"");
        EXPECT_EQ(dialog->GetClientHeight(), 43);
        dialog.Prepare(0, false, false, L"", L"", L"two", &lines, 500);
        EXPECT_EQ(dialog->GetClientHeight(), 18 + 55);
    }
    dialog->SetShowText1(true);
    dialog->SetShowCancel(true);
    dialog->SetLinesHeight(60);
    dialog.Start(50);
    EXPECT_EQ(dialog.getMax(), 50);
    // Each top is the sum of the heights above it: 28, 18, 18 and then the 60 set as the height of
    // the lines, which gives 28, 46, 64 and 124.
    const std::pair<TPanel*, int> tops[] = {{dialog->fPanel1, 0},
                                            {dialog->fPanel2, 28},
                                            {dialog->fPanel3, 46},
                                            {dialog->fPanel4, 64},
                                            {dialog->fPanel5, 124}};
    for (const auto& [panel, top] : tops)
        EXPECT_EQ(panel->GetTop(), top);
    EXPECT_EQ(dialog->fBtn_Cancel->GetLeft(), dialog->GetClientWidth() / 2 - 37);

    dialog.Stop();
    // Called on the class, not on this form, so the value applies when the dialog is shown next.
    TProgressDLG::SetTop(120);
    Begin(1, false);
    EXPECT_EQ(dialog->GetTop(), 120);
}

TEST_F(ProgressDialog, ADelayedPositionAlwaysArrives)
{
    // The way is divided by duration / interval ticks, with at least 1 per tick. From 0 to 80 in
    // 100 ms that is 8 in each of 10 ticks; from 75 to 80 it is 1 in each of 5. From 0 to 25 in
    // three ticks it is 8, so a fourth tick brings the last 1. A duration below the interval takes
    // one tick, a target of 500 is limited to 100, and an interval of 0 jumps there without the
    // timer.
    const struct {
        int from, to;
        unsigned duration, interval;
        int reached, ticks;
    } cases[] = {{0, 80, 100, 10, 80, 10}, {75, 80, 100, 10, 80, 5},  {0, 25, 30, 10, 25, 4},
                 {0, 80, 5, 10, 80, 1},    {90, 500, 20, 10, 100, 2}, {0, 80, 100, 0, 80, 0}};
    int ticks = 0;
    const auto count = [&](TObject*) { ++ticks; };
    dialog->OnTimer = Bind(count);
    for (const auto& item : cases) {
        Begin(100, true);
        dialog.setPosition(item.from);
        // Setting the start position is not part of the measurement.
        ticks = 0;
        dialog->SetPositionDelayed(item.to, item.duration, item.interval);
        EXPECT_TRUE(PumpUntil([&] { return !dialog->fTimer->GetEnabled(); }));
        EXPECT_EQ(dialog.getPosition(), item.reached);
        EXPECT_EQ(ticks, item.ticks) << item.from << " to " << item.to;
    }
}

TEST_F(ProgressDialog, ACancelDuringATickWaitsForTheCallersCheck)
{
    Begin(100, true);
    const auto cancel = [&](TObject*) { PostMessageW(dialog->fBtn_Cancel->GetHandle(), BM_CLICK, 0, 0); };
    dialog->OnTimer = Bind(cancel);
    dialog->SetPositionDelayed(100, 100, 10);
    // The first tick moves to 10 and posts the click. The timer then stops, but no exception
    // leaves its handler; it is thrown when the caller asks.
    EXPECT_TRUE(PumpUntil([&] { return !dialog->fTimer->GetEnabled(); }));
    EXPECT_EQ(dialog.getPosition(), 10);
    EXPECT_THROW(dialog.ThrowIfUserCancel(), EProgressException);
}

TEST_F(ProgressDialog, StepsThatShowNothingNewPaintNothing)
{
    Begin(5000, true);
    const HWND bar = dialog->fProgressBar->GetHandle();
    int redrawn = 0;
    for (int position = 1; position <= 5000; ++position) {
        dialog.setPosition(position);
        // Adds 1 when the native bar already holds the new position, that is, when this step was
        // passed on to it.
        redrawn += SendMessageW(bar, PBM_GETPOS, 0, 0) == position;
    }
    EXPECT_GT(redrawn, 100);
    // More updates than the bar has pixels could not show anything new.
    EXPECT_LE(redrawn, dialog->fProgressBar->GetWidth());
    EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 5000);
}

TEST(ProgressDialogHolder, DoesNothingWithoutAForm)
{
    BTL::CProgressDialog dialog(false);
    dialog.Start(5);
    dialog.SetText_VA(1, L"%d", 1);
    EXPECT_EQ(dialog.getMax(), INT_MAX);
    // Holds only if no other test has left a form behind.
    EXPECT_TRUE(AllForms().empty());
}

TEST(ProgressDialogLook, FollowsLanguageAndStyle)
{
    VclStyles::RegisterDefaultMasterStyles();
    BTL::CProgressDialog dialog;
    TStringList lines;
    lines.SetCommaText(L"A-100,A-101");
    const std::array<const wchar_t*, 3> cases[] = {{L"de", L"Windows", L"Abbrechen"}, {L"en", L"Carbon", L"Cancel"}};
    for (const auto& [language, style, cancel] : cases) {
        // The dialog is older than these texts and is reused for both languages, so its captions
        // must be fetched anew for each run.
        const LibraryTexts texts(language);
        VclStyles::SetMasterStyle(style);
        dialog.Prepare(10, true, true, L"Import", L"#sbDevice#r 4 of 10", L"#cr0.3#r \\W", &lines);
        dialog->SetShowOk(true);
        dialog.Start();
        dialog.setPosition(4);
        EXPECT_EQ(dialog->fBtn_Cancel->GetCaption(), cancel);
        SaveScreenshot(dialog.get(), UnicodeString(L"progress_") + language);
        dialog.Stop();
    }
}
