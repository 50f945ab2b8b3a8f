// A form as a window. Its focus and keyboard are in form_keyboard.cpp.

#include "platform/forms/form.h"

#include "platform/forms/application.h"
#include "platform/forms/components/reader.h"
#include "platform/forms/dialog_hook.h"
#include "platform/forms/menus.h"
#include "platform/forms/modal_scope.h"
#include "platform/rtl/scope_exit.h"

namespace System {
namespace {

std::vector<TCustomForm*>& Forms()
{
    // Never freed: static objects may still own forms when the process ends.
    static auto* forms = new std::vector<TCustomForm*>;
    return *forms;
}

TForm* MainForm()
{
    return Application ? Application->GetMainForm() : nullptr;
}

TRect WorkAreaNear(const TRect& rect)
{
    MONITORINFO info{sizeof info, {}, {}, 0};
    GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

void SetOwnerWindow(HWND window, HWND owner)
{
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

void SetTopmost(HWND window, bool topmost)
{
    SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace

std::vector<TCustomForm*> AllForms()
{
    return Forms();
}

void RestyleForms()
{
    for (TCustomForm* form : AllForms()) {
        for (TControl* child : std::vector(form->GetControls()))
            if (auto* windowed = dynamic_cast<TWinControl*>(child))
                windowed->RecreateWnd();
        form->Invalidate();
    }
}

DEFINE_CLASS(TCustomForm)
{
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(BorderStyle);
    PUBLISH_PROPERTY(BorderIcons);
    PUBLISH_LENGTH(BorderWidth);
    PUBLISH_LENGTH(ClientWidth);
    PUBLISH_LENGTH(ClientHeight);
    PUBLISH_PROPERTY(FormStyle);
    PUBLISH_PROPERTY(Position);
    PUBLISH_PROPERTY(WindowState);
    PUBLISH_PART(Icon);
    PUBLISH_PROPERTY(Menu);
    PUBLISH_PROPERTY(HelpFile);
    PUBLISH_PROPERTY(KeyPreview);
    PUBLISH_PROPERTY(ActiveControl);
    PUBLISH_EVENT(OnShow);
    PUBLISH_EVENT(OnHide);
    PUBLISH_EVENT(OnActivate);
    PUBLISH_EVENT(OnCloseQuery);
    PUBLISH_EVENT(OnClose);
}

DEFINE_CLASS(TForm) {}

TCustomForm::TCustomForm(TComponent* owner) : TCustomControl(owner)
{
    InitSize(320, 240);
    TControl::SetVisible(false);
    SetShowHint(true);
    fIcon.OnChange = Bind<&TCustomForm::UpdateIcon>(this);
    Forms().push_back(this);
}

TCustomForm::~TCustomForm()
{
    MarkDestroying();
    std::erase(Forms(), this);
    if (HandleAllocated())
        ShowWindow(GetHandle(), SW_HIDE);
    DestroyHandle();
}

void TCustomForm::AfterConstruction()
{
    LoadDesigns(this, TCustomForm::Class());
}

void TCustomForm::BeforeDestruction()
{
    try {
        Hide();
    } catch (...) {
        HandleCurrentException(this);
    }
    TCustomControl::BeforeDestruction();
}

void TCustomForm::ChangeFrame(const std::function<void()>& change)
{
    const TRect client = GetClientRect();
    const bool hadWindow = HandleAllocated();
    DestroyHandle();
    change();
    const SIZE frame = GetFrameSize();
    SetBounds(GetLeft(), GetTop(), client.Width() + frame.cx, client.Height() + frame.cy);
    if (hadWindow)
        GetHandle();
}

void TCustomForm::SetBorderStyle(TBorderStyle style)
{
    if (style != fBorderStyle)
        ChangeFrame([&] { fBorderStyle = style; });
}

void TCustomForm::SetBorderIcons(TBorderIcons icons)
{
    if (icons != fBorderIcons)
        ChangeFrame([&] { fBorderIcons = icons; });
}

void TCustomForm::SetMenu(TMainMenu* menu)
{
    if (menu != fMenu)
        ChangeFrame([&] { SetReference(fMenu, menu); });
}

void TCustomForm::ComponentFreed(TComponent* component)
{
    TCustomControl::ComponentFreed(component);
    if (component == fMenu)
        fMenu = nullptr;
}

void TCustomForm::SetBorderWidth(int width)
{
    fBorderWidth = width;
    Realign();
}

void TCustomForm::SetFormStyle(TFormStyle style)
{
    fFormStyle = style;
    if (HandleAllocated())
        SetTopmost(GetHandle(), style == fsStayOnTop);
}

void TCustomForm::SetWindowState(TWindowState state)
{
    static constexpr int kCommands[] = {SW_SHOWNORMAL, SW_MINIMIZE, SW_SHOWMAXIMIZED};
    if (state > wsMaximized || std::exchange(fWindowState, state) == state)
        return;
    if (HandleAllocated() && IsWindowVisible(GetHandle()))
        ShowWindow(GetHandle(), kCommands[state]);
}

void TCustomForm::CreateParams(TCreateParams& params)
{
    params.Style = WS_CLIPCHILDREN | (fBorderStyle == bsNone ? WS_POPUP : WS_CAPTION);
    if (fBorderStyle == bsSizeable || fBorderStyle == bsSizeToolWin)
        params.Style |= WS_THICKFRAME;
    if (fBorderStyle != bsNone && fBorderIcons.Contains(biSystemMenu))
        params.Style |= WS_SYSMENU;
    if (fBorderStyle == bsSizeable || fBorderStyle == bsSingle)
        params.Style |= (fBorderIcons.Contains(biMinimize) ? WS_MINIMIZEBOX : 0) |
                        (fBorderIcons.Contains(biMaximize) ? WS_MAXIMIZEBOX : 0);

    if (fBorderStyle == bsDialog)
        params.ExStyle |= WS_EX_DLGMODALFRAME;
    if (fBorderStyle == bsToolWindow || fBorderStyle == bsSizeToolWin)
        params.ExStyle |= WS_EX_TOOLWINDOW;
    if (this == MainForm() && Application->GetMainFormOnTaskBar())
        params.ExStyle |= WS_EX_APPWINDOW;
}

void TCustomForm::CreateWnd()
{
    TCustomControl::CreateWnd();
    UpdateIcon(this);
    if (fMenu)
        fMenu->AttachTo(GetHandle());
}

void TCustomForm::SaveWindowState()
{
    // Windows would destroy the menu and the owned windows along with this one.
    if (fMenu)
        fMenu->AttachTo(nullptr);
    for (TCustomForm* form : Forms())
        if (form->HandleAllocated() && GetWindow(form->GetHandle(), GW_OWNER) == GetHandle())
            SetOwnerWindow(form->GetHandle(), GetWindow(GetHandle(), GW_OWNER));
}

SIZE TCustomForm::GetFrameSize() const
{
    // Only the window knows whether its menu bar needs several rows.
    TRect outer;
    TRect client;
    if (fMenu && fHandle && !IsIconic(fHandle) && GetWindowRect(fHandle, &outer) && ::GetClientRect(fHandle, &client) &&
        client.Height() > 0)
        return {outer.Width() - client.Width(), outer.Height() - client.Height()};
    const SIZE frame = TCustomControl::GetFrameSize();
    return {frame.cx, frame.cy + (fMenu ? GetSystemMetrics(SM_CYMENU) : 0)};
}

void TCustomForm::UpdateIcon(TObject*)
{
    HICON icon = fIcon.GetHandle();
    if (!icon && Application && fBorderStyle != bsDialog)
        icon = Application->GetIcon()->GetHandle();
    for (const WPARAM size : {ICON_SMALL, ICON_BIG})
        Send(WM_SETICON, size, reinterpret_cast<LPARAM>(icon));
}

void TCustomForm::SetVisible(bool visible)
{
    if (visible == GetVisible())
        return;
    if (visible)
        return Open();
    TControl::SetVisible(false);
    OnHide(this);
}

// The window appears only after OnShow, which often changes the form's size.
void TCustomForm::Open()
{
    {
        const ScopedValue opening(fOpening, true);
        TControl::SetVisible(true);
        try {
            UpdateIcon(this);
            OnShow(this);
        } catch (...) {
            TControl::SetVisible(false);
            throw;
        }
        if (!fActiveControl || !fActiveControl->CanFocus())
            fActiveControl = nullptr;
        GetHandle();
        EnterByKeyboard(fActiveControl ? fActiveControl : FindNextControl(this, true));
        Place();
    }
    UpdateShowing();
}

void TCustomForm::UpdateShowing()
{
    static constexpr int kCommands[] = {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
    if (fOpening)
        return;
    if (!GetVisible()) {
        if (fHandle)
            ShowWindow(fHandle, SW_HIDE);
    } else if (!fHandle) {
        GetHandle();
    } else if (!IsWindowVisible(fHandle)) {
        ChooseOwnerWindow();
        ShowWindow(fHandle, kCommands[fWindowState]);
        FocusActiveControl();
    }
}

/// A form stands over the window that was active when it appeared.
void TCustomForm::ChooseOwnerWindow()
{
    const HWND owner = this == MainForm() ? nullptr : DialogOwnerWindow();
    for (HWND each = owner; each; each = GetWindow(each, GW_OWNER))
        if (each == fHandle)
            return;
    SetOwnerWindow(fHandle, owner);
    SetTopmost(fHandle, fFormStyle == fsStayOnTop || (owner && (GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST)));
}

void TCustomForm::Place()
{
    if (fPosition == poDesigned || fWindowState != wsNormal)
        return;
    const auto* ownerControl = dynamic_cast<const TControl*>(GetOwner());
    const TCustomForm* reference =
        fPosition == poOwnerFormCenter && ownerControl ? ownerControl->GetParentForm() : MainForm();
    const bool overForm = fPosition != poScreenCenter && reference && reference != this && reference->GetVisible();

    TRect ownerBounds;
    GetWindowRect(DialogOwnerWindow(), &ownerBounds);
    const TRect area = overForm ? reference->GetBoundsRect() : WorkAreaNear(ownerBounds);
    SetBounds(area.left + (area.Width() - GetWidth()) / 2, area.top + (area.Height() - GetHeight()) / 2, GetWidth(),
              GetHeight());
    MakeFullyVisible();
}

void TCustomForm::MakeFullyVisible()
{
    const TRect area = WorkAreaNear(GetBoundsRect());
    const bool sizeable = fBorderStyle == bsSizeable || fBorderStyle == bsSizeToolWin;
    const int width = sizeable ? std::min(GetWidth(), area.Width()) : GetWidth();
    const int height = sizeable ? std::min(GetHeight(), area.Height()) : GetHeight();
    SetBounds(std::max<int>(std::min<int>(GetLeft(), area.right - width), area.left),
              std::max<int>(std::min<int>(GetTop(), area.bottom - height), area.top), width, height);
}

void TCustomForm::BringToFront()
{
    if (fHandle && IsWindowVisible(fHandle) && IsWindowEnabled(fHandle))
        BringWindowToTop(fHandle);
}

TModalResult TCustomForm::ShowModal()
{
    if (GetVisible() || fModal || !GetEnabled())
        throw EInvalidOperation(L"A form that is visible or disabled cannot be shown modally");
    const ScopedValue modal(fModal, true);
    fModalResult = mrNone;

    // The other windows are enabled before this one goes, or Windows would activate another program.
    try {
        const ModalScope scope(nullptr);
        Show();
        RunModalLoop();
    } catch (...) {
        Hide();
        throw;
    }
    const TModalResult result = fModalResult;
    Hide();
    return result;
}

void TCustomForm::RunModalLoop()
{
    Update();
    Dialog dialog;
    DescribeDialog(dialog);
    if (const int answer = OfferToDialogHook(dialog))
        fModalResult = static_cast<TModalResult>(answer);

    for (;;) {
        MessageLoop::RunUntil([this] { return fModalResult != mrNone; });
        // Still without a result: the program is ending.
        if (fModalResult == mrNone) {
            fModalResult = mrCancel;
            return;
        }
        try {
            if (QueryClose() != caNone)
                return;
        } catch (...) {
            HandleCurrentException(this);
        }
        fModalResult = mrNone;
    }
}

void TCustomForm::DescribeDialog(Dialog& dialog)
{
    dialog.caption = GetCaption();
    dialog.form = this;
}

TCloseAction TCustomForm::QueryClose()
{
    bool canClose = true;
    OnCloseQuery(this, canClose);
    TCloseAction action = canClose ? caHide : caNone;
    if (canClose)
        OnClose(this, action);
    return action;
}

void TCustomForm::Close()
{
    if (fModal) {
        fModalResult = mrCancel;
        return;
    }
    const TCloseAction action = QueryClose();
    if (action == caNone)
        return;
    if (this == MainForm())
        Application->Terminate();
    else if (action == caFree)
        Release();
    else
        Hide();
}

void TCustomForm::Release()
{
    PostMessageW(GetHandle(), CM_RELEASE, 0, 0);
}

void TCustomForm::Dispatch(TMessage& message)
{
    switch (message.Msg) {
    case WM_CLOSE: return Close();
    case CM_RELEASE:
        // ShowModal() is still at work on a modal form, and must end first.
        if (fModal) {
            OnCloseQuery = nullptr;
            OnClose = nullptr;
            Close();
            return Release();
        }
        delete this;
        return;
    case WM_ACTIVATE:
        DefaultHandler(message);
        if (LOWORD(message.WParam) != WA_INACTIVE && GetVisible())
            OnActivate(this);
        return;
    case WM_SETFOCUS:
        if (fActiveControl && fActiveControl->CanFocus())
            return FocusActiveControl();
        break;
    case WM_WINDOWPOSCHANGED: DefaultHandler(message); return AdoptWindowBounds();
    case WM_GETMINMAXINFO: return ApplyConstraints(*reinterpret_cast<MINMAXINFO*>(message.LParam));
    case WM_COMMAND:
        if (message.LParam == 0 && fMenu)
            return fMenu->ExecuteCommand(LOWORD(message.WParam));
        break;
    case WM_INITMENUPOPUP: TMenu::SubmenuOpening(reinterpret_cast<HMENU>(message.WParam)); break;
    case WM_SYSCOLORCHANGE: Invalidate(); break;
    }
    TCustomControl::Dispatch(message);
}

void TCustomForm::AdoptWindowBounds()
{
    if (!fHandle || IsDestroying())
        return;
    if (IsWindowVisible(fHandle))
        fWindowState = IsIconic(fHandle) ? wsMinimized : IsZoomed(fHandle) ? wsMaximized : wsNormal;
    if (TRect actual; !IsIconic(fHandle) && GetWindowRect(fHandle, &actual))
        SetBoundsRect(actual);
}

void TCustomForm::ApplyConstraints(MINMAXINFO& info)
{
    for (POINT* limit : {&info.ptMinTrackSize, &info.ptMaxTrackSize}) {
        const SIZE size = GetConstraints()->Constrain(limit->x, limit->y);
        *limit = {size.cx, size.cy};
    }
}

} // namespace System
