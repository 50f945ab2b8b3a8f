#pragma once

#include "platform/data/record_filter.h"
#include "platform/forms/controls.h"

namespace System {

/// Lets the user put together conditions on the visible fields of a data set, one to a line. Its texts come from the
/// localizer. The functions that take or use conditions raise EFilterError, and then change nothing.
class FRAMEWORK_API TcxDBFilterControl : public TCustomControl {
    DECLARE_CLASS(TcxDBFilterControl, TCustomControl)

    explicit TcxDBFilterControl(TComponent* owner);

    /// Set it first; the functions below need it.
    void SetDataSet(TDataSet* dataSet);
    FilterConditions GetConditions() const;
    void SetConditions(const FilterConditions& conditions);
    /// For TDataSet::SetFilter.
    std::function<bool(const TDataSet&)> GetFilter() const { return CompileFilter(GetConditions(), DataSet()); }

    void LoadFromFile(const UnicodeString& fileName) { SetConditions(LoadFilter(fileName)); }
    void SaveToFile(const UnicodeString& fileName) const { SaveFilter(GetConditions(), fileName); }

    /// The controls of one condition.
    struct Line {
        TPanel* panel;
        TComboBox* junction;
        TComboBox* field;
        TComboBox* test;
        TEdit* value;
        TButton* remove;
    };
    std::span<const Line> GetLines() const { return std::span(fLines).first(fLineCount); }
    TButton* GetAddButton() const { return fAdd; }

    void Dispatch(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void ArrangeControls(TControl* moved) override;
    void ActiveControlChanged() override;
    void ComponentFreed(TComponent* component) override;

private:
    const TDataSet& DataSet() const;
    std::vector<const TField*> OfferedFields() const;
    Line MakeLine();
    void ShowCondition(const Line& line, const FilterCondition& condition);
    void FitLine(const Line& line);
    int LinesInView() const;
    void ScrollTo(int firstLine);

    void AddClick(TObject* sender);
    void RemoveClick(TObject* sender);
    void TestChange(TObject* sender);
    void ChoiceResize(TObject* sender);

    TDataSet* fDataSet = nullptr;
    TButton* fAdd = nullptr;
    std::vector<Line> fLines; // Spare lines are hidden and not freed: a line's own button removes it.
    int fLineCount = 0;
    int fFirstLine = 0;
};

} // namespace System
