#include "platform/data/controls/filter_control.h"

#include "platform/data/localizer.h"

namespace System {

namespace {

constexpr int kLineHeight = 28;
constexpr int kMargin = 8;

template <typename Control>
Control* AddControl(TWinControl* parent, int left, int width)
{
    auto* control = NewComponent<Control>(parent);
    control->SetParent(parent);
    control->SetBounds(Scaled(left), 0, Scaled(width), Scaled(21));
    return control;
}

TComboBox* AddChoice(TWinControl* parent, int left, int width, std::span<const wchar_t* const> textKeys)
{
    auto* choice = AddControl<TComboBox>(parent, left, width);
    choice->SetStyle(csDropDownList);
    choice->SetDropDownCount(16);
    for (const wchar_t* key : textKeys)
        choice->GetItems()->Add(TLocalizer::Text(key));
    return choice;
}

/// What is no date stays as it was typed, for the filter to refuse.
UnicodeString StoredDate(const UnicodeString& typed)
{
    TDateTime date;
    return !ParseFilterDate(typed) && TryStrToDateTime(typed, date) ? ToIsoDateTime(date) : typed;
}

} // namespace

DEFINE_CLASS(TcxDBFilterControl) {}

TcxDBFilterControl::TcxDBFilterControl(TComponent* owner) : TCustomControl(owner)
{
    SetColor(clWindow);
    fAdd = AddControl<TButton>(this, kMargin, 150);
    fAdd->SetCaption(TLocalizer::Text(L"AddCondition"));
    fAdd->OnClick = Bind<&TcxDBFilterControl::AddClick>(this);
}

void TcxDBFilterControl::SetDataSet(TDataSet* dataSet)
{
    SetReference(fDataSet, dataSet);
    SetConditions({});
}

void TcxDBFilterControl::ComponentFreed(TComponent* component)
{
    TCustomControl::ComponentFreed(component);
    if (component == fDataSet)
        fDataSet = nullptr;
}

const TDataSet& TcxDBFilterControl::DataSet() const
{
    if (!fDataSet)
        throw EFilterError(L"The filter control has no data set");
    return *fDataSet;
}

std::vector<const TField*> TcxDBFilterControl::OfferedFields() const
{
    std::vector<const TField*> fields;
    for (int index = 0; index < DataSet().GetFieldCount(); ++index)
        if (const TField* field = DataSet().GetField(index); field->GetVisible())
            fields.push_back(field);
    return fields;
}

FilterConditions TcxDBFilterControl::GetConditions() const
{
    const std::vector<const TField*> fields = OfferedFields();
    FilterConditions conditions;
    for (const Line& line : GetLines()) {
        const TField& field = *fields.at(line.field->GetItemIndex());
        const auto test = static_cast<FilterOperator>(line.test->GetItemIndex());
        const UnicodeString value = line.value->GetText();
        conditions.push_back({line.junction->GetItemIndex() == 1, field.GetFieldName(), test,
                              TakesDate(field, test) ? StoredDate(value) : value});
    }
    return conditions;
}

void TcxDBFilterControl::SetConditions(const FilterConditions& conditions)
{
    for (const FilterCondition& condition : conditions)
        if (const TField* field = DataSet().FindField(condition.field); !field || !field->GetVisible())
            throw EFilterError(TLocalizer::Text(L"UnknownField") + L": " + condition.field);

    while (fLines.size() < conditions.size())
        fLines.push_back(MakeLine());
    fLineCount = static_cast<int>(conditions.size());
    for (int index = 0; const Line& line : fLines) {
        if (index < fLineCount)
            ShowCondition(line, conditions[index]);
        line.panel->SetVisible(index++ < fLineCount);
    }
    TestChange(this);
    Realign();
}

TcxDBFilterControl::Line TcxDBFilterControl::MakeLine()
{
    static constexpr const wchar_t* kJunctions[] = {L"And", L"Or"};
    auto* panel = AddControl<TPanel>(this, kMargin, 590);
    panel->SetBevelOuter(bvNone);
    panel->SetParentColor(true);
    panel->SetTabOrder(fAdd->GetTabOrder());
    const Line line{panel,
                    AddChoice(panel, 0, 60, kJunctions),
                    AddChoice(panel, 66, 150, {}),
                    AddChoice(panel, 222, 140, kFilterOperatorNames),
                    AddControl<TEdit>(panel, 368, 146),
                    AddControl<TButton>(panel, 520, 70)};
    line.junction->SetVisible(!fLines.empty());
    line.field->OnResize = Bind<&TcxDBFilterControl::ChoiceResize>(this);
    FitLine(line);
    line.test->OnChange = Bind<&TcxDBFilterControl::TestChange>(this);
    line.remove->SetCaption(TLocalizer::Text(L"Remove"));
    line.remove->SetTag(fLines.size());
    line.remove->OnClick = Bind<&TcxDBFilterControl::RemoveClick>(this);
    return line;
}

/// Windows makes a drop-down box as high as its font needs, which need not be what the scale makes of the others'
/// height: at 144 dots per inch that is 27 pixels against 32. So the value and the button follow the boxes.
void TcxDBFilterControl::FitLine(const Line& line)
{
    for (TControl* control : std::initializer_list<TControl*>{line.value, line.remove})
        control->SetHeight(line.field->GetHeight());
}

void TcxDBFilterControl::ChoiceResize(TObject* sender)
{
    for (const Line& line : fLines)
        if (line.field == sender)
            FitLine(line);
}

void TcxDBFilterControl::ShowCondition(const Line& line, const FilterCondition& condition)
{
    const TField* chosen = DataSet().FindField(condition.field);
    line.field->Clear();
    for (const TField* field : OfferedFields())
        if (const int index = line.field->GetItems()->Add(field->GetDisplayLabel()); field == chosen)
            line.field->SetItemIndex(index);
    line.junction->SetItemIndex(condition.isAlternative);
    line.test->SetItemIndex(static_cast<int>(condition.test));
    line.value->SetText(ShownFilterValue(*chosen, condition));
}

void TcxDBFilterControl::AddClick(TObject*)
{
    const std::vector<const TField*> fields = OfferedFields();
    if (fields.empty())
        return;
    FilterConditions conditions = GetConditions();
    conditions.push_back({.field = fields.front()->GetFieldName()});
    SetConditions(conditions);
    GetLines().back().field->SetFocus();
}

void TcxDBFilterControl::RemoveClick(TObject* sender)
{
    FilterConditions conditions = GetConditions();
    const auto removed = conditions.begin() + static_cast<TButton*>(sender)->GetTag();
    // The rest of an alternative must not become part of the one before it.
    if (removed->isAlternative && removed + 1 != conditions.end())
        removed[1].isAlternative = true;
    conditions.erase(removed);
    SetConditions(conditions);
}

void TcxDBFilterControl::TestChange(TObject*)
{
    for (const Line& line : GetLines())
        line.value->SetVisible(static_cast<FilterOperator>(line.test->GetItemIndex()) < FilterOperator::Blank);
}

// Layout and scrolling. The button that adds a condition counts as the last line.

void TcxDBFilterControl::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    params.Style |= WS_BORDER | WS_VSCROLL;
}

