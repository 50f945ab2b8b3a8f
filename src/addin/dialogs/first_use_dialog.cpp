/*
 * Shows the read-me until the user ticks the box against seeing it again. Execute hands that tick
 * back, and storing it is left to the caller. Each time the form is shown, FormShow lines up the
 * version in the title bar and loads the file, or puts a short notice in its place.
 */
#include "addin/dialogs/first_use_dialog.h"

#include "addin/support/system_info.h"
#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "platform/forms/graphics/bitmap.h"
#include "platform/forms/graphics/canvas.h"
#include "platform/rtl/files.h"

namespace AWU {

namespace {

int TitleButtonsWidth()
{
    // Versions 50 to 60 take 35, version 61 takes 50 and all others, those below 50 included, take
    // 105, before scaling.
    const int version = CSystemInfo().GetVersion();
    return Scaled(version >= 50 && version <= 60 ? 35 : version == 61 ? 50 : 105);
}

} // namespace

DEFINE_CLASS(TDLG_FirstUseInfo)
{
    PUBLISH_FIELD(fREd_Info);
    PUBLISH_FIELD(fCB_DontShowAgain);
    PUBLISH_FIELD(fBtn_Ok);
    PUBLISH_METHOD(FormShow);
}

void TDLG_FirstUseInfo::AfterConstruction()
{
    Inherited::AfterConstruction();
    SetCaption(ThisAddIn().GetCaption());
    I18N_SetSect(L"ids_AWU");
    fBtn_Ok->SetCaption(UtilityText(L"IDS_Btn_Close"));
    fCB_DontShowAgain->SetCaption(UtilityText(L"IDS_Dont_Open_Again"));
}

bool TDLG_FirstUseInfo::Execute()
{
    // A box that is already ticked skips the dialog, and the result is true at once.
    if (!fCB_DontShowAgain->GetChecked())
        ShowModal();
    return fCB_DontShowAgain->GetChecked();
}

void TDLG_FirstUseInfo::FormShow(TObject*)
{
    AlignCaptionVersion();
    if (const UnicodeString file = ThisAddIn().GetReadmeFileName(); FileExists(file))
        fREd_Info->GetLines()->LoadFromFile(file);
    else
        fREd_Info->SetText(L"\n\n\t\t\tMissing Infofile");
}

/// A title bar has one text, so blanks push the version to its right end.
void TDLG_FirstUseInfo::AlignCaptionVersion()
{
    // The tiny bitmap is never shown; it only lends a canvas on which to measure text in the
    // form's font.
    TBitmap surface(1, 1);
    TCanvas& canvas = *surface.GetCanvas();
    canvas.GetFont()->Assign(GetFont());

    const UnicodeString version = L"v" + ThisAddIn().GetFileVersion();
    const int room = GetWidth() - TitleButtonsWidth();
    UnicodeString padded = ThisAddIn().GetCaption();
    UnicodeString title = padded;
    // Adds one blank at a time until caption, blanks and version fill the room. The limit on the
    // length ends the loop even if the measured width stops growing. A caption that fills the room
    // by itself stays as it is, without the version.
    while (canvas.TextWidth(title) < room && padded.Length() < room)
        title = (padded += L' ') + version;
    SetCaption(title);
}

} // namespace AWU
