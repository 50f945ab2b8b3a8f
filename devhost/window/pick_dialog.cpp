/*
 * Shows a list in a modal dialog and returns the id of the chosen row. Loading the list raises its
 * selection event, which enables OK only while a row is selected. A double click and Pick both go
 * through the OK button, so they close the dialog just as the user would.
 */
#include "devhost/window/pick_dialog.h"

#include "devhost/protocol/function_table.h"
#include "devhost/window/layout.h"
#include "platform/rtl/format.h"

namespace DevHost {

PickDialog::PickDialog() : TForm(nullptr)
{
    SetBorderIcons({biSystemMenu});
    SetMinimumClientSize(*this, 460, 320);

    fTable = AddControl<TableView>(*this, {akLeft, akTop, akRight, akBottom}, 10, 10, 440, 265);
    // The handler uses the OK button, which is made below; the list is first loaded in Execute,
    // when both exist.
    fTable->OnSelectionChanged = Bind<&PickDialog::SelectionChanged>(this);
    fTable->OnDblClick = Bind<&PickDialog::Accept>(this);

    fOk = AddControl<TButton>(*this, {akRight, akBottom}, 282, 285, 80, 25);
    fOk->SetCaption(L"OK");
    fOk->SetDefault(true);
    fOk->SetModalResult(mrOk);

    auto* cancel = AddControl<TButton>(*this, {akRight, akBottom}, 370, 285, 80, 25);
    cancel->SetCaption(L"Cancel");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
}

std::int64_t PickDialog::Execute(const UnicodeString& title, Connection& database, const std::string& sql)
{
    SetCaption(title);
    fTable->Load(database, sql);
    // The id is read after the dialog has closed, from the selection that is still in the list.
    return ShowModal() == mrOk ? fTable->GetSelectedId() : 0;
}

void PickDialog::Pick(std::int64_t id)
{
    if (!fTable->Select(id))
        throw HostError(FormatText(L"The list \"%s\" has no record %lld.", GetCaption(), id));
    fOk->Click();
}

void PickDialog::SelectionChanged(TObject*)
{
    fOk->SetEnabled(fTable->GetSelectedId() != 0);
}

void PickDialog::Accept(TObject*)
{
    // A double click in an empty list does nothing, as OK is disabled then.
    if (fOk->GetEnabled())
        fOk->Click();
}

} // namespace DevHost
