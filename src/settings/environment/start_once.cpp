#include "settings/environment/start_once.h"

#include "foundation/core/localized_texts.h"
#include "foundation/text/command_parameters.h"
#include "foundation/text/searching.h"
#include "platform/forms/application.h"
#include "platform/rtl/unique_handle.h"
#include "ui/dialogs/message_receiver.h"
#include "winservices/system/timing.h"

namespace BTL {
namespace {

constexpr wchar_t kIsReady[] = L"-IsReady";
constexpr int kWindowTimeout = 300'000;
constexpr int kWindowPollInterval = 500;

bool HasSwitch(const UnicodeString& commandLine, const UnicodeString& name)
{
    return GetCommandPosition(DeleteSubStrings(commandLine, L'(', L')'), name) > 0;
}

} // namespace

CStartOnce::CStartOnce() : CStartOnce(L"*KALVORAN-StartOnce*", L"*KALVORAN-MessageWindow*") {}

CStartOnce::CStartOnce(const UnicodeString& name) : CStartOnce(name, name) {}

CStartOnce::CStartOnce(const UnicodeString& mutexName, const UnicodeString& windowCaption)
    : fMutexName(mutexName), fWindowCaption(windowCaption)
{
    Init();
}

CStartOnce::~CStartOnce()
{
    if (fMutex)
        ReleaseMutex(fMutex);
}

// One call both looks for the mutex and makes it, so that no other process can come in between.
void CStartOnce::Init()
{
    SetLastError(ERROR_SUCCESS);
    UniqueHandle mutex(CreateMutexW(nullptr, FALSE, fMutexName.c_str()));
    if (mutex && GetLastError() != ERROR_ALREADY_EXISTS)
        fMutex = mutex.release();
}

bool CStartOnce::ExistsMainProcess() const
{
    return static_cast<bool>(UniqueHandle(OpenMutexW(MUTEX_ALL_ACCESS, FALSE, fMutexName.c_str())));
}

bool CStartOnce::ShowMessageIfNotSingular() const
{
    if (IsMainProcess())
        return false;
    Ci18nRep::MessageBox1(L"ids_BTL", L"kIDS_StartOnce_MessageIfNotSingular", MB_ICONERROR);
    return true;
}

void CStartOnce::CreateMessageWindow()
{
    if (!IsMainProcess())
        return;
    if (Application)
        Application->CreateForm(BTL_MessageReceiverDLG);
    else
        BTL_MessageReceiverDLG = NewComponent<TBTL_MessageReceiverDLG>(nullptr);
    BTL_MessageReceiverDLG->SetCaption(fWindowCaption);
    BTL_MessageReceiverDLG->OnCopyData = OnCopyData;
    BTL_MessageReceiverDLG->GetHandle();
}

int CStartOnce::SendMessageToMainProcess(const UnicodeString& text) const
{
    if (text.IsEmpty())
        return 0;
    HWND window = FindWindowW(nullptr, fWindowCaption.c_str());
    for (CTimer timeout(kWindowTimeout); !window && text != kIsReady && timeout;) {
        Sleep(kWindowPollInterval);
        window = FindWindowW(nullptr, fWindowCaption.c_str());
    }
    return SendMessageTo(window, text);
}

int CStartOnce::SendMessageTo(HWND window, const UnicodeString& text)
{
    if (!window || text.IsEmpty())
        return 0;
    const COPYDATASTRUCT block{0xFFFFFFFF, static_cast<DWORD>((text.Length() + 1) * sizeof(wchar_t)),
                               const_cast<wchar_t*>(text.c_str())};
    return static_cast<int>(SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&block)));
}

EStartOnceCommand GetStartOnceCommand(const UnicodeString& commandLine)
{
    if (HasSwitch(commandLine, L"-Initialize"))
        return kSOC_Initialize;
    if (ContainsStartOnceCommand(commandLine))
        return kSOC_StartOnce;
    return HasSwitch(commandLine, kIsReady) ? kSOC_IsReady : kSOC_None;
}

bool ContainsStartOnceCommand(const UnicodeString& commandLine)
{
    return HasSwitch(commandLine, L"-1");
}

} // namespace BTL
