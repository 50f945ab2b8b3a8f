#include "ui/progress/progress_dialog.h"

#include "platform/texts/text_service.h"
#include "ui/forms/wait_cursor.h"

#include <climits>

TProgressDLG* ProgressDLG = nullptr;
BTL::GAuto_FormCreator<TProgressDLG> gProgressDLG(ProgressDLG, false, false);

int TProgressDLG::smTop = 0;

DEFINE_CLASS(TProgressDLG)
{
    PUBLISH_FIELD(fPanel2);
    PUBLISH_FIELD(fPanel1);
    PUBLISH_FIELD(fPanel4);
    PUBLISH_FIELD(fPanel5);
    PUBLISH_FIELD(fBtn_Cancel);
    PUBLISH_FIELD(fProgressBar);
    PUBLISH_FIELD(fMemo);
    PUBLISH_FIELD(fBevel1);
    PUBLISH_FIELD(fPanel_Spacer1);
    PUBLISH_FIELD(fPanel_Spacer2);
    PUBLISH_FIELD(fPanel3);
    PUBLISH_FIELD(fLabel1);
    PUBLISH_FIELD(fLabel2);
    PUBLISH_FIELD(fTimer);
    PUBLISH_FIELD(fBtn_Ok);
    PUBLISH_METHOD(FormShow);
    PUBLISH_METHOD(FormHide);
    PUBLISH_METHOD(FormClose);
    PUBLISH_METHOD(fTimerTimer);
    PUBLISH_METHOD(fBtn_CancelClick);
    PUBLISH_METHOD(fBtn_OkClick);
    PUBLISH_EVENT(OnTimer);
    PUBLISH_EVENT(OnMaxPosition);
    PUBLISH_EVENT(OnUserOk);
    PUBLISH_EVENT(OnUserCancel);
}

void TProgressDLG::Prepare(int max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                           const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width)
{
    fProgressBar->SetPosition(0);
    SetMax(max);
    fUserCancel = false;
    fCheckUserCancel = checkUserCancel;

    SetMemoLines(lines);
    ShowParts(caption, text1, text2, max != 0, lines != nullptr, showCancel);
    Place(width, smTop);
}

void TProgressDLG::SetTop(int top)
{
    smTop = top;
}

void TProgressDLG::Start(int max)
{
    fUserCancel = false;
    fProgressBar->SetPosition(0);
    if (max != 0) {
        SetMax(max);
        SetProgressBar(true);
    }
    Appear();
}

void TProgressDLG::Stop()
{
    fProgressBar->SetPosition(GetMax());
    MessageLoop::ProcessAll();
    Hide();
}

void TProgressDLG::RecordUserCancel()
{
    TCustomProgressDLG::RecordUserCancel();
    fTimer->SetEnabled(false);
    // A tick that is under way must not start the timer again.
    fDelayedPosition = 0;
}

void TProgressDLG::PositionChanged()
{
    MessageLoop::ProcessAll();
    ThrowIfUserCancel();
    if (GetPosition() >= GetMax())
        OnMaxPosition(this);
}

void TProgressDLG::SetPosition(int position)
{
    fProgressBar->SetPosition(position);
    PositionChanged();
}

void TProgressDLG::IncPosition(int delta)
{
    StepBy(delta);
    PositionChanged();
}

void TProgressDLG::SetPositionDelayed(int position, unsigned duration, unsigned interval)
{
    const int target = std::min(position, GetMax());
    if (duration == 0 || interval == 0 || GetPosition() >= target) {
        SetPosition(position);
        return;
    }
    const unsigned ticks = std::max(duration / interval, 1u);
    fTimer->SetEnabled(false);
    fTimer->SetInterval(interval);
    fDelayedPosition = target;
    fDelayedStep = static_cast<int>(std::max(static_cast<unsigned>(target - GetPosition()) / ticks, 1u));
    fTimer->SetEnabled(true);
}

void TProgressDLG::fTimerTimer(TObject*)
{
    const auto remaining = [this] { return std::min(fDelayedPosition, GetMax()) - GetPosition(); };
    OnTimer(this);
    if (remaining() > 0) {
        // The step handles messages, the timer's among them.
        fTimer->SetEnabled(false);
        try {
            IncPosition(std::min(fDelayedStep, remaining()));
        } catch (const EProgressException&) {
            // It cannot reach the caller's loop from a timer. The flag stays set for that loop's next check.
            return;
        }
    }
    fTimer->SetEnabled(remaining() > 0);
}

void TProgressDLG::FormShow(TObject*)
{
    BTL::AHourGlassCursor::Disable();
    fBtn_Cancel->SetCaption(I18N_Value(L"ids_BTL", L"kIDS_ProgBarCancel"));
    fBtn_Ok->SetCaption(I18N_Value(L"ids_BTL", L"kIDS_ProgBarOk"));
}

namespace BTL {

CProgressDialog::CProgressDialog(bool createNow) : GAuto_FormPtr(false)
{
    if (createNow)
        CreateForm();
}

void CProgressDialog::Prepare(int max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                              const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width)
{
    if (fForm)
        fForm->Prepare(max, checkUserCancel, showCancel, caption, text1, text2, lines, width);
}

void CProgressDialog::Start(int max)
{
    if (fForm)
        fForm->Start(max);
}

int CProgressDialog::getPosition() const
{
    return fForm ? fForm->GetPosition() : INT_MAX;
}

void CProgressDialog::setPosition(int position)
{
    if (fForm)
        fForm->SetPosition(position);
}

int CProgressDialog::getMax() const
{
    return fForm ? fForm->GetMax() : INT_MAX;
}

void CProgressDialog::setMax(int max)
{
    if (fForm)
        fForm->SetMax(max);
}

} // namespace BTL
