#pragma once

#include "platform/forms/controls.h"

/// A borderless window that asks the user to wait.
class BTL_API TWaitForDataSplashDLG : public TForm {
    DECLARE_CLASS(TWaitForDataSplashDLG, TForm)

    explicit TWaitForDataSplashDLG(TComponent* owner);
    /// Leaves the base library's section selected in the text service.
    TWaitForDataSplashDLG(bool waitForData, TComponent* owner);
    TWaitForDataSplashDLG(const UnicodeString& text, TComponent* owner);
    void AfterConstruction() override;

    void FormShow(TObject* sender);
    void FormHide(TObject* sender);

    TLabel* fLabel = nullptr;

private:
    UnicodeString fMessage;
};

namespace BTL {

/// Shows the wait splash until the scope is left, unless one is up already.
class BTL_API CWaitSplash {
public:
    CWaitSplash(bool waitForData, bool show);
    CWaitSplash(const UnicodeString& text, bool show);
    /// Without this one, a literal would count as `true`.
    CWaitSplash(const wchar_t* text, bool show) : CWaitSplash(UnicodeString(text), show) {}
    ~CWaitSplash();

    /// The splash that is up, or null.
    static TWaitForDataSplashDLG* smSplash;

private:
    template <typename Content>
    void Show(const Content& content, bool show);

    std::unique_ptr<TWaitForDataSplashDLG> fSplash;
};

class BTL_API CWaitForDataSplash : public CWaitSplash {
public:
    explicit CWaitForDataSplash(bool show = true) : CWaitSplash(true, show) {}
};

/// Also shows the hourglass, although the splash disables the wait-cursor guards.
class BTL_API CWaitForDataSplashEx : public CWaitForDataSplash {
public:
    explicit CWaitForDataSplashEx(bool show = true);
    ~CWaitForDataSplashEx();

private:
    std::optional<TCursor> fSavedCursor;
};

} // namespace BTL
