#include "platform/data/data_edit.h"

#include "platform/rtl/scope_exit.h"

namespace System {

namespace {

bool IsBeingEdited(const TField* field)
{
    const TDataSetState state = field ? field->GetDataSet()->GetState() : dsInactive;
    return state == dsEdit || state == dsInsert;
}

} // namespace

DEFINE_CLASS(TDBEdit)
{
    PUBLISH_PROPERTY(DataSource);
    PUBLISH_PROPERTY(DataField);
}

void TDBEdit::SetDataSource(TDataSource* source)
{
    fLink.SetDataSource(source);
    ShowField();
}

void TDBEdit::SetDataField(const UnicodeString& name)
{
    fFieldName = name;
    ShowField();
}

TField* TDBEdit::GetField() const
{
    const TDataSet* dataSet = fLink.GetDataSet();
    return dataSet ? dataSet->FindField(fFieldName) : nullptr;
}

void TDBEdit::UpdateField()
{
    TField* field = GetField();
    if (!GetModified() || !IsBeingEdited(field))
        return;
    field->SetAsString(GetText());
    ShowField();
}

void TDBEdit::Change()
{
    if (const TField* field = GetField(); field && GetModified() && !IsBeingEdited(field)) {
        const ScopedValue starting(fStartingEdit, true);
        field->GetDataSet()->Edit();
    }
    TCustomEdit::Change();
}

void TDBEdit::DoExit()
{
    UpdateField();
    TCustomEdit::DoExit();
}

void TDBEdit::HandleDataEvent(TDataEvent event)
{
    // A change of another field must not wipe out what is being typed here.
    const bool typing = GetModified() && IsBeingEdited(GetField()) && event == deRecordChange;
    if (event == deUpdateRecord)
        UpdateField();
    else if (!fStartingEdit && !typing)
        ShowField();
}

void TDBEdit::ShowField()
{
    const TField* field = GetField();
    SetModified(false);
    SetText(field ? field->GetText() : UnicodeString());
}

} // namespace System
