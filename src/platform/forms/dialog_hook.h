#pragma once

#include "platform/forms/modal_result.h"
#include "platform/rtl/win32.h"

#include <functional>

namespace System {

class TCustomForm;
class TOpenDialog;
class TPopupMenu;

/// Something that is about to wait for the user.
struct Dialog {
    enum class Kind { Form, Message, OpenFile, SaveFile, Menu };

    Kind kind = Kind::Form;
    UnicodeString caption = {};
    /// Of a message.
    UnicodeString text = {};
    /// Of a message: its MB_ flags. MessageDlg() gives those of its icon.
    UINT flags = 0;
    /// A modal form, or the form of MessageDlg(). It is on the screen, and the hook may work its controls.
    TCustomForm* form = nullptr;
    /// The hook chooses a file by setting its name here and answering mrOk.
    TOpenDialog* fileDialog = nullptr;
    /// The hook chooses an item by clicking it and giving any answer.
    TPopupMenu* menu = nullptr;

    /// The hook's answer, as a modal result or a button id. With mrNone the dialog goes on to wait for the user,
    /// unless the hook has closed it through its controls.
    int result = mrNone;
};

/// An exception that it throws leaves the call that opened the dialog.
using DialogHook = std::function<void(Dialog& dialog)>;

/// Installs the one hook through which a program can answer dialogs in the user's place. Returns the earlier one.
FRAMEWORK_API DialogHook SetDialogHook(DialogHook hook);
/// For code that shows a dialog: the hook's answer, mrNone when there is no hook.
FRAMEWORK_API int OfferToDialogHook(Dialog dialog);

} // namespace System
