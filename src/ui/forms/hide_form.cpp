/*
 * Takes a form off the screen for the lifetime of a CHideForm object and brings it back in the
 * destructor. The constructor stores pending edits, disables the data sources and then hides the
 * form; Restore shows it again before it enables the sources and renews the focus. The member
 * `form` stays null when there was nothing to hide, and then the destructor does nothing.
 */
#include "ui/forms/hide_form.h"

#include "foundation/containers/component_collections.h"
#include "platform/data/data_edit.h"
#include "platform/forms/application.h"

namespace BTL {

namespace {

void PostEdits(TForm* form)
{
    for (TComponent* component : CComponents(form)) {
        if (auto* edit = dynamic_cast<TDBEdit*>(component))
            edit->UpdateField();
    }
}

} // namespace

CHideForm::CHideForm(bool enabled) : CHideForm(Screen ? Screen->GetActiveForm() : nullptr, enabled) {}

CHideForm::CHideForm(TForm* formToHide, bool enabled)
{
    if (!formToHide || !formToHide->GetVisible())
        return;
    form = formToHide;
    PostEdits(form);
    DisableDataSources();
    wasEnabled = form->GetEnabled();
    form->SetEnabled(enabled);
    form->Hide();
}

CHideForm::~CHideForm() noexcept(false)
{
    if (!form)
        return;
    // Compares counts so that an object made while an exception is already in flight can still
    // throw: 1 at the start and 1 now is no unwinding, 2 now is.
    const bool unwinding = std::uncaught_exceptions() > fExceptionsAtStart;
    try {
        Restore();
    } catch (...) {
        if (!unwinding)
            throw;
        HandleCurrentException(form);
    }
}

void CHideForm::DisableDataSources()
{
    // Only sources that are enabled now are collected, so one that was off before stays off after
    // EnableDataSources.
    for (TComponent* component : CComponents(form)) {
        if (auto* source = dynamic_cast<TDataSource*>(component); source && source->GetEnabled())
            dataSources.push_back(source);
    }
    for (TDataSource* source : dataSources)
        source->SetEnabled(false);
}

void CHideForm::EnableDataSources()
{
    for (TDataSource* source : dataSources)
        source->SetEnabled(true);
}

void CHideForm::Restore()
{
    form->SetEnabled(wasEnabled);
    form->Show();
    EnableDataSources();
    RenewFocus();
}

// Must follow Show and SetEnabled in Restore, since it gives up on a hidden or disabled form.
void CHideForm::RenewFocus() noexcept
{
    TWinControl* control = form->GetActiveControl();
    if (!control || !form->GetVisible() || !form->GetEnabled())
        return;
    try {
        form->SetActiveControl(nullptr);
        form->SetActiveControl(control);
    } catch (...) {
        // The form is usable without the focus in its old place.
    }
}

} // namespace BTL
