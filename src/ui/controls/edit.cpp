#include "ui/controls/edit.h"

#include "foundation/text/number_conversion.h"
#include "platform/forms/components/palette.h"
#include "platform/rtl/numbers.h"

DEFINE_CLASS(TCTL_Edit)
{
    PUBLISH_PROPERTY_AS(Alignment, getAlignment, setAlignment);
    PUBLISH_PROPERTY_AS(TextHasAttributes, getTextHasAttributes, setTextHasAttributes);
    PUBLISH_PROPERTY_AS(ValueType, getValueType, setValueType);
    PUBLISH_PROPERTY_AS(Required, getRequired, setRequired);
    PUBLISH_PROPERTY_AS(RequiredText, getRequiredText, setRequiredText);
    PUBLISH_PROPERTY_AS(MinValue, getMinValue, setMinValue);
    PUBLISH_PROPERTY_AS(MaxValue, getMaxValue, setMaxValue);
    PUBLISH_PROPERTY_AS(DragAcceptFiles, getDragAcceptFiles, setDragAcceptFiles);
    PUBLISH_PROPERTY_AS(DragAcceptMultiFiles, getDragAcceptMultiFiles, setDragAcceptMultiFiles);
    PUBLISH_PROPERTY_AS(BeforeDropFiles, getBeforeDropFiles, setBeforeDropFiles);
    PUBLISH_PROPERTY_AS(AfterDropFiles, getAfterDropFiles, setAfterDropFiles);
    PUBLISH_PROPERTY_AS(VisibleButtons, getVisibleButtons, setVisibleButtons);
    PUBLISH_PROPERTY_AS(OnEllipsisButtonClick, getOnEllipsisButtonClick, setOnEllipsisButtonClick);
    PUBLISH_PROPERTY_AS(OnButtonClick, getOnButtonClick, setOnButtonClick);
    PUBLISH_PROPERTY_AS(IntValue, getIntValue, setIntValue);
    PUBLISH_PROPERTY_AS(FloatValue, getFloatValue, setFloatValue);
}

int TCTL_Edit::getIntValue() const
{
    return StrToIntDef(GetText(), 0);
}

void TCTL_Edit::setIntValue(int value)
{
    SetText(IntToStr(value));
}

double TCTL_Edit::getFloatValue() const
{
    return BTL::ToDoubleDef(GetText(), 0.0);
}

void TCTL_Edit::setFloatValue(double value)
{
    SetText(FloatToStr(value));
}

void TCTL_Edit::SetBounds(int left, int top, int width, int height)
{
    TMaskEdit::SetBounds(left, top, width, height);
    fButtons.SetButtonBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TCTL_Edit::ParentChanged()
{
    TMaskEdit::ParentChanged();
    fButtons.SetButtonBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TCTL_Edit::Dispatch(TMessage& message)
{
    if (message.Msg == WM_DROPFILES) {
        fExtension.WMDropFiles(message);
        return;
    }
    TMaskEdit::Dispatch(message);
    if (message.Msg == CM_VISIBLECHANGED || message.Msg == CM_ENABLEDCHANGED)
        fButtons.UpdateButtons();
}

void TCTL_Edit::DefaultHandler(TMessage& message)
{
    if (IsDestroying() || !fExtension.DefaultHandler(message))
        TMaskEdit::DefaultHandler(message);
}

void TCTL_Edit::Loaded()
{
    TMaskEdit::Loaded();
    fButtons.Loaded();
}

void TCTL_Edit::CreateParams(TCreateParams& params)
{
    TMaskEdit::CreateParams(params);
    fExtension.CreateParams(params);
}

void TCTL_Edit::DoExit()
{
    fExtension.DoExit();
    TMaskEdit::DoExit();
}

void TCTL_Edit::Change()
{
    fExtension.Change();
    TMaskEdit::Change();
}

void TCTL_Edit::KeyDown(WORD& key, TShiftState shift)
{
    fExtension.KeyDown(key, shift);
    TMaskEdit::KeyDown(key, shift);
}

void Ctl_edit::Register()
{
    RegisterComponents(L"TVN_BTL", {TCTL_Edit::Class()});
}
