#include "ui/progress/progress_form.h"

#include "platform/forms/application.h"
#include "platform/rtl/format.h"
#include "ui/forms/wait_cursor.h"

TCustomProgressDLG::~TCustomProgressDLG()
{
    StopWatching();
}

void TCustomProgressDLG::AfterConstruction()
{
    TForm::AfterConstruction();
    SetShowLines(false);
    fMemo->SetColor(clBtnFace);
}

void TCustomProgressDLG::SetMemoLines(const TStrings* lines)
{
    if (lines)
        fMemo->SetLines(lines);
    else
        fMemo->Clear();
}

void TCustomProgressDLG::ShowParts(const UnicodeString& caption, const UnicodeString& text1, const UnicodeString& text2,
                                   bool showBar, bool showLines, bool showCancel)
{
    SetCaption(caption);
    fLabel1->SetCaption(text1);
    fLabel2->SetCaption(text2);
    SetProgressBar(showBar);
    SetShowText1(!text1.IsEmpty());
    SetShowText2(!text2.IsEmpty());
    SetShowLines(showLines);
    SetShowCancel(showCancel);
}

void TCustomProgressDLG::Place(int width, int top)
{
    if (width != 0)
        SetWidth(width);
    AlignPanels();
    SetPosition(top == 0 ? poScreenCenter : poDesigned);
    if (top != 0)
        SetBounds(GetSystemMetrics(SM_CXSCREEN) / 2 - GetWidth() / 2, top, GetWidth(), GetHeight());
}

void TCustomProgressDLG::Appear()
{
    Show();
    InitControls();
    if (!fWatching) {
        fOuterWatch = StatementWatch::Exchange(this);
        fWatching = true;
    }
    MessageLoop::ProcessAll();
}

void TCustomProgressDLG::HandleMessages() noexcept
{
    try {
        MessageLoop::ProcessAll();
    } catch (...) {
        // The window procedures show their own; this runs inside SQLite, which no exception may pass.
        HandleCurrentException(this);
    }
}

void TCustomProgressDLG::StopWatching()
{
    if (!std::exchange(fWatching, false))
        return;
    if (StatementWatch::Current() == this)
        StatementWatch::Exchange(fOuterWatch);
}

void TCustomProgressDLG::ThrowIfUserCancel() const
{
    if (fCheckUserCancel && fUserCancel)
        throw kPE_UserCancel;
}

void TCustomProgressDLG::UserCancelClick()
{
    fBtn_CancelClick(fBtn_Cancel);
}

void TCustomProgressDLG::IncPositionExt(int delta, int index, const UnicodeString& text)
{
    IncPosition(delta);
    SetText(index, text);
}

void TCustomProgressDLG::IncPositionExt_VA(int delta, int index, const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    IncPositionExt(delta, index, FormatTextV(format, arguments));
}

void TCustomProgressDLG::IncPositionExt_VA(int delta, int index, const wchar_t* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    IncPositionExt(delta, index, FormatTextV(format, arguments));
}

TCTL_Label* TCustomProgressDLG::LabelAt(int index) const
{
    return index == 1 ? fLabel1 : index == 2 ? fLabel2 : nullptr;
}

UnicodeString TCustomProgressDLG::GetText(int index) const
{
    const TCTL_Label* label = LabelAt(index);
    return label ? label->GetCaption() : UnicodeString();
}

void TCustomProgressDLG::SetText(int index, const UnicodeString& text)
{
    TCTL_Label* label = LabelAt(index);
    if (!label || label->GetCaption() == text)
        return;
    label->SetCaption(text);
    MessageLoop::ProcessAll();
}

void TCustomProgressDLG::SetText_V(int index, const char* format, va_list arguments)
{
    SetText(index, FormatTextV(format, arguments));
}

void TCustomProgressDLG::SetText_V(int index, const wchar_t* format, va_list arguments)
{
    SetText(index, FormatTextV(format, arguments));
}

void TCustomProgressDLG::SetText_VA(int index, const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    SetText_V(index, format, arguments);
}

