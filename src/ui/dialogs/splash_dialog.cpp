#include "ui/dialogs/splash_dialog.h"

#include "foundation/text/number_conversion.h"
#include "platform/rtl/files.h"
#include "platform/rtl/indexed_format.h"
#include "platform/rtl/text_utils.h"
#include "platform/texts/text_service.h"
#include "settings/environment/application_ini.h"
#include "settings/environment/paths.h"
#include "settings/environment/version_info.h"
#include "settings/ini/win_ini_file.h"
#include "ui/forms/wait_cursor.h"
#include "ui/graphics/graphic_files.h"
#include "ui/progress/progress_dialog.h"
#include "winservices/shell/shell.h"

namespace {

UnicodeString LegalNotice()
{
    BTL::CVersionInfo info;
    BTL::ReadVersionInfo(GetModuleName(nullptr), info);
    return StringReplace(info.LegalCopyright, L"&&", L"&", {rfReplaceAll});
}

/// For a control or a font. Without the key it keeps its colour.
template <typename Coloured>
void ReadColor(const BTL::AIni& ini, const UnicodeString& key, Coloured* target)
{
    if (const UnicodeString digits = ini.ReadString(key); !digits.IsEmpty())
        target->SetColor(static_cast<TColor>(BTL::HexToInt(digits)));
}

} // namespace

TSplashDLG* SplashDLG = nullptr;
BTL::GAuto_FormCreator<TSplashDLG> gSplashDLG(SplashDLG, false, false);

DEFINE_CLASS(TSplashDLG)
{
    PUBLISH_FIELD(fImage);
    PUBLISH_FIELD(fLabel);
    PUBLISH_FIELD(fRtf);
    PUBLISH_FIELD(fPanel);
    PUBLISH_FIELD(fL_HttpProducer);
    PUBLISH_FIELD(fL_HttpVendor);
    PUBLISH_FIELD(fBtn_Ok);
    PUBLISH_FIELD(fAnimate);
    PUBLISH_METHOD(FormShow);
    PUBLISH_METHOD(FormHide);
    PUBLISH_METHOD(FormClick);
    PUBLISH_METHOD(fRtfEnter);
    PUBLISH_METHOD(InfoClick);
    PUBLISH_METHOD(InfoMouseDownUp);
}

TSplashDLG::TSplashDLG(TComponent* owner)
    : TForm(owner), fProductFolder(BTL::GetProductPath()),
      fSplashIni(fProductFolder + L"Splash.ini"), fArguments{Application ? Application->GetTitle() : UnicodeString(),
                                                             UnicodeString(), L"" __DATE__, LegalNotice()}
{}

void TSplashDLG::ShowSplash()
{
    fPanel->Hide();
    Prepare();
    Show();
    Update();
}

void TSplashDLG::HideSplash()
{
    Hide();
    Complete();
}

void TSplashDLG::Execute()
{
    fPanel->Show();
    Prepare();
    ShowModal();
    Complete();
}

void TSplashDLG::Prepare()
{
    PrepareShow();
    PrepareAnimate();
}

void TSplashDLG::Complete()
{
    fImage->Hide();
}

void TSplashDLG::PrepareShow()
{
    const BTL::CWIN_IniFile ini(fSplashIni, L"Splash");
    if (Application)
        SetCaption(Application->GetTitle());
    ReadColor(ini, L"Color", this);

    PreparePicture(ini);
    SetWidth(fImage->GetVisible() ? fImage->GetWidth() : ini.ReadInt(L"Width", Scaled(500)));
    PrepareRichText(ini);
    SetHeight(fImage->GetHeight() + (fRtf->GetVisible() ? fRtf->GetHeight() : 0) +
              (fPanel->GetVisible() ? fPanel->GetHeight() : 0));
    if (fPanel->GetVisible())
        PreparePanel(ini);
    PlaceOnScreen(ini);
}

void TSplashDLG::PreparePicture(const BTL::AIni& ini)
{
    const UnicodeString file = fProductFolder + ini.ReadString(L"Image", L"Splash.bmp");
    fImage->SetVisible(FileExists(file));
    if (!fImage->GetVisible())
        return fImage->SetHeight(0);
    TPicture* picture = fImage->GetPicture();
    BTL::LoadBitmapW(picture, file);
    fImage->SetBounds(0, 0, picture->GetWidth(), picture->GetHeight());
    fImage->SetTransparent(ini.ReadBool(L"ImageTransparent", false));
    PrepareLabel(ini);
}

void TSplashDLG::PrepareLabel(const BTL::AIni& ini)
{
    const UnicodeString format = ini.ReadEscSeqString(L"Label");
    if (format.IsEmpty())
        return;
    fLabel->SetWidth(ini.ReadInt(L"LabelWidth", fImage->GetWidth()));
    fLabel->SetCaption(Format(format, fArguments));
    fLabel->SetLeft(ini.ReadInt(L"LabelLeft", fImage->GetWidth() / 2 - fLabel->GetWidth() / 2));
    fLabel->SetTop(ini.ReadInt(L"LabelTop", fImage->GetHeight() / 2));
    ReadColor(ini, L"LabelFontColor", fLabel->GetFont());
}

