#include "ui/progress/wait_splash.h"

#include "platform/forms/application.h"
#include "platform/texts/text_service.h"
#include "ui/forms/wait_cursor.h"

DEFINE_CLASS(TWaitForDataSplashDLG)
{
    PUBLISH_FIELD(fLabel);
    PUBLISH_METHOD(FormShow);
    PUBLISH_METHOD(FormHide);
}

TWaitForDataSplashDLG::TWaitForDataSplashDLG(TComponent* owner)
    : TWaitForDataSplashDLG(I18N_Value(L"ids_BTL", L"kIDS_WaitForData"), owner)
{}

TWaitForDataSplashDLG::TWaitForDataSplashDLG(bool waitForData, TComponent* owner) : TForm(owner)
{
    I18N_SetSect(L"ids_BTL");
    fMessage = I18N_Value(waitForData ? L"kIDS_WaitForData" : L"kIDS_Wait");
}

TWaitForDataSplashDLG::TWaitForDataSplashDLG(const UnicodeString& text, TComponent* owner)
    : TForm(owner), fMessage(text)
{}

void TWaitForDataSplashDLG::AfterConstruction()
{
    TForm::AfterConstruction();
    fLabel->SetCaption(fMessage);
}

void TWaitForDataSplashDLG::FormShow(TObject*)
{
    BTL::AHourGlassCursor::Disable();
}

void TWaitForDataSplashDLG::FormHide(TObject*)
{
    BTL::AHourGlassCursor::Enable();
}

namespace BTL {

TWaitForDataSplashDLG* CWaitSplash::smSplash = nullptr;

template <typename Content>
void CWaitSplash::Show(const Content& content, bool show)
{
    if (!show || smSplash)
        return;
    fSplash = MakeComponent<TWaitForDataSplashDLG>(content, nullptr);
    fSplash->Show();
    // The caller's work starts without any message being handled.
    fSplash->Update();
    smSplash = fSplash.get();
}

CWaitSplash::CWaitSplash(bool waitForData, bool show)
{
    Show(waitForData, show);
}

CWaitSplash::CWaitSplash(const UnicodeString& text, bool show)
{
    Show(text, show);
}

CWaitSplash::~CWaitSplash()
{
    if (fSplash)
        smSplash = nullptr;
}

CWaitForDataSplashEx::CWaitForDataSplashEx(bool show) : CWaitForDataSplash(show)
{
    if (!show || !Screen)
        return;
    fSavedCursor = Screen->GetCursor();
    Screen->SetCursor(crHourGlass);
}

CWaitForDataSplashEx::~CWaitForDataSplashEx()
{
    if (fSavedCursor && Screen)
        Screen->SetCursor(*fSavedCursor);
}

} // namespace BTL
