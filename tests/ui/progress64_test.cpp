#include "form_fixture.h"
#include "ui/progress/progress64_dialog.h"
#include "ui/progress/progress_info.h"

#include <climits>

TEST(Progress64, TheBarFollowsThePosition)
{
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
        EXPECT_EQ(dialog->fProgressBar->Perform(PBM_GETPOS), bar) << max;
    }
}

TEST(Progress64, ModuloStepsCheckOnlyNowAndThen)
{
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
        EXPECT_EQ(dialog->fProgressBar->GetPosition(), max);
    }

    BTL::CProgress64Dialog none(false);
    EXPECT_FALSE(none.IncPositionModulo(1));
    EXPECT_EQ(none.getMax(), INT_MAX);
    EXPECT_EQ(none.getPosition(), INT64_MAX);
}

TEST(ProgressInfo, TheSharedDialogShowsARunAndForgetsItsCancel)
{
    EXPECT_EQ(BTL::AProgressInfo::Get(false), nullptr);
    BTL::AProgressInfo* info = BTL::AProgressInfo::Get(true);
    auto& form = dynamic_cast<TProgress64DLG&>(*AllForms().back());
    const auto hasCloseBox = [&] { return (GetWindowLongW(form.GetHandle(), GWL_STYLE) & WS_SYSMENU) != 0; };

    info->Prepare(4, true, true, L"", L"Reading", L"-", L"one\ntwo", 0);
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
    EXPECT_EQ(BTL::AProgressInfo::Get(true), info);
    EXPECT_FALSE(info->getUserCancel());

    info->Prepare(4, false, false, L"C", L"", L"", static_cast<TStrings*>(nullptr), 0);
    EXPECT_FALSE(form.fMemo->IsShowing() || hasCloseBox());
    info->Stop();
    EXPECT_EQ(info->getPosition(), 4);
    EXPECT_FALSE(form.GetVisible());
}