void TSplashDLG::PrepareRichText(const BTL::AIni& ini)
{
    const UnicodeString file = fProductFolder + ini.ReadString(L"Rtf", L"Splash.rtf");
    fRtf->SetVisible(FileExists(file));
    if (!fRtf->GetVisible())
        return;
    fRtf->SetBounds(0, fImage->GetHeight(), GetWidth(), ini.ReadInt(L"RtfHeight", Scaled(82)));
    ReadColor(ini, L"Color", fRtf);
    TStringList source;
    source.LoadFromFile(file);
    TStringStream document(Format(source.GetText(), fArguments));
    fRtf->GetLines()->LoadFromStream(&document);
}

void TSplashDLG::PreparePanel(const BTL::AIni& ini)
{
    ReadColor(ini, L"Color", fPanel);
    fL_HttpProducer->SetCaption(ini.ReadString(L"HttpProducer", BTL::CApplicationIni::Get().HomePageURL));
    fL_HttpVendor->SetCaption(ini.ReadString(L"HttpVendor"));
    for (TLabel* link : {fL_HttpProducer, fL_HttpVendor})
        ReadColor(ini, L"HttpFontColor", link->GetFont());

    const int gap = fBtn_Ok->GetWidth() / 2;
    fBtn_Ok->SetLeft(GetWidth() / 2 - gap);
    fL_HttpProducer->SetLeft(fBtn_Ok->GetLeft() - gap - fL_HttpProducer->GetWidth());
    fL_HttpVendor->SetLeft(fBtn_Ok->GetLeft() + fBtn_Ok->GetWidth() + gap);
}

void TSplashDLG::PlaceOnScreen(const BTL::AIni& ini)
{
    const int offset = ini.ReadInt(L"YOffset", 0);
    const TPoint centre(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2 + offset);
    SetPosition(offset != 0 ? poDesigned : poScreenCenter);
    if (offset != 0)
        SetBounds(centre.x - GetWidth() / 2, centre.y - GetHeight() / 2, GetWidth(), GetHeight());

    if (const int gap = ini.ReadInt(L"ExProgressBarGap", 0); gap != 0) {
        gBottomBuf = centre.y + GetHeight() / 2 + gap;
        TProgressDLG::SetTop(gBottomBuf);
    }
}

void TSplashDLG::PrepareAnimate()
{
    const BTL::CWIN_IniFile ini(fSplashIni, L"Animate");
    if (!ini.SectionExists(L"Animate")) {
        fAnimate->Hide();
        return fAnimate->SetActive(false);
    }
    fAnimate->SetFileName(fProductFolder + ini.ReadString(L"FileName"));
    if (!FileExists(fAnimate->GetFileName()))
        return;
    fAnimate->SetAutoSize(ini.ReadBool(L"AutoSize", true));
    fAnimate->SetCenter(ini.ReadBool(L"Center", true));
    fAnimate->SetRepetitions(ini.ReadInt(L"Repetitions", 0));
    fAnimate->SetStartFrame(ini.ReadInt(L"StartFrame", 1));
    fAnimate->SetStopFrame(ini.ReadInt(L"StopFrame", 0));
    fAnimate->SetTransparent(ini.ReadBool(L"Transparent", false));
    fAnimate->SetBounds(ini.ReadInt(L"Left", 0), ini.ReadInt(L"Top", 0), ini.ReadInt(L"Width", 0),
                        ini.ReadInt(L"Height", 0));
    ReadColor(ini, L"Color", fAnimate);
    fAnimate->SetVisible(ini.ReadBool(L"Visible", false));
    fAnimate->SetActive(ini.ReadBool(L"Active", false));
}

void TSplashDLG::FormShow(TObject*)
{
    BTL::AHourGlassCursor::Disable(fHourGlassToken);
}

void TSplashDLG::FormHide(TObject*)
{
    BTL::AHourGlassCursor::Enable(fHourGlassToken);
    TProgressDLG::SetTop(0);
}

void TSplashDLG::FormClick(TObject*)
{
    if (!fPanel->GetVisible())
        SetModalResult(mrOk);
}

void TSplashDLG::fRtfEnter(TObject* sender)
{
    SetActiveControl(nullptr);
    if (GetVisible())
        FormClick(sender);
}

void TSplashDLG::InfoClick(TObject* sender)
{
    BTL::ExecHttp(dynamic_cast<TLabel&>(*sender).GetCaption());
}

void TSplashDLG::InfoMouseDownUp(TObject* sender, TMouseButton, TShiftState, int, int)
{
    TFont* font = dynamic_cast<TLabel&>(*sender).GetFont();
    font->SetColor(static_cast<TColor>(~font->GetColor()));
}
