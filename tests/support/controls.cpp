/*
 * Drives forms in tests in two ways. ClickControl, PressKey, PressMnemonic and TypeText post
 * messages to a window, with HoldModifiers faking the modifier keys around clicks and key presses;
 * TypeKey, MovePointer and ClickPointer hand input to the system through Inject. Both ways handle
 * messages before they return, so a test can look at the result at once. PumpUntil is the shared
 * wait, and serves as a plain pause when its condition is never true.
 */
#include "support/controls.h"

#include "platform/forms/application.h"
#include "platform/forms/graphics/imaging.h"
#include "platform/rtl/scope_exit.h"

#include <gtest/gtest.h>

#include <ranges>

namespace {

// Parents are included because a control under a disabled parent cannot be used although its own
// flag is set. The failure does not stop the test, so callers must check the result.
bool IsUsable(const TControl* control)
{
    bool enabled = true;
    for (const TControl* each = control; each; each = each->GetParent())
        enabled = enabled && each->GetEnabled();
    if (!enabled || !control->IsShowing())
        ADD_FAILURE() << "A user could not reach " << UTF8String(control->GetName()).c_str();
    return enabled && control->IsShowing();
}

/// Holds the modifier keys down until the scope is left.
[[nodiscard]] auto HoldModifiers(TShiftState shift)
{
    const auto set = [](TShiftState held) {
        // SetKeyboardState replaces the whole table of this thread, so every key not named here
        // counts as up. 0x80 is the bit for a key that is down.
        BYTE keys[256]{};
        keys[VK_SHIFT] = held.Contains(ssShift) ? 0x80 : 0;
        keys[VK_CONTROL] = held.Contains(ssCtrl) ? 0x80 : 0;
        keys[VK_MENU] = held.Contains(ssAlt) ? 0x80 : 0;
        SetKeyboardState(keys);
    };
    // Messages already waiting are handled first, so that they do not see the modifiers.
    MessageLoop::ProcessAll();
    set(shift);
    return ScopeExit([set] { set({}); });
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    PostMessageW(window, message, wParam, lParam);
    MessageLoop::ProcessAll();
}

HWND FocusedWindow()
{
    const HWND focus = GetFocus();
    EXPECT_NE(focus, nullptr) << "No window has the focus";
    return focus;
}

/// Sends the input and handles the messages that it causes.
void Inject(std::vector<INPUT> inputs)
{
    const auto count = static_cast<UINT>(inputs.size());
    EXPECT_EQ(SendInput(count, inputs.data(), sizeof(INPUT)), count) << "The input was refused";
    // The pointer's moves reach the queue when it is next looked at.
    PumpUntil([] { return false; }, 50);
    MessageLoop::ProcessAll();
}

INPUT KeyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT MouseInput(DWORD flags, LONG x = 0, LONG y = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    return input;
}

} // namespace

void TypeKey(WORD key, TShiftState shift)
{
    // Modifiers go up in the reverse order. With Shift and Ctrl the sequence is Shift down, Ctrl
    // down, key down, key up, Ctrl up, Shift up.
    std::vector<WORD> held;
    for (const auto& [state, modifier] : {std::pair{ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}})
        if (shift.Contains(state))
            held.push_back(modifier);
    std::vector<INPUT> inputs;
    for (const WORD modifier : held)
        inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (const WORD modifier : held | std::views::reverse)
        inputs.push_back(KeyInput(modifier, true));
    Inject(std::move(inputs));
}

void MovePointer(POINT onScreen)
{
    // Absolute positions count in 65536ths of the screen.
    const auto scale = [](LONG at, int metric) {
        // The added half makes the position fall inside the pixel and not on its edge. On a screen
        // 1920 wide, 960 gives 32785, which maps back to about 960.5 and so to pixel 960. The sum
        // fits a LONG for positions up to 32767.
        return static_cast<LONG>((at * 65536 + 32768) / GetSystemMetrics(metric));
    };
    Inject({MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, scale(onScreen.x, SM_CXSCREEN),
                       scale(onScreen.y, SM_CYSCREEN))});
}

void ClickPointer()
{
    Inject({MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)});
}

void PointAtListItem(TComboBox* box, int item)
{
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (!GetComboBoxInfo(box->GetHandle(), &parts) || !IsWindowVisible(parts.hwndList)) {
        ADD_FAILURE() << "The list of " << UTF8String(box->GetName()).c_str() << " is not open";
        return;
    }
    TRect bounds;
    SendMessageW(parts.hwndList, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&bounds));
    POINT middle{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    ClientToScreen(parts.hwndList, &middle);
    MovePointer(middle);
    EXPECT_EQ(SendMessageW(parts.hwndList, LB_GETCURSEL, 0, 0), item) << "The pointer selected no item";
}

