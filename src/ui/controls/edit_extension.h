#pragma once

#include "platform/forms/controls/win_control.h"
#include "platform/rtl/string_list.h"

PUBLISHED_ENUM(EEditValueType, kEVT_None, kEVT_String, kEVT_Bool, kEVT_Int, kEVT_Float, kEVT_Currency, kEVT_Time,
               kEVT_Date, kEVT_DateTime)

using FPtr_DropFilesEvent = Closure<void(TObject* iSender, TStrings* iFiles)>;

namespace BTL {

class ATextValidator;

/// Gives an edit alignment, checked input, attributed text and dropped files. The edit forwards its events here.
class BTL_API CEditExtension {
public:
    explicit CEditExtension(TWinControl* target) : edit(target) {}
    virtual ~CEditExtension() = default;

    TAlignment getAlignment() const { return alignment; }
    void setAlignment(TAlignment value);
    /// The mark-up shows its effect while the edit does not have the focus.
    bool getTextHasAttributes() const { return textHasAttributes; }
    void setTextHasAttributes(bool value);
    EEditValueType getValueType() const { return valueType; }
    void setValueType(EEditValueType value) { SetRule(valueType, value); }
    // These three count for the types Bool, Int and Float. Equal limits are no range.
    bool getRequired() const { return required; }
    void setRequired(bool value) { SetRule(required, value); }
    double getMin() const { return minValue; }
    void setMin(double value) { SetRule(minValue, value); }
    double getMax() const { return maxValue; }
    void setMax(double value) { SetRule(maxValue, value); }
    bool getDragAcceptFiles() const { return dragAcceptFiles; }
    void setDragAcceptFiles(bool value);
    /// Also switches DragAcceptFiles. Several files become a comma text.
    bool getDragAcceptMultiFiles() const { return dragAcceptMultiFiles; }
    void setDragAcceptMultiFiles(bool value);

    void CreateParams(TCreateParams& params) const;
    /// The validators are shared by all edits, so each use starts by loading this edit's rules.
    void Prepare() { InitTextValidator(); }
    void Change();
    void KeyDown(WORD& key, TShiftState shift);
    void DoExit();
    /// True when it has handled the message.
    bool DefaultHandler(TMessage& message);
    void WMDropFiles(TMessage& message);

    UnicodeString requiredText;
    /// May change the list.
    FPtr_DropFilesEvent beforeDropFiles;
    FPtr_DropFilesEvent afterDropFiles;

protected:
    virtual void SetDropedFile(const UnicodeString& text) { edit->SetText(text); }

private:
    template <typename T>
    void SetRule(T& member, T value)
    {
        member = value;
        InitTextValidator();
    }
    void InitTextValidator();
    void PaintAttributedText(HDC target) const;

    TWinControl* edit;
    TAlignment alignment = taLeftJustify;
    bool textHasAttributes = false;
    ATextValidator* validator = nullptr;
    EEditValueType valueType = kEVT_String;
    bool required = false;
    double minValue = 0;
    double maxValue = 0;
    bool dragAcceptFiles = false;
    bool dragAcceptMultiFiles = false;
};

} // namespace BTL
