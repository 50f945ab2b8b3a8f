#pragma once

#include "exchange/tester/tester_file.h"
#include "host/generated/record_classes.h"

namespace CVAPP {

/// Asks the user for what some tests lack, and writes it into the tester file's working copy. Each function is true
/// unless the user has called the correction off. When one raises, the rows written before stay written.
class Corrections {
public:
    Corrections(TesterFile& file, AW::CRoDatabase& database) : fFile(file), fDatabase(database) {}

    /// For the tests without one; in a file that has such tests, for all that are given.
    bool AssignTestingPerson(const CHeaderList& tests);
    /// For the tests that lack its type or its serial number.
    bool AssignTestEquipment(const CHeaderList& tests);
    /// One of the host's device types, for the devices of all the tests.
    bool AssignDeviceType(const CHeaderList& tests);

private:
    TesterFile& fFile;
    AW::CRoDatabase& fDatabase;
};

} // namespace CVAPP
