#pragma once

#include "platform/forms/controls/combo_box.h"
#include "platform/forms/form.h"

/// A component of a form, by the name that its design gives it. Raises when there is none of that class.
template <typename Component>
Component* Named(const TComponent& form, const UnicodeString& name)
{
    auto* component = dynamic_cast<Component*>(form.FindComponent(name));
    if (!component)
        throw EComponentError(L"No such component: " + name);
    return component;
}

// These act as a user does, through the message queue, and return when the messages have been handled. A control that
// is not showing or not enabled fails the test.

void ClickControl(TControl* control, TMouseButton button = mbLeft, TShiftState shift = {});
/// Presses and releases a virtual key in the focused window.
void PressKey(WORD key, TShiftState shift = {});
/// Alt and the character.
void PressMnemonic(wchar_t character);
/// Focuses the control and types over what it holds.
void TypeText(TWinControl* control, const UnicodeString& text);

// These go through the system's input queue, as a real keyboard and mouse do: the keys reach the focused window of
// the foreground window, and the mouse whichever window is under the pointer or has captured it. They return when the
// messages have been handled.

/// Presses and releases a key, holding the modifiers down around it.
void TypeKey(WORD key, TShiftState shift = {});
/// Moves the pointer to a point of the screen.
void MovePointer(POINT onScreen);
/// Presses and releases the left button where the pointer is.
void ClickPointer();
/// Moves the pointer onto an item of the box's open list, which that selects in the list without choosing it.
void PointAtListItem(TComboBox* box, int item);

/// The text of the control's window, which is what it shows, whatever the control holds.
UnicodeString WindowText(TWinControl* control);

/// Handles messages until `done`; false when that takes longer than the time given.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 10000);

/// Writes <name>.png into the folder that the environment variable QUILLON_SCREENSHOTS names, if it is set.
void SaveScreenshot(TCustomForm* form, const UnicodeString& name);
