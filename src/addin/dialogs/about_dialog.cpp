/*
 * Fills the about box and opens the add-in's files, web page and mail from it. AfterConstruction
 * first calls FillTexts for the product texts, icons and pictures, then picks the colours by the
 * host's version. Mouse and key handlers open the popup menus, and menu items show files in the
 * Explorer, toggle the support mode or start a mail. SetMailSubject puts the mail link together
 * beforehand, and MailAddInRequest opens it as it stands.
 */
#include "addin/dialogs/about_dialog.h"

#include "addin/settings/ini_file.h"
#include "addin/support/support_file.h"
#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "host/attach.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/text_utils.h"
#include "settings/environment/paths.h"
#include "winservices/shell/icons.h"

namespace {

using namespace AWU;

/// These hosts have the blue colours, and show the company's icon.
bool IsOlderHost()
{
    // Versions are compared as text, so the order holds only among numbers of the same form.
    // "8E12" sorts before "8F04", because E comes before F, and counts as older; "8F04" itself
    // does not.
    return ThisAddIn().GetAppVersionNo() < L"8F04";
}

UnicodeString HostName()
{
    const AW::CHostBlock* host = AW::GetHostBlock();
    // Without a host block the name is empty, and the top label then reads just " - AddIn".
    return host ? host->ApplicationName : UnicodeString();
}

UnicodeString TextOr(const UnicodeString& text, const wchar_t* standardKey)
{
    return text.IsEmpty() ? UtilityText(standardKey) : text;
}

/// From image data or a bitmap among the add-in's resources; false when it has neither.
bool LoadPicture(TPicture& picture, const wchar_t* name)
{
    const HMODULE module = AAddIn::GetModule();
    // Image data wins over a bitmap of the same name. When the module has neither, the picture
    // keeps what it held before.
    if (FindResourceW(module, name, RT_RCDATA)) {
        TResourceStream data(module, name, RT_RCDATA);
        picture.LoadFromStream(&data);
    } else if (FindResourceW(module, name, RT_BITMAP)) {
        AAddIn::LoadModuleBitmap(*picture.GetBitmap(), name);
    }
    // The width stands for success, so a picture that already held an image also gives true.
    return picture.GetWidth() > 0;
}

void PopUpAt(TPopupMenu& menu, TControl& control, int x, int y)
{
    // Mouse events give coordinates within the control, but a popup menu wants those of the
    // screen.
    const TPoint point = control.ClientToScreen({x, y});
    menu.Popup(point.x, point.y);
}

void ShowInExplorer(const UnicodeString& path)
{
    // Quoted, since the Explorer would end the path at a comma.
    ShellStart(L"open", L"explorer.exe", L"/select,\"" + path + L"\"");
}

} // namespace

DEFINE_CLASS(TINFO_DLG)
{
    PUBLISH_FIELD(fPnl_Top);
    PUBLISH_FIELD(fLbl_Top);
    PUBLISH_FIELD(fLbl_AddInFor);
    PUBLISH_FIELD(fLbl_TesterName);
    PUBLISH_FIELD(fLbl_Manufacturer);
    PUBLISH_FIELD(fLbl_Version);
    PUBLISH_FIELD(fLbl_KernelVersion);
    PUBLISH_FIELD(fLbl_CopyRight);
    PUBLISH_FIELD(fImg_Icon_Application);
    PUBLISH_FIELD(fImg_Icon_COMPANY);
    PUBLISH_FIELD(fImg_Icon_Developer_Initials);
    PUBLISH_FIELD(fImg_TestDev);
    PUBLISH_FIELD(fImg_OverImage);
    PUBLISH_FIELD(fImg_WWW_COMPANY);
    PUBLISH_FIELD(fImg_Email_COMPANY);
    PUBLISH_FIELD(fPopMenu_Menu1);
    PUBLISH_FIELD(fPopMenu_Menu2);
    PUBLISH_FIELD(fPopMenu_Menu3);
    PUBLISH_FIELD(fMenuItem_Supportmode1);
    PUBLISH_FIELD(fMenuItem_Supportfile1);
    PUBLISH_METHOD(FormKeyPress);
    PUBLISH_METHOD(FormMouseDown);
    PUBLISH_METHOD(FormHide);
    PUBLISH_METHOD(fImg_OverImageClick);
    PUBLISH_METHOD(fImg_WWW_COMPANYClick);
    PUBLISH_METHOD(fImg_Email_COMPANYMouseDown);
    PUBLISH_METHOD(fImg_Icon_COMPANYMouseDown);
    PUBLISH_METHOD(fImg_Icon_COMPANYMouseUp);
    PUBLISH_METHOD(fMenuItem_IniFile1Click);
    PUBLISH_METHOD(fMenuItem_LogFile1Click);
    PUBLISH_METHOD(fMenuItem_DatFile1Click);
    PUBLISH_METHOD(fMenuItem_Supportmode1Click);
    PUBLISH_METHOD(fMenuItem_Supportfile1Click);
    PUBLISH_METHOD(fMenuItem_MailAddInRequestClick);
}

