/*
 * Looks up host records by a text and ids, and gives callers a plain text where the host has no
 * name or no error message. FindOldest() takes one of two paths: a single load by key, or a cursor
 * walk that tests the records one by one. WalksFor() names the values that force the walk, so a
 * caller can learn beforehand which path its values take.
 */
#include "exchange/host_lookup.h"

#include "addin/texts.h"
#include "host/add_in.h"

#include <algorithm>
#include <vector>

namespace CVAPP {

UnicodeString LastHostError()
{
    const UnicodeString reason = AW::AAddIn::GetModuleAddIn()->GetLastErrorMessage();
    return reason.IsEmpty() ? UiText(L"IDS_HostRefused") : reason;
}

AnsiString ManufacturerNameOf(const HKRO::AwCDevType& type)
{
    const HKRO::AwCManufacturer* manufacturer = type.GetManufacturer();
    return manufacturer ? manufacturer->GetAcronym() : AnsiString();
}

AnsiString KindNameOf(const HKRO::AwCDevType& type)
{
    const HKRO::AwCDevKind* kind = type.GetDevKind();
    return kind ? kind->GetDscr() : AnsiString();
}

const AW::CRoFieldNos& CustomerByAcronym()
{
    static const AW::CRoFieldNos fields(1);
    return fields;
}

bool WalksFor(const UnicodeString& storedText, std::initializer_list<RecordId> ids)
{
    // A text "A1" with the id 7 goes by key; an empty text, or an id of -1 among the others, needs
    // the walk. An id of 0 does not.
    return storedText.IsEmpty() || std::ranges::find(ids, kNoRecord) != ids.end();
}

AW::ARoObject* FindOldest(AW::CRoDatabase& database, HKRO::EClass classNo, const UnicodeString& storedText,
                          const AW::CRoFieldNos& fields, std::initializer_list<RecordId> ids,
                          const std::function<bool(AW::ARoObject&)>& accept)
{
    constexpr int kIdField = 0;
    // With `accept`, a keyed load is not enough: it gives one record, and if `accept` refused that
    // one, a later match would be missed.
    if (!accept && !WalksFor(storedText, ids)) {
        AW::CRoKey key(storedText);
        for (const RecordId id : ids)
            key.Add(id);
        return database.LoadRecord(classNo, key, fields);
    }

    // The host's key compares a field with the value given, and so would never match a null. The records that match the
    // rest of the key are walked instead, oldest first, as the key would give them.
    const int textField = fields.GetAt(0);
    const bool emptyText = storedText.IsEmpty();
    AW::CRoKey key;
    AW::CRoFieldNos keyFields;
    if (!emptyText) {
        key.Add(storedText);
        keyFields.Add(textField);
    }
    std::vector<int> emptyReferences;
    // Entry 0 of `fields` belongs to the text, so the ids start at 1. The index also advances past
    // an empty id, which keeps each later id with its own field: for "A1" and {-1, 5}, the key
    // holds "A1" and 5, and the second field is left to `matches`. `fields` must therefore have an
    // entry for the text and for each id.
    int index = 1;
    for (const RecordId id : ids) {
        const int field = fields.GetAt(index++);
        if (id == kNoRecord) {
            emptyReferences.push_back(field);
        } else {
            key.Add(id);
            keyFields.Add(field);
        }
    }
    const auto matches = [&](AW::ARoObject& record) {
        if (emptyText && !record.IsNull(textField) && !record.GetAString(textField).IsEmpty())
            return false;
        // A null reads as 0, which is no record's id either.
        return std::ranges::all_of(emptyReferences, [&](int field) { return record.GetInt64(field) <= kNotFound; }) &&
               (!accept || accept(record));
    };

    static const AW::CRoFieldNos idField(kIdField);
    AW::CRoCursor cursor(database, classNo);
    // Nothing is left for a key when the text is empty and no id is a real one; the walk then
    // opens the class without a key.
    if (key.GetCount() == 0)
        cursor.Open1(0, false);
    else if (!cursor.Open4(key, keyFields, idField))
        throw Exception(LastHostError());
    AW::ARoObject* found = nullptr;
    for (; !cursor.isEof(); cursor.Next()) {
        AW::ARoObject* record = cursor.getCurRecord();
        if (!record)
            throw Exception(LastHostError());
        if (matches(*record)) {
            found = record;
            break;
        }
    }
    cursor.Close();
    return found;
}

} // namespace CVAPP
