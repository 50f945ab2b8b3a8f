#pragma once

#include "platform/forms/controls/buttons.h"
#include "platform/forms/controls/edits.h"
#include "ui/control_lines/control_line_manager.h"
#include "ui/controls/label.h"

namespace BTL {

/// In the place of a colour: the font keeps its own.
inline constexpr auto kKeepColor = static_cast<TColor>(0x80000000);

/// Raises EInvalidCast for a component that cannot hold controls.
BTL_API TWinControl* AsContainer(TComponent* component);

/// One row of a form: a main control, and perhaps a check box in front of it and an image hint behind. It frees its
/// controls, and so must go before their container does.
class BTL_API CControlLineManager::AContolLine {
public:
    enum : int { kCaptionPart, kControlPart, kUnitPart };
    /// Behind the last element of a cell.
    static constexpr int cYGap = 4;

    /// `control` is the variable for the main control, which must outlive this part of the object. Width 0 is computed.
    AContolLine(TControl*& control, int width);
    AContolLine(const AContolLine&) = delete;
    AContolLine& operator=(const AContolLine&) = delete;
    virtual ~AContolLine();

    /// Each control becomes "comp_<index>_<++counter>".
    virtual void SetComponentNames(int index, int& counter);
    virtual bool IsRadio() const { return false; }
    /// Gives the line's height.
    virtual int DoSetLayout(const CLineLayout& layout);
    virtual int DoGetWidth(int part) = 0;
    virtual int DoGetCellWidth();
    virtual void SetReadOnly(bool readOnly);
    virtual void SetVisible(bool visible);
    virtual void SetTabOrder(int& counter);
    virtual void SetHint(const UnicodeString& hint);
    virtual void SetCaption(const UnicodeString& /*caption*/) {}
    virtual UnicodeString GetCaption() { return {}; }
    virtual void SetValue(const Variant& value) = 0;
    virtual Variant GetValue() = 0;
    virtual void SetText(const UnicodeString& text);
    virtual UnicodeString GetText();

    TControl* getControl() const { return fControl; }

    void MakeExtraCheckBox(TComponent* container, bool allowGrayed);
    void SetExtraCheckBoxValue(const Variant& value);
    /// 0, 1 for checked, 2 for grayed; Null without the box.
    Variant GetExtraCheckBoxValue();

    /// Moves the layout's top below the line.
    void SetLayout(CLineLayout& layout);
    void SetLayout(CGridLayout& grid);
    int GetWidth(int part);
    int GetCellWidth();
    int GetImageHintWidth() const;
    int GetImageHintHeight() const;

    /// That of the form among the main control's owners, or null.
    TCanvas* GetCanvas();
    /// With width 0, the edit gets room for `maxLength` digits.
    void SetEditMaxLength(TCustomEdit* edit, int maxLength, int width);
    void InitCtlEdit(TComponent* container, TCustomEdit* edit, int maxLength, int width);
    // These make a hidden label that the container owns; none for an empty text. The first ends it with a colon.
    TCTL_Label* CreateLabel1(TComponent* container, const UnicodeString& caption);
    TCTL_Label* CreateLabel2(TComponent* container, const UnicodeString& text);
    TCTL_Label* DoCreateLabel(TComponent* container, const UnicodeString& text);

protected:
    template <typename Control>
    static std::unique_ptr<Control> MakeHidden(TComponent* container)
    {
        auto control = MakeComponent<Control>(container);
        control->Hide();
        control->SetParent(AsContainer(container));
        return control;
    }

    /// Of a check box without caption.
    static constexpr int kBoxWidth = 12;

    // These pass over the controls that are null.
    using Controls = std::initializer_list<TControl*>;
    static void Name(Controls controls, int index, int& counter);
    static void Order(Controls controls, int& counter);
    static void Show(Controls controls, bool visible);
    static void ShowHint(Controls controls, const UnicodeString& hint);

    /// The cell width of a line that ends with this control.
    int CellWidthTo(const TControl* last) const;
    /// Widens a check box or radio button for its caption, where there is a canvas.
    void FitCaption();

    std::unique_ptr<TCheckBox> fExtraCheckBox;
    TControl*& fControl;
    std::unique_ptr<TControl> fImageHint;
    int fWidth;
};

} // namespace BTL
