#pragma once

#include "platform/forms/dialog_hook.h"
#include "platform/forms/form.h"
#include "support/printers.h"

#include <gtest/gtest.h>

// Dialogs must appear in the order they are expected. One that is not expected, an expected one that has not appeared
// by the end of the test, and a form that its handler leaves open all fail the test; none of them waits.

/// The next dialog of any kind goes to `handler`, which answers it.
void ExpectDialog(DialogHook handler);

/// The next dialog is a message whose text contains `text`.
void ExpectMessage(const UnicodeString& text, int answer = mrOk);

/// The next dialog asks for a file. An empty name cancels it.
void ExpectFileDialog(const UnicodeString& fileName);

/// The next dialog is a modal form of this class, which `handler` works and closes.
template <typename Form>
void ExpectForm(std::function<void(Form&)> handler)
{
    ExpectDialog([handler](Dialog& dialog) {
        auto* form = dynamic_cast<Form*>(dialog.form);
        ASSERT_NE(form, nullptr) << "Another dialog appeared: "
                                 << UTF8String(dialog.caption + L" " + dialog.text).c_str();
        handler(*form);
    });
}

/// While it lives, every message that is not expected otherwise is recorded and answered.
class MessageRecorder {
public:
    explicit MessageRecorder(int answer = mrOk);
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    ~MessageRecorder();

    std::vector<UnicodeString> Texts() const;

    int answer;
    std::vector<Dialog> messages;

private:
    MessageRecorder* fOuter;
};

/// Keeps other test processes from showing windows until this one ends. A test's first window does this by itself.
void WaitForTurnOnTheDesktop();

/// For main(): gives each test an application object and the dialog hook.
void InstallDialogSupport();
