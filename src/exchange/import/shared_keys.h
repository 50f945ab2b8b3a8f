#pragma once

#include "exchange/tester/rows.h"

namespace CVAPP {

/// The tests of a file that share their customer number, ID number and test number, and with them their result rows.
/// Headers that repeat one another in every column are one test, written twice. Other tests under one key cannot be
/// told apart: no report may take the steps of another test.
class SharedKeys {
public:
    enum class Use {
        kOwn,       ///< The rows of the test's key are its own.
        kFirstCopy, ///< The rows are its own, and may have been written as often as its header.
        kRepeated,  ///< A copy of a header that the run has met before.
        kUntold,    ///< Other tests have the same key.
    };

    /// From all headers of the file whose key another header has as well.
    explicit SharedKeys(const CHeaderList& sharing);

    /// What the test may take of its key's rows. Meant for the tests of one run, in their order.
    Use Take(const CResultHeader& test);

    /// The rows of one copy of a kFirstCopy test, in the order of the file. A tester that sends a test again writes
    /// its steps again too: a row that is alike in every column to others is given as often as one copy of the header
    /// has it, and at least once. Alike steps of a test written once are never given here.
    CResultList OneCopyOf(const CResultHeader& test, const CResultList& rows) const;

private:
    using Key = std::pair<CDeviceKey, int>;
    enum class Sharing { kCopies, kCopiesMet, kOthers };
    struct KeySharing {
        Sharing sharing = Sharing::kCopies;
        std::size_t headers = 0;
    };

    static Key KeyOf(const CResultHeader& test) { return {CDeviceKey::Of(test), test.TestNumber}; }

    std::map<Key, KeySharing> fKeys;
};

} // namespace CVAPP
