#pragma once

#include "exchange/tester/rows.h"

#include <optional>

namespace CVAPP {

/// The instrument with which a test was made.
struct CTestDev {
    bool IsComplete() const { return !type.IsEmpty() && !serialNumber.IsEmpty(); }

    UnicodeString type;
    UnicodeString serialNumber;
};

struct Tester {
    UnicodeString person;
    CTestDev equipment;
};

/// The model's name for the identifications that the instruments write; any other text as it is.
UnicodeString TesterModelName(const UnicodeString& identification, const UnicodeString& addInName);

/// Completes who made a test and with what: from earlier tests and answers where it can, and else by asking.
class TesterMemory {
public:
    /// The equipment is remembered from run to run, the person is not.
    void BeginRun() { fLastTestingPerson = {}; }

    /// Nothing when the user cancels the question.
    std::optional<Tester> Settle(const CResultHeader& test);

private:
    CTestDev& AnswerFor(const CTestDev& incomplete);

    UnicodeString fLastTestingPerson;
    std::map<UnicodeString, UnicodeString> fTesterTypeBySerial;
    // The last answer for a test that had only a serial number, only a type, or neither.
    CTestDev fTesterForSerial;
    CTestDev fTesterForType;
    CTestDev fTesterForNone;
};

} // namespace CVAPP
