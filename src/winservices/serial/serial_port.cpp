#include "winservices/serial/serial_port.h"

#include <span>

namespace WIN {
namespace {

// The codes of Windows, in the order of the enumerations.
constexpr BYTE kByteSizes[] = {5, 6, 7, 8};
constexpr BYTE kParities[] = {NOPARITY, EVENPARITY, ODDPARITY, MARKPARITY};
constexpr BYTE kStopBits[] = {ONESTOPBIT, ONE5STOPBITS, TWOSTOPBITS};

template <typename Enumeration>
Enumeration IndexOf(std::span<const BYTE> codes, BYTE code)
{
    const auto found = std::ranges::find(codes, code);
    return static_cast<Enumeration>(found == codes.end() ? 0 : found - codes.begin());
}

bool Refuse()
{
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

bool SetCode(BYTE& code, std::span<const BYTE> codes, int index)
{
    if (index < 0 || index >= std::ssize(codes))
        return Refuse();
    code = codes[index];
    return true;
}

bool Apply(const CComValues& values, DCB& state)
{
    state.BaudRate = Baud2Int(values.baud);
    state.fParity = false;
    return SetCode(state.ByteSize, kByteSizes, values.bits) && SetCode(state.Parity, kParities, values.parity) &&
           SetCode(state.StopBits, kStopBits, values.stopBits);
}

CComValues ValuesOf(const DCB& state)
{
    const auto rate = static_cast<int>(state.BaudRate);
    return {Baud2Int(Int2Baud(rate)) == rate ? Int2Baud(rate) : baud110, IndexOf<EBits>(kByteSizes, state.ByteSize),
            IndexOf<EParity>(kParities, state.Parity), IndexOf<EStopBits>(kStopBits, state.StopBits)};
}

void Apply(EDCB preset, DCB& state)
{
    switch (preset) {
    case dcbRtsDisable: state.fRtsControl = RTS_CONTROL_DISABLE; break;
    case dcbRtsEnable: state.fRtsControl = RTS_CONTROL_ENABLE; break;
    case dcbRtsToggle: state.fRtsControl = RTS_CONTROL_TOGGLE; break;
    case dcbRtsHandshake: state.fRtsControl = RTS_CONTROL_HANDSHAKE; break;
    case dcbDtrDisable: state.fDtrControl = DTR_CONTROL_DISABLE; break;
    case dcbDtrEnable: state.fDtrControl = DTR_CONTROL_ENABLE; break;
    case dcbDtrHandshake: state.fDtrControl = DTR_CONTROL_HANDSHAKE; break;
    default: break;
    }
}

/// A byte takes about ten bits.
unsigned long MillisecondsPerByte(EBaud baud)
{
    return std::max(10'000 / Baud2Int(baud), 1);
}

} // namespace

CCommTimeouts::CCommTimeouts() : COMMTIMEOUTS{} {}

CCommTimeouts::CCommTimeouts(unsigned long readInterval, unsigned long readMultiplier, unsigned long readConstant,
                             unsigned long writeMultiplier, unsigned long writeConstant)
    : COMMTIMEOUTS{readInterval, readMultiplier, readConstant, writeMultiplier, writeConstant}
{}

CCommTimeouts::CCommTimeouts(EBaud baud, unsigned long readTimeout, unsigned long writeTimeout)
    : CCommTimeouts(readTimeout, MillisecondsPerByte(baud), readTimeout, MillisecondsPerByte(baud), writeTimeout)
{}

CCommTimeouts& CCommTimeouts::operator=(const COMMTIMEOUTS& timeouts)
{
    COMMTIMEOUTS::operator=(timeouts);
    return *this;
}

CCom::CCom(ECom port, unsigned long flags) : CCom(port, baud9600, flags) {}

CCom::CCom(ECom port, EBaud baud, unsigned long flags)
{
    fState.DCBlength = sizeof fState;
    if (!Init(port, baud, flags))
        Close(false);
}

CCom::CCom(ECom port, const CComValues& values, unsigned long flags) : CCom(port, values.baud, flags)
{
    if (valid())
        SetValues(values);
}

CCom::~CCom() = default;

bool CCom::Init(ECom port, EBaud baud, unsigned long flags)
{
    Close(false);
    fPort = port;
    fFlags = flags;
    fValues.baud = baud;
    return Checked(Create() && ::GetCommState(Handle(), &fState) && ::GetCommTimeouts(Handle(), &fTimeouts) &&
                   DoSetValues() && DoSetupComm());
}

bool CCom::Create()
{
    ForgetError();
    if (fPort < comFirst || fPort > comLast)
        return Refuse();
    const AnsiString path = AnsiString(R"(\\.\)") + GetComName();
    UniqueHandle device(
        ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, fFlags, nullptr));
    if (!device)
        return false;
    fHandle = std::move(device);
    return true;
}

bool CCom::Open()
{
    fParked = false;
    return Checked(Create() && DoSetValues() && DoSetupComm() && DoSetTimeouts());
}

bool CCom::Close(bool park)
{
    fParked = park;
    return fHandle && ::CloseHandle(fHandle.release());
}

bool CCom::valid() const
{
    return fHandle || fParked;
}

bool CCom::Exists() const
{
    return PortExists(fPort);
}

const char* CCom::GetComName() const
{
    return GetPortName(fPort);
}

AnsiString CCom::GetTypeName(bool withNumber) const
{
    return GetPortTypeName(ECom{ComNameToPort(GetComName())}, withNumber);
}

void CCom::GetExistingPorts(CComNoList& list)
{
    static CComNoList found;
    if (found.empty())
        FindExistingPorts(found);
    list = found;
}

bool CCom::SetValues(const CComValues& values)
{
    fValues = values;
    return valid() && DoSetValues();
}

bool CCom::GetValues(CComValues& values)
{
    const bool read = ::GetCommState(Handle(), &fState);
    if (read)
        fValues = ValuesOf(fState);
    values = fValues;
    return read;
}

bool CCom::DoSetValues()
{
    return Checked(valid() && ::GetCommState(Handle(), &fState) && Apply(fValues, fState) &&
                   ::SetCommState(Handle(), &fState));
}

bool CCom::SetupComm(const CComBufferSize& sizes)
{
    fBufferSize = sizes;
    return valid() && DoSetupComm();
}

bool CCom::DoSetupComm()
{
    return Checked(valid() && ::SetupComm(Handle(), fBufferSize.input, fBufferSize.output));
}

bool CCom::SetDCB(const DCB& state)
{
    fState = state;
    fState.DCBlength = sizeof fState;
    return valid() && DoSetDCB();
}

bool CCom::SetDCB(EDCB preset)
{
    if (!Checked(valid() && ::GetCommState(Handle(), &fState)))
        return false;
    Apply(preset, fState);
    return DoSetDCB();
}

bool CCom::GetDCB(DCB& state)
{
    state.DCBlength = sizeof state;
    if (::GetCommState(Handle(), &state))
        return true;
    state = fState;
    return false;
}

bool CCom::DoSetDCB()
{
    return Checked(valid() && ::SetCommState(Handle(), &fState));
}

bool CCom::SetTimeouts(COMMTIMEOUTS* timeouts)
{
    if (!timeouts)
        return false;
    fTimeouts = *timeouts;
    return valid() && DoSetTimeouts();
}

bool CCom::GetTimeouts(COMMTIMEOUTS* timeouts)
{
    if (!timeouts)
        return false;
    if (::GetCommTimeouts(Handle(), timeouts))
        return true;
    *timeouts = fTimeouts;
    return false;
}

bool CCom::DoSetTimeouts()
{
    return Checked(valid() && ::SetCommTimeouts(Handle(), &fTimeouts));
}

template <typename Function, typename Buffer>
bool CCom::Transfer(Function function, Buffer* buffer, unsigned long& count)
{
    const CComOpener opener(this);
    const unsigned long wanted = std::exchange(count, 0);
    if (!valid())
        return false;
    ClearCommError();
    if (!Checked(function(Handle(), buffer, wanted, &count, nullptr)))
        return false;
    fIncomplete = count != wanted;
    return true;
}

bool CCom::Write(const char* data, unsigned long& count)
{
    return Transfer(::WriteFile, data, count);
}

bool CCom::Read(char* buffer, unsigned long& count)
{
    return Transfer(::ReadFile, buffer, count);
}

bool CCom::Send(const char* data, unsigned long count)
{
    return Write(data, count);
}

bool CCom::Receive(char* buffer, unsigned long count)
{
    return Read(buffer, count);
}

bool CCom::WriteString(const AnsiString& text)
{
    return Send(text.c_str(), text.Length());
}

bool CCom::ReadString(AnsiString& text, unsigned long count)
{
    std::string bytes(count, '\0');
    const bool read = Read(bytes.data(), count);
    text = std::string_view(bytes.data(), count);
    return read;
}

bool CCom::BytesInQueues(unsigned long& in, unsigned long& out)
{
    const bool known = UpdateStatus();
    in = fStatus.cbInQue;
    out = fStatus.cbOutQue;
    return known;
}

unsigned long CCom::BytesInInQueue()
{
    return UpdateStatus() ? fStatus.cbInQue : 0;
}

unsigned long CCom::BytesInOutQueue()
{
    return UpdateStatus() ? fStatus.cbOutQue : 0;
}

void CCom::ClearInQueue()
{
    char dropped = 0;
    while (BytesInInQueue() != 0 && Receive(&dropped, 1)) {
    }
}

bool CCom::GetComStat(COMSTAT& status)
{
    DWORD errors = 0;
    if (valid() && ::ClearCommError(Handle(), &errors, &status))
        return true;
    status = fStatus;
    return false;
}

bool CCom::GetComProp(COMMPROP& properties)
{
    return valid() && ::GetCommProperties(Handle(), &properties);
}

bool CCom::GetModemStatus(unsigned long& status)
{
    return valid() && ::GetCommModemStatus(Handle(), &status);
}

bool CCom::IsLineOn(unsigned long line)
{
    unsigned long status = 0;
    return GetModemStatus(status) && (status & line);
}

// clang-format off
bool CCom::IsCTSOn() { return IsLineOn(MS_CTS_ON); }
bool CCom::IsDSROn() { return IsLineOn(MS_DSR_ON); }
bool CCom::IsRLSDOn() { return IsLineOn(MS_RLSD_ON); }
bool CCom::EscapeCommFunction(unsigned long function) { return ::EscapeCommFunction(Handle(), function); }
bool CCom::SetDTR(bool on) { return EscapeCommFunction(on ? SETDTR : CLRDTR); }
bool CCom::SetRTS(bool on) { return EscapeCommFunction(on ? SETRTS : CLRRTS); }
bool CCom::SetEvent(unsigned long mask) { return ::SetCommMask(Handle(), mask); }
bool CCom::ResetEvent() { return SetEvent(0); }
// clang-format on

bool CCom::WaitEvent(unsigned long& events)
{
    events = 0;
    return ::WaitCommEvent(Handle(), &events, fFlags & FILE_FLAG_OVERLAPPED ? &fOverlapped : nullptr);
}

bool CCom::WaitEvent()
{
    return WaitEvent(fDiscardedEvents);
}

bool CCom::ClearCommError(unsigned long& errors, COMSTAT* status)
{
    return Checked(valid() && ::ClearCommError(Handle(), &errors, status));
}

bool CCom::ClearCommError()
{
    if (!fState.fAbortOnError)
        return true;
    ForgetError();
    return Checked(valid() && UpdateStatus());
}

void CCom::ClearLastError()
{
    if (::GetLastError() == ERROR_SUCCESS)
        return;
    UpdateStatus();
    ForgetError();
}

void CCom::HandleError()
{
    const DWORD error = ::GetLastError();
    if (error == ERROR_SUCCESS && !valid()) {
        fLastError = ERROR_INVALID_HANDLE;
        return;
    }
    fLastError = error;
    UpdateStatus();
    // An outer operation may record the failure once more, and must not find the error of the line above instead.
    ::SetLastError(error);
}

bool CCom::Checked(bool succeeded)
{
    if (!succeeded)
        HandleError();
    return succeeded;
}

bool CCom::UpdateStatus()
{
    DWORD errors = 0;
    return ::ClearCommError(Handle(), &errors, &fStatus);
}

void CCom::ForgetError()
{
    fLastError = ERROR_SUCCESS;
    fIncomplete = false;
}

CComOpener::CComOpener(CCom* com) : fCom(com && !com->fHandle && com->fParked ? com : nullptr)
{
    if (fCom)
        fCom->Open();
}

CComOpener::~CComOpener()
{
    if (fCom)
        fCom->Close(true);
}

} // namespace WIN
