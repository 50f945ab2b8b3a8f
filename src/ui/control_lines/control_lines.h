#pragma once

#include "platform/forms/controls/radio_buttons.h"
#include "ui/control_lines/control_line.h"
#include "ui/controls/edit.h"

// The kinds of control lines. Each makes its controls, hidden, in `container`.

namespace BTL {

/// A base class, so that the variable outlives the line that is bound to it.
struct CMainControlHolder {
    TControl* fMainControl = nullptr;
};

/// A line that holds the variable for its main control itself.
class AOwningLine : private CMainControlHolder, public CControlLineManager::AContolLine {
protected:
    explicit AOwningLine(int width = 0) : AContolLine(fMainControl, width) {}

    template <typename Control>
    Control* MakeMainControl(TComponent* container)
    {
        Control* control = MakeHidden<Control>(container).release();
        fControl = control;
        return control;
    }
};

/// Shows a caption, and carries a value that the user does not see.
class BTL_API ATextLine : public AOwningLine {
public:
    void SetValue(const Variant& value) override { fValue = value; }
    Variant GetValue() override { return fValue; }

protected:
    explicit ATextLine(const Variant& value) : fValue(value) {}
    void InitText(const UnicodeString& caption, TFontStyles style, TColor color);
    bool ShowsOnlyExtraCheckBox() const { return fExtraCheckBox && fControl->GetCaption().IsEmpty(); }

private:
    Variant fValue;
};

/// The main control is the container itself, which the line does not free.
class BTL_API CEmptyLine : public ATextLine {
public:
    CEmptyLine(TComponent* container, const UnicodeString& caption, TFontStyles style, TColor color,
               const Variant& value);
    ~CEmptyLine() override;

    int DoSetLayout(const CLineLayout&) override { return 0; }
    int DoGetWidth(int part) override;
    int DoGetCellWidth() override;
    void SetTabOrder(int& counter) override;
};

class BTL_API CLabelLine : public ATextLine {
public:
    CLabelLine(TComponent* container, const UnicodeString& caption, TFontStyles style, TColor color,
               const Variant& value);

    int DoSetLayout(const CLineLayout& layout) override;
    int DoGetWidth(int) override { return 0; }
    int DoGetCellWidth() override;
};

/// Has a label or an edit as its caption, and a unit text behind the main control. Each may be missing.
class BTL_API ACaptionedLine : public AOwningLine {
public:
    void SetComponentNames(int index, int& counter) override;
    int DoSetLayout(const CLineLayout& layout) override;
    int DoGetWidth(int part) override;
    int DoGetCellWidth() override;
    void SetVisible(bool visible) override;
    void SetTabOrder(int& counter) override;
    void SetHint(const UnicodeString& hint) override;
    void SetCaption(const UnicodeString& caption) override;
    UnicodeString GetCaption() override;

protected:
    using AOwningLine::AOwningLine;
    void MakeFirstEdit(TComponent* container, int maxLength, int width);

    std::unique_ptr<TControl> fCaption;
    std::unique_ptr<TCTL_Label> fUnitLabel;
};

/// Its value is Null for an empty text, a number for the numeric types, and else the text.
class BTL_API CEditLine : public ACaptionedLine {
public:
    CEditLine(TComponent* container, const UnicodeString& caption, EEditValueType type, int maxLength,
              const UnicodeString& unitText, int width);
    CEditLine(TComponent* container, const UnicodeString& caption, EEditValueType type, int maxLength,
              const UnicodeString& text, double maxValue, double minValue, const UnicodeString& unitText, int width);
    CEditLine(TComponent* container, int firstMaxLength, int firstWidth, EEditValueType type, int maxLength,
              const UnicodeString& text, double maxValue, double minValue, const UnicodeString& unitText, int width);

    /// A time edit takes a number as days, and shows it as a time, a date or both.
    void SetValue(const Variant& value) override;
    Variant GetValue() override;

private:
    void InitEdit(TComponent* container, EEditValueType type, int maxLength);

    TCTL_Edit* fEdit = nullptr;
};

/// Its value is 0, 1 for checked, or 2 for grayed.
class BTL_API CCheckBoxLine : public AOwningLine {
public:
    CCheckBoxLine(TComponent* container, const UnicodeString& caption, bool allowGrayed);
    /// With an edit as its caption. The width includes the box.
    CCheckBoxLine(TComponent* container, bool allowGrayed, int maxLength, int width, const UnicodeString& unitText);

    void SetComponentNames(int index, int& counter) override;
    int DoSetLayout(const CLineLayout& layout) override;
    int DoGetWidth(int part) override;
    int DoGetCellWidth() override;
    void SetVisible(bool visible) override;
    void SetTabOrder(int& counter) override;
    void SetHint(const UnicodeString& hint) override;
    void SetCaption(const UnicodeString& caption) override;
    UnicodeString GetCaption() override;
    void SetValue(const Variant& value) override;
    Variant GetValue() override;

private:
    TCheckBox* fBox;
    std::unique_ptr<TCTL_Edit> fEdit;
    std::unique_ptr<TLabel> fUnitLabel;
};

/// Starts checked, in the place of the one before it.
class BTL_API CRadioLine : public AOwningLine {
public:
    CRadioLine(TComponent* container, const UnicodeString& caption);

    bool IsRadio() const override { return true; }
    int DoGetWidth(int part) override;
    void SetValue(const Variant& value) override;
    Variant GetValue() override;

private:
    TRadioButton* fButton;
};

/// Its value is the index of the item. `items` has one item to a line.
class BTL_API CComboBoxLine : public ACaptionedLine {
public:
    CComboBoxLine(TComponent* container, TComboBoxStyle style, const UnicodeString& caption, const UnicodeString& items,
                  int itemIndex, const UnicodeString& unitText, int width);
    CComboBoxLine(TComponent* container, TComboBoxStyle style, int firstMaxLength, int firstWidth,
                  const UnicodeString& items, int itemIndex, const UnicodeString& unitText);

    int DoSetLayout(const CLineLayout& layout) override;
    int DoGetWidth(int part) override;
    int DoGetCellWidth() override;
    void SetVisible(bool visible) override;
    void SetHint(const UnicodeString& hint) override;
    void SetValue(const Variant& value) override;
    Variant GetValue() override;
    /// A text that is no item becomes one.
    void SetText(const UnicodeString& text) override;
    UnicodeString GetText() override;

    /// Runs when the items are first needed, and does nothing when the box has been given others by then.
    void FillItems();

private:
    void InitComboBox(TComponent* container, TComboBoxStyle style, const UnicodeString& caption,
                      const UnicodeString& unitText);

    TComboBox* fBox = nullptr;
    UnicodeString fItems;
    int fItemIndex;
    bool fFilled = false;
};

} // namespace BTL
