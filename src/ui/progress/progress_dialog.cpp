#include "ui/progress/progress_dialog.h"

#include "platform/rtl/format.h"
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

void TProgressDLG::AfterConstruction()
{
    TForm::AfterConstruction();
    SetShowLines(false);
    fMemo->SetColor(clBtnFace);
}

void TProgressDLG::Prepare(int max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                           const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width)
{
    fProgressBar->SetPosition(0);
    SetMax(max);
    fUserCancel = false;
    fCheckUserCancel = checkUserCancel;

    SetCaption(caption);
    fLabel1->SetCaption(text1);
    fLabel2->SetCaption(text2);
    if (lines)
        fMemo->SetLines(lines);
    else
        fMemo->Clear();

    SetProgressBar(max != 0);
    SetShowText1(!text1.IsEmpty());
    SetShowText2(!text2.IsEmpty());
    SetShowLines(lines != nullptr);
    SetShowCancel(showCancel);
    if (width != 0)
        SetWidth(width);
    AlignPanels();
    PlaceOnScreen();
}

void TProgressDLG::PlaceOnScreen()
{
    TForm::SetPosition(smTop == 0 ? poScreenCenter : poDesigned);
    if (smTop != 0)
        SetBounds(GetSystemMetrics(SM_CXSCREEN) / 2 - GetWidth() / 2, smTop, GetWidth(), GetHeight());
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
    Show();
    InitControls();
    MessageLoop::ProcessAll();
}

void TProgressDLG::Stop()
{
    fProgressBar->SetPosition(GetMax());
    MessageLoop::ProcessAll();
    Hide();
}

void TProgressDLG::ThrowIfUserCancel() const
{
    if (fCheckUserCancel && fUserCancel)
        throw kPE_UserCancel;
}

void TProgressDLG::UserCancelClick()
{
    fBtn_CancelClick(fBtn_Cancel);
}

