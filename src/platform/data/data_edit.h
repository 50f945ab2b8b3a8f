#pragma once

#include "platform/data/data_set.h"
#include "platform/forms/controls/edits.h"

namespace System {

/// Shows a field of the current record. Typing starts editing the record; the text goes into the field when the edit
/// is left or the record is updated.
class FRAMEWORK_API TDBEdit : public TCustomEdit {
    DECLARE_CLASS(TDBEdit, TCustomEdit)

    using TCustomEdit::TCustomEdit;

    TDataSource* GetDataSource() const { return fLink.GetDataSource(); }
    void SetDataSource(TDataSource* source);
    UnicodeString GetDataField() const { return fFieldName; }
    void SetDataField(const UnicodeString& name);
    /// Null while there is no open data set with a field of that name behind an enabled source.
    TField* GetField() const;

    /// Writes the text into the field, provided that it was modified and the record is being edited.
    void UpdateField();

protected:
    void Change() override;
    void DoExit() override;

private:
    void HandleDataEvent(TDataEvent event);
    void ShowField();

    TDataLink fLink{[this](TDataEvent event) { HandleDataEvent(event); }};
    UnicodeString fFieldName;
    bool fStartingEdit = false;
};

} // namespace System
