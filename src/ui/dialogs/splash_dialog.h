#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/controls/animate.h"
#include "ui/forms/form_creator.h"

#include <array>

namespace BTL {
class AIni;
}

/// The start-up picture and the simple about box, as "Splash.ini" in the product folder describes them. A part whose
/// file is missing is left out.
///
/// The label and the rich text are formats: "%0:s" is the application's title, "%2:s" the build date and "%3:s" the
/// program's copyright notice.
class BTL_API TSplashDLG : public TForm {
    DECLARE_CLASS(TSplashDLG, TForm)

    explicit TSplashDLG(TComponent* owner);

    void ShowSplash();
    void HideSplash();
    /// Modal, with an OK button and the two links.
    void Execute();

    void Prepare();
    void PrepareShow();
    void PrepareAnimate();
    void Complete();

    void FormShow(TObject* sender);
    void FormHide(TObject* sender);
    void FormClick(TObject* sender);
    void fRtfEnter(TObject* sender);
    void InfoClick(TObject* sender);
    void InfoMouseDownUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    TImage* fImage = nullptr;
    TLabel* fLabel = nullptr;
    TRichEdit* fRtf = nullptr;
    TPanel* fPanel = nullptr;
    TLabel* fL_HttpProducer = nullptr;
    TLabel* fL_HttpVendor = nullptr;
    TButton* fBtn_Ok = nullptr;
    TAnimate* fAnimate = nullptr;

private:
    void PreparePicture(const BTL::AIni& ini);
    void PrepareLabel(const BTL::AIni& ini);
    void PrepareRichText(const BTL::AIni& ini);
    void PreparePanel(const BTL::AIni& ini);
    void PlaceOnScreen(const BTL::AIni& ini);

    UnicodeString fProductFolder;
    UnicodeString fSplashIni;
    std::array<UnicodeString, 4> fArguments;
    int fHourGlassToken = -1;
};

extern BTL_API TSplashDLG* SplashDLG;
extern BTL_API BTL::GAuto_FormCreator<TSplashDLG> gSplashDLG;
