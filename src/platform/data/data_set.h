#pragma once

#include "platform/data/field.h"
#include "platform/data/row_store.h"
#include "platform/forms/components/component.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace System {

class TDataLink;
class TDataSource;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TDataEvent {
    deScroll,        ///< Another record is current.
    deRecordChange,  ///< A value of the current record, or the state of editing, changed.
    deDataSetChange, ///< Anything may have changed: the records, the fields, the data set itself.
    deUpdateRecord,  ///< Controls are to write what was typed into the fields.
};

/// Records in memory with a current one. Descendants load them from a database when they are opened; a plain TDataSet
/// is filled with AddField and AppendRecord. Records count from 0, and only those that pass the filter.
class FRAMEWORK_API TDataSet : public TComponent {
    DECLARE_CLASS(TDataSet, TComponent)

    explicit TDataSet(TComponent* owner = nullptr);
    ~TDataSet() override;

    void Open();
    /// Drops the records. The fields stay, with their labels, as long as the columns are the same on opening again.
    void Close();
    /// Loads the records again and stays at the same record number.
    void Refresh();
    bool GetActive() const { return fState != dsInactive; }
    TDataSetState GetState() const { return fState; }

    TField* AddField(const UnicodeString& name, TFieldType type = ftString);
    /// One value for each field. Opens a closed data set.
    void AppendRecord(std::span<const Variant> values);

    int GetFieldCount() const { return static_cast<int>(fFields.size()); }
    TField* GetField(int index) const { return fFields.at(index).get(); }
    /// The first field of that name, whatever its case, or null.
    TField* FindField(std::wstring_view name) const;
    /// Raises EDatabaseError when there is none.
    TField* FieldByName(std::wstring_view name) const;

    int GetRecordCount() const;
    /// Also those that the filter hides.
    int GetUnfilteredRecordCount() const { return fRows.GetRowCount(); }
    int GetRecordIndex() const { return fRecord; }
    void SetRecordIndex(int index);
    void First() { SetRecordIndex(0); }
    void Last() { SetRecordIndex(GetRecordCount() - 1); }
    void Prior() { SetRecordIndex(fRecord - 1); }
    void Next() { SetRecordIndex(fRecord + 1); }
    /// True without records, and after a step beyond the last one, which stays current.
    bool GetEof() const { return fBeyondEnd || GetRecordCount() == 0; }

    /// Hides the records for which the filter is false. It sees each as the current record. An empty one hides none.
    void SetFilter(std::function<bool(const TDataSet&)> filter);

    /// After Edit or Append the fields can be set, until Post stores the record or Cancel drops it.
    void Edit();
    void Append();
    void Post();
    void Cancel();
    /// Has the linked controls write what was typed into the fields.
    void UpdateRecord();

    /// Between these, which nest, linked controls are told nothing.
    void DisableControls() { ++fDisableCount; }
    void EnableControls();

protected:
    /// Defines the fields and adds the rows, for Open and Refresh.
    virtual void Load() {}
    /// Writes the record being posted to where the data comes from. A field that was never set is Empty.
    virtual void Store(std::span<const Variant> /*values*/) {}

    struct FieldDefinition {
        UnicodeString name;
        TFieldType type;
    };
    /// Drops the records and makes the fields match.
    void DefineFields(std::span<const FieldDefinition> definitions);
    RowStore& Rows() { return fRows; }

private:
    friend class TField;
    friend class TDataSource;

    bool IsEditing() const { return fState == dsEdit || fState == dsInsert; }
    void RequireEditing() const;
    int RowOf(int record) const { return fFilter ? fShownRows[record] : record; }
    Variant StoredValue(int record, int column) const;
    /// As GetText and GetInteger of the rows.
    std::optional<UnicodeString> StoredText(int record, int column) const;
    std::optional<int64_t> StoredInteger(int record, int column) const;
    void ApplyFilter();
    void Notify(TDataEvent event);
    void NotifyChanging();

    std::vector<std::unique_ptr<TField>> fFields;
    RowStore fRows;
    std::function<bool(const TDataSet&)> fFilter;
    std::vector<int> fShownRows; // Only with a filter.
    std::vector<Variant> fEditBuffer;
    std::vector<TDataSource*> fSources;
    TDataSetState fState = dsInactive;
    int fRecord = 0;
    int fDisableCount = 0;
    bool fBeyondEnd = false;
    std::optional<TDataEvent> fHeldEvent;
};

/// Keeps a data set's controls disabled until the scope is left.
class [[nodiscard]] DisabledControls {
public:
    explicit DisabledControls(TDataSet& dataSet) : fDataSet(dataSet) { fDataSet.DisableControls(); }
    DisabledControls(const DisabledControls&) = delete;
    DisabledControls& operator=(const DisabledControls&) = delete;
    ~DisabledControls() { fDataSet.EnableControls(); }

private:
    TDataSet& fDataSet;
};

/// Stands between a data set and the controls that show it.
class FRAMEWORK_API TDataSource : public TComponent {
    DECLARE_CLASS(TDataSource, TComponent)

    explicit TDataSource(TComponent* owner = nullptr);
    ~TDataSource() override;

    TDataSet* GetDataSet() const { return fDataSet; }
    void SetDataSet(TDataSet* dataSet);
    /// The controls of a disabled source show nothing.
    bool GetEnabled() const { return fEnabled; }
    void SetEnabled(bool enabled);

private:
    friend class TDataSet;
    friend class TDataLink;

    void Notify(TDataEvent event);
    void NotifyChanging();

    TDataSet* fDataSet = nullptr;
    std::vector<TDataLink*> fLinks;
    bool fEnabled = true;
};

/// A control's connection to a data source. Either side may be destroyed first.
class FRAMEWORK_API TDataLink {
public:
    /// `beforeChange` runs while the records are still those that the control shows, before they are loaded again,
    /// filtered or dropped. It runs also while the controls are disabled, since they may be told of it only later.
    explicit TDataLink(std::function<void(TDataEvent)> handler, std::function<void()> beforeChange = {})
        : fHandler(std::move(handler)), fBeforeChange(std::move(beforeChange))
    {}
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;
    ~TDataLink();

    TDataSource* GetDataSource() const { return fSource; }
    void SetDataSource(TDataSource* source);
    /// The data set to show: null unless the source is enabled and its data set open.
    TDataSet* GetDataSet() const;

private:
    friend class TDataSource;

    std::function<void(TDataEvent)> fHandler;
    std::function<void()> fBeforeChange;
    TDataSource* fSource = nullptr;
};

} // namespace System
