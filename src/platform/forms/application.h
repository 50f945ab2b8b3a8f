#pragma once

#include "platform/forms/form.h"

namespace System {

class HintWindow;

/// The display, and the forms on it.
class FRAMEWORK_API TScreen : public TObject {
public:
    /// Of the primary monitor.
    int GetWidth() const { return GetSystemMetrics(SM_CXSCREEN); }
    int GetHeight() const { return GetSystemMetrics(SM_CYSCREEN); }
    /// Around all monitors.
    TRect GetDesktopRect() const;
    /// Null when no form is the active window.
    TForm* GetActiveForm() const;

    /// Any but crDefault replaces the cursors of all controls, at once.
    TCursor GetCursor() const { return fCursor; }
    void SetCursor(TCursor cursor);

private:
    TCursor fCursor = crDefault;
};

/// The program. The host makes one, on the thread of its windows; `Application` and `Screen` are set while it lives,
/// and are what they were before afterwards.
class FRAMEWORK_API TApplication : public TComponent {
    DECLARE_CLASS(TApplication, TComponent)

    TApplication();
    ~TApplication() override;

    /// At first the program's file name without folder and extension.
    UnicodeString GetTitle() const { return fTitle; }
    void SetTitle(const UnicodeString& title) { fTitle = title; }
    UnicodeString GetExeName() const;
    UnicodeString GetHelpFile() const { return fHelpFile; }
    void SetHelpFile(const UnicodeString& fileName) { fHelpFile = fileName; }
    /// At first the program's icon resource "MAINICON", if it has one.
    TIcon* GetIcon() { return &fIcon; }
    /// Whether the main form has a button on the task bar even when another window owns it.
    bool GetMainFormOnTaskBar() const { return fMainFormOnTaskBar; }
    void SetMainFormOnTaskBar(bool onTaskBar) { fMainFormOnTaskBar = onTaskBar; }
    /// The application's main window, as an owner for others: the main form's, else a hidden one.
    HWND GetHandle();

    /// Makes a component that the application owns. The first form made this way becomes the main form.
    TComponent* CreateForm(const TMetaClass* componentClass);
    template <typename T>
    void CreateForm(T*& variable)
    {
        variable = static_cast<T*>(CreateForm(T::Class()));
    }
    TForm* GetMainForm() const { return fMainForm; }

    /// Shows the main form and handles messages until Terminate().
    void Run();
    /// Handles the messages that are waiting.
    void ProcessMessages();
    /// Ends Run() and cancels the modal forms.
    void Terminate();
    bool GetTerminated() const { return fTerminated; }

    /// The message box of Windows, with its MB_ flags and its button ids.
    int MessageBox(const UnicodeString& text, const UnicodeString& caption, int flags = MB_OK);
    /// The standard box for an error.
    void ShowException(const Exception& exception);

    /// Pass a HELP_ command of Windows to OnHelp and then, unless that objects, to the viewer of the help file: the
    /// active form's, else the application's. False when neither dealt with it.
    bool HelpCommand(WORD command, std::intptr_t data);
    bool HelpContext(int context) { return HelpCommand(HELP_CONTEXT, context); }

    /// Receives an exception that has left an event handler, in the place of ShowException().
    Closure<void(TObject* sender, const Exception& exception)> OnException;
    Closure<bool(WORD command, std::intptr_t data, bool& callHelp)> OnHelp;

protected:
    void ComponentFreed(TComponent* component) override;

private:
    friend class MessageLoop;

    TApplication* fOuter = nullptr;
    TScreen fScreen;
    TIcon fIcon;
    std::unique_ptr<HintWindow> fHints;
    UnicodeString fTitle;
    UnicodeString fHelpFile;
    TForm* fMainForm = nullptr;
    HWND fHiddenWindow = nullptr;
    bool fMainFormOnTaskBar = true;
    bool fTerminated = false;
};

/// Both are null in a process that has no application object.
extern FRAMEWORK_API TApplication* Application;
extern FRAMEWORK_API TScreen* Screen;

/// The thread's message loop, which also works without an application object.
class FRAMEWORK_API MessageLoop {
public:
    /// Handles one message; false when none was waiting.
    static bool ProcessOne();
    static void ProcessAll();
    /// Handles messages until `done` or until the program is told to quit.
    static void RunUntil(const std::function<bool()>& done);
};

/// For a catch-all block where an exception can go no further: shows it, unless it is an EAbort.
FRAMEWORK_API void HandleCurrentException(TObject* sender) noexcept;

} // namespace System
