// A windowed control's window and its messages. Children, layout and focus are in win_control_children.cpp.

#include "platform/forms/controls/win_control.h"

#include "platform/forms/application.h"
#include "platform/forms/graphics/device_context.h"
#include "platform/forms/menus.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/system_texts.h"

#include <windowsx.h>

#include <unordered_map>

namespace System {
namespace {

/// Lasts until the window's last message, which may come after its control has let go of it.
struct WindowLink {
    TWinControl* control;
    WNDPROC defaultProc;
};

std::unordered_map<HWND, WindowLink>& WindowLinks()
{
    // Never freed: static objects may still own windows when the process ends.
    static auto* links = new std::unordered_map<HWND, WindowLink>;
    return *links;
}

HINSTANCE FrameworkModule()
{
    return FindClassHInstance(TWinControl::Class());
}

const wchar_t* RegisterPlainClass(const wchar_t* name)
{
    WNDCLASSW windowClass{};
    if (!GetClassInfoW(FrameworkModule(), name, &windowClass)) {
        windowClass = {.style = CS_DBLCLKS,
                       .lpfnWndProc = DefWindowProcW,
                       .cbClsExtra = 0,
                       .cbWndExtra = 0,
                       .hInstance = FrameworkModule(),
                       .hIcon = nullptr,
                       .hCursor = CursorHandle(crArrow),
                       .hbrBackground = nullptr,
                       .lpszMenuName = nullptr,
                       .lpszClassName = name};
        RegisterClassW(&windowClass);
    }
    return name;
}

void LoadCommonControls()
{
    static const INITCOMMONCONTROLSEX kClasses{sizeof kClasses, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    [[maybe_unused]] static const BOOL loaded = InitCommonControlsEx(&kClasses);
}

TPoint PointOf(LPARAM position)
{
    return {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
}

/// Lends a canvas a device context for one painting, set to the control's font and colour.
[[nodiscard]] auto LendContext(TCanvas& canvas, HDC context, const TControl& control)
{
    canvas.SetFont(control.GetFont());
    canvas.SetBrush(control.GetBrush());
    canvas.SetHandle(context);
    return ScopeExit([&canvas] { canvas.SetHandle(nullptr); });
}

} // namespace

TWinControl* FindControl(HWND window)
{
    const auto link = WindowLinks().find(window);
    return link == WindowLinks().end() ? nullptr : link->second.control;
}

TWinControl* FindContainingControl(HWND window)
{
    for (; window; window = GetAncestor(window, GA_PARENT))
        if (TWinControl* control = FindControl(window))
            return control;
    return nullptr;
}

DEFINE_CLASS(TWinControl)
{
    PUBLISH_PROPERTY(TabOrder);
    PUBLISH_PROPERTY(TabStop);
    PUBLISH_EVENT(OnEnter);
    PUBLISH_EVENT(OnExit);
    PUBLISH_EVENT(OnKeyDown);
    PUBLISH_EVENT(OnKeyUp);
    PUBLISH_EVENT(OnKeyPress);
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    MarkDestroying();
    GiveUpFocus();
    DestroyHandle();
    while (!fControls.empty())
        delete fControls.back();
    if (fParent)
        fParent->RemoveChild(this);
}

HWND TWinControl::GetHandle()
{
    // A parent that makes its window makes those of its visible children too.
    if (!fHandle && fParent)
        fParent->GetHandle();
    if (!fHandle) {
        CreateWnd();
        for (TWinControl* child : std::vector(fTabList))
            child->UpdateShowing();
        UpdateShowing();
    }
    return fHandle;
}

void TWinControl::CreateParams(TCreateParams& params)
{
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
}

void TWinControl::CreateWnd()
{
    LoadCommonControls();
    TCreateParams params;
    CreateParams(params);
    fIsNative = params.WinClassName != nullptr;
    const wchar_t* windowClass = fIsNative ? params.WinClassName : RegisterPlainClass(ClassName());
    const HWND parent = fParent ? fParent->fHandle : (params.Style & WS_CHILD) ? HWND_MESSAGE : nullptr;

    const HWND window =
        CreateWindowExW(params.ExStyle, windowClass, nullptr, params.Style | (GetEnabled() ? 0 : WS_DISABLED),
                        GetLeft(), GetTop(), GetWidth(), GetHeight(), parent, nullptr, FrameworkModule(), nullptr);
    if (!window)
        throw EOSError(L"The window of a " + UnicodeString(ClassName()) + L" could not be created: " +
                       SysErrorMessage(GetLastError()));
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()->GetHandle()), FALSE);
    SetWindowTextW(window, fText.c_str());

