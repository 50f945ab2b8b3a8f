// The second process for what the library does between processes: partner ROLE NAME. It answers with its exit code.

#include "platform/rtl/unique_handle.h"
#include "settings/environment/start_once.h"
#include "ui/progress/shared_progress.h"

namespace {

/// Tells the test through the semaphore NAME.arrived, and waits for its event NAME.<gate>.
void Meet(const UnicodeString& name, const UnicodeString& gate)
{
    const UniqueHandle arrived(OpenSemaphoreW(SEMAPHORE_ALL_ACCESS, FALSE, (name + L".arrived").c_str()));
    const UniqueHandle open(OpenEventW(SYNCHRONIZE, FALSE, (name + L"." + gate).c_str()));
    SignalObjectAndWait(arrived.get(), open.get(), 60000, FALSE);
}

} // namespace

int wmain(int, wchar_t** arguments)
{
    const UnicodeString role = arguments[1];
    const UnicodeString name = arguments[2];
    if (role == L"progress") {
        BTL::CSharedProgressInfo progress(name);
        progress.Prepare(10'000'000'000, false, false, std::wstring(150, L'c').c_str(), L"A", L"Ω", L"L", 0);
        progress.IncPosition();
        progress.setMessage(L"M");
        return 0;
    }
    if (role == L"send")
        return BTL::CStartOnce(name).SendMessageToMainProcess(L"open Ω");

    Meet(name, L"start");
    const BTL::CStartOnce once(name);
    Meet(name, L"end");
    return once.IsMainProcess();
}
