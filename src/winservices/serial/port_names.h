#pragma once

#include "foundation/containers/simple_vector.h"
#include "platform/rtl/string_list.h"

#include <map>

namespace WIN {

/// A port's index: 0 is COM1.
enum ECom : int { comFirst = 0, comLast = 255 };

enum EBaud : int {
    baud110,
    baud300,
    baud600,
    baud1200,
    baud2400,
    baud4800,
    baud9600,
    baud14400,
    baud19200,
    baud28800,
    baud38400,
    baud56000,
    baud57600,
    baud115200,
    baud128000,
    baud256000
};

class CComNoList : public UTL::GSimpleVector<ECom> {};

/// The name of the device behind each port, such as "Serial0".
class BTL_API CComTypeNameList : public std::map<ECom, AnsiString> {
public:
    /// Replaces an earlier name.
    void Add(ECom port, const AnsiString& name);
};

/// Between a port's number and its index. Neither checks the range.
BTL_API ECom Int2Com(int number);
BTL_API int Com2Int(ECom port);
/// Whatever is not in the table becomes 9600 baud.
BTL_API EBaud Int2Baud(int rate);
BTL_API int Baud2Int(EBaud baud);

/// Adds "COM1" to "COM256", each with its index in the place of an object.
BTL_API void AddComNamesTo(TStrings* list);

// For CCom only.

/// Lasts for the process. Empty for an index out of range.
const char* GetPortName(ECom port);
/// -1 for anything but "COM" and a number.
int ComNameToPort(const char* name);
/// Does not open the port.
bool PortExists(ECom port);
void FindExistingPorts(CComNoList& list);
/// From the system's device map. An entry that cannot be read ends the list, with a message to the user.
void GetPortTypeNames(CComTypeNameList& names);
/// Empty for a port that is not in the map.
AnsiString GetPortTypeName(ECom port, bool withNumber);

} // namespace WIN
