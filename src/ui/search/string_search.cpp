/*
 * Searches a list of lines from a position that Prepare() works out from the last result and the
 * direction. DoFind() stores the outcome and clears the position, so Prepare() has to run again
 * before the next search.
 */
#include "ui/search/string_search.h"

#include <algorithm>

namespace BTL {

CStringSearchInStrings::CStringSearchInStrings(TStrings* strings) : fStrings(strings) {}

int CStringSearchInStrings::Execute()
{
    if (!fRequest.Ask())
        return -1;
    Prepare();
    return DoFind(false);
}

int CStringSearchInStrings::Repeat()
{
    if (!fRequest.WasConfirmed())
        return Execute();
    Prepare();
    // After a wrap-around the first line is a new one, or the only one.
    return DoFind(fPosition == fLastFound && fStrings->GetCount() > 1);
}

void CStringSearchInStrings::Prepare()
{
    const int last = std::max(fStrings->GetCount() - 1, 0);
    fPosition = std::clamp(fPosition == -1 ? fLastFound : fPosition, 0, last);
    // With 5 lines and a forward search, a hit at 4 starts again at 0, whereas a hit at 2 stays at
    // 2 and Repeat() steps on to 3. After a failure, -1 has first been clamped to 0.
    if (fPosition == (fRequest.IsForward() ? last : 0))
        fPosition = last - fPosition;
}

int CStringSearchInStrings::DoFind(bool step)
{
    const int found = fRequest.IsForward() ? DoFindDown(step) : DoFindUp(step);
    if (found < 0)
        fRequest.ReportNotFound();
    fLastFound = found;
    fPosition = -1;
    return found;
}

int CStringSearchInStrings::DoFindDown(bool step)
{
    return Find(1, step);
}

int CStringSearchInStrings::DoFindUp(bool step)
{
    return Find(-1, step);
}

int CStringSearchInStrings::Find(int direction, bool step)
{
    if (step)
        fPosition += direction;
    for (int line = fPosition; line >= 0 && line < fStrings->GetCount(); line += direction)
        if (StringTest(fStrings->GetString(line)))
            return line;
    return -1;
}

bool CStringSearchInStrings::StringTest(const UnicodeString& line) const
{
    return fRequest.Matches(line);
}

} // namespace BTL
