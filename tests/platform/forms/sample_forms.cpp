/*
 * Publishes the controls and handlers of the two sample forms by name, and gives the gallery the
 * contents it needs at run time.
 */
#include "sample_forms.h"

DEFINE_CLASS(TNameForm)
{
    PUBLISH_FIELD(fPrompt);
    PUBLISH_FIELD(fName);
    PUBLISH_FIELD(fRemember);
    PUBLISH_FIELD(fButtons);
    PUBLISH_FIELD(fOk);
    PUBLISH_FIELD(fCancel);
    PUBLISH_METHOD(Clicked);
    PUBLISH_METHOD(Changed);
    PUBLISH_METHOD(Hidden);
}

// The sender must be a TComponent, as the cast is not checked. The trailing space separates the
// entries.
void TNameForm::Note(TObject* sender, const wchar_t* event)
{
    fEvents += static_cast<TComponent*>(sender)->GetName() + L":" + event + L" ";
}

DEFINE_CLASS(TGalleryForm)
{
    PUBLISH_FIELD(fPages);
    PUBLISH_FIELD(fGeneral);
    PUBLISH_FIELD(fMore);
    PUBLISH_FIELD(fKind);
    PUBLISH_FIELD(fMemo);
    PUBLISH_FIELD(fDocument);
    PUBLISH_FIELD(fBar);
    PUBLISH_FIELD(fImage);
    PUBLISH_FIELD(fBitButton);
    PUBLISH_FIELD(fSpeedButton);
    PUBLISH_FIELD(fSave);
    PUBLISH_FIELD(fPopup);
    PUBLISH_FIELD(fImages);
    PUBLISH_FIELD(fTimer);
}

void TGalleryForm::AfterConstruction()
{
    TNameForm::AfterConstruction();
    // The base call comes first, because fImage must exist here. The bitmap becomes image 0, which
    // fSave then uses.
    fImages->Add(fImage->GetPicture()->GetBitmap(), nullptr);
    fSave->SetImageIndex(0);
    // The escapes \'fc and \'df stand for ü and ß, so the last line reads Grüße.
    TStringStream document(LR"({\rtf1\ansi{\fonttbl{\f0 Tahoma;}}\fs18 Rich \b bold\b0  text\par Gr\'fc\'dfe})");
    fDocument->GetLines()->LoadFromStream(&document);
}
