#pragma once

#include "platform/rtl/event.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

namespace BTL {

/// Keeps a program from running twice. Of the processes that make one of these with the same name, exactly one is the
/// main process, to which the others can send texts. The name is taken until that process ends.
class BTL_API CStartOnce {
public:
    CStartOnce();
    /// For both the mutex and the window.
    explicit CStartOnce(const UnicodeString& name);
    CStartOnce(const UnicodeString& mutexName, const UnicodeString& windowCaption);
    CStartOnce(const CStartOnce&) = delete;
    CStartOnce& operator=(const CStartOnce&) = delete;
    ~CStartOnce();

    /// Tries to become the main process.
    void Init();
    bool IsMainProcess() const { return fMutex != nullptr; }
    bool ExistsMainProcess() const;
    /// True when this is not the main process, after telling the user.
    bool ShowMessageIfNotSingular() const;

    /// In the main process, makes the hidden window that calls OnCopyData, which must be set before.
    void CreateMessageWindow();
    /// The answer of the main process, or 0. Waits up to five minutes for its window, except for "-IsReady".
    int SendMessageToMainProcess(const UnicodeString& text) const;
    /// 0 for a null window or an empty text.
    static int SendMessageTo(HWND window, const UnicodeString& text);

    Closure<int(const UnicodeString& text)> OnCopyData;

private:
    HANDLE fMutex = nullptr; // Never closed.
    UnicodeString fMutexName;
    UnicodeString fWindowCaption;
};

enum EStartOnceCommand { kSOC_None, kSOC_StartOnce, kSOC_Initialize, kSOC_IsReady };

// Switches between parentheses do not count.

/// For "-Initialize", else "-1", else "-IsReady".
BTL_API EStartOnceCommand GetStartOnceCommand(const UnicodeString& commandLine);
/// Whether it has the switch "-1".
BTL_API bool ContainsStartOnceCommand(const UnicodeString& commandLine);

} // namespace BTL
