#pragma once

#include "devhost/host.h"
#include "platform/forms/dialog_hook.h"

namespace DevHost {

/// While it lives, it works the add-in's real dialogs in a user's place: it imports all rows with the standard task
/// kind, confirms each message, and cancels any other question. Make it before the add-in is initialised.
class UnattendedUser {
public:
    /// Receives one line for each message or cancelled question, starting with "info: ", "warning: " or "error: ".
    using Printer = std::function<void(const UnicodeString& line)>;

    UnattendedUser(Host& host, Printer print);
    UnattendedUser(const UnattendedUser&) = delete;
    UnattendedUser& operator=(const UnattendedUser&) = delete;
    ~UnattendedUser();

    // Each is false after a warning, an error or a cancelled question. The add-in's exceptions pass.

    bool Import(const UnicodeString& file);
    /// The folder is made when it is missing.
    bool Export(const UnicodeString& folder);

private:
    bool Run(int command, const UnicodeString& path);
    void Answer(Dialog& dialog);
    bool WorkForm(TCustomForm& form);
    void Report(UINT icon, const UnicodeString& text);

    Host& fHost;
    Printer fPrint;
    DialogHook fOuterHook;
    UnicodeString fPath;
    bool fSucceeded = true;
};

} // namespace DevHost
