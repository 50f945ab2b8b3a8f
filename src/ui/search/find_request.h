#pragma once

#include "platform/rtl/strings.h"

#include <memory>

class TFindDLG;

namespace BTL {

/// What the user has asked to find. It keeps its dialog, which so shows the last settings again.
class BTL_API CFindRequest {
public:
    CFindRequest();
    ~CFindRequest();

    /// False, and nothing changes, when the user cancels.
    bool Ask();
    bool WasConfirmed() const { return confirmed; }
    bool IsForward() const { return forward; }
    /// "Entire word" means the entire text.
    bool Matches(const UnicodeString& text) const;
    void ReportNotFound() const;

private:
    std::unique_ptr<TFindDLG> dialog;
    UnicodeString findText; // In upper case when case is ignored.
    bool entireWord = true;
    bool matchCase = true;
    bool forward = true;
    bool confirmed = false;
};

} // namespace BTL
