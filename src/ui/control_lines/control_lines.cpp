#include "ui/control_lines/control_lines.h"

#include "foundation/text/delimited_text.h"
#include "foundation/text/number_conversion.h"
#include "foundation/variants/variant_conversion.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/scope_exit.h"

#include <cmath>

namespace BTL {
namespace {

/// Puts the text of a label level with that of an edit.
constexpr int kLabelDrop = 2;

void MoveTo(TControl& control, int left, int top)
{
    control.SetBounds(left, top, control.GetWidth(), control.GetHeight());
}

int RightOf(const TControl& control)
{
    return control.GetBoundsRect().right;
}

int WidthOf(const TControl* control)
{
    return control ? control->GetWidth() : 0;
}

std::optional<int> DefaultWidthOf(EEditValueType type)
{
    switch (type) {
    case kEVT_String: return 400;
    case kEVT_Bool: return 25;
    case kEVT_Int:
    case kEVT_Float:
    case kEVT_Currency: return 60;
    case kEVT_Time:
    case kEVT_Date:
    case kEVT_DateTime: return 80;
    default: return std::nullopt;
    }
}

std::optional<TDateTime> AsTime(const Variant& value)
{
    switch (value.Type()) {
    case varSmallint:
    case varInteger:
    case varInt64: return TDateTime(static_cast<int>(static_cast<std::int64_t>(value)));
    case varDate:
    case varDouble: return TDateTime(static_cast<double>(value));
    }
    if (VarIsStr(value) && !VarToStr(value).IsEmpty())
        return System::StrToTime(VarToStr(value));
    return std::nullopt;
}

UnicodeString TimeText(TDateTime time)
{
    if (time.Val < 1)
        return System::TimeToStr(time);
    return time.Val == std::floor(time.Val) ? System::DateToStr(time) : System::DateTimeToStr(time);
}

} // namespace

// Texts

void ATextLine::InitText(const UnicodeString& caption, TFontStyles style, TColor color)
{
    fControl->SetCaption(caption);
    fControl->GetFont()->SetStyle(style);
    if (color != kKeepColor)
        fControl->GetFont()->SetColor(color);
}

CEmptyLine::CEmptyLine(TComponent* container, const UnicodeString& caption, TFontStyles style, TColor color,
                       const Variant& value)
    : ATextLine(value)
{
    fControl = AsContainer(container);
    fControl->Hide();
    InitText(caption, style, color);
}

// The container stays, and its name would be in the way of the next lines.
CEmptyLine::~CEmptyLine()
{
    std::exchange(fControl, nullptr)->SetName({});
}

int CEmptyLine::DoGetWidth(int part)
{
    return part == kControlPart ? GetImageHintWidth() : 0;
}

int CEmptyLine::DoGetCellWidth()
{
    if (ShowsOnlyExtraCheckBox())
        return CellWidthTo(fExtraCheckBox.get());
    if (!GetCanvas())
        return GetImageHintWidth() + fControl->GetWidth();
    TCanvas canvas;
    canvas.SetFont(fControl->GetFont());
    return canvas.TextWidth(fControl->GetCaption()) + GetImageHintWidth() + 2 * cYGap;
}

// The cell keeps its place among the cells, which the counter of controls says nothing about.
void CEmptyLine::SetTabOrder(int& counter)
{
    Order({fExtraCheckBox.get(), fImageHint.get()}, counter);
}

CLabelLine::CLabelLine(TComponent* container, const UnicodeString& caption, TFontStyles style, TColor color,
                       const Variant& value)
    : ATextLine(value)
{
    MakeMainControl<TLabel>(container);
    InitText(caption, style, color);
}

int CLabelLine::DoSetLayout(const CLineLayout& layout)
{
    MoveTo(*fControl, fControl->GetAlign() == alClient ? fControl->GetLeft() : layout.left,
           layout.top + Scaled(kLabelDrop));
    return std::max(fControl->GetHeight(), GetImageHintHeight());
}

int CLabelLine::DoGetCellWidth()
{
    return CellWidthTo(ShowsOnlyExtraCheckBox() ? fExtraCheckBox.get() : fControl);
}

// Caption, control and unit

void ACaptionedLine::MakeFirstEdit(TComponent* container, int maxLength, int width)
{
    auto edit = MakeComponent<TCTL_Edit>(container);
    InitCtlEdit(container, edit.get(), maxLength, width);
    fCaption = std::move(edit);
}

void ACaptionedLine::SetComponentNames(int index, int& counter)
{
    AContolLine::SetComponentNames(index, counter);
    Name({fCaption.get(), fUnitLabel.get()}, index, counter);
}

int ACaptionedLine::DoSetLayout(const CLineLayout& layout)
{
    const int labelTop = layout.top + Scaled(kLabelDrop);
    if (fCaption)
        MoveTo(*fCaption, layout.left, fCaption->InheritsFrom(TLabel::Class()) ? labelTop : layout.top);
    const int height = AContolLine::DoSetLayout(layout);
    if (fUnitLabel) {
        const int behind = GetImageHintWidth() + RightOf(*fControl) + layout.unitGap;
        MoveTo(*fUnitLabel, layout.unitLeft == CLineLayout::kBehindControl ? behind : layout.unitLeft, labelTop);
    }
    return height;
}

int ACaptionedLine::DoGetWidth(int part)
{
    switch (part) {
    case kCaptionPart: return WidthOf(fCaption.get());
    case kControlPart: return GetImageHintWidth() + fControl->GetWidth();
    case kUnitPart: return WidthOf(fUnitLabel.get());
    default: return 0;
    }
}

int ACaptionedLine::DoGetCellWidth()
{
    return CellWidthTo(fUnitLabel ? fUnitLabel.get() : fControl);
}

void ACaptionedLine::SetVisible(bool visible)
{
    AContolLine::SetVisible(visible);
    Show({fCaption.get(), fUnitLabel.get()}, visible);
}

void ACaptionedLine::SetTabOrder(int& counter)
{
    Order({fExtraCheckBox.get(), fCaption.get(), fControl, fImageHint.get()}, counter);
}

void ACaptionedLine::SetHint(const UnicodeString& hint)
{
    AContolLine::SetHint(hint);
    ShowHint({fCaption.get()}, hint);
}

void ACaptionedLine::SetCaption(const UnicodeString& caption)
{
    if (fCaption)
        fCaption->SetText(caption);
}

UnicodeString ACaptionedLine::GetCaption()
{
    return fCaption ? fCaption->GetText() : UnicodeString();
}

// Edit

CEditLine::CEditLine(TComponent* container, const UnicodeString& caption, EEditValueType type, int maxLength,
                     const UnicodeString& unitText, int width)
    : ACaptionedLine(width)
{
    InitEdit(container, type, maxLength);
    fCaption.reset(CreateLabel1(container, caption));
    fUnitLabel.reset(CreateLabel2(container, unitText));
}

CEditLine::CEditLine(TComponent* container, const UnicodeString& caption, EEditValueType type, int maxLength,
                     const UnicodeString& text, double maxValue, double minValue, const UnicodeString& unitText,
                     int width)
    : CEditLine(container, caption, type, maxLength, unitText, width)
{
    fEdit->SetText(text);
    fEdit->setMaxValue(maxValue);
    fEdit->setMinValue(minValue);
}

// The first edit comes last, because its width needs the canvas, which is found through the main control.
CEditLine::CEditLine(TComponent* container, int firstMaxLength, int firstWidth, EEditValueType type, int maxLength,
                     const UnicodeString& text, double maxValue, double minValue, const UnicodeString& unitText,
                     int width)
    : CEditLine(container, UnicodeString(), type, maxLength, text, maxValue, minValue, unitText, width)
{
    MakeFirstEdit(container, firstMaxLength, firstWidth);
}

void CEditLine::InitEdit(TComponent* container, EEditValueType type, int maxLength)
{
    fEdit = MakeMainControl<TCTL_Edit>(container);
    fEdit->setValueType(type);
    if (fWidth != 0)
        fEdit->SetWidth(fWidth);
    else if (maxLength != 0)
        SetEditMaxLength(fEdit, maxLength, 0);
    else if (const std::optional<int> width = DefaultWidthOf(type))
        fEdit->SetWidth(Scaled(*width));
}

void CEditLine::SetValue(const Variant& value)
{
    const std::optional<TDateTime> time = fEdit->getValueType() == kEVT_Time ? AsTime(value) : std::nullopt;
    if (!time)
        return fEdit->SetText(VarToStr(value));
    // The check of typed times would wipe out a date, and a time with "PM".
    fEdit->setValueType(kEVT_String);
    const ScopeExit restore([this] { fEdit->setValueType(kEVT_Time); });
    fEdit->SetText(TimeText(*time));
}

Variant CEditLine::GetValue()
{
    const UnicodeString text = fEdit->GetText();
    if (text.IsEmpty())
        return Null();
    switch (fEdit->getValueType()) {
    case kEVT_Int: return StrToIntDef(text.Trim(), 0);
    case kEVT_Float:
    case kEVT_Currency: return ToDoubleDef(text.Trim(), 0.0);
    default: return text;
    }
}

// Check box

CCheckBoxLine::CCheckBoxLine(TComponent* container, const UnicodeString& caption, bool allowGrayed)
    : fBox(MakeMainControl<TCheckBox>(container))
{
    fBox->SetCaption(caption);
    fBox->SetAllowGrayed(allowGrayed);
    FitCaption();
}

CCheckBoxLine::CCheckBoxLine(TComponent* container, bool allowGrayed, int maxLength, int width,
                             const UnicodeString& unitText)
    : CCheckBoxLine(container, UnicodeString(), allowGrayed)
{
    fBox->SetWidth(Scaled(kBoxWidth));
    fEdit = MakeComponent<TCTL_Edit>(container);
    InitCtlEdit(container, fEdit.get(), maxLength, std::max(width - fBox->GetWidth() - Scaled(4), 0));
    if (!unitText.IsEmpty()) {
        fUnitLabel = MakeHidden<TLabel>(container);
        fUnitLabel->SetCaption(unitText);
    }
}

void CCheckBoxLine::SetComponentNames(int index, int& counter)
{
    AContolLine::SetComponentNames(index, counter);
    Name({fEdit.get(), fUnitLabel.get()}, index, counter);
}

int CCheckBoxLine::DoSetLayout(const CLineLayout& layout)
{
    const int gap = Scaled(6);
    MoveTo(*fBox, layout.left, layout.top);
    if (fEdit)
        MoveTo(*fEdit, RightOf(*fBox) + gap, layout.top);
    if (fUnitLabel)
        MoveTo(*fUnitLabel, RightOf(*fEdit) + gap, layout.top);
    return fBox->GetHeight();
}

int CCheckBoxLine::DoGetWidth(int part)
{
    return part == kCaptionPart ? Scaled(kBoxWidth) : 0;
}

int CCheckBoxLine::DoGetCellWidth()
{
    if (fUnitLabel)
        return CellWidthTo(fUnitLabel.get());
    return CellWidthTo(fEdit ? fEdit.get() : fControl);
}

void CCheckBoxLine::SetVisible(bool visible)
{
    AContolLine::SetVisible(visible);
    Show({fEdit.get(), fUnitLabel.get()}, visible);
}

void CCheckBoxLine::SetTabOrder(int& counter)
{
    Order({fExtraCheckBox.get(), fEdit.get(), fBox, fImageHint.get()}, counter);
}

void CCheckBoxLine::SetHint(const UnicodeString& hint)
{
    AContolLine::SetHint(hint);
    ShowHint({fEdit.get()}, hint);
}

void CCheckBoxLine::SetCaption(const UnicodeString& caption)
{
    (fEdit ? fEdit.get() : fControl)->SetText(caption);
}

UnicodeString CCheckBoxLine::GetCaption()
{
    return (fEdit ? fEdit.get() : fControl)->GetText();
}

void CCheckBoxLine::SetValue(const Variant& value)
{
    const int state = ToIntDef(value, 0);
    if (fBox->GetAllowGrayed() && value.Type() != varBoolean && state != 0 && state != 1)
        fBox->SetState(cbGrayed);
    else
        fBox->SetChecked(state != 0);
}

Variant CCheckBoxLine::GetValue()
{
    return int{fBox->GetState()};
}

// Radio button

CRadioLine::CRadioLine(TComponent* container, const UnicodeString& caption)
    : fButton(MakeMainControl<TRadioButton>(container))
{
    fButton->SetCaption(caption);
    fButton->SetChecked(true);
    FitCaption();
}

int CRadioLine::DoGetWidth(int part)
{
    return part == kControlPart ? GetImageHintWidth() + fButton->GetWidth() : 0;
}

void CRadioLine::SetValue(const Variant& value)
{
    fButton->SetChecked(static_cast<bool>(value));
}

Variant CRadioLine::GetValue()
{
    return fButton->GetChecked();
}

// Combo box

CComboBoxLine::CComboBoxLine(TComponent* container, TComboBoxStyle style, const UnicodeString& caption,
                             const UnicodeString& items, int itemIndex, const UnicodeString& unitText, int width)
    : ACaptionedLine(width), fItems(items), fItemIndex(itemIndex)
{
    InitComboBox(container, style, caption, unitText);
}

CComboBoxLine::CComboBoxLine(TComponent* container, TComboBoxStyle style, int firstMaxLength, int firstWidth,
                             const UnicodeString& items, int itemIndex, const UnicodeString& unitText)
    : CComboBoxLine(container, style, UnicodeString(), items, itemIndex, unitText, 0)
{
    MakeFirstEdit(container, firstMaxLength, firstWidth);
}

void CComboBoxLine::InitComboBox(TComponent* container, TComboBoxStyle style, const UnicodeString& caption,
                                 const UnicodeString& unitText)
{
    fCaption.reset(CreateLabel1(container, caption));
    fBox = MakeMainControl<TComboBox>(container);
    fBox->SetStyle(style);
    fBox->SetWidth(fWidth != 0 ? fWidth : Scaled(180));
    fUnitLabel.reset(CreateLabel2(container, unitText));
}

void CComboBoxLine::FillItems()
{
    if (std::exchange(fFilled, true) || fBox->GetItems()->GetCount() > 0)
        return;
    fBox->GetItems()->SetCommaText(LinesToCommaText(fItems));
    fBox->SetItemIndex(fItemIndex);
    if (const TCanvas* canvas = GetCanvas(); canvas && fWidth == 0) {
        int widest = 0;
        for (const UnicodeString& item : *fBox->GetItems())
            widest = std::max(widest, canvas->TextWidth(item));
        fBox->SetWidth(widest + Scaled(30));
    }
}

// The unit text may follow the box, whose width the items decide.
int CComboBoxLine::DoSetLayout(const CLineLayout& layout)
{
    FillItems();
    return ACaptionedLine::DoSetLayout(layout);
}

int CComboBoxLine::DoGetWidth(int part)
{
    FillItems();
    return ACaptionedLine::DoGetWidth(part);
}

int CComboBoxLine::DoGetCellWidth()
{
    FillItems();
    return ACaptionedLine::DoGetCellWidth();
}

void CComboBoxLine::SetVisible(bool visible)
{
    FillItems();
    ACaptionedLine::SetVisible(visible);
}

void CComboBoxLine::SetHint(const UnicodeString& hint)
{
    ACaptionedLine::SetHint(hint);
    ShowHint({fUnitLabel.get()}, hint);
}

void CComboBoxLine::SetValue(const Variant& value)
{
    fItemIndex = static_cast<int>(value);
    fBox->SetItemIndex(fItemIndex);
}

Variant CComboBoxLine::GetValue()
{
    FillItems();
    return fBox->GetItemIndex();
}

void CComboBoxLine::SetText(const UnicodeString& text)
{
    FillItems();
    // The letter case counts: "mV" is not "MV".
    const int index = fBox->FindItem(text);
    fBox->SetItemIndex(index >= 0 ? index : fBox->GetItems()->Add(text));
}

UnicodeString CComboBoxLine::GetText()
{
    FillItems();
    return fBox->GetText();
}

} // namespace BTL