void TINFO_DLG::AfterConstruction()
{
    Inherited::AfterConstruction();
    FillTexts();
    ChooseColors();
}

void TINFO_DLG::ChooseColors()
{
    const bool isOlder = IsOlderHost();
    const auto band = static_cast<TColor>(isOlder ? RGB(203, 229, 254) : RGB(254, 200, 118));
    fPnl_Top->SetColor(band);
    fLbl_CopyRight->SetColor(band);
    fLbl_TesterName->SetColor(static_cast<TColor>(isOlder ? RGB(235, 245, 250) : RGB(255, 228, 177)));
    // fImg_Icon_COMPANYMouseUp repeats this test, so that releasing the button does not bring the
    // icon up on a newer host.
    fImg_Icon_COMPANY->SetVisible(isOlder);
}

void TINFO_DLG::FillTexts()
{
    // A failure in the product texts is reported, but the box still gets its other texts and
    // pictures, because they are set outside the try block.
    try {
        FillProductTexts();
    } catch (const Exception& error) {
        MessageDlg(UtilityText(L"IDS_InitException") + L" " + error.Message, mtError, {mbOK});
    }
    fLbl_Top->SetCaption(HostName() + L" - AddIn");
    FillIcons();
    FillPictures();
    SetCaptionText(DefaultCaption());
    SetMailSubject({});
    SetAddInForText({});
    SetWebHint({});
    SetMailHint({});
    // Comes last, because FillProductTexts and FillPictures change the form's height and the image
    // is to cover the final client area.
    fImg_OverImage->SetBoundsRect(GetClientRect());
}

void TINFO_DLG::FillProductTexts()
{
    const AAddIn& addIn = ThisAddIn();
    fLbl_CopyRight->SetCaption(addIn.GetCopyrightText());
    fLbl_Version->SetCaption(L" Version: " + addIn.GetFileVersion() +
                             FormatDateTime(L"  (mmm, yyyy) ", addIn.GetFileDate()));
    fLbl_KernelVersion->SetCaption(L" (HK" + addIn.GetAppVersionNo() + L") ");

    // Semicolons separate the entries: "A;B;C" becomes three lines, the first two ending in a
    // comma. With a label height of 16 and Scaled(3) giving 3, the form grows by 2 * 16 = 32 and
    // the label becomes 3 * 13 = 39 high. An empty description still counts as one line and leaves
    // the form's height alone.
    const UnicodeString testers = StringReplace(addIn.GetProductDescription(), L";", L",\n", {rfReplaceAll});
    const int lines = static_cast<int>(std::ranges::count(testers, L'\n')) + 1;
    // Height and top are read before the form grows and the caption changes, since either could
    // resize or move the label.
    const int lineHeight = fLbl_TesterName->GetHeight();
    const int top = fLbl_TesterName->GetTop();
    SetHeight(GetHeight() + (lines - 1) * lineHeight);
    fLbl_TesterName->SetCaption(testers);
    fLbl_TesterName->SetBounds(fLbl_TesterName->GetLeft(), top, fLbl_TesterName->GetWidth(),
                               lines * (lineHeight - Scaled(3)));
    fLbl_Manufacturer->SetCaption(addIn.GetCompanyName());
}

