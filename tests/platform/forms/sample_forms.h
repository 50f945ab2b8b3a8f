/*
 * Provides two forms for tests to open, the second derived from the first, and a helper that shows
 * one without blocking. The handlers pass their sender to Note, which appends to a single text,
 * and TakeEvents returns that text and clears it, so a test sees only what happened since its last
 * look.
 */
#pragma once

#include "platform/forms/controls.h"

/// A small dialog that writes down its events.
class TNameForm : public TForm {
    DECLARE_CLASS(TNameForm, TForm)

    using TForm::TForm;
    void Clicked(TObject* sender) { Note(sender, L"click"); }
    void Changed(TObject* sender) { Note(sender, L"change"); }
    void Hidden(TObject* sender) { Note(sender, L"hide"); }
    /// The events since the last call, such as "fOk:click ".
    UnicodeString TakeEvents() { return std::exchange(fEvents, {}); }

    // Nothing here creates the controls; these pointers are null until the form has been built.
    TLabel* fPrompt = nullptr;
    TEdit* fName = nullptr;
    TCheckBox* fRemember = nullptr;
    TPanel* fButtons = nullptr;
    TButton* fOk = nullptr;
    TButton* fCancel = nullptr;

private:
    void Note(TObject* sender, const wchar_t* event);

    UnicodeString fEvents;
};

/// Inherits that design, and adds one control of every other kind.
class TGalleryForm : public TNameForm {
    DECLARE_CLASS(TGalleryForm, TNameForm)

    using TNameForm::TNameForm;
    void AfterConstruction() override;

    TPageControl* fPages = nullptr;
    TTabSheet* fGeneral = nullptr;
    TTabSheet* fMore = nullptr;
    TComboBox* fKind = nullptr;
    TMemo* fMemo = nullptr;
    TRichEdit* fDocument = nullptr;
    TProgressBar* fBar = nullptr;
    TImage* fImage = nullptr;
    TBitBtn* fBitButton = nullptr;
    TSpeedButton* fSpeedButton = nullptr;
    TMenuItem* fSave = nullptr;
    TPopupMenu* fPopup = nullptr;
    TImageList* fImages = nullptr;
    TTimer* fTimer = nullptr;
};

// The form has no owner, so the returned pointer alone keeps it alive. Ignoring the result
// destroys the form at the end of the statement.
template <typename Form>
std::unique_ptr<Form> ShowForm()
{
    auto form = MakeComponent<Form>(nullptr);
    form->Show();
    return form;
}
