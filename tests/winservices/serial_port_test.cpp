/*
 * Checks the serial port class against pseudo-terminals whose far end sends text back in upper
 * case, and the conversions that need no port. A port can be open, closed after a failure, or
 * parked: then it holds its settings but not the device and opens it for each transfer. The device
 * is not shared, so a test has to let go of it before something else can open it.
 */
#include "winservices/serial/serial_port.h"

#include "support/dialogs.h"
#include "winservices/beneath_wine.h"

using namespace WIN;

namespace {

/// A port whose far end answers in upper case. Tests run side by side, so each takes a number of its own.
///
/// A pseudo-terminal carries bytes, and nothing of a line: it takes any rate, size, parity and stop bits without using
/// them, has no modem lines (GetModemStatus, SetDTR and SetRTS fail), raises no events (WaitEvent comes back at once
/// without any), and has no framing, parity or overrun errors that would stop a driver which aborts on them.
class AnsweringPort {
public:
    explicit AnsweringPort(int number) : index(Int2Com(number))
    {
        EXPECT_TRUE(StartBeneathWine(L"port COM" + IntToStr(number)));
        // The helper makes the port on its own time. Each attempt opens it with a temporary
        // object, which closes it again at once.
        EXPECT_TRUE(Eventually([this] { return CCom(index, 0).valid(); }));
    }
    // Objects declared after this one are destroyed before it, so the device is free again when it
    // is opened here for the last byte.
    ~AnsweringPort() { CCom(index, 0).WriteString("\x04"); }

    const ECom index;
};

TEST(SerialPort, ConvertsNumbersRatesAndTimeouts)
{
    for (const auto& [rate, baud] : {std::pair{110, baud110}, {28800, baud28800}, {256000, baud256000}}) {
        EXPECT_EQ(Int2Baud(rate), baud);
        EXPECT_EQ(Baud2Int(baud), rate);
    }
    // An unknown rate becomes 9600 in both directions instead of an error.
    EXPECT_EQ(Int2Baud(12345), baud9600);
    EXPECT_EQ(Baud2Int(EBaud{99}), 9600);

    TStringList names;
    AddComNamesTo(&names);
    // The index counts from zero, so 255 belongs to COM256. The same index is stored as the
    // entry's object.
    EXPECT_EQ(names.GetString(255), L"COM256");
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(names.GetObject(255)), 255);

    // Ten bits at 110 baud last 90.9 ms, which agrees with the 90 ms per byte expected for reading
    // and writing.
    const CCommTimeouts slow(baud110, 50, 100), expected(50, 90, 50, 90, 100);
    EXPECT_EQ(memcmp(&slow, &expected, sizeof slow), 0);
    // At this rate a byte lasts less than a millisecond, so the multiplier is held at 1 and does
    // not fall to 0.
    EXPECT_EQ(CCommTimeouts(baud115200, 0, 0).ReadTotalTimeoutMultiplier, 1u);
}

TEST(SerialPort, OneThatCannotBeOpenedStaysClosedAndSaysWhy)
{
    // Valid indexes run from 0 to 255: 200 is a proper number without a device, while -1 and 256
    // are refused as such.
    const std::pair<int, DWORD> cases[] = {
        {200, ERROR_FILE_NOT_FOUND}, {-1, ERROR_INVALID_PARAMETER}, {256, ERROR_INVALID_PARAMETER}};
    for (const auto& [index, error] : cases) {
        CCom com(ECom{index}, 0);
        unsigned long count = 1;
        // As the parts are joined by ||, a false result proves that every call was made and
        // failed.
        EXPECT_FALSE(com.valid() || com.Exists() || com.Write("x", count) || com.SetValues({}));
        EXPECT_EQ(count, 0u);
        // Still the reason why opening failed; the failed calls after it have not replaced it.
        EXPECT_EQ(com.getLastError(), error);
        SetLastError(0);
        EXPECT_FALSE(com.SetDCB(dcbRtsHandshake));
        EXPECT_EQ(com.getLastError(), DWORD{ERROR_INVALID_HANDLE});
    }
}