void TINFO_DLG::FillIcons()
{
    const UnicodeString program = Application->GetExeName();
    // The program's own path serves as the default, so getting it back means that no icon file is
    // set, and the icon comes from the program. Any other name is taken relative to the product
    // path.
    const UnicodeString named =
        TIniFile(BTL::GetProductPath() + L"Application.ini").ReadString(L"Application", L"IconFile", program);
    // 1 stands for a file that holds no icons at all.
    if (const HICON icon = WIN::ExtractIconW(named == program ? program : BTL::GetProductPath() + named, 0);
        reinterpret_cast<UINT_PTR>(icon) > 1)
        fImg_Icon_Application->GetPicture()->GetIcon()->SetHandle(icon);
    fImg_Icon_Application->SetHint(HostName());

    // A form without an icon shows the application's.
    if (GetIcon()->IsEmpty())
        GetIcon()->SetHandle(AAddIn::GetAddInIcon().release());
    // Reached with an empty icon only when the add-in's icon gave no handle. release() passes the
    // handle on, so that the temporary owner does not destroy it.
    if (GetIcon()->IsEmpty())
        GetIcon()->SetHandle(AAddIn::LoadModuleIcon(L"MAINICON").release());
}

void TINFO_DLG::FillPictures()
{
    TPicture& tester = *fImg_TestDev->GetPicture();
    // The tester's picture comes from the form itself, else from the resources, else from
    // Image.bmp in the documents folder. When all three fail, the form shrinks by the space the
    // picture would have needed: with an image 120 high and a label 20 high, by 100.
    if (tester.GetWidth() == 0 && !LoadPicture(tester, L"IMG_TESTER")) {
        if (const UnicodeString file = ThisAddIn().GetDocsFolder(true) + L"Image.bmp"; FileExists(file))
            tester.LoadFromFile(file);
        else
            SetHeight(GetHeight() - (fImg_TestDev->GetHeight() - fLbl_AddInFor->GetHeight()));
    }
    LoadPicture(*fImg_Icon_Developer_Initials->GetPicture(), L"IMG_DEVLOGO");
    LoadPicture(*fImg_Icon_COMPANY->GetPicture(), L"BMP_COMPANY");
    LoadPicture(*fImg_WWW_COMPANY->GetPicture(), L"BMP_WEB");
    LoadPicture(*fImg_Email_COMPANY->GetPicture(), L"BMP_MAIL");
}

void TINFO_DLG::SetCaptionText(const UnicodeString& text)
{
    SetCaption(TextOr(text, L"IDS_AboutTheAddIn"));
}

void TINFO_DLG::SetAddInForText(const UnicodeString& text)
{
    fLbl_AddInFor->SetCaption(TextOr(text, L"IDS_AddInFor") + L":");
}

void TINFO_DLG::SetWebHint(const UnicodeString& text)
{
    fImg_WWW_COMPANY->SetHint(TextOr(text, L"IDS_VisitCOMPANYatWWW"));
}

void TINFO_DLG::SetMailHint(const UnicodeString& text)
{
    fImg_Email_COMPANY->SetHint(TextOr(text, L"IDS_SendEmailToCOMPANY"));
}

void TINFO_DLG::SetMailSubject(const UnicodeString& text)
{
    // The subject goes through EncodeMailText, because a mailto link cannot carry blanks or an
    // ampersand as they are.
    fMailLink =
        L"mailto:" + SupportMailAddress() + L"?subject=" + EncodeMailText(text.IsEmpty() ? DefaultMailSubject() : text);
}

UnicodeString TINFO_DLG::DefaultCaption()
{
    return UtilityText(L"IDS_AboutThe") + L" " + ThisAddIn().GetShortName() + L" - AddIn";
}

UnicodeString TINFO_DLG::DefaultMailSubject()
{
    return UtilityText(L"IDS_QuestionAboutAddIn") + L" " + AddInNameForMail();
}

void TINFO_DLG::UpdateSupportMenu()
{
    CIniFile settings;
    settings.Load();
    // There are three states. Without the key in the settings both items are disabled; with the
    // mode off only the mode item is enabled; with the mode on the support file can be chosen too.
    const bool known = settings.ValueExists(CIniFile::kCommunicationSection, CIniFile::kSupportModeKey);
    fMenuItem_Supportmode1->SetEnabled(known);
    fMenuItem_Supportmode1->SetChecked(known && settings.GetSupportMode());
    fMenuItem_Supportfile1->SetEnabled(fMenuItem_Supportmode1->GetChecked());
}

