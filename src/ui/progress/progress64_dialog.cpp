#include "ui/progress/progress64_dialog.h"

#include "ui/forms/wait_cursor.h"

#include <climits>

namespace {

/// value * 1000 / divisor, without the product's overflow.
std::int64_t PerMille(std::int64_t value, std::int64_t divisor)
{
    return value / divisor * 1000 + value % divisor * 1000 / divisor;
}

int OnBar(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, INT_MAX));
}

} // namespace

TProgress64DLG* Progress64DLG = nullptr;
BTL::GAuto_FormCreator<TProgress64DLG> gProgress64DLG(Progress64DLG, false, false);

int TProgress64DLG::smTop = 0;

DEFINE_CLASS(TProgress64DLG)
{
    PUBLISH_FIELD(fPanel2);
    PUBLISH_FIELD(fPanel1);
    PUBLISH_FIELD(fPanel4);
    PUBLISH_FIELD(fPanel5);
    PUBLISH_FIELD(fBtn_Cancel);
    PUBLISH_FIELD(fProgressBar);
    PUBLISH_FIELD(fMemo);
    PUBLISH_FIELD(Bevel1);
    PUBLISH_FIELD(Panel1);
    PUBLISH_FIELD(Panel2);
    PUBLISH_FIELD(fPanel3);
    PUBLISH_FIELD(fLabel1);
    PUBLISH_FIELD(fLabel2);
    PUBLISH_FIELD(fBtn_Ok);
    PUBLISH_METHOD(FormShow);
    PUBLISH_METHOD(FormHide);
    PUBLISH_METHOD(FormClose);
    PUBLISH_METHOD(fBtn_CancelClick);
    PUBLISH_METHOD(fBtn_OkClick);
    PUBLISH_EVENT(OnMaxPosition);
    PUBLISH_EVENT(OnUserOk);
    PUBLISH_EVENT(OnUserCancel);
}

void TProgress64DLG::Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                             const UnicodeString& text1, const UnicodeString& text2, const UnicodeString& lines,
                             int width)
{
    fMemo->SetText(lines);
    DoPrepare(max, checkUserCancel, showCancel, caption, text1, text2, !lines.IsEmpty(), width);
}

void TProgress64DLG::Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                             const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width)
{
    SetMemoLines(lines);
    DoPrepare(max, checkUserCancel, showCancel, caption, text1, text2, lines != nullptr, width);
}

void TProgress64DLG::DoPrepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                               const UnicodeString& text1, const UnicodeString& text2, bool showLines, int width)
{
    fUserCancel = false;
    setMax(max);
    setPosition(0);
    fCheckUserCancel = checkUserCancel;
    const UnicodeString title = caption.IsEmpty() && Application ? Application->GetTitle() : caption;
    ShowParts(title, text1, text2, max != 0, showLines, showCancel);
    Place(width, smTop);
}

void TProgress64DLG::SetTop(int top)
{
    smTop = top;
}

void TProgress64DLG::Start(std::int64_t max)
{
    fUserCancel = false;
    setPosition(0);
    if (max != 0) {
        setMax(max);
        setProgressBar(true);
    }
    Appear();
}

void TProgress64DLG::Stop()
{
    SetProgressBarPosition(fMax);
    MessageLoop::ProcessAll();
    Hide();
}

void TProgress64DLG::setMax(std::int64_t max)
{
    fMax = max;
    fScale = max > INT_MAX ? PerMille(max, INT_MAX) : 0;
    fProgressBar->SetMax(OnBar(max));
    SetProgressBarPosition(fPosition);
}

void TProgress64DLG::SetProgressBarPosition(std::int64_t position)
{
    fPosition = position;
    fProgressBar->SetPosition(OnBar(fScale != 0 ? PerMille(position, fScale) : position));
}

void TProgress64DLG::PositionChanged()
{
    // A themed bar glides forwards but jumps backwards, so a step too far and back shows the position at once.
    if (const int position = fProgressBar->GetPosition(); position < fProgressBar->GetMax()) {
        fProgressBar->Perform(PBM_SETPOS, position + 1);
        fProgressBar->Perform(PBM_SETPOS, position);
    }
    MessageLoop::ProcessAll();
    ThrowIfUserCancel();
    if (fPosition >= fMax)
        OnMaxPosition(this);
}

void TProgress64DLG::setPosition(std::int64_t position)
{
    SetProgressBarPosition(position);
    PositionChanged();
}

void TProgress64DLG::IncPosition(int delta)
{
    setPosition(fPosition + delta);
}

bool TProgress64DLG::IncPositionModulo(int modulo)
{
    const bool shortRun = modulo <= 0 || std::int64_t{modulo} * 10 > fMax;
    if (shortRun || (fPosition + 1) % modulo == 0) {
        IncPosition(1);
        return true;
    }
    if (++fPosition == fMax)
        SetProgressBarPosition(fPosition);
    return false;
}

void TProgress64DLG::SetShowCancel(bool show)
{
    TCustomProgressDLG::SetShowCancel(show);
    SetBorderIcons(show ? GetBorderIcons() << biSystemMenu : GetBorderIcons() >> biSystemMenu);
}

void TProgress64DLG::FormShow(TObject*)
{
    BTL::AHourGlassCursor::Disable();
}

namespace BTL {

CProgress64Dialog::CProgress64Dialog(bool createNow) : GAuto_FormPtr(false)
{
    if (createNow)
        CreateForm();
}

void CProgress64Dialog::Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                                const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines,
                                int width)
{
    if (fForm)
        fForm->Prepare(max, checkUserCancel, showCancel, caption, text1, text2, lines, width);
}

void CProgress64Dialog::Start(std::int64_t max)
{
    if (fForm)
        fForm->Start(max);
}

bool CProgress64Dialog::IncPositionModulo(int modulo)
{
    return fForm && fForm->IncPositionModulo(modulo);
}

std::int64_t CProgress64Dialog::getPosition() const
{
    return fForm ? fForm->getPosition() : INT64_MAX;
}

void CProgress64Dialog::setPosition(std::int64_t position)
{
    if (fForm)
        fForm->setPosition(position);
}

std::int64_t CProgress64Dialog::getMax() const
{
    return fForm ? fForm->getMax() : INT_MAX;
}

void CProgress64Dialog::setMax(std::int64_t max)
{
    if (fForm)
        fForm->setMax(max);
}

} // namespace BTL
