/*
 * Turns a confirmed dialog into settings that are copied here, so matching and reporting go on
 * with them after the dialog has closed.
 */
#include "ui/search/find_request.h"

#include "foundation/core/localized_texts.h"
#include "ui/search/find_dialog.h"

namespace BTL {

CFindRequest::CFindRequest() = default;
CFindRequest::~CFindRequest() = default;

bool CFindRequest::Ask()
{
    if (!dialog)
        dialog = MakeComponent<TFindDLG>(nullptr);
    if (!dialog->Execute())
        return false;
    entireWord = dialog->getEntireWord();
    matchCase = dialog->getMatchCase();
    forward = dialog->getForward();
    // With case ignored, both sides are put in upper case: "total" is kept as "TOTAL", and
    // Matches() finds it in "SUBTOTAL", where Pos() counts from 1 and gives 4.
    findText = matchCase ? dialog->getFindText() : AnsiUpperCase(dialog->getFindText());
    confirmed = true;
    return true;
}

bool CFindRequest::Matches(const UnicodeString& text) const
{
    const UnicodeString candidate = matchCase ? text : AnsiUpperCase(text);
    return entireWord ? candidate == findText : candidate.Pos(findText) > 0;
}

void CFindRequest::ReportNotFound() const
{
    Ci18nRep::MessageBox1_VASect(L"ids_BTL", L"kIDS_NotFound", MB_ICONINFORMATION, findText.c_str());
}

} // namespace BTL
