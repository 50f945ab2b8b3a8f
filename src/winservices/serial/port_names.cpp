#include "winservices/serial/port_names.h"

#include "platform/forms/dialogs.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/registry.h"

#include <array>
#include <cstdio>

namespace WIN {
namespace {

constexpr std::array kRates{110,   300,   600,   1200,  2400,  4800,   9600,   14400,
                            19200, 28800, 38400, 56000, 57600, 115200, 128000, 256000};

void ShowException(const UnicodeString& location, const Exception& error)
{
    MessageDlg(L"Exception:\n----------------------\nLocation:\n" + location + L"\nMessage:\n\t" + error.Message,
               mtError, {mbOK}, 0);
}

/// Each value of the open key is named after a device, and holds the name of its port.
void AddDevices(const TRegistry& registry, CComTypeNameList& names)
{
    const UnicodeString prefix = L"\\Device\\";
    TStringList devices;
    registry.GetValueNames(&devices);
    int position = 0;
    try {
        for (; position < devices.GetCount(); ++position) {
            const UnicodeString device = devices.GetString(position);
            const int port = ComNameToPort(Narrow(registry.ReadString(device)).c_str());
            if (port >= 0 && device.Pos(prefix) > 0)
                names.Add(ECom{port}, Narrow(device.SubString(prefix.Length() + 1)));
        }
    } catch (const Exception& error) {
        ShowException(FormatText(L"\tGetPortTypeNames()::Part2::(size=%d,pos=%d)", devices.GetCount(), position),
                      error);
    }
}

} // namespace

void CComTypeNameList::Add(ECom port, const AnsiString& name)
{
    insert_or_assign(port, name);
}

ECom Int2Com(int number)
{
    return ECom{number - 1};
}

int Com2Int(ECom port)
{
    return port + 1;
}

EBaud Int2Baud(int rate)
{
    const auto found = std::ranges::find(kRates, rate);
    return found == kRates.end() ? baud9600 : static_cast<EBaud>(found - kRates.begin());
}

int Baud2Int(EBaud baud)
{
    return kRates[baud >= baud110 && baud <= baud256000 ? baud : baud9600];
}

void AddComNamesTo(TStrings* list)
{
    for (int port = comFirst; port <= comLast; ++port)
        list->AddObject(GetPortName(ECom{port}), reinterpret_cast<TObject*>(std::intptr_t{port}));
}

const char* GetPortName(ECom port)
{
    static const auto names = [] {
        std::array<char[sizeof "COM256"], comLast + 1> table{};
        for (int index = comFirst; index <= comLast; ++index)
            std::snprintf(table[index], sizeof table[index], "COM%d", index + 1);
        return table;
    }();
    return port >= comFirst && port <= comLast ? names[port] : "";
}

int ComNameToPort(const char* name)
{
    const UnicodeString text = name;
    const int number = text.Pos(L"COM") == 1 ? StrToIntDef(text.SubString(4), 0) : 0;
    return std::max(number, 0) - 1;
}

bool PortExists(ECom port)
{
    COMMCONFIG configuration{};
    DWORD size = sizeof configuration;
    return ::GetDefaultCommConfigA(GetPortName(port), &configuration, &size);
}

void FindExistingPorts(CComNoList& list)
{
    list.clear();
    for (int port = comFirst; port <= comLast; ++port) {
        if (PortExists(ECom{port}))
            list.push_back(ECom{port});
    }
}

void GetPortTypeNames(CComTypeNameList& names)
{
    names.clear();
    try {
        TRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (registry.OpenKey(L"HARDWARE\\DEVICEMAP\\SERIALCOMM"))
            AddDevices(registry, names);
    } catch (const Exception& error) {
        ShowException(L"\tGetPortTypeNames()::Part1", error);
    }
}

AnsiString GetPortTypeName(ECom port, bool withNumber)
{
    try {
        CComTypeNameList names;
        GetPortTypeNames(names);
        const AnsiString name = names[port];
        const std::string_view text = name;
        return withNumber ? text : text.substr(0, text.find_last_not_of("0123456789") + 1);
    } catch (const Exception& error) {
        ShowException(L"GetPortTypeName()", error);
        return "0";
    }
}

} // namespace WIN
