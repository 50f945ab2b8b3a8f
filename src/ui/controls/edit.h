#pragma once

#include "platform/forms/controls/edits.h"
#include "ui/controls/edit_extension.h"
#include "ui/controls/side_buttons.h"

/// An edit with checked input (see BTL::CEditExtension) and side buttons.
class BTL_API TCTL_Edit : public TMaskEdit {
    DECLARE_CLASS(TCTL_Edit, TMaskEdit)

    class CButtons : public BTL::AControlButtons {
    public:
        explicit CButtons(TCTL_Edit* edit) : AControlButtons(edit) {}
    };

    using TMaskEdit::TMaskEdit;

    TAlignment getAlignment() const { return fExtension.getAlignment(); }
    void setAlignment(TAlignment value) { fExtension.setAlignment(value); }
    bool getTextHasAttributes() const { return fExtension.getTextHasAttributes(); }
    void setTextHasAttributes(bool value) { fExtension.setTextHasAttributes(value); }
    EEditValueType getValueType() const { return fExtension.getValueType(); }
    void setValueType(EEditValueType value) { fExtension.setValueType(value); }
    bool getRequired() const { return fExtension.getRequired(); }
    void setRequired(bool value) { fExtension.setRequired(value); }
    UnicodeString getRequiredText() const { return fExtension.requiredText; }
    void setRequiredText(const UnicodeString& value) { fExtension.requiredText = value; }
    double getMinValue() const { return fExtension.getMin(); }
    void setMinValue(double value) { fExtension.setMin(value); }
    double getMaxValue() const { return fExtension.getMax(); }
    void setMaxValue(double value) { fExtension.setMax(value); }

    bool getDragAcceptFiles() const { return fExtension.getDragAcceptFiles(); }
    void setDragAcceptFiles(bool value) { fExtension.setDragAcceptFiles(value); }
    bool getDragAcceptMultiFiles() const { return fExtension.getDragAcceptMultiFiles(); }
    void setDragAcceptMultiFiles(bool value) { fExtension.setDragAcceptMultiFiles(value); }
    FPtr_DropFilesEvent getBeforeDropFiles() const { return fExtension.beforeDropFiles; }
    void setBeforeDropFiles(FPtr_DropFilesEvent event) { fExtension.beforeDropFiles = event; }
    FPtr_DropFilesEvent getAfterDropFiles() const { return fExtension.afterDropFiles; }
    void setAfterDropFiles(FPtr_DropFilesEvent event) { fExtension.afterDropFiles = event; }

    CButtons& getButtons() { return fButtons; }
    TControlButtons getVisibleButtons() const { return fButtons.getVisibleButtons(); }
    void setVisibleButtons(TControlButtons kinds) { fButtons.setVisibleButtons(kinds); }
    FPtr_ControlButtonClick getOnEllipsisButtonClick() const { return fButtons.OnEllipsisClick; }
    void setOnEllipsisButtonClick(FPtr_ControlButtonClick event) { fButtons.OnEllipsisClick = event; }
    FPtr_ControlButtonClickEx getOnButtonClick() const { return fButtons.OnButtonClick; }
    void setOnButtonClick(FPtr_ControlButtonClickEx event) { fButtons.OnButtonClick = event; }

    // The text as a number; 0 when it is none.

    int getIntValue() const;
    void setIntValue(int value);
    double getFloatValue() const;
    void setFloatValue(double value);

    void SetBounds(int left, int top, int width, int height) override;
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

protected:
    void Loaded() override;
    void ParentChanged() override;
    void CreateParams(TCreateParams& params) override;
    void DoExit() override;
    void Change() override;
    void KeyDown(WORD& key, TShiftState shift) override;

private:
    CButtons fButtons{this};
    BTL::CEditExtension fExtension{this};
};

namespace Ctl_edit {

/// Offers TCTL_Edit to design tools.
BTL_API void Register();

} // namespace Ctl_edit
