#include "winservices/system/timing.h"

#include "platform/rtl/win32.h"
#include "winservices/library_text.h"

namespace WIN {

UnicodeString GetDuration(unsigned long milliseconds)
{
    if (milliseconds < 1000)
        return FormatText(L"0:0:0.%03lu", milliseconds);
    const unsigned long seconds = milliseconds / 1000;
    return FormatText(L"%lu:%lu:%lu", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

CTickCount::CTickCount() : fStart(::GetTickCount()) {}

void CTickCount::Start()
{
    fStart = ::GetTickCount();
}

unsigned CTickCount::Stop()
{
    return fLastDuration = GetTicks();
}

unsigned CTickCount::GetTicks() const
{
    return ::GetTickCount() - fStart;
}

UnicodeString CTickCount::getLastDuration() const
{
    return GetDuration(fLastDuration);
}

UnicodeString CTickCount::getCurDuration() const
{
    return GetDuration(GetTicks());
}

UnicodeString CTickCount::GetDuartionInfo(int64_t done, int64_t total) const
{
    if (done <= 0 || total < done)
        return {};
    const double perItem = GetTicks() / static_cast<double>(done);
    const double remaining = perItem * static_cast<double>(total - done);
    UnicodeString text = BTL::LibraryText(L"kIDS_TickCount_FinishedIn");
    if (remaining > 0)
        text += GetDuration(static_cast<unsigned long>(std::min<double>(remaining, ULONG_MAX)));
    if (perItem >= 1)
        text += FormatText(L", ø %u msec", static_cast<unsigned>(perItem));
    return text;
}

} // namespace WIN

namespace BTL {

CTimer::CTimer(int milliseconds)
{
    Start(milliseconds);
}

void CTimer::Start(int milliseconds)
{
    fWatch.Start();
    fDuration = static_cast<unsigned>(milliseconds);
    fExpired = fDuration == 0;
}

CTimer::operator bool()
{
    fExpired = fExpired || GetTicks() >= fDuration;
    return !fExpired;
}

void CTimer::Sleep()
{
    while (*this)
        YieldProcessor();
}

void CTimer::SleepEx(int milliseconds)
{
    while (*this)
        ::Sleep(milliseconds);
}

unsigned CTimer::GetTicks() const
{
    return fWatch.GetTicks();
}

UnicodeString CTimer::GetDuration() const
{
    return fWatch.getCurDuration();
}

} // namespace BTL