void ClickControl(TControl* control, TMouseButton button, TShiftState shift)
{
    struct ButtonMessages {
        UINT down;
        UINT up;
        WPARAM flag;
    };
    // Indexed by the value of the button, so the rows must keep the order of TMouseButton.
    static constexpr ButtonMessages kButtons[] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
                                                  {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
                                                  {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON}};
    if (!IsUsable(control))
        return;
    auto* windowed = dynamic_cast<TWinControl*>(control);
    // A control without a window of its own gets its click through the parent's window, so its
    // middle is taken from its bounds within the parent.
    const HWND window = (windowed ? windowed : control->GetParent())->GetHandle();
    const TRect area = windowed ? control->GetClientRect() : control->GetBoundsRect();
    const LPARAM middle = MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    const WPARAM keys = (shift.Contains(ssShift) ? MK_SHIFT : 0) | (shift.Contains(ssCtrl) ? MK_CONTROL : 0);

    // Both are queued at once, so that no move of the real mouse comes between them.
    const auto held = HoldModifiers(shift);
    PostMessageW(window, kButtons[button].down, keys | kButtons[button].flag, middle);
    Post(window, kButtons[button].up, keys, middle);
}

void PressKey(WORD key, TShiftState shift)
{
    const auto held = HoldModifiers(shift);
    const bool alt = shift.Contains(ssAlt);
    const LPARAM details = MAKELPARAM(1, MapVirtualKeyW(key, MAPVK_VK_TO_VSC) | (alt ? KF_ALTDOWN : 0));
    Post(FocusedWindow(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, details);
    // The key going down may have closed the window or moved the focus, so the release goes to
    // whichever window has it now, or to none.
    if (const HWND focus = GetFocus())
        Post(focus, alt ? WM_SYSKEYUP : WM_KEYUP, key, details | MAKELPARAM(0, KF_UP | KF_REPEAT));
}

void PressMnemonic(wchar_t character)
{
    Post(FocusedWindow(), WM_SYSCHAR, character, MAKELPARAM(1, KF_ALTDOWN));
}

void TypeText(TWinControl* control, const UnicodeString& text)
{
    if (!IsUsable(control))
        return;
    control->SetFocus();
    // In a compound control such as a combo box the focus may sit in an inner edit window, which
    // is the one to type into.
    const HWND window = control->Focused() ? GetFocus() : control->GetHandle();
    // With all text selected, the first character replaces it. For an empty text a backspace
    // deletes the selection.
    SendMessageW(window, EM_SETSEL, 0, -1);
    for (const wchar_t character : text.IsEmpty() ? UnicodeString(L"\b") : text) {
        // A key goes down before each character. This one makes no character of its own, in any keyboard layout.
        PostMessageW(window, WM_KEYDOWN, VK_NONAME, 1);
        Post(window, WM_CHAR, character, 1);
    }
}

UnicodeString WindowText(TWinControl* control)
{
    UnicodeString text;
    // One more for the terminating zero, which GetWindowTextW counts in the size but not in its
    // result: for abc the length is first 4, then 3.
    text.SetLength(GetWindowTextLengthW(control->GetHandle()) + 1);
    return text.SetLength(GetWindowTextW(control->GetHandle(), text.data(), text.Length()));
}

bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds)
{
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    while (!done()) {
        if (GetTickCount64() > deadline)
            return false;
        // With nothing to handle, this sleeps until input comes, but at most 10 ms, since the
        // condition may change without a message.
        if (!MessageLoop::ProcessOne())
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void SaveScreenshot(TCustomForm* form, const UnicodeString& name)
{
    const UnicodeString folder = _wgetenv(L"QUILLON_SCREENSHOTS");
    if (folder.IsEmpty())
        return;
    // The display needs a moment to map the window, and themed controls to finish fading in.
    PumpUntil([] { return false; }, 400);
    form->Update();

    TBitmap picture(form->GetWidth(), form->GetHeight());
    // This context covers the whole window with its frame, to match the form's width and height.
    const HDC window = GetWindowDC(form->GetHandle());
    BitBlt(picture.GetCanvas()->GetHandle(), 0, 0, form->GetWidth(), form->GetHeight(), window, 0, 0, SRCCOPY);
    ReleaseDC(form->GetHandle(), window);

    const std::vector<BYTE> bytes = EncodeImage(picture, ImageFormat::Png);
    TFileStream(folder + L"/" + name + L".png", fmCreate).WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
}
