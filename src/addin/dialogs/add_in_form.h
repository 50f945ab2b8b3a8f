#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <initializer_list>

namespace CVAPP {

/// What the add-in's dialogs share.
class TAddInForm : public TForm {
    DECLARE_CLASS(TAddInForm, TForm)

    using TForm::TForm;

    /// F1 opens the add-in's help, whatever else is held.
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
};

/// Shows the help when the key is F1.
void ShowHelpOnF1(WORD key);

/// Gives each control the text of its key, in the user's language.
void SetCaptions(std::initializer_list<std::pair<TControl*, const wchar_t*>> keys);

} // namespace CVAPP