void TINFO_DLG::MailAddInRequest()
{
    ShellStart(L"open", fMailLink);
}

void TINFO_DLG::FormKeyPress(TObject*, wchar_t& key)
{
    // Escape and Return have the same values as the characters they type, 27 and 13, so the key
    // codes can be compared with a character. The menu for "y" opens at the screen's top left
    // corner, as no mouse position is at hand.
    if (key == VK_ESCAPE || key == VK_RETURN)
        Close();
    else if (key == L'y')
        fPopMenu_Menu1->Popup(0, 0);
}

void TINFO_DLG::FormMouseDown(TObject*, TMouseButton, TShiftState shift, int x, int y)
{
    // The whole set has to match, so with Ctrl and Shift held together neither menu opens.
    if (shift == TShiftState{ssRight, ssCtrl}) {
        PopUpAt(*fPopMenu_Menu1, *this, x, y);
    } else if (shift == TShiftState{ssRight, ssShift}) {
        // The items are refreshed just before the menu opens, so they show the settings as last
        // saved.
        UpdateSupportMenu();
        PopUpAt(*fPopMenu_Menu2, *this, x, y);
    }
}

void TINFO_DLG::FormHide(TObject*)
{
    // A null sound stops whatever PlaySound is playing for the whole process, the host included.
    // The flag limits this to a sound the box started, and clearing it keeps a second hide from
    // doing it again.
    if (std::exchange(fSoundPlaying, false))
        PlaySoundW(nullptr, nullptr, 0);
}

void TINFO_DLG::fImg_OverImageClick(TObject*)
{
    Close();
}

void TINFO_DLG::fImg_WWW_COMPANYClick(TObject*)
{
    ShellStart(L"open", MakerWebAddress());
}

void TINFO_DLG::fImg_Email_COMPANYMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y)
{
    if (button == mbLeft)
        PopUpAt(*fPopMenu_Menu3, *fImg_Email_COMPANY, x, y);
}

void TINFO_DLG::fImg_Icon_COMPANYMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    fImg_Icon_COMPANY->Hide();
    fImg_Icon_Developer_Initials->Show();
    // The sound loops in the background until FormHide stops it; releasing the button does not. A
    // further press leaves a running sound alone. SND_NODEFAULT keeps the system's default sound
    // from standing in for a missing resource.
    if (!fSoundPlaying)
        fSoundPlaying =
            PlaySoundW(L"INFOSOUND", AAddIn::GetModule(), SND_RESOURCE | SND_ASYNC | SND_LOOP | SND_NODEFAULT);
}

void TINFO_DLG::fImg_Icon_COMPANYMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    fImg_Icon_Developer_Initials->Hide();
    fImg_Icon_COMPANY->SetVisible(IsOlderHost());
}

void TINFO_DLG::fMenuItem_IniFile1Click(TObject*)
{
    ShowInExplorer(ThisAddIn().GetIniFileName());
}

void TINFO_DLG::fMenuItem_LogFile1Click(TObject*)
{
    ShowInExplorer(ThisAddIn().GetAddInLogFileName());
}

void TINFO_DLG::fMenuItem_DatFile1Click(TObject*)
{
    ShowInExplorer(ThisAddIn().GetDatFileName());
}

void TINFO_DLG::fMenuItem_Supportmode1Click(TObject*)
{
    CIniFile settings;
    // Loading afresh keeps Save from writing back old values. The new mode is the opposite of the
    // check mark that UpdateSupportMenu set when the menu was opened.
    settings.Load();
    settings.SetSupportMode(!fMenuItem_Supportmode1->GetChecked());
    settings.Save();
}

void TINFO_DLG::fMenuItem_Supportfile1Click(TObject*)
{
    OfferSupportFile();
}

void TINFO_DLG::fMenuItem_MailAddInRequestClick(TObject*)
{
    MailAddInRequest();
}
