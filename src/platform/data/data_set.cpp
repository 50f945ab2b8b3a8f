#include "platform/data/data_set.h"

#include "platform/rtl/format.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/text_utils.h"

#include <numeric>

namespace System {

DEFINE_CLASS(TDataSet) {}

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet()
{
    while (!fSources.empty())
        fSources.back()->SetDataSet(nullptr);
}

void TDataSet::Open()
{
    if (!GetActive())
        Refresh();
}

void TDataSet::Close()
{
    NotifyChanging();
    fState = dsInactive;
    fRows.Reset(GetFieldCount());
    fShownRows.clear();
    fRecord = 0;
    Notify(deDataSetChange);
}

void TDataSet::Refresh()
{
    NotifyChanging();
    const int record = fRecord;
    try {
        Load();
        fState = dsBrowse;
        ApplyFilter();
    } catch (...) {
        Close();
        throw;
    }
    fRecord = std::clamp(record, 0, std::max(GetRecordCount() - 1, 0));
    Notify(deDataSetChange);
}

TField* TDataSet::AddField(const UnicodeString& name, TFieldType type)
{
    fFields.push_back(std::make_unique<TField>(*this, GetFieldCount(), name, type));
    fRows.Reset(GetFieldCount());
    fShownRows.clear();
    return fFields.back().get();
}

void TDataSet::DefineFields(std::span<const FieldDefinition> definitions)
{
    const auto same = [](const auto& field, const FieldDefinition& definition) {
        return field->GetFieldName() == definition.name && field->GetDataType() == definition.type;
    };
    if (!std::ranges::equal(fFields, definitions, same)) {
        fFields.clear();
        for (const auto& [name, type] : definitions)
            AddField(name, type);
    }
    fRows.Reset(GetFieldCount());
    fShownRows.clear();
}

void TDataSet::AppendRecord(std::span<const Variant> values)
{
    if (values.size() != fFields.size())
        throw EDatabaseError(FormatText(L"A record needs %d values", GetFieldCount()));
    Open();
    Append();
    std::ranges::copy(values, fEditBuffer.begin());
    Post();
}

TField* TDataSet::FindField(std::wstring_view name) const
{
    const auto found =
        std::ranges::find_if(fFields, [&](auto& field) { return SameText(field->GetFieldName(), name); });
    return found == fFields.end() ? nullptr : found->get();
}

TField* TDataSet::FieldByName(std::wstring_view name) const
{
    TField* field = FindField(name);
    if (!field)
        throw EDatabaseError(FormatText(L"Column %s is missing.", UnicodeString(name)));
    return field;
}

int TDataSet::GetRecordCount() const
{
    return fFilter ? static_cast<int>(fShownRows.size()) : fRows.GetRowCount();
}

void TDataSet::SetRecordIndex(int index)
{
    if (IsEditing())
        Post();
    const int count = GetRecordCount();
    fBeyondEnd = index >= count;
    fRecord = std::clamp(index, 0, std::max(count - 1, 0));
    Notify(deScroll);
}

void TDataSet::SetFilter(std::function<bool(const TDataSet&)> filter)
{
    Cancel();
    NotifyChanging();
    fFilter = std::move(filter);
    ApplyFilter();
    Notify(deDataSetChange);
}

void TDataSet::ApplyFilter()
{
    const ScopeExit toFirst([&] { fRecord = 0; });
    fBeyondEnd = false;
    fShownRows.clear();
    if (!fFilter)
        return;
    // While the filter looks at them, all rows are shown.
    fShownRows.resize(fRows.GetRowCount());
    std::iota(fShownRows.begin(), fShownRows.end(), 0);
    std::vector<int> passed;
    for (fRecord = 0; fRecord < fRows.GetRowCount(); ++fRecord)
        if (fFilter(*this))
            passed.push_back(fRecord);
    fShownRows = std::move(passed);
}

void TDataSet::Edit()
{
    if (IsEditing())
        return;
    if (GetRecordCount() == 0)
        return Append();
    fEditBuffer.clear();
    for (const auto& field : fFields)
        fEditBuffer.push_back(field->GetValue());
    fState = dsEdit;
    Notify(deRecordChange);
}

void TDataSet::Append()
{
    if (!GetActive())
        throw EDatabaseError(L"A closed data set cannot be changed");
    if (IsEditing())
        Post();
    fEditBuffer.assign(fFields.size(), Variant());
    fState = dsInsert;
    Notify(deRecordChange);
}

void TDataSet::Post()
{
    UpdateRecord();
    Store(fEditBuffer);
    if (std::exchange(fState, dsBrowse) == dsEdit) {
        for (int column = 0; column < GetFieldCount(); ++column)
            fRows.Set(RowOf(fRecord), column, fEditBuffer[column]);
        return Notify(deRecordChange);
    }
    if (fFilter)
        fShownRows.push_back(fRows.GetRowCount());
    for (const Variant& value : fEditBuffer)
        fRows.Add(value);
    fRecord = GetRecordCount() - 1;
    fBeyondEnd = false;
    Notify(deDataSetChange);
}

void TDataSet::Cancel()
{
    if (!IsEditing())
        return;
    fState = dsBrowse;
    Notify(deRecordChange);
}

void TDataSet::UpdateRecord()
{
    RequireEditing();
    for (TDataSource* source : fSources)
        source->Notify(deUpdateRecord);
}

void TDataSet::EnableControls()
{
    if (fDisableCount > 0 && --fDisableCount == 0 && fHeldEvent)
        Notify(*std::exchange(fHeldEvent, std::nullopt));
}

void TDataSet::RequireEditing() const
{
    if (!IsEditing())
        throw EDatabaseError(L"The data set is not being edited");
}

Variant TDataSet::StoredValue(int record, int column) const
{
    return record >= 0 && record < GetRecordCount() ? fRows.Get(RowOf(record), column) : Null();
}

std::optional<UnicodeString> TDataSet::StoredText(int record, int column) const
{
    return record >= 0 && record < GetRecordCount() ? fRows.GetText(RowOf(record), column) : UnicodeString();
}

std::optional<int64_t> TDataSet::StoredInteger(int record, int column) const
{
    return record >= 0 && record < GetRecordCount() ? fRows.GetInteger(RowOf(record), column) : 0;
}

void TDataSet::Notify(TDataEvent event)
{
    if (fDisableCount > 0) {
        fHeldEvent = std::max(event, fHeldEvent.value_or(event));
        return;
    }
    for (TDataSource* source : fSources)
        source->Notify(event);
}

void TDataSet::NotifyChanging()
{
    for (TDataSource* source : fSources)
        source->NotifyChanging();
}

DEFINE_CLASS(TDataSource)
{
    PUBLISH_PROPERTY(DataSet);
    PUBLISH_PROPERTY(Enabled);
}

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource()
{
    SetDataSet(nullptr);
    for (TDataLink* link : fLinks)
        link->fSource = nullptr;
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (fDataSet == dataSet)
        return;
    if (fDataSet)
        std::erase(fDataSet->fSources, this);
    fDataSet = dataSet;
    if (fDataSet)
        fDataSet->fSources.push_back(this);
    Notify(deDataSetChange);
}

void TDataSource::SetEnabled(bool enabled)
{
    if (std::exchange(fEnabled, enabled) != enabled)
        Notify(deDataSetChange);
}

void TDataSource::Notify(TDataEvent event)
{
    if (fEnabled || event == deDataSetChange)
        for (TDataLink* link : fLinks)
            link->fHandler(event);
}

void TDataSource::NotifyChanging()
{
    if (fEnabled)
        for (TDataLink* link : fLinks)
            if (link->fBeforeChange)
                link->fBeforeChange();
}

TDataLink::~TDataLink()
{
    if (fSource)
        std::erase(fSource->fLinks, this);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (fSource)
        std::erase(fSource->fLinks, this);
    fSource = source;
    if (fSource)
        fSource->fLinks.push_back(this);
    fHandler(deDataSetChange);
}

TDataSet* TDataLink::GetDataSet() const
{
    TDataSet* dataSet = fSource && fSource->GetEnabled() ? fSource->GetDataSet() : nullptr;
    return dataSet && dataSet->GetActive() ? dataSet : nullptr;
}

} // namespace System
