/*
 * Gives the add-in's dialogs a shared F1 handler and a way to caption many controls from text
 * keys; ShowHelpOnF1 is a free function, so forms outside TAddInForm can use it too.
 */
#include "addin/dialogs/add_in_form.h"

#include "addin/texts.h"
#include "addin/utility_add_in.h"

namespace CVAPP {

DEFINE_CLASS(TAddInForm)
{
    PUBLISH_METHOD(FormKeyDown);
}

void TAddInForm::FormKeyDown(TObject*, WORD& key, TShiftState)
{
    ShowHelpOnF1(key);
}

void ShowHelpOnF1(WORD key)
{
    if (key == VK_F1)
        AWU::ThisAddIn().ShowHelp(0);
}

void SetCaptions(std::initializer_list<std::pair<TControl*, const wchar_t*>> keys)
{
    for (const auto& [control, key] : keys)
        control->SetCaption(UiText(key));
}

} // namespace CVAPP
