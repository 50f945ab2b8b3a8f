#pragma once

#include "platform/forms/controls/win_control.h"
#include "platform/forms/graphics/graphic.h"
#include "platform/forms/modal_result.h"

namespace System {

class TMainMenu;
struct Dialog;

PUBLISHED_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize)
using TBorderIcons = Set<TBorderIcon>;
PUBLISHED_ENUM(TPosition, poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter)
PUBLISHED_ENUM(TFormStyle, fsNormal, fsStayOnTop)
PUBLISHED_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)
enum TCloseAction : unsigned char { caNone, caHide, caFree };

/// A top-level window, hidden at first. Make it with MakeComponent() or NewComponent(), which load its design.
class FRAMEWORK_API TCustomForm : public TCustomControl {
    DECLARE_CLASS(TCustomForm, TCustomControl)

    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;
    /// Loads the designs of the form's class and of its ancestors.
    void AfterConstruction() override;
    /// Hides the form, which raises OnHide.
    void BeforeDestruction() override;

    /// Another border, like another menu, keeps the client size.
    TBorderStyle GetBorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    TBorderIcons GetBorderIcons() const { return fBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    /// The margin that aligned controls leave free.
    int GetBorderWidth() const { return fBorderWidth; }
    void SetBorderWidth(int width);
    TFormStyle GetFormStyle() const { return fFormStyle; }
    void SetFormStyle(TFormStyle style);
    /// Where the form appears each time it is shown.
    TPosition GetPosition() const { return fPosition; }
    void SetPosition(TPosition position) { fPosition = position; }
    TWindowState GetWindowState() const { return fWindowState; }
    void SetWindowState(TWindowState state);
    /// While it is empty, the form shows the application's.
    TIcon* GetIcon() { return &fIcon; }
    TMainMenu* GetMenu() const { return fMenu; }
    void SetMenu(TMainMenu* menu);
    UnicodeString GetHelpFile() const { return fHelpFile; }
    void SetHelpFile(const UnicodeString& fileName) { fHelpFile = fileName; }
    /// Whether the form's key events see a key before the focused control does.
    bool GetKeyPreview() const { return fKeyPreview; }
    void SetKeyPreview(bool preview) { fKeyPreview = preview; }

    /// The control that has the focus whenever the form is active; null for the form itself.
    TWinControl* GetActiveControl() const { return fActiveControl; }
    /// Raises EInvalidOperation for a control that cannot have the focus.
    void SetActiveControl(TWinControl* control);
    /// The same as Tab or a mnemonic does it, which also selects the text of an edit. Null changes nothing.
    void EnterByKeyboard(TWinControl* control);
    /// Goes to the next or the previous tab stop.
    void SelectNext(bool forward = true);

    void SetVisible(bool visible) override;
    void BringToFront() override;
    /// Moves the form into the work area of the nearest monitor.
    void MakeFullyVisible();

    /// Shows the form with all other windows disabled until it has a modal result and agrees to close.
    TModalResult ShowModal();
    TModalResult GetModalResult() const { return fModalResult; }
    void SetModalResult(TModalResult result) { fModalResult = result; }
    /// What the close button does. It cancels a modal form, and ends the application for the main form.
    void Close();
    /// Frees the form once the current messages have been handled, so a form's own handler may call it.
    void Release();

    void Dispatch(TMessage& message) override;
    /// For the message loop: offers a key message for `target` to the menus, the key events and the dialog keys.
    /// True when it was consumed.
    bool HandleKeyMessage(TWinControl* target, MSG& message);

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    Closure<void(TObject* sender, bool& canClose)> OnCloseQuery;
    Closure<void(TObject* sender, TCloseAction& action)> OnClose;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void SaveWindowState() override;
    SIZE GetFrameSize() const override;
    TRect GetLayoutRect() const override { return GetClientRect().Shrunk(fBorderWidth); }
    void UpdateShowing() override;
    void ComponentFreed(TComponent* component) override;
    /// Fills in what the dialog hook is told about the form.
    virtual void DescribeDialog(Dialog& dialog);

private:
    friend class TWinControl;

    void ChangeFrame(const std::function<void()>& change);
    void UpdateIcon(TObject* sender);
    void Place();
    void Open();
    void ChooseOwnerWindow();
    void AdoptWindowBounds();
    void ApplyConstraints(MINMAXINFO& info);
    TCloseAction QueryClose();
    void RunModalLoop();

    void FocusActiveControl();
    void FocusMovedTo(TWinControl* control);
    void ControlLost(TWinControl* control);
    TWinControl* FindNextControl(const TWinControl* within, bool forward) const;
    bool HandleChar(TWinControl* target, MSG& message);
    template <typename Key, typename Raise>
    bool OfferKey(TWinControl* target, Key& key, Raise raise);
    bool HandleKeyDown(TWinControl* target, WORD key);
    bool HandleShortCut(TWinControl* target, TShortCut shortCut);
    bool HandleDialogKey(TWinControl* target, WORD key, TShiftState shift);

    TWinControl* fActiveControl = nullptr;
    TWinControl* fEnteredControl = nullptr; // Has had its OnEnter, and not yet its OnExit.
    TMainMenu* fMenu = nullptr;
    TIcon fIcon;
    UnicodeString fHelpFile;
    int fBorderWidth = 0;
    TModalResult fModalResult = mrNone;
    TBorderIcons fBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TBorderStyle fBorderStyle = bsSizeable;
    TFormStyle fFormStyle = fsNormal;
    TPosition fPosition = poScreenCenter;
    TWindowState fWindowState = wsNormal;
    bool fKeyPreview = false;
    bool fModal = false;
    bool fOpening = false;
};

class FRAMEWORK_API TForm : public TCustomForm {
    DECLARE_CLASS(TForm, TCustomForm)
    using TCustomForm::TCustomForm;
};

/// All forms that exist, oldest first.
FRAMEWORK_API std::vector<TCustomForm*> AllForms();
/// Shows a change of style: the controls of every form get new windows, and all is painted again.
FRAMEWORK_API void RestyleForms();

} // namespace System
