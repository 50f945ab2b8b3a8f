/*
 * Implements what the rows of a form have in common: making hidden controls, naming them,
 * ordering, placing and measuring them. The optional check box, the main control and the optional
 * image hint are handled in that order, with absent ones skipped. A derived class supplies the
 * value and the widths; SetLayout() places the check box, lets DoSetLayout() place the rest and
 * moves the layout on to the next row. Cell widths are read from the controls' bounds, so they
 * hold only after placement.
 */
#include "ui/control_lines/control_line.h"

#include "platform/rtl/numbers.h"

namespace BTL {
namespace {

using AContolLine = CControlLineManager::AContolLine;

constexpr int kBoxGap = 2;

} // namespace

TWinControl* AsContainer(TComponent* component)
{
    // A null component fails the cast too and raises the same exception.
    auto* container = dynamic_cast<TWinControl*>(component);
    if (!container)
        throw EInvalidCast(L"Control lines need a windowed control to lie in");
    return container;
}

AContolLine::AContolLine(TControl*& control, int width) : fControl(control), fWidth(width) {}

AContolLine::~AContolLine()
{
    delete fControl;
}

void AContolLine::Name(Controls controls, int index, int& counter)
{
    for (TControl* control : controls) {
        if (!control)
            continue;
        // The counter advances only for existing controls, so the numbers have no gaps. A text
        // equal to the new name is blanked, or the generated name would show on the form.
        control->SetName(L"comp_" + IntToStr(index) + L"_" + IntToStr(++counter));
        if (control->GetText() == control->GetName())
            control->SetText({});
    }
}

void AContolLine::Order(Controls controls, int& counter)
{
    for (TControl* control : controls)
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            windowed->SetTabOrder(counter++);
}

void AContolLine::Show(Controls controls, bool visible)
{
    for (TControl* control : controls)
        if (control)
            control->SetVisible(visible);
}

void AContolLine::ShowHint(Controls controls, const UnicodeString& hint)
{
    for (TControl* control : controls) {
        if (control) {
            control->SetHint(hint);
            control->SetShowHint(true);
        }
    }
}

void AContolLine::SetComponentNames(int index, int& counter)
{
    Name({fExtraCheckBox.get(), fControl, fImageHint.get()}, index, counter);
    if (fImageHint)
        fImageHint->SetHint(fImageHint->GetName());
}

int AContolLine::DoSetLayout(const CLineLayout& layout)
{
    fControl->SetLeft(layout.controlLeft);
    fControl->SetTop(layout.top);
    return std::max(fControl->GetHeight(), GetImageHintHeight());
}

int AContolLine::CellWidthTo(const TControl* last) const
{
    // With the last control ending at 150 and an image 16 wide, this gives 18 + 150 + 4 = 172.
    return GetImageHintWidth() + last->GetBoundsRect().right + cYGap;
}

int AContolLine::DoGetCellWidth()
{
    const int unit = DoGetWidth(kUnitPart);
    // A unit 20 wide adds 24, its own gap included; a width of 0 means no unit and adds no gap.
    return CellWidthTo(fControl) + (unit != 0 ? unit + cYGap : 0);
}

void AContolLine::SetReadOnly(bool readOnly)
{
    if (fExtraCheckBox)
        fExtraCheckBox->SetEnabled(!readOnly);
    fControl->SetEnabled(!readOnly);
}

void AContolLine::SetVisible(bool visible)
{
    Show({fExtraCheckBox.get(), fControl, fImageHint.get()}, visible);
}

void AContolLine::SetTabOrder(int& counter)
{
    Order({fExtraCheckBox.get(), fControl, fImageHint.get()}, counter);
}

void AContolLine::SetHint(const UnicodeString& hint)
{
    fControl->SetHint(hint);
    fControl->SetShowHint(!hint.IsEmpty());
}

void AContolLine::SetText(const UnicodeString& text)
{
    SetValue(text);
}

UnicodeString AContolLine::GetText()
{
    return VarToStr(GetValue());
}

void AContolLine::MakeExtraCheckBox(TComponent* container, bool allowGrayed)
{
    fExtraCheckBox = MakeHidden<TCheckBox>(container);
    fExtraCheckBox->SetAllowGrayed(allowGrayed);
    fExtraCheckBox->SetWidth(Scaled(kBoxWidth));
}

void AContolLine::SetExtraCheckBoxValue(const Variant& value)
{
    if (!fExtraCheckBox)
        return;
    if (!fExtraCheckBox->GetAllowGrayed())
        return fExtraCheckBox->SetChecked(static_cast<bool>(value));
    const int state = static_cast<int>(value);
    // -1 counts as checked because a Variant holding true converts to -1. Any other number, such
    // as 2, gives the grayed state.
    fExtraCheckBox->SetState(state == 0 ? cbUnchecked : state == 1 || state == -1 ? cbChecked : cbGrayed);
}

Variant AContolLine::GetExtraCheckBoxValue()
{
    return fExtraCheckBox ? Variant(int{fExtraCheckBox->GetState()}) : Null();
}

void AContolLine::SetLayout(CLineLayout& layout)
{
    // The check box shifts only this copy, so the next row starts at the original left. With left
    // 10 and a box 12 wide, the rest of this row starts at 24.
    CLineLayout own = layout;
    if (fExtraCheckBox) {
        fExtraCheckBox->SetLeft(own.left);
        fExtraCheckBox->SetTop(own.top);
        own.left += fExtraCheckBox->GetWidth() + kBoxGap;
    }
    // With top 40, a line height of 21 and a gap of 3, the next row starts at 64. The image hint
    // below must wait for this call, which places the main control whose right edge it reads, and
    // takes its top from `own`, as `layout.top` has already moved.
    layout.top += DoSetLayout(own) + layout.lineGap;
    if (fImageHint) {
        fImageHint->SetLeft(fControl->GetBoundsRect().right + 1);
        fImageHint->SetTop(own.top);
    }
}

void AContolLine::SetLayout(CGridLayout& grid)
{
    // Each cell is a parent with its own coordinates, so the advance made for the previous cell is
    // undone.
    grid.line.top = grid.cellTop;
    SetLayout(grid.line);
}

int AContolLine::GetWidth(int part)
{
    return DoGetWidth(part) + (part == kCaptionPart && fExtraCheckBox ? fExtraCheckBox->GetWidth() + kBoxGap : 0);
}

int AContolLine::GetCellWidth()
{
    return DoGetCellWidth();
}

int AContolLine::GetImageHintWidth() const
{
    return fImageHint ? fImageHint->GetWidth() + 2 : 0;
}

int AContolLine::GetImageHintHeight() const
{
    return fImageHint ? fImageHint->GetHeight() + 2 : 0;
}

TCanvas* AContolLine::GetCanvas()
{
    // The search starts at the control itself and stops at the first form up the chain of owners.
    for (TComponent* owner = fControl; owner; owner = owner->GetOwner())
        if (auto* form = dynamic_cast<TCustomForm*>(owner))
            return form->GetCanvas();
    return nullptr;
}

void AContolLine::FitCaption()
{
    if (const TCanvas* canvas = GetCanvas())
        fControl->SetWidth(canvas->TextWidth(fControl->GetCaption()) + Scaled(20));
}

void AContolLine::SetEditMaxLength(TCustomEdit* edit, int maxLength, int width)
{
    constexpr int kMostDigitsShown = 100;
    edit->SetMaxLength(std::max(maxLength, 0));
    // A given width wins over the computed one.
    if (width != 0)
        return edit->SetWidth(width);
    if (!GetCanvas())
        return;
    TCanvas canvas;
    canvas.SetFont(edit->GetFont());
    const int overhang = canvas.GetFontMetrics().tmOverhang;
    // TextWidth() includes the overhang, so it is taken off each digit and added once for the
    // whole text. Unscaled, with digits 8 wide and no overhang, 5 digits need 5 * 8 + 8 = 48,
    // while 1 digit needs 16 and is raised to 25.
    const int digits = std::min(edit->GetMaxLength(), kMostDigitsShown) * (canvas.TextWidth(L"0") - overhang);
    edit->SetWidth(std::max(digits + overhang + Scaled(8), Scaled(25)));
}

void AContolLine::InitCtlEdit(TComponent* container, TCustomEdit* edit, int maxLength, int width)
{
    edit->Hide();
    edit->SetParent(AsContainer(container));
    // Without a length limit there is nothing to compute a width from, hence the fixed default.
    SetEditMaxLength(edit, maxLength, maxLength <= 0 && width == 0 ? Scaled(100) : width);
}

TCTL_Label* AContolLine::CreateLabel1(TComponent* container, const UnicodeString& caption)
{
    // "Size" becomes "Size:", while "Size:" stays as it is. An empty caption stays empty, so that
    // no label is made for it.
    return DoCreateLabel(container, caption.IsEmpty() || caption.view().ends_with(L':') ? caption : caption + L":");
}

TCTL_Label* AContolLine::CreateLabel2(TComponent* container, const UnicodeString& text)
{
    return DoCreateLabel(container, text);
}

TCTL_Label* AContolLine::DoCreateLabel(TComponent* container, const UnicodeString& text)
{
    if (text.IsEmpty())
        return nullptr;
    auto label = MakeHidden<TCTL_Label>(container);
    label->SetTextHasAttributes(true);
    label->SetCaption(text);
    return label.release();
}

} // namespace BTL
