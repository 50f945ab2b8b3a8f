#pragma once

#include "platform/data/statement_watch.h"
#include "platform/forms/controls.h"
#include "ui/controls/label.h"
#include "ui/progress/progress_exception.h"

#include <cstdarg>

/// What the progress windows have in common; each publishes these members itself, and has a design of its own. They
/// are modeless, disable no other window, and handle the program's messages at every step. While one is shown, it also
/// handles them during a long statement of the SQLite connections; where it throws on a cancel, a cancel stops that
/// statement, with EProgressException.
class BTL_API TCustomProgressDLG : public TForm, public StatementWatch {
public:
    using TForm::TForm;
    ~TCustomProgressDLG() override;
    void AfterConstruction() override;

    /// Hides the window. It does not throw for a cancel.
    virtual void Stop() = 0;
    /// Throws EProgressException when the user has cancelled a run that was prepared with `checkUserCancel`.
    void ThrowIfUserCancel() const;
    void UserCancelClick();
    bool GetUserCancel() const { return fUserCancel; }
    void SetUserCancel(bool cancel) { fUserCancel = cancel; }

    virtual void IncPosition(int delta = 1) = 0;
    void IncPositionExt(int delta, int index, const UnicodeString& text);
    void IncPositionExt_VA(int delta, int index, const char* format, ...);
    void IncPositionExt_VA(int delta, int index, const wchar_t* format, ...);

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
    virtual void SetShowCancel(bool show) { ShowButton(fBtn_Cancel, show); }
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

    void FormHide(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void fBtn_CancelClick(TObject* sender);
    void fBtn_OkClick(TObject* sender);

    TPanel* fPanel1 = nullptr;
    TPanel* fPanel2 = nullptr;
    TPanel* fPanel3 = nullptr;
    TPanel* fPanel4 = nullptr;
    TPanel* fPanel5 = nullptr;
    TProgressBar* fProgressBar = nullptr;
    TCTL_Label* fLabel1 = nullptr;
    TCTL_Label* fLabel2 = nullptr;
    TMemo* fMemo = nullptr;
    TButton* fBtn_Ok = nullptr;
    TButton* fBtn_Cancel = nullptr;

    /// Raised by every change that leaves the position at the maximum.
    TNotifyEvent OnMaxPosition;
    /// OK ends the run as the cancel button does; only the event differs.
    TNotifyEvent OnUserOk;
    TNotifyEvent OnUserCancel;

protected:
    /// Null empties the memo.
    void SetMemoLines(const TStrings* lines);
    /// Of the two texts, those that are not empty are shown.
    void ShowParts(const UnicodeString& caption, const UnicodeString& text1, const UnicodeString& text2, bool showBar,
                   bool showLines, bool showCancel);
    /// Width 0 keeps the width; top 0 centres the window.
    void Place(int width, int top);
    void Appear();
    virtual void RecordUserCancel() { fUserCancel = true; }

    bool fUserCancel = false;
    bool fCheckUserCancel = false;

private:
    void HandleMessages() noexcept override;
    bool IsCancelled() const noexcept override { return fCheckUserCancel && fUserCancel; }
    void RaiseCancel() const override { throw kPE_UserCancel; }
    void StopWatching();

    bool fWatching = false;
    StatementWatch* fOuterWatch = nullptr;

    TCTL_Label* LabelAt(int index) const;
    void ShowButton(TButton* button, bool show);
};

namespace BTL {

/// For the owner of a progress window. While that does not exist, these do nothing.
class BTL_API MProgressOwner {
public:
    void Stop();
    void ThrowIfUserCancel() const;
    void UserCancelClick();
    bool getUserCancel() const;
    void setUserCancel(bool cancel);
    void IncPosition(int delta = 1);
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

protected:
    ~MProgressOwner() = default;
    virtual TCustomProgressDLG* ExistingForm() const = 0;
};

} // namespace BTL
