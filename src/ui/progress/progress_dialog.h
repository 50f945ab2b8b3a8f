#pragma once

#include "ui/forms/form_creator.h"
#include "ui/progress/progress_form.h"

/// The progress window for counts of 32 bits, which can also advance by a timer.
class BTL_API TProgressDLG : public TCustomProgressDLG {
    DECLARE_CLASS(TProgressDLG, TForm)

    using TCustomProgressDLG::TCustomProgressDLG;

    /// Sets up a run. Only the parts that have a content are shown. `lines` may be null; width 0 keeps the width.
    void Prepare(int max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1 = {}, const UnicodeString& text2 = {}, const TStrings* lines = nullptr,
                 int width = 0);
    /// Shows the window, at position 0. With 0 the maximum stays.
    void Start(int max = 0);
    void Stop() override;

    /// Handles the waiting messages, checks for a cancel and raises OnMaxPosition. The next group ends with it.
    void PositionChanged();

    void SetPosition(int position);
    void IncPosition(int delta = 1) override;
    /// Advances by the timer, with a step every `interval` milliseconds, in about `duration` milliseconds.
    void SetPositionDelayed(int position, unsigned duration, unsigned interval);

    // These only reach the bar.

    void StepIt() { fProgressBar->StepIt(); }
    void StepBy(int delta) { fProgressBar->StepBy(delta); }
    int GetMax() const { return fProgressBar->GetMax(); }
    void SetMax(int max) { fProgressBar->SetMax(max); }
    int GetPosition() const { return fProgressBar->GetPosition(); }

    /// The screen coordinate of the top of all dialogs prepared from now on; with 0 they are centred.
    static void SetTop(int top);

    void FormShow(TObject* sender);
    void fTimerTimer(TObject* sender);

    TBevel* fBevel1 = nullptr;
    TPanel* fPanel_Spacer1 = nullptr;
    TPanel* fPanel_Spacer2 = nullptr;
    TTimer* fTimer = nullptr;

    TNotifyEvent OnTimer;

private:
    void RecordUserCancel() override;

    static int smTop;

    int fDelayedPosition = 0;
    int fDelayedStep = 0;
};

extern BTL_API TProgressDLG* ProgressDLG;
extern BTL_API BTL::GAuto_FormCreator<TProgressDLG> gProgressDLG;

namespace BTL {

/// Owns a progress dialog. While that does not exist, the operations below do nothing.
class BTL_API CProgressDialog : public GAuto_FormPtr<TProgressDLG>, public MProgressOwner {
public:
    explicit CProgressDialog(bool createNow = true);

    void Prepare(int max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1 = {}, const UnicodeString& text2 = {}, const TStrings* lines = nullptr,
                 int width = 0);
    void Start(int max = 0);
    /// Without a dialog, position and maximum are the largest int.
    int getPosition() const;
    void setPosition(int position);
    int getMax() const;
    void setMax(int max);

protected:
    TCustomProgressDLG* ExistingForm() const override { return fForm; }
};

} // namespace BTL
