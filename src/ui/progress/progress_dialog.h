#pragma once

#include "platform/forms/controls.h"
#include "ui/controls/label.h"
#include "ui/forms/form_creator.h"
#include "ui/progress/progress_exception.h"

#include <cstdarg>

namespace BTL {
class CProgressDialog;
}

/// The modeless progress window. It disables no other window, and handles the program's messages at every step.
class BTL_API TProgressDLG : public TForm {
    DECLARE_CLASS(TProgressDLG, TForm)

    using TForm::TForm;
    void AfterConstruction() override;

    /// Sets up a run. Only the parts that have a content are shown. `lines` may be null; width 0 keeps the width.
    void Prepare(int max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1 = {}, const UnicodeString& text2 = {}, const TStrings* lines = nullptr,
                 int width = 0);
    /// Shows the window, at position 0. With 0 the maximum stays.
    void Start(int max = 0);
    /// Hides the window. It does not throw for a cancel.
    void Stop();
    /// Throws EProgressException when the user has cancelled a run that was prepared with `checkUserCancel`.
    void ThrowIfUserCancel() const;
    void UserCancelClick();

    /// Handles the waiting messages, checks for a cancel and raises OnMaxPosition. The next group ends with it.
    void PositionChanged();

    void SetPosition(int position);
    void IncPosition(int delta = 1);
    void IncPositionExt(int delta, int index, const UnicodeString& text);
    void IncPositionExt_VA(int delta, int index, const char* format, ...);
    void IncPositionExt_VA(int delta, int index, const wchar_t* format, ...);
    /// Advances by the timer, with a step every `interval` milliseconds, in about `duration` milliseconds.
    void SetPositionDelayed(int position, unsigned duration, unsigned interval);

    // These only reach the bar.

    void StepIt() { fProgressBar->StepIt(); }
    void StepBy(int delta) { fProgressBar->StepBy(delta); }
    int GetMax() const { return fProgressBar->GetMax(); }
    void SetMax(int max) { fProgressBar->SetMax(max); }
    int GetPosition() const { return fProgressBar->GetPosition(); }

    // The index is 1 or 2. The texts may carry mark-up. A text that changes has the waiting messages handled.

    UnicodeString GetText(int index) const;
    void SetText(int index, const UnicodeString& text);
    using TForm::GetText;
    using TForm::SetText;
    UnicodeString GetText1() const { return GetText(1); }
    UnicodeString GetText2() const { return GetText(2); }
    void SetText1(const UnicodeString& text) { SetText(1, text); }
    void SetText2(const UnicodeString& text) { SetText(2, text); }
    void SetText_V(int index, const char* format, va_list arguments);
    void SetText_V(int index, const wchar_t* format, va_list arguments);
    void SetText_VA(int index, const char* format, ...);
    void SetText_VA(int index, const wchar_t* format, ...);
    TStrings* GetLines() const { return fMemo->GetLines(); }

    bool GetShowOk() const { return fPanel5->GetVisible() && fBtn_Ok->GetVisible(); }
    bool GetShowCancel() const { return fPanel5->GetVisible() && fBtn_Cancel->GetVisible(); }
    void SetShowOk(bool show) { ShowButton(fBtn_Ok, show); }
    void SetShowCancel(bool show) { ShowButton(fBtn_Cancel, show); }
    void SetProgressBar(bool show) { SetShowPanel(fPanel1, show); }
    void SetShowText1(bool show) { SetShowPanel(fPanel2, show); }
    void SetShowText2(bool show) { SetShowPanel(fPanel3, show); }
    void SetShowLines(bool show) { SetShowPanel(fPanel4, show); }
    /// The form's height follows.
    void SetShowPanel(TPanel* panel, bool show);
    void SetLinesHeight(int height);
    /// Stacks the visible panels in their order.
    void AlignPanels();
    /// Centres the buttons.
    void InitControls();

    /// The screen coordinate of the top of all dialogs prepared from now on; with 0 they are centred.
    static void SetTop(int top);

    void FormShow(TObject* sender);
    void FormHide(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void fTimerTimer(TObject* sender);
    void fBtn_CancelClick(TObject* sender);
    void fBtn_OkClick(TObject* sender);

    TPanel* fPanel2 = nullptr;
    TPanel* fPanel1 = nullptr;
    TPanel* fPanel4 = nullptr;
    TPanel* fPanel5 = nullptr;
    TButton* fBtn_Cancel = nullptr;
    TProgressBar* fProgressBar = nullptr;
    TMemo* fMemo = nullptr;
    TBevel* fBevel1 = nullptr;
    TPanel* fPanel_Spacer1 = nullptr;
    TPanel* fPanel_Spacer2 = nullptr;
    TPanel* fPanel3 = nullptr;
    TCTL_Label* fLabel1 = nullptr;
    TCTL_Label* fLabel2 = nullptr;
    TTimer* fTimer = nullptr;
    TButton* fBtn_Ok = nullptr;

    TNotifyEvent OnTimer;
    /// Raised by every change that leaves the position at the maximum.
    TNotifyEvent OnMaxPosition;
    /// OK ends the run as the cancel button does; only the event differs.
    TNotifyEvent OnUserOk;
    TNotifyEvent OnUserCancel;

private:
    friend class BTL::CProgressDialog;

    TCTL_Label* LabelAt(int index) const;
    void ShowButton(TButton* button, bool show);
    void PlaceOnScreen();
    void RecordUserCancel();

    static int smTop;

    bool fUserCancel = false;
    bool fCheckUserCancel = false;
    int fDelayedPosition = 0;
    int fDelayedStep = 0;
};

extern BTL_API TProgressDLG* ProgressDLG;
extern BTL_API BTL::GAuto_FormCreator<TProgressDLG> gProgressDLG;

namespace BTL {

/// Owns a progress dialog. While that does not exist, the operations below do nothing.
class BTL_API CProgressDialog : public GAuto_FormPtr<TProgressDLG> {
public:
    explicit CProgressDialog(bool createNow = true);

    void Prepare(int max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1 = {}, const UnicodeString& text2 = {}, const TStrings* lines = nullptr,
                 int width = 0);
    void Start(int max = 0);
    void Stop();
    void ThrowIfUserCancel() const;
    void UserCancelClick();
    bool getUserCancel() const;
    void setUserCancel(bool cancel);

    void IncPosition(int delta = 1);
    /// Without a dialog, position and maximum are the largest int.
    int getPosition() const;
    void setPosition(int position);
    int getMax() const;
    void setMax(int max);
    int getWidth() const;
    void setWidth(int width);

    UnicodeString getText1() const;
    void setText1(const UnicodeString& text);
    UnicodeString getText2() const;
    void setText2(const UnicodeString& text);
    void SetText_V(int index, const char* format, va_list arguments);
    void SetText_V(int index, const wchar_t* format, va_list arguments);
    void SetText_VA(int index, const char* format, ...);
    void SetText_VA(int index, const wchar_t* format, ...);

private:
    template <typename Method, typename... Arguments>
    void Forward(Method method, const Arguments&... arguments) const
    {
        if (fForm)
            (fForm->*method)(arguments...);
    }
};

} // namespace BTL
