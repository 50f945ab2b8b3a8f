#pragma once

#include "platform/rtl/string_list.h"
#include "ui/search/find_request.h"

namespace BTL {

/// Find and find-next over the lines of a list, which stays the caller's. Results are the index of a line, or -1.
///
/// A search runs to the end of the list, and tells the user when it finds nothing. One that begins at that end, or
/// follows a failed one, begins at the other.
class BTL_API CStringSearchInStrings {
public:
    explicit CStringSearchInStrings(TStrings* strings);

    /// Asks the user, and begins with the line found last.
    int Execute();
    /// Begins next to the line found last. Asks the user until there has been a search.
    int Repeat();

    /// Sets the position at which the next of the three searches below begins; `step` makes it pass over that line.
    void Prepare();
    int DoFind(bool step);
    int DoFindDown(bool step);
    int DoFindUp(bool step);
    bool StringTest(const UnicodeString& line) const;

private:
    int Find(int direction, bool step);

    TStrings* fStrings;
    CFindRequest fRequest;
    int fPosition = -1;
    int fLastFound = -1;
};

} // namespace BTL