void TProgressDLG::RecordUserCancel()
{
    fUserCancel = true;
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

void TProgressDLG::IncPositionExt(int delta, int index, const UnicodeString& text)
{
    IncPosition(delta);
    SetText(index, text);
}

void TProgressDLG::IncPositionExt_VA(int delta, int index, const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    IncPositionExt(delta, index, FormatTextV(format, arguments));
}

void TProgressDLG::IncPositionExt_VA(int delta, int index, const wchar_t* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    IncPositionExt(delta, index, FormatTextV(format, arguments));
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

TCTL_Label* TProgressDLG::LabelAt(int index) const
{
    return index == 1 ? fLabel1 : index == 2 ? fLabel2 : nullptr;
}

UnicodeString TProgressDLG::GetText(int index) const
{
    const TCTL_Label* label = LabelAt(index);
    return label ? label->GetCaption() : UnicodeString();
}

void TProgressDLG::SetText(int index, const UnicodeString& text)
{
    TCTL_Label* label = LabelAt(index);
    if (!label || label->GetCaption() == text)
        return;
    label->SetCaption(text);
    MessageLoop::ProcessAll();
}

void TProgressDLG::SetText_V(int index, const char* format, va_list arguments)
{
    SetText(index, FormatTextV(format, arguments));
}

void TProgressDLG::SetText_V(int index, const wchar_t* format, va_list arguments)
{
    SetText(index, FormatTextV(format, arguments));
}

void TProgressDLG::SetText_VA(int index, const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    SetText_V(index, format, arguments);
}

void TProgressDLG::SetText_VA(int index, const wchar_t* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    SetText_V(index, format, arguments);
}

void TProgressDLG::ShowButton(TButton* button, bool show)
{
    button->SetVisible(show);
    SetShowPanel(fPanel5, fBtn_Ok->GetVisible() || fBtn_Cancel->GetVisible());
    InitControls();
}

void TProgressDLG::SetShowPanel(TPanel* panel, bool show)
{
    if (panel->GetVisible() == show)
        return;
    panel->SetVisible(show);
    SetHeight(GetHeight() + (show ? panel->GetHeight() : -panel->GetHeight()));
    AlignPanels();
    InitControls();
}

void TProgressDLG::SetLinesHeight(int height)
{
    const int growth = height - fPanel4->GetHeight();
    fPanel4->SetHeight(height);
    if (fPanel4->GetVisible())
        SetHeight(GetHeight() + growth);
}

void TProgressDLG::AlignPanels()
{
    DisableAlign();
    int top = 0;
    for (TPanel* panel : {fPanel1, fPanel2, fPanel3, fPanel4, fPanel5}) {
        if (panel->GetVisible()) {
            panel->SetTop(top);
            top += panel->GetHeight();
        }
    }
    EnableAlign();
}

void TProgressDLG::InitControls()
{
    const auto centreAt = [](TButton* button, int x) { button->SetLeft(x - button->GetWidth() / 2); };
    const int half = fPanel5->GetWidth() / 2 - fPanel5->GetBevelWidth() / 2;
    if (fBtn_Ok->GetVisible() && fBtn_Cancel->GetVisible()) {
        const int quarter = half / 2;
        centreAt(fBtn_Ok, quarter);
        centreAt(fBtn_Cancel, 3 * quarter);
    } else if (fBtn_Ok->GetVisible()) {
        centreAt(fBtn_Ok, half);
    } else if (fBtn_Cancel->GetVisible()) {
        centreAt(fBtn_Cancel, half);
    }
}

void TProgressDLG::FormShow(TObject*)
{
    BTL::AHourGlassCursor::Disable();
    fBtn_Cancel->SetCaption(I18N_Value(L"ids_BTL", L"kIDS_ProgBarCancel"));
    fBtn_Ok->SetCaption(I18N_Value(L"ids_BTL", L"kIDS_ProgBarOk"));
}

void TProgressDLG::FormHide(TObject*)
{
    BTL::AHourGlassCursor::Enable();
}

void TProgressDLG::FormClose(TObject*, TCloseAction& action)
{
    if (action == caHide || action == caFree)
        RecordUserCancel();
}

void TProgressDLG::fBtn_CancelClick(TObject*)
{
    RecordUserCancel();
    OnUserCancel(this);
}

void TProgressDLG::fBtn_OkClick(TObject*)
{
    RecordUserCancel();
    OnUserOk(this);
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
    Forward(&TProgressDLG::Prepare, max, checkUserCancel, showCancel, caption, text1, text2, lines, width);
}

void CProgressDialog::Start(int max)
{
    Forward(&TProgressDLG::Start, max);
}

void CProgressDialog::Stop()
{
    Forward(&TProgressDLG::Stop);
}

void CProgressDialog::ThrowIfUserCancel() const
{
    Forward(&TProgressDLG::ThrowIfUserCancel);
}

void CProgressDialog::UserCancelClick()
{
    Forward(&TProgressDLG::UserCancelClick);
}

bool CProgressDialog::getUserCancel() const
{
    return fForm && fForm->fUserCancel;
}

void CProgressDialog::setUserCancel(bool cancel)
{
    if (fForm)
        fForm->fUserCancel = cancel;
}

void CProgressDialog::IncPosition(int delta)
{
    Forward(&TProgressDLG::IncPosition, delta);
}

int CProgressDialog::getPosition() const
{
    return fForm ? fForm->GetPosition() : INT_MAX;
}

void CProgressDialog::setPosition(int position)
{
    Forward(&TProgressDLG::SetPosition, position);
}

int CProgressDialog::getMax() const
{
    return fForm ? fForm->GetMax() : INT_MAX;
}

void CProgressDialog::setMax(int max)
{
    Forward(&TProgressDLG::SetMax, max);
}

int CProgressDialog::getWidth() const
{
    return fForm ? fForm->GetWidth() : 0;
}

void CProgressDialog::setWidth(int width)
{
    Forward(&TProgressDLG::SetWidth, width);
}

UnicodeString CProgressDialog::getText1() const
{
    return fForm ? fForm->GetText1() : UnicodeString();
}

void CProgressDialog::setText1(const UnicodeString& text)
{
    Forward(&TProgressDLG::SetText1, text);
}

UnicodeString CProgressDialog::getText2() const
{
    return fForm ? fForm->GetText2() : UnicodeString();
}

void CProgressDialog::setText2(const UnicodeString& text)
{
    Forward(&TProgressDLG::SetText2, text);
}

void CProgressDialog::SetText_V(int index, const char* format, va_list arguments)
{
    if (fForm)
        fForm->SetText_V(index, format, arguments);
}

void CProgressDialog::SetText_V(int index, const wchar_t* format, va_list arguments)
{
    if (fForm)
        fForm->SetText_V(index, format, arguments);
}

void CProgressDialog::SetText_VA(int index, const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    SetText_V(index, format, arguments);
}

void CProgressDialog::SetText_VA(int index, const wchar_t* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    SetText_V(index, format, arguments);
}

} // namespace BTL