TEST(SerialPort, TransfersUntilItsTimeout)
{
    const AnsweringPort port(101);
    CCom com(port.index, 0);
    // Reads end 200 ms after they begin, however many bytes were asked for; writes may take 5000
    // ms.
    CCommTimeouts timeouts(0, 0, 200, 0, 5000);
    ASSERT_TRUE(com.SetTimeouts(&timeouts));
    EXPECT_STREQ(com.GetComName(), "COM101");

    // The length is given because the text contains a null, which would otherwise end it after
    // "ab".
    EXPECT_TRUE(com.WriteString(AnsiString("ab\0cd", 5)));
    ASSERT_TRUE(Eventually([&] { return com.BytesInInQueue() == 5; }));
    AnsiString text;
    EXPECT_TRUE(com.ReadString(text, 1) && !com.getIncomplete());
    // A timeout is not a failure: four of the 100 bytes arrive, the call returns true and
    // getIncomplete tells the difference. The new text replaces the "A" read before.
    EXPECT_TRUE(com.ReadString(text, 100) && com.getIncomplete());
    EXPECT_EQ(text, AnsiString("B\0CD", 4));

    com.WriteString("stale");
    ASSERT_TRUE(Eventually([&] { return com.BytesInInQueue() == 5; }));
    com.ClearInQueue();
    EXPECT_EQ(com.BytesInInQueue(), 0u);
}

TEST(SerialPort, AParkedOneOpensForEachTransferWithWhatWasStored)
{
    const AnsweringPort port(102);
    CCom com(port.index, 0);
    CComValues values;
    EXPECT_TRUE(com.GetValues(values) && values == CComValues{.baud = baud9600});
    EXPECT_TRUE(com.Init(port.index, baud19200, 0)) << "The device is not shared, so it must have been closed first.";

    const CComValues fast{.baud = baud115200, .stopBits = stopBits2};
    CCommTimeouts timeouts(0, 0, 20000, 0, 5000);
    EXPECT_TRUE(com.Close(true));
    // Both return false because no device is open, but the settings are stored and used at the
    // next opening.
    EXPECT_FALSE(com.SetValues(fast) || com.SetTimeouts(&timeouts));
    AnsiString answer;
    // The answer must not be lost although the port may be closed between the two calls. The long
    // timeout costs nothing, as the read ends with the sixth byte.
    EXPECT_TRUE(com.WriteString("parked") && com.ReadString(answer, 6));
    EXPECT_EQ(answer, "PARKED");
    // A parked port counts as valid, yet a second object can open the device, which shows that it
    // is not held.
    EXPECT_TRUE(com.valid() && CCom(port.index, 0).valid());

    EXPECT_TRUE(com.Open() && com.SetDCB(dcbRtsHandshake));
    // The stored values have reached the device, and the handshake set just before has not
    // disturbed them.
    EXPECT_TRUE(com.GetValues(values) && values == fast);
    EXPECT_FALSE(com.SetValues({.bits = EBits{4}}));
    EXPECT_EQ(com.getLastError(), DWORD{ERROR_INVALID_PARAMETER});
}

TEST(SerialPort, NamesComeFromTheSystem)
{
    CComNoList ports;
    CCom::GetExistingPorts(ports);
    for (const ECom port : {comFirst, comLast})
        EXPECT_EQ(ports.Contains(port), CCom(port, 0).Exists());

    UniqueKey map;
    // A volatile key vanishes when the system restarts, so nothing is left behind for good.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_WRITE, nullptr, map.put(), nullptr),
              ERROR_SUCCESS);
    const auto set = [&map](const wchar_t* device, const UnicodeString& port, DWORD type = REG_SZ) {
        RegSetKeyValueW(map.get(), nullptr, device, type, port.c_str(), (port.Length() + 1) * sizeof(wchar_t));
    };
    set(L"\\Device\\VCP007", L"COM112");
    set(L"Modem", L"COM113");
    EXPECT_EQ(CCom(Int2Com(112), 0).GetTypeName(true), "VCP007");
    EXPECT_EQ(CCom(Int2Com(112), 0).GetTypeName(false), "VCP");
    // The entry does not begin with \Device\, so there is no type name.
    EXPECT_EQ(CCom(Int2Com(113), 0).GetTypeName(true), "");

    set(L"\\Device\\Zero", L"COM114", REG_BINARY);
    // An entry that is not text is reported in a box but does not end the listing, so the name of
    // COM112 is still found.
    ExpectMessage(L"Location:\n\tGetPortTypeNames()::Part2::(size=");
    EXPECT_EQ(CCom(Int2Com(112), 0).GetTypeName(true), "VCP007");
    // Only the test's own values are removed, because the key may hold those of other ports.
    for (const wchar_t* device : {L"\\Device\\VCP007", L"Modem", L"\\Device\\Zero"})
        RegDeleteValueW(map.get(), device);
}

} // namespace
