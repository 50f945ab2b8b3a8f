#pragma once

#include "platform/forms/components/component.h"
#include "platform/forms/modal_result.h"

namespace System {

enum TMsgDlgType : unsigned char { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned char {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
using TMsgDlgButtons = Set<TMsgDlgBtn>;

/// A modal message, with title and buttons in the language of Windows (German, else English). Closing it without a
/// button gives mrCancel.
FRAMEWORK_API TModalResult MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                      int helpContext = 0);

/// The message box of Windows, offered to the dialog hook first. `owner` and `caption` may be null.
FRAMEWORK_API int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags);

/// Asks for one line of text. `value` changes only when the user confirms, which gives true.
FRAMEWORK_API bool InputQuery(const UnicodeString& caption, const UnicodeString& prompt, UnicodeString& value);
/// The entered text, or `defaultText` when the user cancels.
FRAMEWORK_API UnicodeString InputBox(const UnicodeString& caption, const UnicodeString& prompt,
                                     const UnicodeString& defaultText);

/// The dialog of Windows for choosing a file that exists. It leaves the current directory alone.
class FRAMEWORK_API TOpenDialog : public TComponent {
    DECLARE_CLASS(TOpenDialog, TComponent)

    using TComponent::TComponent;
    /// True when the user chose a file, which GetFileName() then gives.
    bool Execute();

    UnicodeString GetFileName() const { return fFileName; }
    void SetFileName(const UnicodeString& fileName) { fFileName = fileName; }
    UnicodeString GetTitle() const { return fTitle; }
    void SetTitle(const UnicodeString& title) { fTitle = title; }
    /// Descriptions and patterns in turn: "Texts|*.txt|All files|*.*".
    UnicodeString GetFilter() const { return fFilter; }
    void SetFilter(const UnicodeString& filter) { fFilter = filter; }
    /// Counts from 1.
    int GetFilterIndex() const { return fFilterIndex; }
    void SetFilterIndex(int index) { fFilterIndex = index; }
    /// Without the dot.
    UnicodeString GetDefaultExt() const { return fDefaultExt; }
    void SetDefaultExt(const UnicodeString& extension) { fDefaultExt = extension; }
    UnicodeString GetInitialDir() const { return fInitialDir; }
    void SetInitialDir(const UnicodeString& folder) { fInitialDir = folder; }

protected:
    virtual bool IsForSaving() const { return false; }
    virtual DWORD NativeOptions() const { return OFN_FILEMUSTEXIST; }
    virtual bool ShowNativeDialog();

private:
    UnicodeString fFileName;
    UnicodeString fTitle;
    UnicodeString fFilter;
    UnicodeString fDefaultExt;
    UnicodeString fInitialDir;
    int fFilterIndex = 1;
};

/// The same for a file to be written.
class FRAMEWORK_API TSaveDialog : public TOpenDialog {
    DECLARE_CLASS(TSaveDialog, TOpenDialog)

    using TOpenDialog::TOpenDialog;
    /// On at first: the dialog asks before it accepts a file that exists.
    bool GetOverwritePrompt() const { return fOverwritePrompt; }
    void SetOverwritePrompt(bool prompt) { fOverwritePrompt = prompt; }

protected:
    bool IsForSaving() const override { return true; }
    DWORD NativeOptions() const override { return fOverwritePrompt ? OFN_OVERWRITEPROMPT : 0; }

private:
    bool fOverwritePrompt = true;
};

/// Lets the user choose a folder of the file system; empty for a cancel. To the dialog hook it is an open dialog.
FRAMEWORK_API UnicodeString BrowseForFolder(const UnicodeString& prompt);

} // namespace System