void TCustomProgressDLG::SetText_VA(int index, const wchar_t* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    SetText_V(index, format, arguments);
}

void TCustomProgressDLG::ShowButton(TButton* button, bool show)
{
    button->SetVisible(show);
    SetShowPanel(fPanel5, fBtn_Ok->GetVisible() || fBtn_Cancel->GetVisible());
    InitControls();
}

void TCustomProgressDLG::SetShowPanel(TPanel* panel, bool show)
{
    if (panel->GetVisible() == show)
        return;
    panel->SetVisible(show);
    SetHeight(GetHeight() + (show ? panel->GetHeight() : -panel->GetHeight()));
    AlignPanels();
    InitControls();
}

void TCustomProgressDLG::SetLinesHeight(int height)
{
    const int growth = height - fPanel4->GetHeight();
    fPanel4->SetHeight(height);
    if (fPanel4->GetVisible())
        SetHeight(GetHeight() + growth);
}

void TCustomProgressDLG::AlignPanels()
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

void TCustomProgressDLG::InitControls()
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

void TCustomProgressDLG::FormHide(TObject*)
{
    StopWatching();
    BTL::AHourGlassCursor::Enable();
}

void TCustomProgressDLG::FormClose(TObject*, TCloseAction& action)
{
    if (action == caHide || action == caFree)
        RecordUserCancel();
}

void TCustomProgressDLG::fBtn_CancelClick(TObject*)
{
    RecordUserCancel();
    OnUserCancel(this);
}

void TCustomProgressDLG::fBtn_OkClick(TObject*)
{
    RecordUserCancel();
    OnUserOk(this);
}

namespace BTL {

void MProgressOwner::Stop()
{
    if (TCustomProgressDLG* form = ExistingForm())
        form->Stop();
}

void MProgressOwner::ThrowIfUserCancel() const
{
    if (TCustomProgressDLG* form = ExistingForm())
        form->ThrowIfUserCancel();
}

void MProgressOwner::UserCancelClick()
{
    if (TCustomProgressDLG* form = ExistingForm())
        form->UserCancelClick();
}

bool MProgressOwner::getUserCancel() const
{
    return ExistingForm() && ExistingForm()->GetUserCancel();
}

void MProgressOwner::setUserCancel(bool cancel)
{
    if (TCustomProgressDLG* form = ExistingForm())
        form->SetUserCancel(cancel);
}

void MProgressOwner::IncPosition(int delta)
{
    if (TCustomProgressDLG* form = ExistingForm())
        form->IncPosition(delta);
}

int MProgressOwner::getWidth() const
{
    return ExistingForm() ? ExistingForm()->GetWidth() : 0;
}

void MProgressOwner::setWidth(int width)
{
    if (TCustomProgressDLG* form = ExistingForm())
        form->SetWidth(width);
}

UnicodeString MProgressOwner::getText1() const
{
    return ExistingForm() ? ExistingForm()->GetText1() : UnicodeString();
}

void MProgressOwner::setText1(const UnicodeString& text)
{
    if (TCustomProgressDLG* form = ExistingForm())
        form->SetText1(text);
}

UnicodeString MProgressOwner::getText2() const
{
    return ExistingForm() ? ExistingForm()->GetText2() : UnicodeString();
}

void MProgressOwner::setText2(const UnicodeString& text)
{
    if (TCustomProgressDLG* form = ExistingForm())
        form->SetText2(text);
}

void MProgressOwner::SetText_V(int index, const char* format, va_list arguments)
{
    if (TCustomProgressDLG* form = ExistingForm())
        form->SetText_V(index, format, arguments);
}

void MProgressOwner::SetText_V(int index, const wchar_t* format, va_list arguments)
{
    if (TCustomProgressDLG* form = ExistingForm())
        form->SetText_V(index, format, arguments);
}

void MProgressOwner::SetText_VA(int index, const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    SetText_V(index, format, arguments);
}

void MProgressOwner::SetText_VA(int index, const wchar_t* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    SetText_V(index, format, arguments);
}

} // namespace BTL
