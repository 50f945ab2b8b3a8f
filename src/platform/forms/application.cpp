#include "platform/forms/application.h"

#include "platform/forms/components/class_module.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/hint_window.h"
#include "platform/forms/modal_scope.h"
#include "platform/rtl/files.h"
#include "platform/rtl/text_utils.h"

namespace System {

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {

bool ShowCompiledHelp(HWND owner, const UnicodeString& fileName, WORD command, std::intptr_t data)
{
    constexpr UINT kDisplayTopic = 0x00;
    constexpr UINT kHelpContext = 0x0F;
    using HtmlHelp = HWND(WINAPI*)(HWND, const wchar_t*, UINT, DWORD_PTR);
    // The viewer runs inside our process, so its library stays loaded.
    static const HMODULE viewer = LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const auto show = reinterpret_cast<HtmlHelp>(reinterpret_cast<void*>(GetProcAddress(viewer, "HtmlHelpW")));
    const bool byContext = command == HELP_CONTEXT && data != 0;
    return show && show(owner, fileName.c_str(), byContext ? kHelpContext : kDisplayTopic, byContext ? data : 0);
}

void Report(TObject* sender, const Exception& exception)
{
    if (!Application)
        ShowMessageBox(nullptr, exception.Message.c_str(), nullptr, MB_OK | MB_ICONERROR);
    else if (Application->OnException)
        Application->OnException(sender, exception);
    else
        Application->ShowException(exception);
}

void ReportCurrentException(TObject* sender)
{
    try {
        throw;
    } catch (const EAbort&) {
    } catch (const Exception& exception) {
        Report(sender, exception);
    } catch (const std::exception& exception) {
        Report(sender, Exception(Widen(exception.what(), kUtf8CodePage)));
    } catch (...) {
        Report(sender, Exception(L"An unknown error has occurred."));
    }
}

/// True when a form has consumed the message.
bool OfferToForm(MSG& message)
{
    TWinControl* target = FindContainingControl(message.hwnd);
    TCustomForm* form = target ? target->GetParentForm() : nullptr;
    try {
        return form && form->HandleKeyMessage(target, message);
    } catch (...) {
        HandleCurrentException(FindContainingControl(message.hwnd));
        return true;
    }
}

bool IsQuitting()
{
    MSG message;
    return Application ? Application->GetTerminated()
                       : PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

} // namespace

void HandleCurrentException(TObject* sender) noexcept
{
    try {
        ReportCurrentException(sender);
    } catch (...) {
        // Showing the error has failed too, and there is nobody left to tell.
    }
}

bool MessageLoop::ProcessOne()
{
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (message.message == WM_QUIT) {
        // Without an application object, the loop that is to end is someone else's.
        if (Application)
            Application->Terminate();
        else
            PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }

    if (Application && message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST)
        Application->fHints->Observe(message);
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || !OfferToForm(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

void MessageLoop::ProcessAll()
{
    while (ProcessOne()) {
    }
}

void MessageLoop::RunUntil(const std::function<bool()>& done)
{
    // Looking for a message also runs the sent ones, which may be what was waited for.
    const auto finished = [&] { return done() || IsQuitting(); };
    while (!finished())
        if (!ProcessOne() && !finished())
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

TRect TScreen::GetDesktopRect() const
{
    return Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                  GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TForm* TScreen::GetActiveForm() const
{
    return dynamic_cast<TForm*>(FindControl(GetActiveWindow()));
}

void TScreen::SetCursor(TCursor cursor)
{
    if (std::exchange(fCursor, cursor) == cursor)
        return;
    ::SetCursor(CursorHandle(cursor));
    if (TPoint mouse; cursor == crDefault && GetCursorPos(&mouse))
        if (const HWND window = WindowFromPoint(mouse); FindContainingControl(window))
            SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

DEFINE_CLASS(TApplication) {}

TApplication::TApplication() : TComponent(nullptr), fHints(std::make_unique<HintWindow>())
{
    fTitle = ChangeFileExt(ExtractFileName(GetExeName()), {});
    fIcon.SetHandle(
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    fOuter = std::exchange(Application, this);
    Screen = &fScreen;
}

TApplication::~TApplication()
{
    DestroyComponents();
    if (fHiddenWindow)
        DestroyWindow(fHiddenWindow);
    Application = fOuter;
    Screen = fOuter ? &fOuter->fScreen : nullptr;
}

UnicodeString TApplication::GetExeName() const
{
    return GetModuleName(nullptr);
}

HWND TApplication::GetHandle()
{
    if (fMainForm)
        return fMainForm->GetHandle();
    if (!fHiddenWindow)
        fHiddenWindow = CreateWindowExW(WS_EX_TOOLWINDOW, WC_STATICW, nullptr, WS_POPUP, fScreen.GetWidth() / 2,
                                        fScreen.GetHeight() / 2, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return fHiddenWindow;
}

TComponent* TApplication::CreateForm(const TMetaClass* componentClass)
{
    TComponent* component = NewComponent(componentClass, this);
    PinModuleOf(componentClass);
    if (!fMainForm)
        SetReference(fMainForm, dynamic_cast<TForm*>(component));
    return component;
}

void TApplication::ComponentFreed(TComponent* component)
{
    if (component == fMainForm)
        fMainForm = nullptr;
}

void TApplication::Run()
{
    if (!fMainForm)
        return;
    fMainForm->Show();
    MessageLoop::RunUntil([this] { return !fMainForm; });
}

void TApplication::ProcessMessages()
{
    MessageLoop::ProcessAll();
}

void TApplication::Terminate()
{
    fTerminated = true;
}

int TApplication::MessageBox(const UnicodeString& text, const UnicodeString& caption, int flags)
{
    return ShowMessageBox(DialogOwnerWindow(), text.c_str(), caption.c_str(), flags);
}

void TApplication::ShowException(const Exception& exception)
{
    MessageBox(exception.Message, fTitle, MB_OK | MB_ICONERROR);
}

bool TApplication::HelpCommand(WORD command, std::intptr_t data)
{
    bool callHelp = true;
    const bool handled = OnHelp(command, data, callHelp);
    if (!callHelp)
        return handled;

    const TForm* form = fScreen.GetActiveForm();
    const UnicodeString fileName = form && !form->GetHelpFile().IsEmpty() ? form->GetHelpFile() : fHelpFile;
    if (!FileExists(fileName))
        return handled;
    if (SameText(ExtractFileExt(fileName), L".chm"))
        return ShowCompiledHelp(GetHandle(), fileName, command, data);
    return WinHelpW(GetHandle(), fileName.c_str(), command, data);
}

} // namespace System