void TcxDBFilterControl::CreateWnd()
{
    TCustomControl::CreateWnd();
    Realign();
}

int TcxDBFilterControl::LinesInView() const
{
    return std::max((GetClientHeight() - Scaled(kMargin)) / Scaled(kLineHeight), 1);
}

void TcxDBFilterControl::ArrangeControls(TControl*)
{
    if (!fAdd)
        return;
    fFirstLine = std::clamp(fFirstLine, 0, std::max(fLineCount + 1 - LinesInView(), 0));
    const auto place = [&](TControl* control, int line) {
        const int top = Scaled(kMargin) + (line - fFirstLine) * Scaled(kLineHeight);
        PlaceControl(control, Bounds(control->GetLeft(), top, control->GetWidth(), Scaled(24)));
    };
    for (int line = 0; line < fLineCount; ++line)
        place(fLines[line].panel, line);
    place(fAdd, fLineCount);

    const SCROLLINFO bar{sizeof bar, SIF_ALL, 0, fLineCount, static_cast<UINT>(LinesInView()), fFirstLine, 0};
    if (HandleAllocated())
        SetScrollInfo(GetHandle(), SB_VERT, &bar, TRUE);
}

void TcxDBFilterControl::ScrollTo(int firstLine)
{
    fFirstLine = firstLine;
    Realign();
}

void TcxDBFilterControl::ActiveControlChanged()
{
    const TControl* control = GetParentForm()->GetActiveControl();
    if (!ContainsControl(control))
        return;
    const auto holds = [&](const Line& line) { return line.panel->ContainsControl(control); };
    const auto lines = GetLines();
    const auto line = static_cast<int>(std::ranges::find_if(lines, holds) - lines.begin());
    ScrollTo(std::clamp(fFirstLine, line + 1 - LinesInView(), line));
}

void TcxDBFilterControl::Dispatch(TMessage& message)
{
    if (message.Msg != WM_VSCROLL)
        return TCustomControl::Dispatch(message);
    switch (LOWORD(message.WParam)) {
    case SB_LINEUP: return ScrollTo(fFirstLine - 1);
    case SB_LINEDOWN: return ScrollTo(fFirstLine + 1);
    case SB_PAGEUP: return ScrollTo(fFirstLine - LinesInView());
    case SB_PAGEDOWN: return ScrollTo(fFirstLine + LinesInView());
    case SB_THUMBTRACK: return ScrollTo(HIWORD(message.WParam));
    }
}

} // namespace System
