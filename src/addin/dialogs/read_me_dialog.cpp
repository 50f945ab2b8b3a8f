/*
 * Checks a path, loads the document into the editor and runs the window modally.
 */
#include "addin/dialogs/read_me_dialog.h"

#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/files.h"

namespace AWU {

DEFINE_CLASS(TDLG_ReadMe)
{
    PUBLISH_FIELD(F_RichEdit);
}

void TDLG_ReadMe::AfterConstruction()
{
    Inherited::AfterConstruction();
    SetCaption(ThisAddIn().GetProductName());
}

// The document has no button to carry Esc, and the editor that holds the focus takes none itself.
bool TDLG_ReadMe::DialogKey(WORD key, TShiftState shift)
{
    // Esc together with Shift, Ctrl or Alt goes to the inherited handling.
    if (key != VK_ESCAPE || !shift.Empty())
        return Inherited::DialogKey(key, shift);
    // This ends ShowModal() with mrCancel, so ShowFile returns false.
    SetModalResult(mrCancel);
    return true;
}

bool TDLG_ReadMe::ShowFile(const UnicodeString& path)
{
    fPath = path;
    return LoadAndShow();
}

bool TDLG_ReadMe::LoadAndShow()
{
    if (!FileExists(fPath)) {
        MessageDlg(I18N_ValueEvalSect(L"ids_AWU", L"IDS_TheFileNotExists", fPath.c_str()), mtError, {mbOK});
        return false;
    }
    // Upper case lets "readme.rtf" match too. A file of another kind counts as success without a
    // window.
    if (!fPath.UpperCase().Pos(L".RTF"))
        return true;
    F_RichEdit->GetLines()->LoadFromFile(fPath);
    return ShowModal() == mrOk;
}

} // namespace AWU
