/*
 * Drives the 64-bit progress dialog through its holder, through the shared AProgressInfo and
 * through the base class defaults. A run begins with Prepare or Start, moves by setPosition or
 * IncPosition, which also report a cancel, and ends with Stop. Since the native bar holds an int,
 * larger ranges are scaled down to it. The shared instance is global state, so the tests that use
 * it expect none at their start.
 */
#include "form_fixture.h"
#include "ui/progress/progress64_dialog.h"
#include "ui/progress/progress_info.h"

#include <climits>

TEST(Progress64, TheBarFollowsThePosition)
{
    // A position above the maximum is limited before it is narrowed: 1 << 32 cast to int would be
    // 0. Up to INT_MAX the bar shows the position itself. For 10,000,000,000 the expected value
    // fits a divisor cut to thousandths: 10,000,000,000 / INT_MAX gives 4.656, and 5,000,000,000 /
    // 4.656 gives 1,073,883,161. Such a divisor is a little too small, so the end must be limited
    // to INT_MAX.
    const struct {
        std::int64_t max, position;
        int bar;
    } cases[] = {{100, 100, 100},
                 {100, 1LL << 32, 100},
                 {INT_MAX, INT_MAX, INT_MAX},
                 {INT_MAX + 1LL, INT_MAX + 1LL, INT_MAX},
                 {10'000'000'000, 5'000'000'000, 1'073'883'161},
                 {INT64_MAX, INT64_MAX, INT_MAX}};
    BTL::CProgress64Dialog dialog;
    for (const auto& [max, position, bar] : cases) {
        dialog.Start(max);
        dialog.setPosition(position);
        EXPECT_EQ(dialog->fProgressBar->GetPosition(), bar) << max;
        // Asks the native control as well, since the property alone could hold a value that never
        // reached the window.
        EXPECT_EQ(dialog->fProgressBar->Perform(PBM_GETPOS), bar) << max;
    }
}

TEST(Progress64, ModuloStepsCheckOnlyNowAndThen)
{
    // Short runs of 20 or 50 steps check at each step whatever the modulo is, and a modulo of 0
    // must not cause a division by zero. With 105 steps and a modulo of 10 there are 105 / 10 = 10
    // checks.
    const struct {
        int max, modulo, checks;
    } cases[] = {{50, 10, 50}, {105, 10, 10}, {20, INT_MAX, 20}, {20, 0, 20}};
    BTL::CProgress64Dialog dialog;
    for (const auto& [max, modulo, expected] : cases) {
        dialog.Start(max);
        int checks = 0;
        for (int step = 1; step <= max; ++step) {
            if (dialog.IncPositionModulo(modulo)) {
                ++checks;
                ASSERT_EQ(dialog->fProgressBar->GetPosition(), step);
            }
        }
        EXPECT_EQ(checks, expected);
        // 105 is no multiple of 10, yet the bar must not stop short of the end.
        EXPECT_EQ(dialog->fProgressBar->GetPosition(), max);
    }

    // Without a form the holder never reports a step to check and answers with fixed values.
    BTL::CProgress64Dialog none(false);
    EXPECT_FALSE(none.IncPositionModulo(1));
    EXPECT_EQ(none.getMax(), INT_MAX);
    EXPECT_EQ(none.getPosition(), INT64_MAX);
}

TEST(ProgressInfo, TheSharedDialogShowsARunAndForgetsItsCancel)
{
    // With false nothing is created, so this holds only while no earlier test has left a shared
    // instance.
    EXPECT_EQ(BTL::AProgressInfo::Get(false), nullptr);
    BTL::AProgressInfo* info = BTL::AProgressInfo::Get(true);
    // The form just created is the last in the list; the cast to a reference throws if it is of
    // another class.
    auto& form = dynamic_cast<TProgress64DLG&>(*AllForms().back());
    const auto hasCloseBox = [&] { return (GetWindowLongW(form.GetHandle(), GWL_STYLE) & WS_SYSMENU) != 0; };

    info->Prepare(4, true, true, L"", L"Reading", L"-", L"one\ntwo", 0);
    // Zero keeps the maximum given to Prepare.
    info->Start(0);
    info->IncPosition();
    info->SetText_VA(2, "%d of %d", 1, 4);
    SaveScreenshot(&form, L"progress64");
    EXPECT_EQ(info->getCaption(), Application->GetTitle());
    EXPECT_EQ(form.getText2(), L"1 of 4");
    EXPECT_EQ(info->getTextLines().Trim(), L"one\r\ntwo");
    EXPECT_TRUE(form.fMemo->IsShowing() && hasCloseBox());

    ClickControl(form.fBtn_Cancel);
    EXPECT_THROW(info->IncPosition(), EProgressException);
    // Fetching the shared dialog again returns the same object but clears the cancel, so the next
    // user does not inherit it.
    EXPECT_EQ(BTL::AProgressInfo::Get(true), info);
    EXPECT_FALSE(info->getUserCancel());

    // The cast selects the overload that takes a list.
    info->Prepare(4, false, false, L"C", L"", L"", static_cast<TStrings*>(nullptr), 0);
    EXPECT_FALSE(form.fMemo->IsShowing() || hasCloseBox());
    // Stop moves the position to the maximum, here from 0 to 4, and hides the form.
    info->Stop();
    EXPECT_EQ(info->getPosition(), 4);
    EXPECT_FALSE(form.GetVisible());
}

TEST(Progress64, RaisesTheEndEventAndStartsAgainAfterACancel)
{
    BTL::CProgress64Dialog dialog;
    int ends = 0;
    const auto count = [&](TObject*) { ++ends; };
    dialog->OnMaxPosition = Bind(count);
    // With a maximum of 0 the start is already the end, so the event comes at once.
    dialog.Prepare(0, true, true, L"C");
    EXPECT_EQ(ends, 1);

    dialog.Prepare(2, true, true, L"C");
    dialog.Start();
    dialog.setPosition(1);
    EXPECT_EQ(ends, 1);
    // Going past the maximum of 2 counts as reaching it.
    dialog.setPosition(3);
    EXPECT_EQ(ends, 2);

    ClickControl(dialog->fBtn_Cancel);
    EXPECT_THROW(dialog.setPosition(1), EProgressException);
    // Start withdraws the cancel that made the line above throw, and sets the position back to 0.
    EXPECT_NO_THROW(dialog.Start(2));
    EXPECT_EQ(dialog.getPosition(), 0);
    dialog.Stop();
}

namespace {

/// Keeps what it is given, and leaves the rest to the defaults.
class KeptProgress : public BTL::AProgressInfo {
public:
    std::int64_t getMax() const override { return fMax; }
    void setMax(std::int64_t value) override { fMax = value; }
    std::int64_t getPosition() const override { return fPosition; }
    void setPosition(std::int64_t value) override { fPosition = value; }
    UnicodeString getCaption() const override { return fCaption; }
    void setCaption(UnicodeString text) override { fCaption = text; }
    UnicodeString getText1() const override { return fText1; }
    void setText1(UnicodeString text) override { fText1 = text; }
    UnicodeString getText2() const override { return fText2; }
    void setText2(UnicodeString text) override { fText2 = text; }
    UnicodeString getTextLines() const override { return fLines; }
    void setTextLines(UnicodeString text) override { fLines = text; }
    UnicodeString getMessage() const override { return fMessage; }
    void setMessage(UnicodeString text) override { fMessage = text; }

private:
    // The start values differ from what Prepare is expected to set, so a setter that is not called
    // is noticed.
    std::int64_t fMax = -1, fPosition = -1;
    UnicodeString fCaption, fText1, fText2, fLines, fMessage = L"old";
};

} // namespace

TEST(ProgressInfo, TheDefaultsWorkThroughTheSetters)
{
    // The base class stores nothing: its setters accept any value and its getters return zero or
    // an empty text.
    BTL::AProgressInfo nothing;
    nothing.Prepare(5, true, true, L"C", L"A", L"B", L"L", 0);
    nothing.Start(5);
    nothing.IncPosition();
    EXPECT_EQ(nothing.getMax() + nothing.getPosition(), 0);
    EXPECT_EQ(nothing.getCaption() + nothing.getText(1) + nothing.getTextLines(), L"");
    EXPECT_FALSE(nothing.getUserCancel());

    KeptProgress kept;
    kept.Prepare(100, false, false, L"C", L"A", L"B", L"L", 0);
    EXPECT_EQ(kept.getMax(), 100);
    EXPECT_EQ(kept.getPosition(), 0);
    EXPECT_EQ(kept.getCaption() + kept.getText(1) + kept.getText(2) + kept.getTextLines(), L"CABL");
    EXPECT_EQ(kept.getMessage(), L"");

    // Moves off 0 first, so that the reset by Start can be seen.
    kept.IncPosition();
    kept.Start(0);
    EXPECT_EQ(kept.getPosition(), 0);
    EXPECT_EQ(kept.getMax(), 100);
    kept.Start(50);
    kept.SetProgressEndPosition();
    EXPECT_EQ(kept.getPosition(), 50);

    // Only 1 and 2 are valid numbers; others are ignored on writing and read as an empty text.
    kept.setText(3, L"x");
    kept.SetText_VA(1, "%d%%", 7);
    kept.SetText_VA(2, L"%s", L"Ω");
    EXPECT_EQ(kept.getText(1) + kept.getText(2) + kept.getText(0) + kept.getText(3), L"7%Ω");

    TStringList lines;
    lines.Add(L"x");
    kept.Prepare(1, false, false, L"", L"", L"", &lines, 0);
    EXPECT_EQ(kept.getTextLines().Trim(), L"x");
    // A null list clears the lines left by the call before.
    kept.Prepare(1, false, false, L"", L"", L"", static_cast<TStrings*>(nullptr), 0);
    EXPECT_EQ(kept.getTextLines(), L"");

    BTL::AProgressInfo::SetInvisibleProgressInfo(&kept);
    EXPECT_EQ(BTL::AProgressInfo::Get(false), &kept);
    // The pointer refers to a local object, so it has to be withdrawn before the test ends.
    BTL::AProgressInfo::SetInvisibleProgressInfo(nullptr);
    EXPECT_EQ(BTL::AProgressInfo::Get(false), nullptr);
}
