#pragma once

#include "platform/rtl/unique_handle.h"
#include "winservices/serial/port_names.h"

namespace WIN {

enum EBits : int { bits5, bits6, bits7, bits8 };
enum EParity : int { parityNone, parityEven, parityOdd, parityMark };
enum EStopBits : int { stopBits1, stopBits1_5, stopBits2 };

/// A change to the handling of one of the two control lines.
enum EDCB : int {
    dcbRtsDisable,
    dcbRtsEnable,
    dcbUnchanged,
    dcbRtsToggle,
    dcbRtsHandshake,
    dcbDtrDisable,
    dcbDtrEnable,
    dcbDtrHandshake
};

/// In milliseconds.
class BTL_API CCommTimeouts : public COMMTIMEOUTS {
public:
    CCommTimeouts();
    CCommTimeouts(unsigned long readInterval, unsigned long readMultiplier, unsigned long readConstant,
                  unsigned long writeMultiplier, unsigned long writeConstant);
    /// Allows each byte its time on the line besides the timeouts.
    CCommTimeouts(EBaud baud, unsigned long readTimeout, unsigned long writeTimeout);
    CCommTimeouts& operator=(const COMMTIMEOUTS& timeouts);
};

struct COverlapped : OVERLAPPED {
    COverlapped() : OVERLAPPED{} {}
};

struct CComValues {
    EBaud baud = baud4800;
    EBits bits = bits8;
    EParity parity = parityNone;
    EStopBits stopBits = stopBits1;

    bool operator==(const CComValues&) const = default;
};

/// The sizes of the driver's queues, in bytes.
struct CComBufferSize {
    unsigned long input = 5120;
    unsigned long output = 5120;
};

/// One serial port, used synchronously. It is open, closed, or parked: free for other programs, and opened again for
/// each transfer, but for nothing else. Failures show in the result, and mostly in getLastError().
class BTL_API CCom {
public:
    /// These leave the port closed when it cannot be set up. `flags` go to CreateFile. The first runs at 9600 baud.
    CCom(ECom port, unsigned long flags);
    CCom(ECom port, EBaud baud, unsigned long flags);
    CCom(ECom port, const CComValues& values, unsigned long flags);
    CCom(const CCom&) = delete;
    CCom& operator=(const CCom&) = delete;
    ~CCom();

    /// Closes the present port and opens this one, with the driver's timeouts.
    bool Init(ECom port, EBaud baud, unsigned long flags);
    /// Opens the device and sets nothing.
    bool Create();
    /// Opens a closed or parked port with the stored values, queue sizes and timeouts.
    bool Open();
    /// True when there was an open device to close.
    bool Close(bool park);
    /// Open or parked.
    bool valid() const;

    bool Exists() const;
    const char* GetComName() const;
    /// "Serial0", or "Serial" without the number.
    AnsiString GetTypeName(bool withNumber) const;
    /// Probes until a port has been found, and from then on gives the same list.
    static void GetExistingPorts(CComNoList& list);

    // The setters store their argument even when they fail, and the Do forms apply what is stored. A getter that fails
    // gives what is stored.

    bool SetValues(const CComValues& values);
    /// A setting that has no enumerator reads as the first one.
    bool GetValues(CComValues& values);
    bool DoSetValues();
    bool SetupComm(const CComBufferSize& sizes);
    bool DoSetupComm();
    /// Lasts only until the next Open.
    bool SetDCB(const DCB& state);
    bool SetDCB(EDCB preset);
    bool GetDCB(DCB& state);
    bool DoSetDCB();
    /// Both are false for null.
    bool SetTimeouts(COMMTIMEOUTS* timeouts);
    bool GetTimeouts(COMMTIMEOUTS* timeouts);
    bool DoSetTimeouts();

    // A timeout is no failure: it moves fewer bytes, and sets getIncomplete().

    /// `count` becomes the number of bytes moved.
    bool Write(const char* data, unsigned long& count);
    bool Read(char* buffer, unsigned long& count);
    bool Send(const char* data, unsigned long count);
    bool Receive(char* buffer, unsigned long count);
    bool WriteString(const AnsiString& text);
    bool ReadString(AnsiString& text, unsigned long count);

    /// Gives the last known numbers when it fails; the next two give 0.
    bool BytesInQueues(unsigned long& in, unsigned long& out);
    unsigned long BytesInInQueue();
    unsigned long BytesInOutQueue();
    void ClearInQueue();

    bool GetComStat(COMSTAT& status);
    bool GetComProp(COMMPROP& properties);
    bool GetModemStatus(unsigned long& status);
    bool IsCTSOn();
    bool IsDSROn();
    bool IsRLSDOn();
    bool EscapeCommFunction(unsigned long function);
    bool SetDTR(bool on);
    bool SetRTS(bool on);

    bool SetEvent(unsigned long mask);
    bool ResetEvent();
    /// On a port opened with FILE_FLAG_OVERLAPPED the wait may go on after the call, and `events` must outlive it.
    bool WaitEvent(unsigned long& events);
    bool WaitEvent();

    bool ClearCommError(unsigned long& errors, COMSTAT* status);
    /// Releases a port that stops on errors; does nothing for any other.
    bool ClearCommError();
    /// Does nothing unless the thread has a last error.
    void ClearLastError();
    /// Records the thread's last error, and releases a driver that has stopped on it.
    void HandleError();
    unsigned long getLastError() const { return fLastError; }
    bool getIncomplete() const { return fIncomplete; }

private:
    friend class CComOpener;

    HANDLE Handle() const { return fHandle ? fHandle.get() : INVALID_HANDLE_VALUE; }
    /// Calls HandleError for a failure.
    bool Checked(bool succeeded);
    bool UpdateStatus();
    void ForgetError();
    bool IsLineOn(unsigned long line);
    template <typename Function, typename Buffer>
    bool Transfer(Function function, Buffer* buffer, unsigned long& count);

    unsigned long fLastError = 0;
    bool fIncomplete = false;
    bool fParked = false;
    ECom fPort = comFirst;
    UniqueHandle fHandle;
    COverlapped fOverlapped;
    unsigned long fDiscardedEvents = 0;
    unsigned long fFlags = 0;
    CComValues fValues;
    CComBufferSize fBufferSize;
    DCB fState{};
    CCommTimeouts fTimeouts;
    COMSTAT fStatus{};
};

/// Opens a parked port until the scope is left. It leaves any other port, and null, alone.
class BTL_API CComOpener {
public:
    explicit CComOpener(CCom* com);
    CComOpener(const CComOpener&) = delete;
    CComOpener& operator=(const CComOpener&) = delete;
    ~CComOpener();

private:
    CCom* fCom;
};

} // namespace WIN