    const LONG_PTR defaultProc = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    WindowLinks()[window] = {this, reinterpret_cast<WNDPROC>(defaultProc)};
    fHandle = window;
    Restack();
}

void TWinControl::ReleaseHandle()
{
    SaveWindowState();
    if (WindowHoldsText())
        fText = GetText();
    WindowLinks().at(std::exchange(fHandle, nullptr)).control = nullptr;
    fHotControl = nullptr;
    if (TControl* pressed = std::exchange(fCaptureControl, nullptr))
        pressed->fPressed = false;
}

void TWinControl::DestroyHandle()
{
    const HWND window = fHandle;
    if (!window)
        return;
    // Windows would hand the focus to the parent, which would then count as the active control.
    if (const HWND focus = GetFocus(); fParent && (focus == window || IsChild(window, focus)))
        ::SetFocus(nullptr);
    for (TWinControl* child : fTabList)
        child->DestroyHandle();
    ReleaseHandle();
    DestroyWindow(window);
}

void TWinControl::RecreateWnd()
{
    if (!fHandle)
        return;
    TWinControl* focused = FindContainingControl(GetFocus());
    const bool hadFocus = ContainsControl(focused);
    DestroyHandle();
    GetHandle();
    if (hadFocus)
        ::SetFocus(focused->GetHandle());
}

void TWinControl::UpdateShowing()
{
    const bool show = GetVisible() && fParent && fParent->fHandle && !IsDestroying();
    if (show && !fHandle && !IsLoading())
        GetHandle();
    else if (fHandle)
        ShowWindow(fHandle, show ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::Restack()
{
    if (!fHandle || !fParent)
        return;
    HWND inFront = HWND_TOP;
    for (auto sibling = fParent->fControls.rbegin(); *sibling != this; ++sibling)
        if (const auto* windowed = dynamic_cast<TWinControl*>(*sibling); windowed && windowed->fHandle)
            inFront = windowed->fHandle;
    SetWindowPos(fHandle, inFront, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::BringToFront()
{
    TControl::BringToFront();
    Restack();
}

void TWinControl::SendToBack()
{
    TControl::SendToBack();
    Restack();
}

LRESULT TWinControl::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return fHandle ? SendMessageW(fHandle, message, wParam, lParam) : 0;
}

SIZE TWinControl::GetFrameSize() const
{
    TCreateParams params;
    const_cast<TWinControl*>(this)->CreateParams(params);
    TRect frame;
    AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
    return {frame.Width(), frame.Height()};
}

TRect TWinControl::GetClientRect() const
{
    const SIZE frame = GetFrameSize();
    return {0, 0, std::max<int>(GetWidth() - frame.cx, 0), std::max<int>(GetHeight() - frame.cy, 0)};
}

TPoint TWinControl::ClientToScreen(TPoint point)
{
    ::ClientToScreen(GetHandle(), &point);
    return point;
}

void TWinControl::BoundsChanged(const TRect& old)
{
    if (fHandle && !IsIconic(fHandle)) {
        TRect actual;
        GetWindowRect(fHandle, &actual);
        if (fParent || actual != GetBoundsRect())
            SetWindowPos(fHandle, nullptr, GetLeft(), GetTop(), GetWidth(), GetHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (old.Width() != GetWidth() || old.Height() != GetHeight()) {
        Invalidate();
        Realign();
    }
}

UnicodeString TWinControl::GetText() const
{
    return fHandle && WindowHoldsText() ? GetWindowContents() : fText;
}

UnicodeString TWinControl::GetWindowContents() const
{
    UnicodeString text;
    text.SetLength(GetWindowTextLengthW(fHandle) + 1);
    return text.SetLength(GetWindowTextW(fHandle, text.data(), text.Length()));
}

void TWinControl::TextChanged(const UnicodeString& text)
{
    if (fHandle)
        SetWindowTextW(fHandle, text.c_str());
    if (!fIsNative)
        Invalidate();
}

void TWinControl::FontChanged()
{
    if (fHandle)
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()->GetHandle()), FALSE);
    for (TControl* child : std::vector(fControls))
        child->FollowParent();
    Invalidate();
}

void TWinControl::ColorChanged()
{
    for (TControl* child : fControls)
        child->FollowParent();
    Invalidate();
}

void TWinControl::Invalidate()
{
    if (fHandle)
        InvalidateRect(fHandle, nullptr, fIsNative);
}

void TWinControl::Update()
{
    if (fHandle)
        RedrawWindow(fHandle, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

LRESULT CALLBACK TWinControl::WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    const auto found = WindowLinks().find(window);
    if (found == WindowLinks().end())
        return DefWindowProcW(window, id, wParam, lParam);
    const WindowLink link = found->second;
    if (id == WM_NCDESTROY)
        WindowLinks().erase(found);

    try {
        // Only a window that someone else destroys still has its control at this point.
        if (link.control && id == WM_DESTROY)
            link.control->ReleaseHandle();
        else if (link.control && id != WM_NCDESTROY)
            return link.control->Perform(id, wParam, lParam);
    } catch (...) {
        HandleCurrentException(FindControl(window));
        return 0;
    }
    return CallWindowProcW(link.defaultProc, window, id, wParam, lParam);
}

void TWinControl::DefaultHandler(TMessage& message)
{
    if (fHandle)
        message.Result = CallWindowProcW(WindowLinks().at(fHandle).defaultProc, fHandle, message.Msg, message.WParam,
                                         message.LParam);
}

void TWinControl::Dispatch(TMessage& message)
{
    if (message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_MBUTTONDBLCLK && RouteMouse(message))
        return;

    switch (message.Msg) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
        if (ReflectToChild(message))
            return;
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (ColorChild(message))
            return;
        break;
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        if (fIsNative)
            break;
        if (message.Msg == WM_PAINT)
            PaintBuffered();
        else if (message.Msg == WM_PRINTCLIENT)
            PaintContents(reinterpret_cast<HDC>(message.WParam));
        message.Result = message.Msg == WM_ERASEBKGND;
        return;
    case WM_MOUSELEAVE: SetHotControl(nullptr); break;
    case WM_CAPTURECHANGED:
        if (TControl* pressed = std::exchange(fCaptureControl, nullptr)) {
            pressed->fPressed = false;
            pressed->Invalidate();
        }
        break;
    case WM_SETCURSOR:
        message.Result = SetMouseCursor(reinterpret_cast<HWND>(message.WParam), LOWORD(message.LParam));
        if (message.Result)
            return;
        break;
    case WM_CONTEXTMENU:
        if (ShowContextMenu(message.LParam))
            return;
        break;
    case WM_SETFOCUS: DefaultHandler(message); return FocusReceived();
    case CM_VISIBLECHANGED:
        if (!GetVisible())
            GiveUpFocus();
        return UpdateShowing();
    case CM_ENABLEDCHANGED:
        if (!GetEnabled())
            GiveUpFocus();
        if (fHandle)
            EnableWindow(fHandle, GetEnabled());
        return Invalidate();
    }
    TControl::Dispatch(message);
}

bool TWinControl::ReflectToChild(TMessage& message)
{
    // The key-down notifications of list views, tree views and tabs are packed, and may lie at any address. No control
    // here takes them, and reading one as a header would be undefined.
    if (message.Msg == WM_NOTIFY && message.LParam % alignof(NMHDR) != 0)
        return false;
    auto* header = reinterpret_cast<NMHDR*>(message.LParam);
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    const HWND source = message.Msg == WM_NOTIFY     ? header->hwndFrom
                        : message.Msg == WM_DRAWITEM ? item->hwndItem
                                                     : reinterpret_cast<HWND>(message.LParam);
    TWinControl* child = FindControl(source);
    if (!child || child == this || child->IsDestroying())
        return false;

    if (message.Msg == WM_NOTIFY) {
        message.Result = child->Notify(*header);
    } else if (message.Msg == WM_DRAWITEM) {
        child->DrawItem(*item);
        message.Result = TRUE;
    } else {
        child->Command(HIWORD(message.WParam));
    }
    return true;
}

bool TWinControl::ColorChild(TMessage& message)
{
    // The list of a combo box is no child of it.
    const TWinControl* control =
        message.Msg == WM_CTLCOLORLISTBOX ? this : FindContainingControl(reinterpret_cast<HWND>(message.LParam));
    if (!control)
        return false;
    const bool enabled = control->GetEnabled();
    const TBrush* brush = enabled || !control->fParent ? control->GetBrush() : control->fParent->GetBrush();
    const auto context = reinterpret_cast<HDC>(message.WParam);
    SetTextColor(context, ColorToRGB(enabled ? control->GetFont()->GetColor() : clGrayText));
    SetBkColor(context, ColorToRGB(brush->GetColor()));
    message.Result = reinterpret_cast<LRESULT>(brush->GetHandle());
    return true;
}

/// True when the message was for a child without a window.
bool TWinControl::RouteMouse(TMessage& message)
{
    const TPoint point = PointOf(message.LParam);
    TControl* under = GraphicControlAt(point);
    if (!under && GetClientRect().Contains(point))
        under = this;
    TControl* target = fCaptureControl ? fCaptureControl : under;
    SetHotControl(target == under ? under : nullptr);
    if (message.Msg == WM_LBUTTONDOWN && !fIsNative && fTabStop && CanFocus())
        SetFocus();
    if (!target || target == this)
        return false;

    const HWND window = fHandle;
    if (target->GetEnabled())
        target->Perform(message.Msg, message.WParam,
                        MAKELPARAM(point.x - target->GetLeft(), point.y - target->GetTop()));
    // Windows makes the request for a context menu out of this.
    if (message.Msg == WM_RBUTTONUP && FindControl(window) == this)
        DefaultHandler(message);
    return true;
}

void TWinControl::SetHotControl(TControl* control)
{
    TControl* left = std::exchange(fHotControl, control);
    if (left == control)
        return;
    if (left)
        left->Perform(CM_MOUSELEAVE);
    if (control) {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, fHandle, 0};
        TrackMouseEvent(&request);
        control->Perform(CM_MOUSEENTER);
    }
}

bool TWinControl::SetMouseCursor(HWND window, WORD hitTest)
{
    TCursor cursor = Screen ? Screen->GetCursor() : crDefault;
    if (cursor == crDefault && window == fHandle && hitTest == HTCLIENT) {
        TPoint point;
        GetCursorPos(&point);
        ScreenToClient(fHandle, &point);
        const TControl* child = GraphicControlAt(point);
        cursor = child && child->GetCursor() != crDefault ? child->GetCursor() : GetCursor();
    }
    if (cursor != crDefault)
        ::SetCursor(CursorHandle(cursor));
    return cursor != crDefault;
}

bool TWinControl::ShowContextMenu(LPARAM position)
{
    const bool byKeyboard = PointOf(position) == TPoint(-1, -1);
    const TPoint onScreen = byKeyboard ? ClientToScreen({Scaled(16), Scaled(16)}) : PointOf(position);
    TPoint inClient = onScreen;
    ScreenToClient(fHandle, &inClient);
    if (!byKeyboard && !GetClientRect().Contains(inClient))
        return false;

    const TControl* child = byKeyboard ? nullptr : GraphicControlAt(inClient);
    TPopupMenu* menu = child && child->GetPopupMenu() ? child->GetPopupMenu() : GetPopupMenu();
    if (menu)
        menu->Popup(onScreen.x, onScreen.y);
    return menu != nullptr;
}

void TWinControl::PaintBuffered()
{
    const HWND window = fHandle;
    PAINTSTRUCT paint;
    const HDC target = BeginPaint(window, &paint);
    const ScopeExit endPaint([&] { EndPaint(window, &paint); });
    const TRect dirty = paint.rcPaint;
    if (IsRectEmpty(&dirty))
        return;

    const UniqueGdiObject<HBITMAP> pixels(CreateCompatibleBitmap(target, dirty.Width(), dirty.Height()));
    const UniqueContext buffer(CreateCompatibleDC(target));
    const SavedContext saved(buffer.get());
    SelectObject(buffer.get(), pixels.get());
    SetWindowOrgEx(buffer.get(), dirty.left, dirty.top, nullptr);
    PaintContents(buffer.get());
    BitBlt(target, dirty.left, dirty.top, dirty.Width(), dirty.Height(), buffer.get(), dirty.left, dirty.top, SRCCOPY);
}

void TWinControl::PaintContents(HDC target)
{
    const TRect client = GetClientRect();
    FillRect(target, &client, GetBrush()->GetHandle());
    PaintWindow(target);
    for (int i = 0; i < GetControlCount(); ++i) {
        auto* child = dynamic_cast<TGraphicControl*>(fControls[i]);
        if (!child || !child->GetVisible() || !RectVisible(target, &child->fBounds))
            continue;
        const SavedContext saved(target);
        OffsetWindowOrgEx(target, -child->GetLeft(), -child->GetTop(), nullptr);
        IntersectClipRect(target, 0, 0, child->GetWidth(), child->GetHeight());
        const auto loan = LendContext(child->fCanvas, target, *child);
        child->Paint();
    }
}

DEFINE_CLASS(TCustomControl) {}

void TCustomControl::PaintWindow(HDC target)
{
    const auto loan = LendContext(fCanvas, target, *this);
    Paint();
}

void TCustomControl::FontChanged()
{
    fCanvas.SetFont(GetFont());
    TWinControl::FontChanged();
}

} // namespace System
